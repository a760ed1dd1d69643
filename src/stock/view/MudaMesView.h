#pragma once

#include "widgets/ScreenDialog.h"

class QLabel;
class QProgressBar;

namespace stock {

class MudaMes;

// The month-change notice: it runs the change as soon as it is shown, keeps itself above
// the other windows and cannot be closed until the change is over, then closes itself.
class MudaMesView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit MudaMesView(MudaMes& model, QWidget* parent = nullptr);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void runChange();

    MudaMes& model_;
    QLabel* lblProgresso_;
    QProgressBar* barProgresso_;
    bool started_ = false;
};

} // namespace stock
