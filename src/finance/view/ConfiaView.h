#pragma once

#include "widgets/ScreenDialog.h"

namespace finance {

class Confia;

// The menu screen of the credit ledger: the customer and the period on top, the commands as
// a grid of icons that the arrow keys walk; Enter or a click runs one.
class ConfiaView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ConfiaView(Confia& model, QWidget* parent = nullptr);

private:
    Confia& model_;
    Bindings<Confia> bindings_;
};

} // namespace finance
