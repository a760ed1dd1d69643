#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>

namespace widgets {
class Grid;
}

namespace finance {

class BaixaContasCliente;

// A customer's debits on the credit ledger: Enter (or BtnBaixar) on a row settles it.
class BaixaContasClienteView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit BaixaContasClienteView(BaixaContasCliente& model, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void baixar();

    BaixaContasCliente& model_;
    Bindings<BaixaContasCliente> bindings_;
    widgets::Grid* grdLst_;
    QList<QStringList> shownRows_;
};

} // namespace finance
