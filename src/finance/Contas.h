#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace context {
struct AppContext;
}
namespace finance {

// The menu screen of payables and receivables: each command opens one screen or report
// for payables or for receivables, after the user's permission for that kind (or for the
// register it opens) is checked.
class Contas {
public:
    static inline const QString caption = QStringLiteral("Contas a pagar e a receber");

    struct Command {
        QString name;    // "BtnPagar", "MenuCadPagar"
        QString caption; // as the button or the menu shows it
        QString menu;    // the menu it sits in; empty for the buttons of the screen
        QString screen;  // the screen opened; empty when it opens `report`
        QString permission;
        QString report;
        QVariantMap params;
    };

    // The buttons first, then the menus' entries, each in its order.
    static const QList<Command>& commands();
    // The menus, in order.
    static const QStringList& menus();

    explicit Contas(context::AppContext& ctx) : ctx_(ctx) {}

    QString result;

    void load() { result = QStringLiteral("CANCELAR"); }
    // Whether the command's screen or report exists in this program.
    bool built(const QString& name) const;
    // Runs a command: refused with "Permissão de acesso negada!" without the permission.
    void run(const QString& name);
    void btnSair() { result = QStringLiteral("OK"); }

private:
    context::AppContext& ctx_;
};

} // namespace finance
