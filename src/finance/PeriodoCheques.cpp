/*
 * Turns one of four screen names into a period dialog for cheques. The table of uses gives each
 * name its caption and its report form, and an empty form marks the purge. load proposes the
 * working month and leaves the result as cancelled. btnOK then checks both dates. After that it
 * either opens the "CHEQUES" report with the form, the period and the kind of cheque, or it asks
 * for confirmation and deletes the cheques settled in the period.
 */
#include "finance/PeriodoCheques.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/ChequeBook.h"
#include "store/Dates.h"

#include <QDate>

namespace finance {

namespace {

// One row per use: the name the menu opens, the window caption, and the form handed to the report.
struct Use {
    const char* screen;
    const char* caption;
    const char* forma;
};
const Use uses[] = {
    {"RelChequesAVencer", "Relatório de cheques a vencer", "A VENCER"},
    {"RelChequesBaixados", "Relatório de cheques baixados", "BAIXADOS"},
    {"RelChequeCli", "Relatório de cheques por cliente", "POR CLIENTE"},
    {"ExcluiBaixados", "Excluir cheques baixados", ""},
};

} // namespace

// Built once, on the first call, from the table, so the names come in the table's order.
const QStringList& PeriodoCheques::screens() {
    static const QStringList names = [] {
        QStringList list;
        for (const Use& u : uses)
            list << QLatin1String(u.screen);
        return list;
    }();
    return names;
}

PeriodoCheques::PeriodoCheques(context::AppContext& ctx, const QString& screen) : ctx_(ctx) {
    // The loop checks every row. A name that is not in the table leaves caption and forma empty
    // and purge false.
    for (const Use& u : uses) {
        if (screen != QLatin1String(u.screen)) continue;
        caption = QString::fromUtf8(u.caption);
        forma = QLatin1String(u.forma);
        purge = forma.isEmpty();
    }
}

void PeriodoCheques::load() {
    // If the working date does not parse, the system date is used instead.
    QDate today = store::ParseDateText(ctx_.session.workingDateOrToday());
    if (!today.isValid()) today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    txtDataInicial = store::FormatDate(first);
    // The first day plus one month minus one day is the month's last day, 28 to 31 depending on
    // the month.
    txtDataFinal = store::FormatDate(first.addMonths(1).addDays(-1));
    // The result stays "CANCELAR" until btnOK succeeds.
    result = QStringLiteral("CANCELAR");
    focus = QStringLiteral("TxtDataInicial");
}

bool PeriodoCheques::btnOK() {
    // Each field is normalized and written back only when its date is valid. The first invalid
    // date stops the loop with the focus on its control. So a bad final date leaves the initial
    // date already normalized.
    for (auto [text, control] :
         {std::pair{&txtDataInicial, "TxtDataInicial"}, std::pair{&txtDataFinal, "TxtDataFinal"}}) {
        const QString date = store::NormalizeDate(*text);
        if (!store::ParseDateText(date).isValid()) {
            ctx_.prompter.warning(QStringLiteral("Data inválida!"));
            focus = QLatin1String(control);
            return false;
        }
        *text = date;
    }
    if (!purge) {
        // Both boxes ticked, or both unticked, send an empty kind. Only one ticked sends "R" or
        // "P".
        const QString tipo = chkReceber == chkPagar ? QString()
                             : chkReceber           ? QStringLiteral("R")
                                                    : QStringLiteral("P");
        ctx_.navigator.openReport(QStringLiteral("CHEQUES"), {{QStringLiteral("forma"), forma},
                                                              {QStringLiteral("de"), txtDataInicial},
                                                              {QStringLiteral("ate"), txtDataFinal},
                                                              {QStringLiteral("tipo"), tipo}});
        result = QStringLiteral("OK");
        return true;
    }
    // If the answer is no, the method returns false and result keeps "CANCELAR".
    if (!ctx_.prompter.question(
            QStringLiteral("Tem certeza que deseja excluir definitivamente todos os cheques "
                           "baixados no período informado?"),
            true))
        return false;
    // When guarded reports failure, the method returns false with no success message and result
    // unchanged.
    if (!context::guarded(ctx_, [&] { ChequeBook(ctx_.db()).purge(txtDataInicial, txtDataFinal); }))
        return false;
    ctx_.prompter.info(QStringLiteral("Registros excluídos com sucesso!"));
    result = QStringLiteral("OK");
    return true;
}

} // namespace finance
