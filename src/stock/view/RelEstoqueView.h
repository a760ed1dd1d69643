#pragma once

#include "widgets/ScreenDialog.h"

namespace widgets {
class DateBox;
}

namespace stock {

class RelEstoque;

// The date of the stock report.
class RelEstoqueView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit RelEstoqueView(RelEstoque& model, QWidget* parent = nullptr);

    void ok();
    void reject() override;

private:
    RelEstoque& model_;
    Bindings<RelEstoque> bindings_;
    widgets::DateBox* txtData_;
};

} // namespace stock
