#pragma once

#include "widgets/ScreenDialog.h"

class QLineEdit;

namespace shell {

class Config;

// The database path of this workstation. Show it after Config::load(); accepts with "OK"
// once the path is saved.
class ConfigView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ConfigView(Config& model, QWidget* parent = nullptr);

    void reject() override;

private:
    void procurar();
    void testar();
    void gravar();

    Config& model_;
    Bindings<Config> bindings_;
    QLineEdit* txtCaminho_;
};

} // namespace shell
