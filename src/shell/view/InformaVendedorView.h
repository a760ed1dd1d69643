#pragma once

#include "widgets/ScreenDialog.h"

namespace widgets {
class CodeBox;
class PasswordBox;
} // namespace widgets

namespace shell {

class InformaVendedor;

// The seller identification: accepts on "OK", rejects on "CANCELAR".
class InformaVendedorView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit InformaVendedorView(InformaVendedor& model, QWidget* parent = nullptr);

    void reject() override;

private:
    void ok();

    InformaVendedor& model_;
    Bindings<InformaVendedor> bindings_;
    widgets::CodeBox* txtVendedor_;
    widgets::PasswordBox* txtSenha_;
};

} // namespace shell
