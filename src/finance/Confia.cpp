/*
 * Menu of the customer credit ledger. load() sets the period from the first day of the working
 * month to the working date, and the customer code is checked through LedgerCustomer. run() checks
 * that the command exists, its own permission if it has one, and for customer-flagged commands
 * that a customer is chosen. It then opens either a report, with the period and possibly the
 * customer as parameters, or a screen, passed through the optional CustomerScreen callback when
 * one was given.
 */
#include "finance/Confia.h"

#include "context/AppContext.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/LedgerCustomer.h"
#include "store/Dates.h"

namespace finance {

namespace {

// The arguments fill Command in its field order: name, caption, screen, report (left empty),
// permission, customer. By default a screen needs no customer and no permission.
Confia::Command screen(const char* name, const char* caption, const char* opens, bool customer = false,
                       const char* permission = "") {
    return {QLatin1String(name),       QString::fromUtf8(caption),
            QLatin1String(opens),      {},
            QLatin1String(permission), customer};
}

// A report command has an empty screen and no permission of its own; built() and run() treat a
// non-empty `report` as "opens a report".
Confia::Command report(const char* name, const char* caption, const char* code, bool customer) {
    return {QLatin1String(name), QString::fromUtf8(caption), {}, QLatin1String(code), {}, customer};
}

const Confia::Command* find(const QString& name) {
    for (const Confia::Command& command : Confia::commands())
        if (command.name == name) return &command;
    return nullptr;
}

} // namespace

const QList<Confia::Command>& Confia::commands() {
    static const QList<Command> table = {
        screen("MenuCadCli", "Cadastro de clientes", "Clientes", false, "Clientes"),
        screen("MenuLancamentos", "Lançamentos (débitos)", "Lancamentos"),
        screen("MenuPagamentos", "Pagamentos", "Pagamentos"),
        screen("MenuBaixarContas", "Baixar contas do cliente", "BaixaContasCliente", true),
        screen("MenuContasVideo", "Contas do cliente na tela", "ContasCliente", true),
        report("MenuRelContasCliente", "Relatório de contas por cliente", "CONTASCLIENTE", true),
        report("MenuRelContasVencidas", "Relatório de contas vencidas", "CONTASVENCIDAS", false),
    };
    return table;
}

void Confia::load() {
    result = QStringLiteral("OK");
    btnListaClientesEnabled = LedgerCustomer::canPick(ctx_);
    const QString today = ctx_.session.workingDateOrToday();
    const QDate date = store::ParseDateText(today);
    // A working date in the middle of a month gives the 1st of that month; a date that does not
    // parse is kept as it is.
    txtDataInicial = date.isValid() ? store::FormatDate(QDate(date.year(), date.month(), 1)) : today;
    txtDataFinal = today;
    focus = QStringLiteral("TxtCodigo");
}

void Confia::leaveTxtCodigo() {
    // A rejected code keeps the focus on the field; an emptied field lets the user move on.
    if (!LedgerCustomer::leave(ctx_, txtCodigo, lblNome) && !txtCodigo.isEmpty())
        focus = QStringLiteral("TxtCodigo");
}

void Confia::btnListaClientes() {
    LedgerCustomer::pick(ctx_, txtCodigo, lblNome);
}

bool Confia::built(const QString& name) const {
    const Command* command = find(name);
    if (!command) return false;
    // Reports and screens are looked up in separate navigator registries.
    return command->report.isEmpty() ? ctx_.navigator.hasScreen(command->screen)
                                     : ctx_.navigator.hasReport(command->report);
}

bool Confia::customerChosen() {
    // Read again: the code may have been typed over since it was left. An unknown code has
    // been told as such.
    if (!txtCodigo.trimmed().isEmpty()) {
        if (LedgerCustomer::leave(ctx_, txtCodigo, lblNome)) return true;
        if (!txtCodigo.isEmpty()) {
            focus = QStringLiteral("TxtCodigo");
            return false;
        }
    }
    // Reached with a blank or whitespace-only code, or one that leave() rejected and emptied.
    lblNome.clear();
    ctx_.prompter.warning(QStringLiteral("Favor selecionar o cliente!"));
    focus = QStringLiteral("TxtCodigo");
    return false;
}

bool Confia::period(QString* start, QString& end) {
    // A null `start` skips the start field. Each date is normalised and written back. The first
    // invalid one gets the focus and stops the check, so the second is never checked.
    for (auto [text, control] : {std::pair{start ? &txtDataInicial : nullptr, "TxtDataInicial"},
                                 std::pair{&txtDataFinal, "TxtDataFinal"}}) {
        if (!text) continue;
        const QString date = store::NormalizeDate(*text);
        if (!store::ParseDateText(date).isValid()) {
            ctx_.prompter.warning(QStringLiteral("Data inválida!"));
            focus = QLatin1String(control);
            return false;
        }
        *text = date;
    }
    if (start) *start = txtDataInicial;
    end = txtDataFinal;
    return true;
}

void Confia::run(const QString& name) {
    const Command* command = find(name);
    if (!command || !built(name)) return;
    if (!command->permission.isEmpty() && !ctx_.session.can(command->permission)) {
        ctx_.prompter.critical(QStringLiteral("Permissão de acesso negada!"));
        return;
    }
    if (command->customer && !customerChosen()) return;
    if (!command->report.isEmpty()) {
        QString de, ate;
        // Customer reports take only the end date; the others get "de" and "ate".
        if (!period(command->customer ? nullptr : &de, ate)) return;
        QVariantMap params{{QStringLiteral("ate"), ate}};
        if (command->customer)
            params.insert(QStringLiteral("cliente"), txtCodigo);
        else
            params.insert(QStringLiteral("de"), de);
        ctx_.navigator.openReport(command->report, params);
        return;
    }
    // The register of customers knows nothing of the ledger's customer.
    if (open_ && command->screen != QLatin1String("Clientes"))
        open_(command->screen, lblNome.isEmpty() ? QString() : txtCodigo);
    else
        ctx_.navigator.openScreen(command->screen);
}

} // namespace finance
