#pragma once

#include "widgets/ScreenDialog.h"

class QCheckBox;

namespace shell {

class MsgSenha;

// The administrator-password notice; however it is closed, the model hears of it.
class MsgSenhaView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit MsgSenhaView(MsgSenha& model, QWidget* parent = nullptr);

    void done(int result) override;

private:
    MsgSenha& model_;
    QCheckBox* chkOcultarSenha_;
};

} // namespace shell
