#pragma once

#include "widgets/ScreenDialog.h"

class QLineEdit;

namespace widgets {
class DateBox;
}

namespace finance {

class RelatorioCaixa;

// The register and period of the cash flow report.
class RelatorioCaixaView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit RelatorioCaixaView(RelatorioCaixa& model, QWidget* parent = nullptr);

    void ok();
    void reject() override;

private:
    RelatorioCaixa& model_;
    Bindings<RelatorioCaixa> bindings_;
    QLineEdit* txtNumero_;
    widgets::DateBox* txtDataInicial_;
    widgets::DateBox* txtDataFinal_;
};

} // namespace finance
