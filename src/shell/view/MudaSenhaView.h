#pragma once

#include "widgets/ScreenDialog.h"

namespace widgets {
class PasswordBox;
}

namespace shell {

class MudaSenha;

// Changing the administrator password: accepts once written ("OK").
class MudaSenhaView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit MudaSenhaView(MudaSenha& model, QWidget* parent = nullptr);

    void reject() override;

private:
    void ok();

    MudaSenha& model_;
    Bindings<MudaSenha> bindings_;
    widgets::PasswordBox* txtSenha_;
    widgets::PasswordBox* txtConfirma_;
};

} // namespace shell
