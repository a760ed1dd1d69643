#pragma once

#include "widgets/ScreenDialog.h"

class QComboBox;
class QRadioButton;

namespace catalogue {

class RelClientes;

// The order of the customer report: by name or by birthday, of one month or all.
class RelClientesView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit RelClientesView(RelClientes& model, QWidget* parent = nullptr);

    void ok();
    void reject() override;

private:
    RelClientes& model_;
    Bindings<RelClientes> bindings_;
    QRadioButton *optNome_, *optAniversario_;
    QComboBox* cmbMes_;
};

} // namespace catalogue
