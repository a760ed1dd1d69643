#pragma once

#include "widgets/ScreenDialog.h"

class QRadioButton;

namespace catalogue {

class InfoPreco;

// Which price a report or a label uses: OK answers "CUSTO" or "VENDA"; Cancelar or Esc
// answers nothing.
class InfoPrecoView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit InfoPrecoView(InfoPreco& model, QWidget* parent = nullptr);

private:
    void ok();

    InfoPreco& model_;
    Bindings<InfoPreco> bindings_;
    QRadioButton* optCusto_;
    QRadioButton* optVenda_;
};

} // namespace catalogue
