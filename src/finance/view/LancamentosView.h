#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>

namespace widgets {
class Grid;
}

namespace finance {

class Lancamentos;

// The credit ledger's debits or payments: the entry's form, its commands, the customer's
// balance (payments) and the list of the kind's entries, a click on one loading it.
class LancamentosView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit LancamentosView(Lancamentos& model, QWidget* parent = nullptr);

private:
    Lancamentos& model_;
    Bindings<Lancamentos> bindings_;
    widgets::Grid* grdLst_;
    QList<QStringList> shownRows_;
};

} // namespace finance
