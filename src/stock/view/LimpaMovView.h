#pragma once

#include "widgets/ScreenDialog.h"

class QLabel;
class QPushButton;

namespace widgets {
class DateBox;
}

namespace stock {

class LimpaMov;

// The clean-up screen: the reference date, the progress line and one button per command.
class LimpaMovView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit LimpaMovView(LimpaMov& model, QWidget* parent = nullptr);

    void reject() override;

private:
    // Runs one of the model's commands with the buttons off meanwhile.
    void runCommand(const std::function<void()>& command);

    LimpaMov& model_;
    Bindings<LimpaMov> bindings_;
    widgets::DateBox* txtDataFinal_;
    QLabel* lblCont_;
    QList<QPushButton*> buttons_;
};

} // namespace stock
