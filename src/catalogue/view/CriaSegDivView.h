#pragma once

#include "widgets/ScreenDialog.h"

namespace widgets {
class ComboList;
class Grid;
} // namespace widgets

namespace catalogue {

class CriaSegDiv;

// The segment >> division entries of a quote: two lists to pair, the entries in a grid.
class CriaSegDivView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit CriaSegDivView(CriaSegDiv& model, QWidget* parent = nullptr);

    void incluir();
    void excluir();

private:
    CriaSegDiv& model_;
    Bindings<CriaSegDiv> bindings_;
    widgets::ComboList* txtSegmento_;
    widgets::ComboList* txtDivisao_;
    widgets::Grid* grdLst_;
};

} // namespace catalogue
