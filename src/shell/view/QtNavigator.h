#pragma once

#include "context/Navigator.h"

class QWidget;

namespace context {
struct AppContext;
}
namespace shell {

// The windowed program's navigator: each screen opens as its real view, modally over the
// given parent window.
class QtNavigator : public context::Navigator {
public:
    QtNavigator(context::AppContext& ctx, QWidget* parent) : ctx_(&ctx), parent_(parent) {}
    // The program's context is built around its navigator, so it is handed over afterwards.
    explicit QtNavigator(QWidget* parent = nullptr) : parent_(parent) {}
    void setContext(context::AppContext& ctx) { ctx_ = &ctx; }
    void setParent(QWidget* parent) { parent_ = parent; }

    bool permissao() override;
    bool informaVendedor() override;
    bool infoSenha(const QString& expected) override;
    QString infoSenha2() override;
    QString openScreen(const QString& screen) override;
    bool hasScreen(const QString& screen) const override;
    void openReport(const QString& code, const QVariantMap& params) override;
    bool hasReport(const QString& code) const override;
    QStringList openList(const reports::ListDocument& list) override;
    void openTextPreview(const sales::TextPreview& preview) override;
    QString listaProd() override;

private:
    context::AppContext* ctx_ = nullptr;
    QWidget* parent_;
};

} // namespace shell
