#include "shell/view/AlteraMesView.h"

#include "shell/AlteraMes.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

AlteraMesView::AlteraMesView(AlteraMes& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(AlteraMes::caption);
    setModal(true);

    txtMes_ = new QLineEdit(this);
    txtMes_->setObjectName(QStringLiteral("TxtMes"));
    txtMes_->setMaxLength(7);
    txtMes_->setMaximumWidth(90);
    txtMes_->setToolTip(QStringLiteral("Mês e ano de trabalho: mm/aaaa"));
    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("BtnOK"));
    auto* btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    for (QPushButton* button : {btnOK, btnCancelar})
        button->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Mês de trabalho (mm/aaaa):"), txtMes_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setTabOrder(txtMes_, btnOK);
    setTabOrder(btnOK, btnCancelar);

    connect(btnOK, &QPushButton::clicked, this, &AlteraMesView::ok);
    connect(btnCancelar, &QPushButton::clicked, this, &AlteraMesView::reject);
    widgets::FormKeys::install(this, true);

    txtMes_->setText(model_.txtMes);
    txtMes_->selectAll();
    txtMes_->setFocus();
}

void AlteraMesView::ok() {
    model_.txtMes = txtMes_->text();
    const bool written = model_.btnOK();
    txtMes_->setText(model_.txtMes);
    if (!model_.focus.isEmpty()) {
        if (auto* widget = findChild<QWidget*>(model_.focus)) widget->setFocus();
        model_.focus.clear();
    }
    if (written) accept();
}

void AlteraMesView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace shell
