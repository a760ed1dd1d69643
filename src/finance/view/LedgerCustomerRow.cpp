/*
 * Builds the customer code box, its list button and the name label of a ledger screen, all
 * parented to the given widget, and lays them out in one row. The row's layout has no parent, so
 * the caller must place it in a layout of its own; the name label stretches to fill the rest.
 */
#include "finance/view/LedgerCustomerRow.h"

#include "widgets/CodeBox.h"
#include "widgets/PickerButton.h"

#include <QHBoxLayout>
#include <QLabel>

namespace finance {

LedgerCustomerRow LedgerCustomerRow::create(QWidget* parent) {
    LedgerCustomerRow row;
    row.txtCodigo = new widgets::CodeBox(6, parent);
    row.txtCodigo->setObjectName(QStringLiteral("TxtCodigo"));
    row.txtCodigo->setMaxLength(6);
    row.txtCodigo->setToolTip(QStringLiteral("F1: lista de clientes"));
    row.txtCodigo->setFixedWidth(row.txtCodigo->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) +
                                 16);
    row.btnListaClientes = new widgets::PickerButton(QStringLiteral("BtnListaClientes"),
                                                     QStringLiteral("Lista de clientes (F1)"), parent);
    // Links the code box to the button so that F1 in the box opens the customer list.
    widgets::PickerButton::openWithF1(row.txtCodigo, row.btnListaClientes);
    row.lblNome = new QLabel(parent);
    row.lblNome->setObjectName(QStringLiteral("LblNome"));
    QFont bold = row.lblNome->font();
    bold.setBold(true);
    row.lblNome->setFont(bold);
    row.layout = new QHBoxLayout;
    row.layout->addWidget(row.txtCodigo);
    row.layout->addWidget(row.btnListaClientes);
    row.layout->addWidget(row.lblNome, 1);
    return row;
}

} // namespace finance
