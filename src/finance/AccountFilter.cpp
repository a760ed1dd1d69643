/*
 * Turns the account-list choices into a parameterised SQL condition and ordering, and into report
 * params and back. where() appends exactly one value for each ? in the order the pieces are added.
 * fromParams reads the map leniently, falling back to defaults and dropping a date condition whose
 * dates do not parse.
 */
#include "finance/AccountFilter.h"

#include "store/Dates.h"

#include <QStringList>

namespace finance {

namespace {

// These names are the tipoData texts that fromParams accepts; None gives an empty text, which
// params() never writes.
const char* dateKindName(AccountFilter::DateKind kind) {
    switch (kind) {
    case AccountFilter::DateKind::Referencia:
        return "REFERENCIA";
    case AccountFilter::DateKind::Vencimento:
        return "VENCIMENTO";
    case AccountFilter::DateKind::Periodo:
        return "PERIODO";
    case AccountFilter::DateKind::Desde:
        return "DESDE";
    case AccountFilter::DateKind::None:
        break;
    }
    return "";
}

} // namespace

// Example: company "003", Vencimento on a date and tipo "R" give "RazaoSocial = ? AND
// DataVencimento = ? AND Situacao = 'A' AND Tipo = ?", bound to "003", the date and "R".
QString AccountFilter::where(QVariantList& values) const {
    QStringList pieces;
    // Compared after trimming, so " 999 " also means every company; otherwise the trimmed name is
    // bound.
    if (razaoSocial.trimmed() != QLatin1String("999")) {
        pieces << QStringLiteral("RazaoSocial = ?");
        values << razaoSocial.trimmed();
    }
    switch (dateKind) {
    case DateKind::Referencia:
        pieces << QStringLiteral("DataVencimento <= ?");
        values << store::DateToDb(date);
        break;
    case DateKind::Vencimento:
        pieces << QStringLiteral("DataVencimento = ?");
        values << store::DateToDb(date);
        break;
    case DateKind::Desde:
        pieces << QStringLiteral("DataVencimento >= ?");
        values << store::DateToDb(date);
        break;
    case DateKind::Periodo:
        pieces << QStringLiteral("DataVencimento >= ? AND DataVencimento <= ?");
        values << store::DateToDb(de) << store::DateToDb(ate);
        break;
    case DateKind::None:
        break;
    }
    if (!emissor.trimmed().isEmpty()) {
        pieces << QStringLiteral("Emissor = ?");
        values << emissor.trimmed();
    }
    if (tax == Tax::SemImposto) pieces << QStringLiteral("Imposto = 0");
    if (tax == Tax::ComImposto) pieces << QStringLiteral("Imposto <> 0");
    // With neither ativas nor baixadas set, the list falls back to open accounts ('A'), the same
    // as ativas alone.
    if (ativas && baixadas)
        pieces << QStringLiteral("(Situacao = 'A' OR Situacao = 'B')");
    else
        pieces << (baixadas ? QStringLiteral("Situacao = 'B'") : QStringLiteral("Situacao = 'A'"));
    // Tipo is always bound, so the condition is never empty.
    pieces << QStringLiteral("Tipo = ?");
    values << tipo;
    return pieces.join(QStringLiteral(" AND "));
}

QString AccountFilter::orderBy() const {
    return byDueDate ? QStringLiteral("DataVencimento, Sequencia") : QStringLiteral("Sequencia");
}

// Everything else keeps its default: every company and emissor, open accounts only, every tax.
AccountFilter AccountFilter::overdue(const QString& tipo, const QDate& date, bool byDueDate) {
    AccountFilter f;
    f.tipo = tipo;
    f.dateKind = DateKind::Referencia;
    f.date = date;
    f.byDueDate = byDueDate;
    return f;
}

// situacao is T with both flags set, B for baixadas alone and A otherwise. The emissor and date
// keys are written only when they apply.
QVariantMap AccountFilter::params() const {
    QVariantMap p{
        {QStringLiteral("razao"), razaoSocial},
        {QStringLiteral("tipo"), tipo},
        {QStringLiteral("situacao"), ativas && baixadas ? QStringLiteral("T")
                                     : baixadas         ? QStringLiteral("B")
                                                        : QStringLiteral("A")},
        {QStringLiteral("imposto"), tax == Tax::SemImposto   ? QStringLiteral("SEMIMPOSTO")
                                    : tax == Tax::ComImposto ? QStringLiteral("COMIMPOSTO")
                                                             : QStringLiteral("TODOS")},
        {QStringLiteral("ordem"), byDueDate ? QStringLiteral("vencimento") : QStringLiteral("sequencia")}};
    if (!emissor.trimmed().isEmpty()) p.insert(QStringLiteral("emissor"), emissor.trimmed());
    if (dateKind != DateKind::None)
        p.insert(QStringLiteral("tipoData"), QLatin1String(dateKindName(dateKind)));
    if (dateKind == DateKind::Periodo) {
        p.insert(QStringLiteral("de"), store::FormatDate(de));
        p.insert(QStringLiteral("ate"), store::FormatDate(ate));
    } else if (dateKind != DateKind::None) {
        p.insert(QStringLiteral("data"), store::FormatDate(date));
    }
    return p;
}

AccountFilter AccountFilter::fromParams(const QVariantMap& p) {
    // Every text is trimmed, and a missing key reads as empty.
    const auto text = [&p](const char* name) { return p.value(QLatin1String(name)).toString().trimmed(); };
    const auto date = [&](const char* name) {
        return store::ParseDateText(store::NormalizeDate(text(name)));
    };
    AccountFilter f;
    if (!text("razao").isEmpty()) f.razaoSocial = text("razao");
    // Any tipo other than P, an empty one included, keeps the default R.
    if (text("tipo") == QLatin1String("P")) f.tipo = QStringLiteral("P");
    const QString situacao = text("situacao").toUpper();
    // Case-insensitive: "b" lists only settled accounts, "t" lists both, and anything else, even
    // empty, lists open ones only.
    f.ativas = situacao != QLatin1String("B");
    f.baixadas = situacao == QLatin1String("B") || situacao == QLatin1String("T");
    const QString imposto = text("imposto").toUpper();
    f.tax = imposto == QLatin1String("SEMIMPOSTO")   ? Tax::SemImposto
            : imposto == QLatin1String("COMIMPOSTO") ? Tax::ComImposto
                                                     : Tax::Todos;
    // Only the exact lower-case "vencimento" that params() writes orders by due date.
    f.byDueDate = text("ordem") == QLatin1String("vencimento");
    f.emissor = text("emissor");
    const QString kind = text("tipoData").toUpper();
    if (kind == QLatin1String("PERIODO")) {
        f.dateKind = DateKind::Periodo;
        f.de = date("de");
        f.ate = date("ate");
    } else if (kind == QLatin1String("REFERENCIA") || kind == QLatin1String("VENCIMENTO") ||
               kind == QLatin1String("DESDE")) {
        f.dateKind = kind == QLatin1String("REFERENCIA")   ? DateKind::Referencia
                     : kind == QLatin1String("VENCIMENTO") ? DateKind::Vencimento
                                                           : DateKind::Desde;
        f.date = date("data");
    }
    // A date kind whose dates do not parse is dropped, so the list then ignores dates. Example:
    // PERIODO with a valid de and an ate that fails to parse ends as None.
    if ((f.dateKind == DateKind::Periodo && (!f.de.isValid() || !f.ate.isValid())) ||
        (f.dateKind != DateKind::Periodo && f.dateKind != DateKind::None && !f.date.isValid()))
        f.dateKind = DateKind::None;
    return f;
}

} // namespace finance
