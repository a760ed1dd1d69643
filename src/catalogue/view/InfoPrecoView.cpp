/*
 * A modal dialog chooses between cost and sale price for an InfoPreco model. The two radio buttons
 * are bound to the model's optCusto and optVenda, and fromModel loads them when the dialog is
 * built. OK runs the model's btnOK through the bindings and then accepts. Cancel and Esc go
 * through the base class's reject.
 */
#include "catalogue/view/InfoPrecoView.h"

#include "catalogue/InfoPreco.h"
#include "widgets/FormKeys.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace catalogue {

InfoPrecoView::InfoPrecoView(InfoPreco& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(InfoPreco::caption);
    setModal(true);

    optCusto_ = new QRadioButton(QStringLiteral("Preço de custo"), this);
    optCusto_->setObjectName(QStringLiteral("OptCusto"));
    optVenda_ = new QRadioButton(QStringLiteral("Preço de venda"), this);
    optVenda_->setObjectName(QStringLiteral("OptVenda"));
    const auto [btnOK, btnCancelar] = okCancel(&InfoPrecoView::ok);

    auto* body = new QVBoxLayout;
    body->addWidget(optCusto_);
    body->addWidget(optVenda_);
    bodyAndButtons(body, {btnOK, btnCancelar});
    chainTabOrder({optCusto_, optVenda_, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    bindings_.bind(optCusto_, &InfoPreco::optCusto);
    bindings_.bind(optVenda_, &InfoPreco::optVenda);
    bindings_.fromModel();
    (model_.optCusto ? optCusto_ : optVenda_)->setFocus();
}

void InfoPrecoView::ok() {
    // The dialog accepts whatever btnOK did, because there is no result to check.
    bindings_.run([this] { model_.btnOK(); });
    accept();
}

} // namespace catalogue
