#pragma once

#include "widgets/ScreenDialog.h"

class QLineEdit;
class QRadioButton;

namespace widgets {
class PasswordBox;
}

namespace shell {

class ConfigHost;

// The MariaDB parameters. Show it after ConfigHost::load(); accepts with "OK" once the
// server became the working database.
class ConfigHostView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ConfigHostView(ConfigHost& model, QWidget* parent = nullptr);

private:
    ConfigHost& model_;
    Bindings<ConfigHost> bindings_;
    QRadioButton *opcServidor_, *opcCliente_, *opcLocal_, *opcRemota_;
    QLineEdit *txtHost_, *txtDatabase_, *txtUsuario_;
    widgets::PasswordBox* txtSenha_;
};

} // namespace shell
