/*
 * Query screen of the active cheques due in a period. load() sets the period to the whole working
 * month and lists at once. btnListar() checks both dates, then rebuilds grdLst from
 * ChequeBook::due for the kinds checked: one 11-column row per cheque, followed by a total row for
 * each checked kind.
 */
#include "finance/ConsChequeVenc.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "finance/ChequeBook.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

namespace finance {

void ConsChequeVenc::load() {
    QDate today = store::ParseDateText(ctx_.session.workingDateOrToday());
    // A working date that does not parse falls back to the system date.
    if (!today.isValid()) today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    txtDataInicial = store::FormatDate(first);
    // The first of the next month minus one day: February of a leap year gives the 29th.
    txtDataFinal = store::FormatDate(first.addMonths(1).addDays(-1));
    btnListar();
    focus = QStringLiteral("TxtDataInicial");
}

bool ConsChequeVenc::btnListar() {
    // Both dates are normalised and written back to the fields; at the first invalid one the grid
    // is left as it was.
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
    // Cleared only after both dates pass, so a bad date keeps the previous listing.
    grdLst.clear();
    const int casas2 = catalogue::companyCasas2(ctx_.company.get());
    return context::guarded(ctx_, [&] {
        double received = 0, issued = 0;
        for (const ChequeBook::Cheque& c :
             ChequeBook(ctx_.db()).due(txtDataInicial, txtDataFinal, chkReceber, chkPagar)) {
            (c.tipo == QLatin1String("P") ? issued : received) += c.valor;
            grdLst << QStringList{store::FormatCode(c.sequencia, 5),
                                  c.numero,
                                  c.banco,
                                  c.agencia,
                                  c.conta,
                                  c.nomeCliFor,
                                  c.nome,
                                  c.dataInclusao,
                                  c.dataVenc,
                                  c.bomPara,
                                  store::FormatNumber(c.valor, casas2)};
        }
        const auto total = [&](const QString& label, double value) {
            // Eleven empty cells: the label sits under the reference-name column (index 6) and the
            // sum under the value column (index 10).
            QStringList line(11);
            line[6] = label;
            line[10] = store::FormatNumber(store::Round(value, casas2), casas2);
            grdLst << line;
        };
        // A total row is added only for each kind whose box is checked, even when it sums to zero.
        if (chkReceber) total(QStringLiteral("TOTAL A RECEBER"), received);
        if (chkPagar) total(QStringLiteral("TOTAL A PAGAR"), issued);
    });
}

} // namespace finance
