#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>

namespace widgets {
class Grid;
}

namespace finance {

class ContasCliente;

// A customer's statement on the credit ledger, with the running balance and the balance
// below; it prints as the customer's report.
class ContasClienteView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ContasClienteView(ContasCliente& model, QWidget* parent = nullptr);

private:
    ContasCliente& model_;
    Bindings<ContasCliente> bindings_;
    widgets::Grid* grdLst_;
    QList<QStringList> shownRows_;
};

} // namespace finance
