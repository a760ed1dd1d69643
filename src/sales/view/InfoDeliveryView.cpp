/*
 * Builds the modal delivery dialog over an InfoDelivery model: six single-line fields, each bound
 * to the model member of the same name and laid out as customer, two address lines and three
 * remarks. OK closes only when the model's btnOK returns true; any other close goes through
 * reject, which calls the model's btnCancelar first.
 */
#include "sales/view/InfoDeliveryView.h"

#include "sales/InfoDelivery.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>
#include <QLineEdit>

namespace sales {

InfoDeliveryView::InfoDeliveryView(InfoDelivery& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(InfoDelivery::caption);
    setModal(true);

    // Every field gets the same 50-character limit and an object name matching its model member.
    const auto line = [this](const char* name) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setMaxLength(50);
        return box;
    };
    auto* txtCliente = line("TxtCliente");
    auto* txtEndereco1 = line("TxtEndereco1");
    auto* txtEndereco2 = line("TxtEndereco2");
    auto* txtObs1 = line("TxtObs1");
    auto* txtObs2 = line("TxtObs2");
    auto* txtObs3 = line("TxtObs3");

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Cliente:"), txtCliente);
    form->addRow(QStringLiteral("Endereço:"), txtEndereco1);
    // An empty caption puts the continuation line under the one above, in the field column.
    form->addRow(QString(), txtEndereco2);
    form->addRow(QStringLiteral("Observações:"), txtObs1);
    form->addRow(QString(), txtObs2);
    form->addRow(QString(), txtObs3);
    const auto [btnOK, btnCancelar] = okCancel(&InfoDeliveryView::ok);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({txtCliente, txtEndereco1, txtEndereco2, txtObs1, txtObs2, txtObs3, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtCliente, &InfoDelivery::txtCliente);
    bindings_.bind(txtEndereco1, &InfoDelivery::txtEndereco1);
    bindings_.bind(txtEndereco2, &InfoDelivery::txtEndereco2);
    bindings_.bind(txtObs1, &InfoDelivery::txtObs1);
    bindings_.bind(txtObs2, &InfoDelivery::txtObs2);
    bindings_.bind(txtObs3, &InfoDelivery::txtObs3);
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

void InfoDeliveryView::ok() {
    bool stored = false;
    // stored is set inside bindings_.run; a false answer from btnOK leaves the dialog open.
    bindings_.run([&] { stored = model_.btnOK(); });
    if (stored) accept();
}

void InfoDeliveryView::reject() {
    model_.btnCancelar();
    widgets::ScreenDialog::reject();
}

} // namespace sales
