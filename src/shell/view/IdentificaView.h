#pragma once

#include "widgets/ScreenDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace widgets {
class CodeBox;
class DateBox;
class PasswordBox;
} // namespace widgets

namespace shell {

class Identifica;

// The login screen. The caller runs the model's load() first (it opens the database),
// then shows this view; "OK" accepts, "CANCELAR" rejects.
class IdentificaView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit IdentificaView(Identifica& model, QWidget* parent = nullptr);

    void reject() override;

protected:
    IdentificaView(Identifica& model, bool escapeCloses, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ok();

    Identifica& model_;
    Bindings<Identifica> bindings_;
    widgets::CodeBox* txtCodigo_;
    widgets::PasswordBox* txtSenha_;
    widgets::DateBox* txtData_;
    QLabel* lblNome_;
    QCheckBox* chkShowSenha_;
    QCheckBox* chkCampos_;
    QPushButton* btnOK_;
    QPushButton* btnCancelar_;
};

} // namespace shell
