#include "stock/view/RelMovimentosView.h"

#include "stock/RelMovimentos.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

RelMovimentosView::RelMovimentosView(RelMovimentos& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(model_.caption);
    setModal(true);

    txtDataInicial_ = new widgets::DateBox(this);
    txtDataInicial_->setObjectName(QStringLiteral("TxtDataInicial"));
    txtDataFinal_ = new widgets::DateBox(this);
    txtDataFinal_->setObjectName(QStringLiteral("TxtDataFinal"));
    for (widgets::DateBox* box : {txtDataInicial_, txtDataFinal_})
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("BtnOK"));
    auto* btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    for (QPushButton* button : {btnOK, btnCancelar})
        button->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Data inicial:"), txtDataInicial_);
    form->addRow(QStringLiteral("Data final:"), txtDataFinal_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setTabOrder(txtDataInicial_, txtDataFinal_);
    setTabOrder(txtDataFinal_, btnOK);
    setTabOrder(btnOK, btnCancelar);

    connect(btnOK, &QPushButton::clicked, this, &RelMovimentosView::ok);
    connect(btnCancelar, &QPushButton::clicked, this, &RelMovimentosView::reject);
    widgets::FormKeys::install(this, true);

    txtDataInicial_->setDate(model_.txtDataInicial);
    txtDataFinal_->setDate(model_.txtDataFinal);
    txtDataInicial_->setFocus();
    model_.focus.clear();
}

void RelMovimentosView::ok() {
    model_.txtDataInicial = txtDataInicial_->date();
    model_.txtDataFinal = txtDataFinal_->date();
    const bool shown = model_.btnOK();
    txtDataInicial_->setDate(model_.txtDataInicial);
    txtDataFinal_->setDate(model_.txtDataFinal);
    if (!model_.focus.isEmpty()) {
        if (auto* box = findChild<widgets::DateBox*>(model_.focus)) {
            box->setFocus();
            box->selectAll();
        }
        model_.focus.clear();
    }
    if (shown) accept();
}

void RelMovimentosView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace stock
