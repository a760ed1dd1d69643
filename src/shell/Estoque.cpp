/*
 * Runs the main window's model: the start steps on each side of the login, the status labels, and
 * the running of named commands looked up in Commands. Each command passes visibility,
 * availability, permission, the administrator guard and the cash-register guard before it opens a
 * screen or report or runs a shell routine. hidden_ and captions_ are rebuilt from company flags
 * by showReferenceCommands() and hideServiceOrders(), and visible(), caption(), enabled() and
 * runCommand() read them. Commands that end the program only set quit, which the view reads;
 * exit() then makes the day's copy.
 */
#include "shell/Estoque.h"

#include "catalogue/ConfListaProd.h"
#include "stock/MudaMes.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/AccountFilter.h"
#include "finance/Accounts.h"
#include "office/Calendario.h"
#include "sales/SaleReceipt.h"
#include "shell/Commands.h"
#include "shell/ConfGeral.h"
#include "shell/DailyCopy.h"
#include "shell/MsgSenha.h"
#include "store/Dates.h"
#include "store/Log.h"
#include "store/Numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace shell {

namespace {

const QString startContext = QStringLiteral("Início");

QString weekdayName(int dayOfWeek) {
    static const QStringList names = {
        QStringLiteral("Segunda-feira"), QStringLiteral("Terça-feira"), QStringLiteral("Quarta-feira"),
        QStringLiteral("Quinta-feira"),  QStringLiteral("Sexta-feira"), QStringLiteral("Sábado"),
        QStringLiteral("Domingo"),
    };
    // Qt numbers weekdays 1 (Monday) to 7 (Sunday), so index 0 is Segunda-feira. An invalid date's
    // day 0 gives index -1, and value() turns that into an empty name.
    return names.value(dayOfWeek - 1);
}

} // namespace

Estoque::Estoque(context::AppContext& ctx) : ctx_(ctx) {}

QString Estoque::dateCaption(const QDate& date) {
    // A date with dayOfWeek 3 and day 5 starts as "Quarta-feira, 5 de ", followed by the
    // calendar's month name, " de " and the year.
    return weekdayName(date.dayOfWeek()) + QStringLiteral(", ") + QString::number(date.day()) +
           QStringLiteral(" de ") + office::Calendario::monthName(date.month()) + QStringLiteral(" de ") +
           QString::number(date.year());
}

// ---- Start sequence ----

void Estoque::beforeLogin() {
    // Runs first, before any later step reads the settings store.
    firstRunSettings();
    showDate();
    runStartCommand();
    showPasswordNotice();
}

bool Estoque::afterLogin(const context::DatabaseUpgrade::Progress& progress) {
    showUser();
    showOverdueAccounts();
    runUpgrade(progress);
    checkMonthChange();
    copyCompanyValues();
    showProductsRunningOut();
    showReferenceCommands();
    convertPartnerCodes();
    ensureListColumns();
    hideServiceOrders();
    showAppointments();
    // A checkout-only user skips printerCompatibility(), and the caller is told the program ends
    // here.
    if (checkoutOnly()) return false;
    printerCompatibility();
    return true;
}

void Estoque::firstRunSettings() {
    ConfGeral::firstRunDefaults(ctx_.settings);
}

void Estoque::showDate() {
    // The date and clock labels are filled right away, without waiting for the view's first tick.
    tick();
}

void Estoque::runStartCommand() {
    const QString command = ctx_.settings.GetSetting(QStringLiteral("ComandoIniciar")).trimmed();
    if (command.isEmpty()) return;
    // Because it goes through "/bin/sh -c", the setting may hold arguments or pipes. The program
    // does not wait for it, and only a failure to start is logged, never the command's own exit
    // status.
    if (!QProcess::startDetached(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command}))
        store::Log::write(startContext, QStringLiteral("ComandoIniciar não pôde ser executado: ") + command);
}

void Estoque::showPasswordNotice() {
    if (MsgSenha::wanted(ctx_)) ctx_.navigator.openScreen(QStringLiteral("MsgSenha"));
}

void Estoque::showUser() {
    lblUsuario = ctx_.session.userName();
    // Without a company record the logo path is empty.
    imgLogo = ctx_.company ? ctx_.company->text(QStringLiteral("ImgLogo")).trimmed() : QString();
}

void Estoque::showOverdueAccounts() {
    if (!ctx_.company) return;
    // Overdue payables (ContaPagar) and receivables (ContaReceber) of every company and every
    // supplier or customer, due up to the working date; a kind with none shows nothing.
    const QDate date = store::ParseDateText(ctx_.session.workingDateOrToday());
    // Only the exact text "1" turns on listing by due date.
    const bool byDueDate =
        ctx_.settings.GetSetting(QStringLiteral("ListarDataVenc")).trimmed() == QLatin1String("1");
    // Each pair gives the company flag that enables a kind and the account type passed to the
    // filter: "P" for payables and "R" for receivables. So at most two reports open.
    for (const auto& [flag, tipo] : {std::pair{"ContaPagar", "P"}, std::pair{"ContaReceber", "R"}}) {
        if (!ctx_.company->flag(QLatin1String(flag))) continue;
        const finance::AccountFilter filter =
            finance::AccountFilter::overdue(QLatin1String(tipo), date, byDueDate);
        // guarded() gives no value when the query failed, so `any && *any` opens the report only
        // when the query ran and found at least one account.
        const auto any = context::guarded(ctx_, [&] {
            finance::CashBook cash(ctx_.db());
            return !finance::Accounts(ctx_.db(), cash).filtered(filter).isEmpty();
        });
        if (any && *any) ctx_.navigator.openReport(QStringLiteral("RELCONTASVENC"), filter.params());
    }
}

bool Estoque::runUpgrade(const context::DatabaseUpgrade::Progress& progress) {
    // Declining leaves an old database as it is and the program goes on, as it always has.
    return context::DatabaseUpgrade(ctx_).run(progress);
}

void Estoque::checkMonthChange(bool asked) {
    // Uses the calendar date, not the session's working date. MenuMudaMes passes asked as true.
    stock::MudaMes::check(ctx_, QDate::currentDate(), asked);
}

void Estoque::copyCompanyValues() {
    // Screens read Casas, Casas2 and Modelo from the company record: it is read again here,
    // after the upgrade, so they see the upgraded row.
    if (ctx_.company) ctx_.company->load();
}

void Estoque::showProductsRunningOut() {
    const QString panel = QStringLiteral("Esgotando");
    // The hasScreen check keeps a missing panel from being opened.
    if (ctx_.company && ctx_.company->flag(QStringLiteral("Esgotando")) && ctx_.navigator.hasScreen(panel))
        ctx_.navigator.openScreen(panel);
}

void Estoque::showReferenceCommands() {
    const bool on = ctx_.company && ctx_.company->flag(QStringLiteral("Ref"));
    // Builds MenuCadRef1 and MenuCadRef2.
    for (const char* n : {"1", "2"}) {
        const QString command = QStringLiteral("MenuCadRef") + QLatin1String(n);
        if (on) {
            hidden_.remove(command);
            // With Ref on, the command is shown with the caption "Cadastro de " followed by the
            // trimmed NomeRef1 or NomeRef2 of the company.
            captions_.insert(command,
                             QStringLiteral("Cadastro de ") +
                                 ctx_.company->text(QStringLiteral("NomeRef") + QLatin1String(n)).trimmed());
        } else {
            hidden_.insert(command);
            // Dropping the caption makes caption() fall back to the one in the Commands table.
            captions_.remove(command);
        }
    }
}

void Estoque::convertPartnerCodes() {
    const struct {
        const char* marker;
        const char* numeric;
        const char* table;
    } registers[] = {{"AtuFor", "CodForNum", "Fornecedores"}, {"AtuCli", "CodCliNum", "Clientes"}};
    for (const auto& r : registers) {
        const QString marker = QString::fromLatin1(r.marker);
        // A non-empty marker means this register is already done, so it is skipped at every later
        // start.
        if (!ctx_.settings.GetSetting(marker).isEmpty()) continue;
        // The marker waits for a conversion that has not run, so it runs once it can.
        if (ctx_.company && ctx_.company->flag(QString::fromLatin1(r.numeric)) &&
            !convertCodesToNumbers(QString::fromLatin1(r.table)))
            continue;
        ctx_.settings.SaveSetting(marker, QStringLiteral("S"));
    }
}

bool Estoque::convertCodesToNumbers(const QString&) {
    // Six-digit customer and supplier codes: the customer and supplier registers'.
    return false;
}

void Estoque::ensureListColumns() {
    // A database failure is handled by guarded(), so the start sequence goes on.
    context::guarded(ctx_, [&] { catalogue::ConfListaProd::ensureRow(ctx_.db()); });
}

void Estoque::hideServiceOrders() {
    const bool on = ctx_.company && ctx_.company->flag(QStringLiteral("OrdemServico"));
    // The three commands are shown or hidden together, following the one OrdemServico flag.
    for (const char* command : {"MenuOrdemServico", "MenuCadVeiculos", "MenuCadTermo"}) {
        if (on)
            hidden_.remove(QLatin1String(command));
        else
            hidden_.insert(QLatin1String(command));
    }
}

void Estoque::showAppointments() {
    const QString screen = QStringLiteral("AgendaCompromissos");
    // Only the exact text "1" opens the agenda, and only when that screen exists.
    if (ctx_.settings.GetSetting(QStringLiteral("ApresentarAgenda")) == QLatin1String("1") &&
        ctx_.navigator.hasScreen(screen))
        ctx_.navigator.openScreen(screen);
}

bool Estoque::checkoutOnly() {
    // Only a user holding the FrenteCaixa permission is checkout-only.
    if (!ctx_.session.can(QStringLiteral("FrenteCaixa"))) return false;
    const QString screen = QStringLiteral("FrenteCaixa");
    if (ctx_.navigator.hasScreen(screen))
        ctx_.navigator.openScreen(screen);
    else
        store::Log::write(startContext,
                          QStringLiteral("o usuário %1 trabalha só na frente de caixa, que não está "
                                         "disponível; o programa foi encerrado")
                              .arg(ctx_.session.userCode()));
    // Such a user never sees the main window.
    return true;
}

void Estoque::printerCompatibility() {
    // AtivarCompImpr = "1": the receipt printer's compatibility set-up, the receipt printing's.
}

void Estoque::tick(const QDateTime& now) {
    // The date caption is rebuilt on each tick, so it changes at midnight.
    lblData = dateCaption(now.date());
    lblHorario = now.time().toString(QStringLiteral("HH:mm:ss"));
}

// ---- Commands ----

bool Estoque::allowed(const Command& command) const {
    // An empty permission list lets everyone run the command; otherwise any one listed permission
    // is enough.
    if (command.permissions.isEmpty()) return true;
    for (const QString& permission : command.permissions)
        if (ctx_.session.can(permission)) return true;
    return false;
}

bool Estoque::enabled(const QString& name) const {
    const Command* command = Commands::find(name);
    if (!command) return false;
    // A command that runs another takes that one's state.
    if (!command->runs.isEmpty()) return enabled(command->runs);
    switch (command->kind) {
    case Command::Kind::Submenu:
        // A submenu opens while it has entries, so its greyed ones can be seen too.
        for (const Command* entry : Commands::entries(name))
            if (visible(entry->name)) return true;
        return false;
    case Command::Kind::Window:
        return true;
    case Command::Kind::Shell:
        // A Shell command needs each screen or report it names to exist; one that names neither is
        // always enabled.
        return (command->screen.isEmpty() || ctx_.navigator.hasScreen(command->screen)) &&
               (command->report.isEmpty() || ctx_.navigator.hasReport(command->report));
    case Command::Kind::Screen:
        // For a Screen command a report, when named, decides instead of the screen.
        if (!command->report.isEmpty()) return ctx_.navigator.hasReport(command->report);
        return ctx_.navigator.hasScreen(command->screen);
    }
    return false;
}

bool Estoque::available(const QString& name) const {
    return unavailableReason(name).isEmpty();
}

QString Estoque::unavailableReason(const QString& name) const {
    const Command* command = Commands::find(name);
    if (!command) return notBuilt;
    // The checks run in this order and the first to fail picks the text. A hidden command reads
    // notActive even when the user lacks its permission, and a submenu or window is never checked
    // for permission.
    if (!command->runs.isEmpty()) return unavailableReason(command->runs);
    if (!visible(name)) return notActive;
    if (!enabled(name)) return notBuilt;
    if (command->kind == Command::Kind::Submenu || command->kind == Command::Kind::Window) return {};
    return allowed(*command) ? QString() : command->refusal;
}

QString Estoque::caption(const QString& name) const {
    // A caption set from the company's reference names comes before the one in the table.
    if (const auto it = captions_.constFind(name); it != captions_.cend()) return *it;
    const Command* command = Commands::find(name);
    return command ? command->caption : QString();
}

void Estoque::runCommand(const QString& name) {
    const Command* command = Commands::find(name);
    if (!command) return;
    if (!command->runs.isEmpty()) {
        runCommand(command->runs);
        return;
    }
    // Submenus and windows are opened by the view, so there is nothing to run here.
    if (command->kind == Command::Kind::Submenu || command->kind == Command::Kind::Window) return;
    if (!visible(name)) {
        ctx_.prompter.info(notActive);
        return;
    }
    if (!enabled(name)) {
        ctx_.prompter.info(notBuilt);
        return;
    }
    if (!allowed(*command)) {
        ctx_.prompter.critical(command->refusal);
        return;
    }
    // The administrator guard is asked only after the permission check has passed; a refusal ends
    // the command silently.
    if (command->guard && !ctx_.navigator.permissao()) return;
    // Only commands that carry a cash operation check the user's register.
    if (command->cashGuard && !registerOpen(*command->cashGuard)) return;
    // A Shell command goes to runShell(). Otherwise a named report opens directly, or else the
    // screen opens and its returned result goes to afterScreen().
    if (command->kind == Command::Kind::Shell)
        runShell(*command);
    else if (!command->report.isEmpty())
        ctx_.navigator.openReport(command->report, command->reportParams);
    else
        afterScreen(*command, ctx_.navigator.openScreen(command->screen));
}

bool Estoque::registerOpen(finance::CashBook::Operation operation) {
    QString refusal;
    // A failed database call ends in false without showing a refusal. Once the call has run, an
    // empty refusal means the register is open.
    if (!context::guarded(ctx_, [&] {
            refusal = finance::CashBook(ctx_.db()).guard(ctx_.company.get(), ctx_.session.caixa(), operation);
        }))
        return false;
    if (refusal.isEmpty()) return true;
    ctx_.prompter.critical(refusal);
    return false;
}

void Estoque::runShell(const Command& command) {
    const QString& name = command.name;
    // A name not matched below does nothing.
    if (name == QLatin1String("MenuSair")) {
        quit = true;
    } else if (name == QLatin1String("MenuRepBD")) {
        MenuRepBD();
    } else if (name == QLatin1String("MenuRefazAtuBD")) {
        // The program ends only when the redo of the upgrade reports true.
        if (context::DatabaseUpgrade(ctx_).MenuRefazAtuBD()) quit = true;
    } else if (name == QLatin1String("MenuAtuBDMySQL")) {
        context::DatabaseUpgrade(ctx_).MenuAtuBDMySQL();
    } else if (name == QLatin1String("MenuMudaMes")) {
        checkMonthChange(true);
    } else if (name == QLatin1String("MenuConFecImp")) {
        if (ctx_.prompter.question(QStringLiteral(
                "Tem certeza que deseja imprimir a relação de cupons fechados na impressora?")))
            printClosedReceipts();
    } else if (name == QLatin1String("MenuConFec")) {
        sales::SaleReceipt::reprint(ctx_, QStringLiteral("CuponsFechados"));
    } else if (!command.report.isEmpty() && command.screen == QLatin1String("CuponsFechados")) {
        // The report of one closed sale: the sale chosen on the browser first.
        const QString numero = ctx_.navigator.openScreen(command.screen);
        if (!store::AllDigits(numero)) return;
        QVariantMap params = command.reportParams;
        // idmov is added to a copy, so the command's own parameters stay unchanged for the next
        // run.
        params.insert(QStringLiteral("idmov"), numero);
        ctx_.navigator.openReport(command.report, params);
    } else if (name == QLatin1String("MenuTopicos")) {
        MenuTopicos();
    } else if (name == QLatin1String("MenuReorganizarIcones")) {
        MenuReorganizarIcones();
    } else if (name == QLatin1String("BtnLogOut")) {
        logOut();
    }
}

void Estoque::printClosedReceipts() {
    // The list of closed receipts on the receipt printer: the checkout front's.
}

void Estoque::afterScreen(const Command& command, const QString& result) {
    const QString& name = command.name;
    // Both configuration screens end the program only when they return "OK".
    if ((name == QLatin1String("MenuConfig") || name == QLatin1String("MenuConfigMySQL")) &&
        result == QLatin1String("OK")) {
        // The database in use stays open; the one just configured is opened at the next start.
        ctx_.prompter.info(QStringLiteral("Atenção! O sistema será fechado, as novas configurações\n"
                                          "terão efeito na próxima vez que o sistema for executado!"));
        quit = true;
    } else if (name == QLatin1String("MenuBackup") && result == QLatin1String("FECHAR")) {
        // Every workstation starts again on the copied or restored database.
        quit = true;
    } else if (name == QLatin1String("MenuCadEmp")) {
        // The logo, the reference names and the service orders follow the company's new settings.
        showUser();
        showReferenceCommands();
        hideServiceOrders();
    }
}

std::optional<Estoque::Placement> Estoque::savedPlacement() const {
    // "left top width height maximized", kept by savePlacement().
    const QStringList parts = ctx_.settings.GetSetting(QStringLiteral("JanelaPrincipal"))
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 5) return std::nullopt;
    int values[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        values[i] = parts.at(i).toInt(&ok);
        if (!ok) return std::nullopt;
    }
    // Width must be 640–20000 and height 480–20000, while left and top may be any integer,
    // negative included.
    if (values[2] < smallestWidth || values[3] < smallestHeight || values[2] > 20000 || values[3] > 20000)
        return std::nullopt;
    // Only the exact value 1 means maximized.
    return Placement{QRect(values[0], values[1], values[2], values[3]), values[4] == 1};
}

void Estoque::savePlacement(const Placement& placement) {
    const QRect& r = placement.normal;
    // A placement below the smallest size is not stored, so the previous one stays.
    if (r.width() < smallestWidth || r.height() < smallestHeight) return;
    ctx_.settings.SaveSetting(QStringLiteral("JanelaPrincipal"), QStringLiteral("%1 %2 %3 %4 %5")
                                                                     .arg(r.left())
                                                                     .arg(r.top())
                                                                     .arg(r.width())
                                                                     .arg(r.height())
                                                                     .arg(placement.maximized ? 1 : 0));
}

void Estoque::logOut() {
    lblUsuario.clear();
    ctx_.navigator.openScreen(QStringLiteral("Identifica2"));
    // The name is read again from the session after the screen, so cancelling shows the same user
    // again.
    lblUsuario = ctx_.session.userName();
    // A user who logs in here as checkout-only ends the program.
    if (checkoutOnly()) quit = true;
}

void Estoque::exit() {
    // Uses today's date; DailyCopy logs its own failures.
    DailyCopy(ctx_).run();
}

void Estoque::MenuRepBD() {
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja executar esta rotina?"))) return;
    // This warning offers no way out, so the question before it is the only chance to cancel.
    ctx_.prompter.warning(QStringLiteral(
        "ATENÇÃO! Para executar esta rotina o TOLV NÃO deverá estar sendo executado em nenhum\n"
        "terminal de rede, caso contrário poderão ocorrer problemas no banco de dados!"));
    store::Database& db = ctx_.db();
    QStringList problems; // the tables MariaDB could not optimise
    // On MariaDB each table is optimised, and any result row whose Msg_type is "error" (in any
    // letter case) is collected as "table: text". If guarded() reports a failure, the routine
    // stops without closing the program.
    if (!context::guarded(ctx_, [&] {
            if (db.dbInfo().isMariaDb()) {
                for (const QString& table : db.tables())
                    for (const QSqlRecord& row :
                         db.select(QStringLiteral("OPTIMIZE TABLE ") + db.quote(table)))
                        if (row.value(QStringLiteral("Msg_type"))
                                .toString()
                                .compare(QLatin1String("error"), Qt::CaseInsensitive) == 0)
                            problems << table + QStringLiteral(": ") +
                                            row.value(QStringLiteral("Msg_text")).toString();
            } else {
                // Rebuilds the file without its free pages, which also rebuilds every index.
                db.exec(QStringLiteral("VACUUM"));
            }
        }))
        return;
    // Problems are shown and the program keeps running; only a clean run sets quit.
    if (!problems.isEmpty()) {
        ctx_.prompter.critical(problems.join(QLatin1Char('\n')));
        return;
    }
    ctx_.prompter.info(QStringLiteral("Rotina de compactação e reparação executada com sucesso!"));
    ctx_.prompter.info(QStringLiteral("Atenção: O TOLV será fechado agora!"));
    quit = true;
}

QString Estoque::manualPath() const {
    const QString name = QStringLiteral("ManualTolv.pdf");
    const QDir program(QCoreApplication::applicationDirPath());
    // The workstation folder is searched first, then the program folder, then the installed share
    // folder, and the first existing file wins. The canonical path resolves the "..".
    for (const QString& path : {ctx_.workstation.file(name), program.filePath(name),
                                program.filePath(QStringLiteral("../share/tolv/") + name)})
        if (QFileInfo(path).isFile()) return QFileInfo(path).canonicalFilePath();
    return {};
}

void Estoque::MenuTopicos() {
    const QString path = manualPath();
    if (path.isEmpty()) {
        ctx_.prompter.warning(
            QStringLiteral("O manual do TOLV (ManualTolv.pdf) não foi encontrado na pasta ") +
            QDir::toNativeSeparators(ctx_.workstation.folder()) +
            QStringLiteral(" nem na pasta do programa!"));
        return;
    }
    // The view hands this path to the system's viewer and then clears it.
    documentToOpen = path;
}

void Estoque::documentNotOpened(const QString& path) {
    ctx_.prompter.warning(QStringLiteral("Não foi possível abrir o manual ") + path +
                          QStringLiteral(": não há um programa para arquivos PDF neste computador!"));
}

void Estoque::MenuReorganizarIcones() {
    // A missing Icones.ini is fine: the result of the removal is not checked.
    QFile::remove(ctx_.workstation.file(QStringLiteral("Icones.ini")));
    ctx_.settings.SaveSetting(QStringLiteral("RedefinePosIcones"), QStringLiteral("1"));
    ctx_.prompter.info(QStringLiteral("Reinicie o Tolv para efetivar a reorganização dos ícones!"));
}

} // namespace shell
