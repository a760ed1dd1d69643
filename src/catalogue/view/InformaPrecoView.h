#pragma once

#include "widgets/ScreenDialog.h"

namespace widgets {
class MoneyBox;
}

namespace catalogue {

class InformaPreco;

// Asks for a price: closes on a price that reads, "CANCELAR" on Cancelar or Esc. Show it
// after InformaPreco::load().
class InformaPrecoView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit InformaPrecoView(InformaPreco& model, QWidget* parent = nullptr);

    void reject() override;

private:
    void ok();

    InformaPreco& model_;
    Bindings<InformaPreco> bindings_;
    widgets::MoneyBox* txtPreco_;
};

} // namespace catalogue
