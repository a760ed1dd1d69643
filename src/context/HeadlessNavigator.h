#pragma once

#include "context/Navigator.h"

namespace context {

// The command line and the sample-shop generator open no screens: every screen a command would need is
// refused.
class HeadlessNavigator : public Navigator {
public:
    bool permissao() override { return false; }
    bool informaVendedor() override { return false; }
    bool infoSenha(const QString&) override { return false; }
    QString infoSenha2() override { return {}; }
    QString openScreen(const QString&) override { return {}; }
    bool hasScreen(const QString&) const override { return false; }
    void openReport(const QString&, const QVariantMap&) override {}
    bool hasReport(const QString&) const override { return false; }
    QStringList openList(const reports::ListDocument&) override { return {QStringLiteral("ESC")}; }
    QString listaProd() override { return {}; }
};

} // namespace context
