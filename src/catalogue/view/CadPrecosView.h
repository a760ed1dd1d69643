#pragma once

#include "widgets/ScreenDialog.h"

class QComboBox;

namespace widgets {
class Grid;
}

namespace catalogue {

class CadPrecos;

// The sale price tiers of the products. Show it after CadPrecos::load().
class CadPrecosView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit CadPrecosView(CadPrecos& model, QWidget* parent = nullptr);

private:
    CadPrecos& model_;
    Bindings<CadPrecos> bindings_;
    widgets::Grid* grdLst_;
    QComboBox* cmbSubGrupo_;
};

} // namespace catalogue
