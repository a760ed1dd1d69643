#pragma once

#include "widgets/ScreenDialog.h"

namespace finance {

class PeriodoCheques;

// The period of a cheque report (with the kinds it lists) or of the purge.
class PeriodoChequesView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit PeriodoChequesView(PeriodoCheques& model, QWidget* parent = nullptr);

    void ok();
    void reject() override;

private:
    PeriodoCheques& model_;
    Bindings<PeriodoCheques> bindings_;
};

} // namespace finance
