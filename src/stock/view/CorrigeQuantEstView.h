#pragma once

#include "widgets/ScreenDialog.h"

class QLabel;
class QProgressBar;

namespace stock {

class CorrigeQuantEst;

// The progress of the quantity correction: it runs as soon as it is shown and closes
// itself at the end; it cannot be closed before.
class CorrigeQuantEstView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit CorrigeQuantEstView(CorrigeQuantEst& model, QWidget* parent = nullptr);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void runCorrection();

    CorrigeQuantEst& model_;
    QLabel* lblCont_;
    QProgressBar* barProgresso_;
    bool started_ = false;
    bool finished_ = false;
};

} // namespace stock
