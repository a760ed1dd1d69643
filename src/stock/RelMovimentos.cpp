/*
 * Drives ten period report screens from one table. The constructor copies the caption, report name
 * and movement type of the row whose screen name matches. load fills a default period, and btnOK
 * checks both dates. It then opens the report with "de", "ate" and, only when the row has one,
 * "tipo".
 */
#include "stock/RelMovimentos.h"

#include "context/AppContext.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "reports/ReportPeriod.h"
#include "store/Dates.h"

namespace stock {

namespace {

// One screen's row of four string literals, which live as long as the program.
struct Kind {
    const char* screen;
    const char* caption;
    const char* report;
    const char* tipo;
};
// Screen names here are what screens() lists and what the constructor matches; several rows share
// one report and differ only by tipo.
const Kind kinds[] = {
    {"RelEntTransf", "Entradas por transferência", "RELMOVENTRADA", "02"},
    {"RelEntDev", "Entradas por devolução", "RELMOVENTRADA", "03"},
    {"RelEntConsig", "Entradas por consignação", "RELMOVENTRADA", "04"},
    {"RelSaiTransf", "Saídas por transferência", "RELMOVSAIDA", "21"},
    {"RelSaiExtravio", "Saídas por extravio", "RELMOVSAIDA", "22"},
    {"RelSaiConsig", "Saídas por consignação", "RELMOVSAIDA", "23"},
    // The same period for the sellers and their customers, by kind of sale.
    {"RelVenCliVista", "Vendedores e seus clientes - Vendas a vista", "RELVENCLIVISTA", "A VISTA"},
    {"RelVenCliPrazo", "Vendedores e seus clientes - Vendas a prazo", "RELVENCLIPRAZO", "A PRAZO"},
    // Every entry of the period by product, and the purchases by supplier.
    {"RelEntraPro", "Compras de mercadorias", "RELENTRADA", ""},
    {"RelCompras", "Compras por fornecedor", "RELCOMPRAS", ""},
};

} // namespace

const QStringList& RelMovimentos::screens() {
    // Built on the first call in the table's order and kept for later calls.
    static const QStringList names = [] {
        QStringList list;
        for (const Kind& k : kinds)
            list << QLatin1String(k.screen);
        return list;
    }();
    return names;
}

// An unknown screen matches no row and leaves caption, report and tipo empty. The loop does not
// stop at a match, so with a repeated name the last row would win.
RelMovimentos::RelMovimentos(context::AppContext& ctx, const QString& screen) : ctx_(ctx) {
    for (const Kind& k : kinds) {
        if (screen != QLatin1String(k.screen)) continue;
        // Captions carry accented letters and are read as UTF-8; the other fields are plain ASCII.
        caption = QString::fromUtf8(k.caption);
        report = QLatin1String(k.report);
        tipo = QLatin1String(k.tipo);
    }
}

void RelMovimentos::load(const QDate& today) {
    // The start comes from ReportPeriod, which works out the first day of the working month from
    // the context and today.
    txtDataInicial = store::FormatDate(reports::ReportPeriod::workingMonthStart(ctx_, today));
    txtDataFinal = store::FormatDate(today);
    focus = QStringLiteral("TxtDataInicial");
}

bool RelMovimentos::btnOK() {
    // The start date is checked first, so when both are bad the focus goes to the start field.
    for (auto [text, control] :
         {std::pair{&txtDataInicial, "TxtDataInicial"}, std::pair{&txtDataFinal, "TxtDataFinal"}}) {
        if (reports::ReportPeriod::typedDate(*text).isValid()) continue;
        ctx_.prompter.warning(QStringLiteral("Data inválida!"));
        focus = QLatin1String(control);
        return false;
    }
    QVariantMap params{{QStringLiteral("de"), txtDataInicial}, {QStringLiteral("ate"), txtDataFinal}};
    // The purchase rows have an empty tipo and send no "tipo" key at all, rather than an empty
    // one.
    if (!tipo.isEmpty()) params.insert(QStringLiteral("tipo"), tipo);
    ctx_.navigator.openReport(report, params);
    result = QStringLiteral("OK");
    return true;
}

} // namespace stock
