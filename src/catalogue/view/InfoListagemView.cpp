/*
 * A modal dialog asks for the price list's order and price tier and hands the answer back to an
 * InfoListagem model. The constructor checks the buttons that match the model's current values.
 * ok() writes the buttons back, calls the model's btnOK and accepts. reject() calls btnCancelar
 * before the dialog closes.
 */
#include "catalogue/view/InfoListagemView.h"

#include "catalogue/InfoListagem.h"
#include "widgets/FormKeys.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace catalogue {

InfoListagemView::InfoListagemView(InfoListagem& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(InfoListagem::caption);
    setModal(true);

    auto* ordem = new QGroupBox(QStringLiteral("Ordem"), this);
    optCodigo_ = new QRadioButton(QStringLiteral("Por &código"), ordem);
    optCodigo_->setObjectName(QStringLiteral("OptCodigo"));
    optAlfabetica_ = new QRadioButton(QStringLiteral("&Alfabética"), ordem);
    optAlfabetica_->setObjectName(QStringLiteral("OptAlfabetica"));
    auto* ordemLayout = new QVBoxLayout(ordem);
    ordemLayout->addWidget(optCodigo_);
    ordemLayout->addWidget(optAlfabetica_);

    auto* preco = new QGroupBox(QStringLiteral("Preço"), this);
    auto* precoLayout = new QVBoxLayout(preco);
    // There are always four tier buttons, named OptPreco1 to OptPreco4, and each caption comes
    // from the model's optPreco by index.
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(model_.optPreco.value(i), preco);
        option->setObjectName(QStringLiteral("OptPreco%1").arg(i + 1));
        precoLayout->addWidget(option);
        optPreco_ << option;
    }

    const auto [btnOK, btnCancelar] = okCancel(&InfoListagemView::ok);

    auto* groups = new QHBoxLayout;
    groups->addWidget(ordem);
    groups->addWidget(preco);
    bodyAndButtons(groups, {btnOK, btnCancelar});

    QList<QWidget*> order = {optCodigo_, optAlfabetica_};
    for (QRadioButton* option : optPreco_)
        order << option;
    chainTabOrder(order << btnOK << btnCancelar);
    widgets::FormKeys::install(this, true);

    (model_.optAlfabetica ? optAlfabetica_ : optCodigo_)->setChecked(true);
    // The model's preco counts from 1, so preco 2 checks the second button. A tier outside 1 to 4,
    // such as 0, falls back to the first button through value's default.
    optPreco_.value(model_.preco - 1, optPreco_.first())->setChecked(true);
    (model_.optAlfabetica ? optAlfabetica_ : optCodigo_)->setFocus();
}

void InfoListagemView::ok() {
    // Both flags are read from their own buttons, which share a group box as siblings, so the
    // auto-exclusive radio buttons leave at most one of them true.
    model_.optCodigo = optCodigo_->isChecked();
    model_.optAlfabetica = optAlfabetica_->isChecked();
    // The tier is stored counting from 1 again. If no tier button is checked, preco keeps its
    // previous value.
    for (int i = 0; i < optPreco_.size(); ++i)
        if (optPreco_[i]->isChecked()) model_.preco = i + 1;
    model_.btnOK();
    accept();
}

// Cancel and Esc both come here, and the model hears of it before the dialog closes.
void InfoListagemView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace catalogue
