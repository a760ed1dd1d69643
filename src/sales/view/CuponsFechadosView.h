#pragma once

#include "widgets/ScreenDialog.h"

class QLineEdit;
namespace widgets {
class Grid;
}

namespace sales {

class CuponsFechados;

// The closed receipts browser: the days to list, a cupom number, a customer and a day, each
// with its search button, the list, OK and Cancelar. Enter in a field runs its search;
// a double click or Enter on a receipt chooses it.
class CuponsFechadosView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit CuponsFechadosView(CuponsFechados& model, QWidget* parent = nullptr);

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(void (CuponsFechados::*event)());
    void choose(int row);
    void ok();

    CuponsFechados& model_;
    Bindings<CuponsFechados> bindings_;
    widgets::Grid* grdLst_;
    QLineEdit* txtCliente_;
    QLineEdit* txtData_;
};

} // namespace sales
