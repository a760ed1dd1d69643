#pragma once

#include "widgets/ScreenDialog.h"

class QLabel;

namespace widgets {
class CodeBox;
class PasswordBox;
} // namespace widgets

namespace shell {

class Permissao;

// The administrator guard: accepts on "OK", rejects on "CANCELAR".
class PermissaoView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit PermissaoView(Permissao& model, QWidget* parent = nullptr);

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ok();

    Permissao& model_;
    Bindings<Permissao> bindings_;
    widgets::CodeBox* txtCodigo_;
    widgets::PasswordBox* txtSenha_;
    QLabel* lblNome_;
};

} // namespace shell
