/*
 * Builds the modal dialog that sets the customer report's order, by name or by birthday of a
 * chosen month, binds its controls to the RelClientes model and hands OK and Cancel to that model.
 * The dialog closes with accept only when the model's btnOK returns true; Cancel tells the model
 * before the dialog closes.
 */
#include "catalogue/view/RelClientesView.h"

#include "catalogue/RelClientes.h"
#include "widgets/FormKeys.h"

#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>

namespace catalogue {

RelClientesView::RelClientesView(RelClientes& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(RelClientes::caption);
    setModal(true);

    optNome_ = new QRadioButton(QStringLiteral("Por &nome"), this);
    optNome_->setObjectName(QStringLiteral("OptNome"));
    optAniversario_ = new QRadioButton(QStringLiteral("Por &aniversário"), this);
    optAniversario_->setObjectName(QStringLiteral("OptAniversario"));
    cmbMes_ = new QComboBox(this);
    cmbMes_->setObjectName(QStringLiteral("CmbMes"));
    cmbMes_->addItems(model_.mesItems);
    const auto [btnOK, btnCancelar] = okCancel(&RelClientesView::ok);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Ordem:"), optNome_);
    form->addRow(QString(), optAniversario_);
    form->addRow(QStringLiteral("Mês:"), cmbMes_);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({optNome_, optAniversario_, cmbMes_, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    bindings_.bind(optNome_, optAniversario_, &RelClientes::optNome);
    bindings_.bind(cmbMes_, &RelClientes::cmbMes);
    // The month counts only for birthdays.
    bindings_.custom({}, [this] { cmbMes_->setEnabled(!model_.optNome); });
    // Between refreshes from the model, this keeps the month enabled exactly while the birthday
    // option is checked, following the user's clicks at once.
    connect(optAniversario_, &QRadioButton::toggled, cmbMes_, &QComboBox::setEnabled);
    // Shows the model's starting values, including the month's enabled state, before the first
    // option takes the focus.
    bindings_.fromModel();
    optNome_->setFocus();
}

void RelClientesView::ok() {
    bool shown = false;
    // The model's answer is caught by reference, so a false result leaves the dialog open for
    // another try.
    bindings_.run([this, &shown] { shown = model_.btnOK(); });
    if (shown) accept();
}

void RelClientesView::reject() {
    // The model hears the cancel before the dialog closes.
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace catalogue
