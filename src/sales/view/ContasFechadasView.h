#pragma once

#include "widgets/ScreenDialog.h"

namespace widgets {
class Grid;
}

namespace sales {

class ContasFechadas;

// The list of closed sales: the prompt, the sales, OK and Cancelar; a double click or Enter
// on a sale chooses it.
class ContasFechadasView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ContasFechadasView(ContasFechadas& model, QWidget* parent = nullptr);

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int row);
    void ok();

    ContasFechadas& model_;
    Bindings<ContasFechadas> bindings_;
    widgets::Grid* grdLst_;
};

} // namespace sales
