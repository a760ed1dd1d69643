#pragma once

#include "widgets/ScreenDialog.h"

namespace widgets {
class Grid;
}

namespace catalogue {

class PrecosCusto;

// The purchase-price history of a product. Show it after PrecosCusto::load().
class PrecosCustoView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit PrecosCustoView(PrecosCusto& model, QWidget* parent = nullptr);

private:
    PrecosCusto& model_;
    Bindings<PrecosCusto> bindings_;
    widgets::Grid* grdLst_;
};

} // namespace catalogue
