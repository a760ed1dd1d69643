/*
 * A modal dialog over AlteraMes with one field bound to txtMes and OK and Cancel buttons. OK runs
 * the model's btnOK through the bindings and accepts only when it reports success; closing the
 * dialog otherwise goes through reject, which tells the model first.
 */
#include "shell/view/AlteraMesView.h"

#include "shell/AlteraMes.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>
#include <QLineEdit>

namespace shell {

AlteraMesView::AlteraMesView(AlteraMes& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(AlteraMes::caption);
    setModal(true);

    txtMes_ = new QLineEdit(this);
    txtMes_->setObjectName(QStringLiteral("TxtMes"));
    // Seven characters hold mm/aaaa: two for the month, the slash and four for the year.
    txtMes_->setMaxLength(7);
    txtMes_->setMaximumWidth(90);
    txtMes_->setToolTip(QStringLiteral("Mês e ano de trabalho: mm/aaaa"));
    const auto [btnOK, btnCancelar] = okCancel(&AlteraMesView::ok);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Mês de trabalho (mm/aaaa):"), txtMes_);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({txtMes_, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtMes_, &AlteraMes::txtMes);
    // The field shows the model's month, selected, so typing replaces it.
    bindings_.fromModel();
    txtMes_->selectAll();
    txtMes_->setFocus();
}

void AlteraMesView::ok() {
    bool written = false;
    // A refused month leaves written false and the dialog open.
    bindings_.run([this, &written] { written = model_.btnOK(); });
    if (written) accept();
}

void AlteraMesView::reject() {
    // The model hears of the cancel before the dialog closes.
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace shell
