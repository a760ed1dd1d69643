#pragma once

#include "widgets/ScreenDialog.h"

class QCheckBox;

namespace widgets {
class Grid;
}

namespace stock {

class ConsultaLote;

// The batch picker: the list, the all-batches box, OK and Cancel.
class ConsultaLoteView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ConsultaLoteView(ConsultaLote& model, QWidget* parent = nullptr);

    void ok();
    void reject() override;

private:
    void showRows();

    ConsultaLote& model_;
    QCheckBox* chkTodosLotes_;
    widgets::Grid* grdLst_;
};

} // namespace stock
