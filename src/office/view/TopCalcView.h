#pragma once

#include "widgets/ScreenDialog.h"

class QLabel;

namespace office {

class TopCalc;

// The desk calculator. Every key of the keyboard works: digits, "," or ".", + - * / and
// x, Enter or "=", "%", Backspace (last digit), Delete (CE), Esc (C; Esc again closes),
// Ctrl+P (M+), Ctrl+Q (M−), Ctrl+R (MR), Ctrl+L (MC). The buttons do the same by mouse.
class TopCalcView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit TopCalcView(TopCalc& model, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TopCalc& model_;
    Bindings<TopCalc> bindings_;
    QLabel* lblConta_;
    QLabel* lblMemoria_;
    QLabel* lblVisor_;
};

} // namespace office
