/*
 * Collects the groups for the balance sheet or the inventory report. load lists Grupos as
 * "code-description" with none ticked and fills a default period. btnOK gathers the ticked codes,
 * checks the period for the inventory only, and opens RELBALANCO or RELINVENTARIO. lstGrupos and
 * lstGruposMarc are read index by index and are kept the same length.
 */
#include "stock/RelatorioBalanco.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "reports/ReportPeriod.h"
#include "store/Database.h"
#include "store/Dates.h"

#include <QSqlRecord>

namespace stock {

RelatorioBalanco::RelatorioBalanco(context::AppContext& ctx, Tipo t)
    : tipo(t),
      caption(t == Tipo::Inventario ? QStringLiteral("Relatório de inventário com saldos por período")
                                    : QStringLiteral("Relatório para balanço (inventário)")),
      ctx_(ctx) {}

void RelatorioBalanco::load(const QDate& today) {
    lstGrupos.clear();
    context::guarded(ctx_, [&] {
        for (const QSqlRecord& row :
             ctx_.db().select(QStringLiteral("SELECT Codigo, Descricao FROM Grupos ORDER BY Codigo")))
            lstGrupos << row.value(0).toString().trimmed() + QLatin1Char('-') +
                             row.value(1).toString().trimmed();
    });
    // Every group starts unticked, and ticks from an earlier load do not carry over.
    lstGruposMarc = QList<bool>(lstGrupos.size(), false);
    txtDataInicial = store::FormatDate(reports::ReportPeriod::workingMonthStart(ctx_, today));
    txtDataFinal = store::FormatDate(today);
    focus = QStringLiteral("OptGeral");
}

bool RelatorioBalanco::btnOK() {
    QStringList groups;
    if (!optGeral) {
        for (int i = 0; i < lstGrupos.size(); ++i)
            if (lstGruposMarc.value(i)) groups << lstGrupos[i].section(QLatin1Char('-'), 0, 0);
        if (groups.isEmpty()) {
            ctx_.prompter.warning(QStringLiteral("Selecione pelo menos um grupo!"));
            focus = QStringLiteral("LstGrupos");
            return false;
        }
    }
    // For the general listing, groups is empty and "grupos" goes as an empty string.
    QVariantMap params{{QStringLiteral("grupos"), groups.join(QLatin1Char(','))}};
    // Only the inventory checks and sends the dates; the balance sheet ignores txtDataInicial and
    // txtDataFinal.
    if (asksPeriod()) {
        for (auto [text, control] :
             {std::pair{&txtDataInicial, "TxtDataInicial"}, std::pair{&txtDataFinal, "TxtDataFinal"}}) {
            if (reports::ReportPeriod::typedDate(*text).isValid()) continue;
            ctx_.prompter.warning(QStringLiteral("Data inválida!"));
            focus = QLatin1String(control);
            return false;
        }
        params.insert(QStringLiteral("de"), txtDataInicial);
        params.insert(QStringLiteral("ate"), txtDataFinal);
    }
    ctx_.navigator.openReport(asksPeriod() ? QStringLiteral("RELINVENTARIO") : QStringLiteral("RELBALANCO"),
                              params);
    result = QStringLiteral("OK");
    return true;
}

} // namespace stock
