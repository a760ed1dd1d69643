/*
 * Menu of the cheque commands. A static table gives each command name its caption, menu group and
 * the screen it opens. run() looks the name up, does nothing when the name is unknown or its
 * screen is not in the navigator, then checks the single `Cheques` permission before opening the
 * screen.
 */
#include "finance/Cheques.h"

#include "context/AppContext.h"
#include "context/Navigator.h"
#include "context/Prompter.h"

namespace finance {

namespace {

const QString cadastros = QStringLiteral("Cadastros");
const QString consultas = QStringLiteral("Consultas");
const QString baixas = QStringLiteral("Baixas");
const QString relatorios = QStringLiteral("Relatórios");

Cheques::Command command(const char* name, const char* caption, const QString& menu, const char* screen) {
    // The caption is read as UTF-8 so accented captions such as "Relatórios" keep their letters.
    return {QLatin1String(name), QString::fromUtf8(caption), menu, QLatin1String(screen)};
}

const Cheques::Command* find(const QString& name) {
    // Linear search over the table; the first entry with the name wins, and an unknown name gives
    // nullptr.
    for (const Cheques::Command& c : Cheques::commands())
        if (c.name == name) return &c;
    return nullptr;
}

} // namespace

const QStringList& Cheques::menus() {
    // Built once, on the first call, and shared by every caller after that.
    static const QStringList names{cadastros, consultas, baixas, relatorios};
    return names;
}

const QList<Cheques::Command>& Cheques::commands() {
    static const QList<Command> table = {
        command("MenuCadChequeRec", "Cheques a receber", cadastros, "CadChequesReceber"),
        command("MenuCadChequePag", "Cheques a pagar", cadastros, "CadChequesPagar"),
        command("MenuConsultas", "Consulta de cheques", consultas, "ConsultaCheques"),
        command("MenuConsChVenc", "Cheques a vencer", consultas, "ConsChequeVenc"),
        command("MenuBaixaCheques", "Baixa de cheques", baixas, "BaixaCheque"),
        command("MenuExcluiBaixados", "Excluir cheques baixados", baixas, "ExcluiBaixados"),
        command("MenuRelChequesAVencer", "Relatório de cheques a vencer", relatorios, "RelChequesAVencer"),
        command("MenuRelChequesBaixados", "Relatório de cheques baixados", relatorios, "RelChequesBaixados"),
        command("MenuRelChequeCli", "Relatório de cheques por cliente", relatorios, "RelChequeCli"),
    };
    return table;
}

bool Cheques::built(const QString& name) const {
    const Command* c = find(name);
    return c && ctx_.navigator.hasScreen(c->screen);
}

void Cheques::run(const QString& name) {
    const Command* c = find(name);
    // An unknown or unbuilt command is ignored without any message; the permission is checked only
    // for commands that can open.
    if (!c || !built(name)) return;
    if (!ctx_.session.can(permission)) {
        ctx_.prompter.critical(QStringLiteral("Permissão de acesso negada!"));
        return;
    }
    ctx_.navigator.openScreen(c->screen);
}

} // namespace finance
