#pragma once

#include "widgets/ScreenDialog.h"

namespace widgets {
class DateBox;
}

namespace stock {

class RelMovimentos;

// The period of a report of the movements of one type.
class RelMovimentosView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit RelMovimentosView(RelMovimentos& model, QWidget* parent = nullptr);

    void ok();
    void reject() override;

private:
    RelMovimentos& model_;
    Bindings<RelMovimentos> bindings_;
    widgets::DateBox* txtDataInicial_;
    widgets::DateBox* txtDataFinal_;
};

} // namespace stock
