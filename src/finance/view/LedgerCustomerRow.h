#pragma once

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace widgets {
class CodeBox;
}

namespace finance {

// The customer box of the credit ledger's screens: the code, the "..." of the customer list
// (F1 in the code opens it too) and the customer's name.
struct LedgerCustomerRow {
    widgets::CodeBox* txtCodigo = nullptr;
    QPushButton* btnListaClientes = nullptr;
    QLabel* lblNome = nullptr;
    QHBoxLayout* layout = nullptr;

    static LedgerCustomerRow create(QWidget* parent);
};

} // namespace finance
