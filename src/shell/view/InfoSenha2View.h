#pragma once

#include "widgets/ScreenDialog.h"

namespace widgets {
class PasswordBox;
}

namespace shell {

class InfoSenha2;

// Collects a password for the caller to judge: accepts on "OK", rejects on "CANCELAR".
class InfoSenha2View : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit InfoSenha2View(InfoSenha2& model, QWidget* parent = nullptr);

    void reject() override;

private:
    void ok();

    InfoSenha2& model_;
    widgets::PasswordBox* txtSenha_;
};

} // namespace shell
