#include "shell/view/AlteraMesView.h"

#include "shell/AlteraMes.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>
#include <QLineEdit>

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
    const auto [btnOK, btnCancelar] = okCancel(&AlteraMesView::ok);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Mês de trabalho (mm/aaaa):"), txtMes_);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({txtMes_, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    txtMes_->setText(model_.txtMes);
    txtMes_->selectAll();
    txtMes_->setFocus();
}

void AlteraMesView::ok() {
    model_.txtMes = txtMes_->text();
    const bool written = model_.btnOK();
    txtMes_->setText(model_.txtMes);
    focusAsAsked(model_.focus);
    if (written) accept();
}

void AlteraMesView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace shell
