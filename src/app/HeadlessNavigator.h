#pragma once

#include "shell/Navigator.h"

namespace app {

// The command line opens no screens: every screen a command would need is refused.
class HeadlessNavigator : public shell::Navigator {
public:
    bool permissao() override { return false; }
    bool informaVendedor() override { return false; }
    bool infoSenha(const QString&) override { return false; }
    QString infoSenha2() override { return {}; }
    QString openScreen(const QString&) override { return {}; }
    bool hasScreen(const QString&) const override { return false; }
};

} // namespace app
