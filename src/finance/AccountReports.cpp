/*
 * Builds the two accounts reports and writes them through reports::UsrXRel. relContasVenc turns
 * the request's params into an AccountFilter, reads the matching rows through Accounts, and prints
 * a header with the shop lines and the filter's choices. It then prints one row per account and
 * three totals split by situation "B". relPagRecForCli builds its own filter from the "tipo",
 * "emissor" and "de" params and sorts the rows by customer or supplier name. It prints a band, the
 * rows and a subtotal for each emissor, then a grand total; both reports read each emissor's name
 * once per code and return what x.FINALIZA() returns.
 */
#include "finance/AccountReports.h"

#include "catalogue/ProductReports.h"
#include "context/CompanyRecord.h"
#include "finance/AccountFilter.h"
#include "finance/Accounts.h"
#include "finance/CashBook.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRows.h"
#include "reports/UsrXRel.h"
#include "store/Collation.h"
#include "store/Dates.h"
#include "store/Lookups.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

#include <QHash>
#include <algorithm>

namespace finance {

namespace {

// The shop's address lines of the accounts' reports.
QStringList shopLines(const context::CompanyRecord* company) {
    // Without a company record the header gets no shop lines at all.
    if (!company) return {};
    // Each column is trimmed so padded stored values leave no gaps inside the joined lines.
    const auto text = [company](const char* column) {
        return company->text(QLatin1String(column)).trimmed();
    };
    // Four lines in a fixed order: trade name, address with city and state, phone with area code,
    // tax ids. Empty columns still keep their separators, e.g. " -  - " for an empty address.
    QStringList lines{text("NomeFantasia"),
                      text("Endereco") + QStringLiteral(" - ") + text("Cidade") + QStringLiteral(" - ") +
                          text("UF"),
                      QStringLiteral("TEL/FAX: (") + text("DDD") + QStringLiteral(") ") + text("Telefone"),
                      QStringLiteral("CNPJ: ") + text("CGC") + QStringLiteral("   IE: ") + text("CadEst")};
    return lines;
}

// The header line for the filter's date choice; it is empty for DateKind::None, and the callers
// then add no date line.
QString dateKindText(const AccountFilter& f) {
    switch (f.dateKind) {
    case AccountFilter::DateKind::Referencia:
        return QStringLiteral("DATA DE REFERÊNCIA: ") + store::FormatDate(f.date);
    case AccountFilter::DateKind::Vencimento:
        return QStringLiteral("DATA DE VENCIMENTO: ") + store::FormatDate(f.date);
    case AccountFilter::DateKind::Desde:
        return QStringLiteral("VENCIMENTO A PARTIR DE: ") + store::FormatDate(f.date);
    // Only Periodo prints a range, from f.de to f.ate; the other kinds print the single f.date.
    case AccountFilter::DateKind::Periodo:
        return QStringLiteral("PERÍODO: ") + store::FormatDate(f.de) + QStringLiteral(" A ") +
               store::FormatDate(f.ate);
    case AccountFilter::DateKind::None:
        break;
    }
    // Reached by None, so the caller skips the line.
    return {};
}

} // namespace

int relContasVenc(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const AccountFilter f = AccountFilter::fromParams(in.params);
    CashBook cash(in.db);
    const QList<Accounts::Row> rows = Accounts(in.db, cash).filtered(f);
    // Any tipo other than "P" is printed as receivable: title, third column name and first total
    // label.
    const bool payable = f.tipo == QLatin1String("P");
    store::Lookups lookups(in.db);
    // nameOf serves only the one emissor chosen in the filter; the rows' names come from the hash
    // below, which reads each distinct code once.
    const auto nameOf = [&](const QString& code) { return Accounts::emissorName(in.db, f.tipo, code); };
    const QHash<QString, QString> names = Accounts::emissorNames(in.db, f.tipo, rows);

    // Both flags give "ativas e baixadas" and only baixadas gives "baixadas"; anything else,
    // neither flag included, gives "ativas".
    const QString which = f.ativas && f.baixadas ? QStringLiteral("ativas e baixadas")
                          : f.baixadas           ? QStringLiteral("baixadas")
                                                 : QStringLiteral("ativas");
    // Eight columns, the third named after the kind; writeRow's format strings below carry one
    // letter per column and must keep that count.
    reports::PageHeader header{(payable ? QStringLiteral("Relatório de contas a pagar ")
                                        : QStringLiteral("Relatório de contas a receber ")) +
                                   which,
                               {},
                               {{QStringLiteral("Seq"), 6},
                                {QStringLiteral("Documento"), 12},
                                {payable ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente"), 17},
                                {QStringLiteral("Descrição"), 20},
                                {QStringLiteral("Emissão"), 9},
                                {QStringLiteral("Vencim"), 9},
                                {QStringLiteral("Pgto"), 9},
                                {QStringLiteral("Valor"), 9}}};
    header.lines = shopLines(in.company);
    const QString razao = f.razaoSocial == QLatin1String("999") ? QStringLiteral("999-TODOS")
                                                                : lookups.issuerName(f.razaoSocial);
    header.lines << QStringLiteral("RESPONSÁVEL: ") + razao
                 << (payable ? QStringLiteral("FORNECEDOR: ") : QStringLiteral("CLIENTE: ")) +
                        (f.emissor.isEmpty() ? QStringLiteral("TODOS")
                                             : f.emissor + QStringLiteral(" - ") + nameOf(f.emissor))
                 << (f.tax == AccountFilter::Tax::SemImposto   ? QStringLiteral("[SEM IMPOSTO]")
                     : f.tax == AccountFilter::Tax::ComImposto ? QStringLiteral("[COM IMPOSTO]")
                                                               : QStringLiteral("[COM E SEM IMPOSTO]"));
    const QString dates = dateKindText(f);
    if (!dates.isEmpty()) header.lines << dates;
    // The company's decimal places, used for every money cell and for rounding the totals.
    const int casas2 = catalogue::companyCasas2(in.company);

    // Output target, margins and page size are set before the first header is written.
    x.Config(QStringLiteral("Saida:") + in.saida + QStringLiteral(" MargemEsq:200 MargemSup:300"));
    x.Size(QStringLiteral("TamPag:14000"));
    reports::writePageHeader(x, in, header);
    // Rows with situation "B" add to settled and every other situation adds to open. E.g. 10 (A)
    // and 5 (B) give open 10, settled 5 and overall 15.
    double open = 0, settled = 0;
    for (const Accounts::Row& row : rows) {
        (row.situacao == QLatin1String("B") ? settled : open) += row.valorLiquido;
        reports::writeRow(x, in, header, "CEEECCCD",
                          {store::FormatCode(row.sequencia, 5), row.documento(), names.value(row.emissor),
                           row.descricao, row.emissao, row.vencimento, row.dataBaixa,
                           reports::money(row.valorLiquido, casas2)});
    }
    // Total rows put the label under Descrição and the value under Valor, and pass true where the
    // account rows do not.
    const auto total = [&](const QString& label, double value) {
        reports::writeRow(x, in, header, "EEEEEEED",
                          {QString(), QString(), QString(), label, QString(), QString(), QString(),
                           reports::money(store::Round(value, casas2), casas2)},
                          true);
    };
    // The sums are kept unrounded and rounded only when printed.
    total(payable ? QStringLiteral("TOTAL A PAGAR") : QStringLiteral("TOTAL A RECEBER"), open);
    total(QStringLiteral("TOTAL BAIXADOS"), settled);
    total(QStringLiteral("TOTAL ATIVOS E BAIXADOS"), open + settled);
    return x.FINALIZA();
}

int relPagRecForCli(reports::UsrXRel& x, const reports::ReportInputs& in) {
    // Any tipo other than "FORNECEDOR", case and spaces aside, gives the receivables report.
    const bool payable = in.param(QStringLiteral("tipo")).trimmed().toUpper() == QLatin1String("FORNECEDOR");
    // The filter is filled by hand instead of from fromParams, so every field not set here keeps
    // AccountFilter's default.
    AccountFilter f;
    f.tipo = payable ? QStringLiteral("P") : QStringLiteral("R");
    f.byDueDate = true;
    f.emissor = in.param(QStringLiteral("emissor")).trimmed();
    const QString typed = in.param(QStringLiteral("de")).trimmed();
    // An empty "de" leaves dateKind at its default, and a date that does not parse falls back to
    // None, so every due date is listed instead of failing.
    if (!typed.isEmpty()) {
        f.dateKind = AccountFilter::DateKind::Desde;
        f.date = store::ParseDateText(store::NormalizeDate(typed));
        if (!f.date.isValid()) f.dateKind = AccountFilter::DateKind::None;
    }
    CashBook cash(in.db);
    QList<Accounts::Row> rows = Accounts(in.db, cash).filtered(f);
    const QHash<QString, QString> names = Accounts::emissorNames(in.db, f.tipo, rows);
    // By name, then by due date (the query's order, kept by the stable sort).
    std::stable_sort(rows.begin(), rows.end(), [&names](const Accounts::Row& a, const Accounts::Row& b) {
        // Names compare by store::Collation, and equal names fall back to the code. This keeps
        // each emissor's rows together, which the band and subtotal checks below rely on.
        const int byName = store::Collation::compare(names.value(a.emissor), names.value(b.emissor));
        return byName != 0 ? byName < 0 : a.emissor < b.emissor;
    });

    reports::PageHeader header{payable ? QStringLiteral("RELATÓRIO DE CONTAS A PAGAR POR FORNECEDORES")
                                       : QStringLiteral("RELATÓRIO DE CONTAS A RECEBER POR CLIENTES"),
                               {},
                               {{QStringLiteral("Seq"), 7},
                                {QStringLiteral("Documento"), 16},
                                {QStringLiteral("Descrição"), 32},
                                {QStringLiteral("Emissão"), 12},
                                {QStringLiteral("Vencim"), 12},
                                {QStringLiteral("Valor"), 12}}};
    const QString dates = dateKindText(f);
    if (!dates.isEmpty()) header.lines << dates;
    const int casas2 = catalogue::companyCasas2(in.company);
    // startDocument stands in for the explicit Config and Size calls of relContasVenc.
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    double subtotal = 0, total = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Accounts::Row& r = rows[i];
        // A band opens on the first row and whenever the emissor differs from the previous row.
        if (i == 0 || rows[i - 1].emissor != r.emissor)
            reports::writeBand(x, in, header,
                               (payable ? QStringLiteral("FORNECEDOR: ") : QStringLiteral("CLIENTE: ")) +
                                   r.emissor + QStringLiteral(" - ") + names.value(r.emissor));
        subtotal += r.valorLiquido;
        total += r.valorLiquido;
        reports::writeRow(x, in, header, "CEECCD",
                          {store::FormatCode(r.sequencia, 5), r.documento(), r.descricao, r.emissao,
                           r.vencimento, reports::money(r.valorLiquido, casas2)});
        // The subtotal is written after each emissor's last row and then reset. E.g. A:10, A:5,
        // B:7 give TOTAL 15, TOTAL 7 and TOTAL GERAL 22.
        if (i + 1 == rows.size() || rows[i + 1].emissor != r.emissor) {
            reports::writeRow(x, in, header, "EEEEED",
                              {QString(), QString(), QStringLiteral("TOTAL"), QString(), QString(),
                               reports::money(store::Round(subtotal, casas2), casas2)},
                              true);
            subtotal = 0;
        }
    }
    // With no rows, only the header and a TOTAL GERAL of 0 are written.
    reports::writeRow(x, in, header, "EEEEED",
                      {QString(), QString(), QStringLiteral("TOTAL GERAL"), QString(), QString(),
                       reports::money(store::Round(total, casas2), casas2)},
                      true);
    return x.FINALIZA();
}

} // namespace finance
