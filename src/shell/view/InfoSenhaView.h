#pragma once

#include "widgets/ScreenDialog.h"

namespace widgets {
class PasswordBox;
}

namespace shell {

class InfoSenha;

// Asks for a password the caller knows: accepts on "OK", rejects on "CANCELAR".
class InfoSenhaView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit InfoSenhaView(InfoSenha& model, QWidget* parent = nullptr);

    void reject() override;

private:
    void ok();

    InfoSenha& model_;
    Bindings<InfoSenha> bindings_;
    widgets::PasswordBox* txtSenha_;
};

} // namespace shell
