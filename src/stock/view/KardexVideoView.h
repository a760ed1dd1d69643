#pragma once

#include "widgets/ScreenDialog.h"

namespace widgets {
class Grid;
}

namespace stock {

class KardexFields;
class KardexVideo;

// The stock card of one product on screen.
class KardexVideoView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit KardexVideoView(KardexVideo& model, QWidget* parent = nullptr);

    void listar();

private:
    void showRows();

    KardexVideo& model_;
    KardexFields* fields_;
    widgets::Grid* grdLst_;
};

} // namespace stock
