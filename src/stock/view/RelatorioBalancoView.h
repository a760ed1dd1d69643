#pragma once

#include "widgets/ScreenDialog.h"

class QListWidget;
class QRadioButton;

namespace widgets {
class DateBox;
}

namespace stock {

class RelatorioBalanco;

// What the stock-count sheet or the inventory lists: every group or the ticked ones, and
// for the inventory its period.
class RelatorioBalancoView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit RelatorioBalancoView(RelatorioBalanco& model, QWidget* parent = nullptr);

    void ok();
    void reject() override;

private:
    RelatorioBalanco& model_;
    Bindings<RelatorioBalanco> bindings_;
    QRadioButton* optGeral_;
    QRadioButton* optGrupos_;
    QListWidget* lstGrupos_;
    widgets::DateBox* txtDataInicial_ = nullptr;
    widgets::DateBox* txtDataFinal_ = nullptr;
};

} // namespace stock
