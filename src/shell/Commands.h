#pragma once

#include "finance/CashBook.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace shell {

// One command of the main window: a menu entry, a submenu or a toolbar button.
struct Command {
    enum class Kind {
        Submenu, // holds the commands whose `menu` names it
        Screen,  // opens `screen` through the navigator
        Shell,   // run by the main window's model itself
        Window,  // handled by the main window's desktop (calendar, reminder notes)
    };

    QString name;    // "MenuCadEmp", "BtnProdutos"
    QString caption; // as the menu shows it; for toolbar buttons the button's text
    QString menu;    // the submenu it belongs to; empty for the menu bar and the toolbar
    Kind kind = Kind::Screen;
    // Screen: the screen opened. Shell: a screen the command needs to exist (empty: none).
    // A command that leads through several screens names the first one; that screen opens
    // the next.
    QString screen;
    QStringList permissions;  // the user needs one of these Vendedores columns; empty: anyone
    bool guard = false;       // asks for the administrator password first
    QString refusal;          // what a user without the permission is told
    QString runs;             // a toolbar button that does exactly what this command does
    QString report;           // a report shown straight away by the report screen (no filter)
    QVariantMap reportParams; // and the filter values it is opened with
    // When the company keeps a cash flow, the user's register must be open first.
    std::optional<finance::CashBook::Operation> cashGuard;
};

// The main window's commands as data: the menu bar with its submenus, and the toolbar.
class Commands {
public:
    static inline const QString denied = QStringLiteral("Permissão de acesso negada!");
    static inline const QString managementDenied =
        QStringLiteral("Este é um relatório gerencial, permissão de acesso negada!");

    // The menu bar in order: each submenu comes before its entries.
    static const QList<Command>& menu();
    static const QList<Command>& toolbar();
    // A menu command or toolbar button by name; null when there is none.
    static const Command* find(const QString& name);
    // The entries of a submenu (empty name: the menu bar), in order.
    static QList<const Command*> entries(const QString& submenu);
    // Whether the command sits, at any depth, inside the submenu.
    static bool within(const Command& command, const QString& submenu);
};

} // namespace shell
