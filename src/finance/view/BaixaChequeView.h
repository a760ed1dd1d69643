#pragma once

#include "widgets/ScreenDialog.h"

namespace finance {

class BaixaCheque;

// Settling a cheque: its sequence, the cheque found, where it goes and when, and the
// Sim/Não answer.
class BaixaChequeView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit BaixaChequeView(BaixaCheque& model, QWidget* parent = nullptr);

private:
    BaixaCheque& model_;
    Bindings<BaixaCheque> bindings_;
};

} // namespace finance
