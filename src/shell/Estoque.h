#pragma once

#include "context/DatabaseUpgrade.h"
#include "finance/CashBook.h"

#include <QDateTime>
#include <QHash>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace context {
struct AppContext;
}
namespace shell {

struct Command;

// The main window: its start sequence, its status area and every command of its menu,
// toolbar and icon desktop. The window itself (menu bar, toolbar, desktop) is its view.
//
// Start sequence, in order. Before the login: firstRunSettings() (6), showDate() (7),
// runStartCommand() (8), showPasswordNotice() (9). The month names (1) are the calendar's;
// the calendar (2), the icon desktop (5, 10) and the reminder notes (17) are the desk's own
// models, loaded by the window. The date format (3) needs nothing: the program formats every
// date itself. The locator (4) is read by the login, which opens the database (11). After
// the login: showUser() (12), showOverdueAccounts() (13), runUpgrade() (14),
// checkMonthChange() (15), copyCompanyValues() (16), showProductsRunningOut() (18),
// showReferenceCommands() (19), convertPartnerCodes() (20), ensureListColumns() (21),
// hideServiceOrders() (22), showAppointments() (23), checkoutOnly() (24),
// printerCompatibility() (25). beforeLogin() and afterLogin() run them in that order.
class Estoque {
public:
    static inline const QString version = QStringLiteral("4.2.19");

    explicit Estoque(context::AppContext& ctx);

    // Status area and centre of the window.
    QString lblUsuario; // the logged user's name
    QString lblData;    // "Quarta-feira, 31 de Janeiro de 2024"
    QString lblVersao = QStringLiteral("   V.") + version;
    QString lblHorario; // "14:05:09"
    QString imgLogo;    // the logo picture's path (ImgLogo of Empresa)
    // Set by a command that ends the program (the window then closes, running the exit).
    bool quit = false;
    // A document the window hands to the system's viewer (the manual); cleared by the view.
    QString documentToOpen;

    // Weekday, ", ", day, " de ", month, " de ", year.
    static QString dateCaption(const QDate& date);

    void beforeLogin();
    // False when the program ends here (a checkout-only user's till has closed).
    bool afterLogin(const context::DatabaseUpgrade::Progress& progress = {});

    void firstRunSettings();    // 6
    void showDate();            // 7
    void runStartCommand();     // 8: ComandoIniciar through the shell; a failure is only logged
    void showPasswordNotice();  // 9: MsgSenha while OcultarSenha is not "1"
    void showUser();            // 12: user name and logo
    void showOverdueAccounts(); // 13
    bool runUpgrade(const context::DatabaseUpgrade::Progress& progress = {}); // 14
    void checkMonthChange(bool asked = false);                                // 15, and MenuMudaMes
    void copyCompanyValues();                                                 // 16
    void showProductsRunningOut();                                            // 18
    void showReferenceCommands(); // 19: MenuCadRef1/2 captions, or hidden
    void convertPartnerCodes();   // 20: AtuFor / AtuCli
    void ensureListColumns();     // 21: one Configuracoes row, 1 in every column
    void hideServiceOrders();     // 22
    void showAppointments();      // 23: ApresentarAgenda
    bool checkoutOnly();          // 24: true when the program ends after the checkout front
    void printerCompatibility();  // 25: AtivarCompImpr

    // The clock of the status area; the date caption follows midnight.
    void tick(const QDateTime& now = QDateTime::currentDateTime());

    // Runs a menu command, toolbar button or desktop icon by its name: the permission
    // check, the administrator guard, then the screen or the routine. A command that is
    // hidden or not available only says why (a desk icon can still be double-clicked).
    void runCommand(const QString& command);
    // Available: its screen exists (or the model runs it). Others are shown greyed. A
    // submenu is available while it has entries to show.
    bool enabled(const QString& command) const;
    bool visible(const QString& command) const { return !hidden_.contains(command); }
    QString caption(const QString& command) const;
    // Whether the logged user may run it (before the guard).
    bool allowed(const Command& command) const;
    // Whether the command can run here for this user: shown, available and allowed. The
    // desk's icons and the toolbar draw the others disabled.
    bool available(const QString& command) const;
    // Why a command cannot run, in one line; empty when it can.
    QString unavailableReason(const QString& command) const;
    static inline const QString notBuilt =
        QStringLiteral("Esta função ainda não está disponível nesta versão do TOLV.");
    static inline const QString notActive =
        QStringLiteral("Esta função não está ativada no cadastro da empresa.");

    // Where the window was when it last closed on this workstation: its normal (not
    // maximized) place and size, and whether it was maximized. None when never stored or
    // unreadable.
    struct Placement {
        QRect normal;
        bool maximized = false;
        bool operator==(const Placement&) const = default;
    };
    std::optional<Placement> savedPlacement() const;
    void savePlacement(const Placement& placement);
    static constexpr int smallestWidth = 640, smallestHeight = 480;

    // BtnLogOut: the name is cleared and the re-login screen shown; cancelling it keeps
    // the user who was logged in.
    void logOut();
    // The window closes: the day's copy of the database.
    void exit();

    // Shell commands.
    void MenuRepBD();
    void MenuTopicos();
    // Icones.ini is deleted and the default places asked for at the next start, so the
    // positions the desk writes at exit do not bring the old places back.
    void MenuReorganizarIcones();
    // Where the manual is: the workstation folder, then the program's folder (and its
    // share folder when installed); empty when it is in neither.
    QString manualPath() const;
    // The system's viewer could not open the manual.
    void documentNotOpened(const QString& path);

private:
    void runShell(const Command& command);
    // The open-register guard of the commands that need the user's cash register open;
    // false (the reason shown) when it stays shut.
    bool registerOpen(finance::CashBook::Operation operation);
    void afterScreen(const Command& command, const QString& result);
    void printClosedReceipts();
    // Rewrites the table's codes as six-digit numbers; false when that could not be done.
    bool convertCodesToNumbers(const QString& table);

    context::AppContext& ctx_;
    QSet<QString> hidden_;
    QHash<QString, QString> captions_;
};

} // namespace shell
