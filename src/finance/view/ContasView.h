#pragma once

#include "widgets/ScreenDialog.h"

namespace finance {

class Contas;

// The menu screen of payables and receivables: its menus on top and its buttons as a grid
// of icons that the arrow keys walk; Enter or a click runs one.
class ContasView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ContasView(Contas& model, QWidget* parent = nullptr);

private:
    Contas& model_;
};

} // namespace finance
