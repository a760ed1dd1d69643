#include "stock/view/RelEstoqueView.h"

#include "stock/RelEstoque.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

RelEstoqueView::RelEstoqueView(RelEstoque& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(RelEstoque::caption);
    setModal(true);

    txtData_ = new widgets::DateBox(this);
    txtData_->setObjectName(QStringLiteral("TxtData"));
    txtData_->setFixedWidth(txtData_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("BtnOK"));
    auto* btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    for (QPushButton* button : {btnOK, btnCancelar})
        button->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Estoque na data:"), txtData_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setTabOrder(txtData_, btnOK);
    setTabOrder(btnOK, btnCancelar);

    connect(btnOK, &QPushButton::clicked, this, &RelEstoqueView::ok);
    connect(btnCancelar, &QPushButton::clicked, this, &RelEstoqueView::reject);
    widgets::FormKeys::install(this, true);

    txtData_->setDate(model_.txtData);
    txtData_->setFocus();
    txtData_->selectAll();
    model_.focus.clear();
}

void RelEstoqueView::ok() {
    model_.txtData = txtData_->date();
    const bool shown = model_.btnOK();
    txtData_->setDate(model_.txtData);
    if (!model_.focus.isEmpty()) {
        txtData_->setFocus();
        txtData_->selectAll();
        model_.focus.clear();
    }
    if (shown) accept();
}

void RelEstoqueView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace stock
