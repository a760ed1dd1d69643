#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace finance {

// The menu screen of the cheques: each command opens the register of received or issued
// cheques, the search, the due list, the settlement, the purge or one of the reports, after
// the user's `Cheques` permission is checked.
class Cheques {
public:
    static inline const QString caption = QStringLiteral("Controle de Cheques");
    static inline const QString permission = QStringLiteral("Cheques");

    struct Command {
        QString name;    // "MenuCadChequeRec"
        QString caption; // as the icon and the menu show it
        QString menu;    // the menu it sits in
        QString screen;  // the screen it opens
    };

    // In the order of the icons.
    static const QList<Command>& commands();
    // The menus, in order.
    static const QStringList& menus();

    explicit Cheques(context::AppContext& ctx) : ctx_(ctx) {}

    QString result;

    void load() { result = QStringLiteral("CANCELAR"); }
    // Whether the command's screen exists in this program.
    bool built(const QString& name) const;
    // Runs a command: refused with "Permissão de acesso negada!" without the permission.
    void run(const QString& name);
    void btnSair() { result = QStringLiteral("OK"); }

private:
    context::AppContext& ctx_;
};

} // namespace finance
