#include "stock/view/KardexView.h"

#include "stock/Kardex.h"
#include "stock/view/KardexFields.h"
#include "widgets/FormKeys.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

KardexView::KardexView(Kardex& model, QWidget* parent) : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(Kardex::caption);
    setModal(true);

    fields_ = new KardexFields(model_, this);
    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("BtnOK"));
    auto* btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    for (QPushButton* button : {btnOK, btnCancelar})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields_->layout());
    layout->addLayout(buttons);
    setTabOrder(fields_->last(), btnOK);
    setTabOrder(btnOK, btnCancelar);

    connect(btnOK, &QPushButton::clicked, this, &KardexView::ok);
    connect(btnCancelar, &QPushButton::clicked, this, &KardexView::reject);
    widgets::FormKeys::install(this, true);

    fields_->first()->setFocus();
    model_.focus.clear();
}

void KardexView::ok() {
    bool shown = false;
    fields_->run([&] { shown = model_.btnOK(); });
    if (shown) accept();
}

void KardexView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace stock
