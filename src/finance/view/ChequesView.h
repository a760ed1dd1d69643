#pragma once

#include "widgets/ScreenDialog.h"

namespace finance {

class Cheques;

// The menu screen of the cheques: its menus on top and its commands as a grid of icons
// that the arrow keys walk; Enter or a click runs one.
class ChequesView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ChequesView(Cheques& model, QWidget* parent = nullptr);

private:
    Cheques& model_;
};

} // namespace finance
