/*
 * Holds the fixed command table of the payables and receivables menu. Each command names a screen,
 * or a report with its parameters, along with its menu and the permission it needs. run looks the
 * command up by name and ignores it unless the navigator has its target. It then checks the
 * session's permission and opens the screen or the report. The table is built once, on the first
 * call to commands, and find walks it in order.
 */
#include "finance/Contas.h"

#include "context/AppContext.h"
#include "context/Navigator.h"
#include "context/Prompter.h"

#include <QStringList>

namespace finance {

namespace {

// Used as permission names in the table, and also as the two permissions run accepts for commands
// that have none of their own.
const QString pagar = QStringLiteral("Pagar");
const QString receber = QStringLiteral("Receber");
// Menu names, listed by menus() in this order.
const QString lancamentos = QStringLiteral("Lançamentos");
const QString baixas = QStringLiteral("Baixas");
const QString consultas = QStringLiteral("Consultas e relatórios");
const QString cadastros = QStringLiteral("Cadastros");

// A screen command leaves report and params empty, and that empty report is how built and run tell
// the two kinds apart. Captions are read as UTF-8 for their accented letters.
Contas::Command screen(const char* name, const char* caption, const QString& menu, const char* opens,
                       const QString& permission) {
    return {QLatin1String(name), QString::fromUtf8(caption), menu, QLatin1String(opens), permission, {}, {}};
}

// A report command leaves screen empty and carries the parameters passed to openReport.
Contas::Command report(const char* name, const char* caption, const QString& menu, const char* code,
                       const QString& permission, const QVariantMap& params) {
    return {QLatin1String(name), QString::fromUtf8(caption), menu,  {},
            permission,          QLatin1String(code),        params};
}

} // namespace

const QStringList& Contas::menus() {
    static const QStringList names{lancamentos, baixas, consultas, cadastros};
    return names;
}

const QList<Contas::Command>& Contas::commands() {
    // Plain locals, read only while the static table is initialized on the first call.
    const QString clientes = QStringLiteral("Clientes");
    const QString tipo = QStringLiteral("tipo");
    // Entries without a menu are the screen's buttons, and several buttons and menu entries open
    // the same target. An empty permission makes run accept either the payables or the receivables
    // permission.
    static const QList<Command> table = {
        screen("BtnPagar", "Nova conta a pagar", {}, "CadContasPagar", pagar),
        screen("BtnReceber", "Nova conta a receber", {}, "CadContasReceber", receber),
        screen("BtnBaixarPagar", "Baixar contas a pagar", {}, "BaixarContasPagar", pagar),
        screen("BtnBaixarReceber", "Baixar contas a receber", {}, "BaixarContasReceber", receber),
        screen("BtnContasPagar", "Contas a pagar em aberto", {}, "ContasVencVideoPagar", pagar),
        screen("BtnContasReceber", "Contas a receber em aberto", {}, "ContasVencVideoReceber", receber),
        screen("BtnCadCli", "Clientes", {}, "Clientes", clientes),
        screen("BtnCadFor", "Fornecedores", {}, "Fornecedores", QStringLiteral("Fornecedores")),

        screen("MenuCadPagar", "Cadastro de contas a pagar", lancamentos, "CadContasPagar", pagar),
        screen("MenuCadReceber", "Cadastro de contas a receber", lancamentos, "CadContasReceber", receber),
        screen("MenuBaixarPagar", "Baixar contas a pagar", baixas, "BaixarContasPagar", pagar),
        screen("MenuBaixarReceber", "Baixar contas a receber", baixas, "BaixarContasReceber", receber),
        screen("MenuContasVencVideo", "Contas a pagar/receber na tela", consultas, "ContasVencVideo", {}),
        screen("MenuContasVencidas", "Relatório de contas a pagar/receber", consultas, "ContasVencidas", {}),
        report("MenuRelPagRecCli", "Relatório de contas a receber por clientes", consultas, "RELPAGRECFORCLI",
               receber, {{tipo, QStringLiteral("CLIENTE")}}),
        report("MenuRelPagRecFor", "Relatório de contas a pagar por fornecedores", consultas,
               "RELPAGRECFORCLI", pagar, {{tipo, QStringLiteral("FORNECEDOR")}}),
        screen("MenuCadCen", "Cadastro de centros de custos", cadastros, "CentroCustos", {}),
        screen("MenuCadTipoDoc", "Cadastro de tipos de documentos", cadastros, "TipoDoc", {}),
        screen("MenuCadRaz", "Cadastro de responsáveis/razões sociais", cadastros, "RazaoSocial", {}),
        screen("MenuCadCli", "Cadastro de clientes", cadastros, "Clientes", clientes),
    };
    // A reference to the function-local static, valid for the rest of the program.
    return table;
}

namespace {

// Linear search by name. An unknown name gives nullptr, and of two equal names only the first
// would be found.
const Contas::Command* find(const QString& name) {
    for (const Contas::Command& command : Contas::commands())
        if (command.name == name) return &command;
    return nullptr;
}

} // namespace

bool Contas::built(const QString& name) const {
    const Command* command = find(name);
    if (!command) return false;
    // A report command is checked with hasReport, a screen command with hasScreen.
    return command->report.isEmpty() ? ctx_.navigator.hasScreen(command->screen)
                                     : ctx_.navigator.hasReport(command->report);
}

void Contas::run(const QString& name) {
    const Command* command = find(name);
    // An unknown command or one whose target is not built does nothing and shows no message.
    if (!command || !built(name)) return;
    // The lists and the printed list show both kinds: either permission opens them.
    const bool allowed = command->permission.isEmpty() ? ctx_.session.can(pagar) || ctx_.session.can(receber)
                                                       : ctx_.session.can(command->permission);
    if (!allowed) {
        ctx_.prompter.critical(QStringLiteral("Permissão de acesso negada!"));
        return;
    }
    // A report's parameters, such as tipo CLIENTE or FORNECEDOR, go to openReport unchanged.
    if (command->report.isEmpty())
        ctx_.navigator.openScreen(command->screen);
    else
        ctx_.navigator.openReport(command->report, command->params);
}

} // namespace finance
