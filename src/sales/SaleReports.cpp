/*
 * Builds the graphic receipts of a sale on a UsrXRel writer: two full-page documents and one roll
 * receipt, which registerReports adds to the catalogue by name. Each entry point first loads the
 * sale through readSale, which refuses the report before anything is written, then lays out the
 * lines from listedLines and a total recomputed by saleTotal. relConta and relFechamento differ
 * only in title and in the footer lines they hand to fullPage; relComandaGraf drives the writer
 * itself, one rollLine per printed line. Every entry point returns what the writer's FINALIZA
 * returns.
 */
#include "sales/SaleReports.h"

#include "catalogue/ProductReports.h"
#include "context/CompanyRecord.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRefused.h"
#include "reports/ReportRows.h"
#include "reports/UsrXRel.h"
#include "sales/SaleRecord.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

#include <algorithm>
#include <cmath>

namespace sales {

namespace {

SaleRecord readSale(const reports::ReportInputs& in) {
    const QString numero = in.param(QStringLiteral("numero")).trimmed();
    // The parameter must be all digits before it is converted; otherwise the same refusal as for a
    // missing sale is thrown, so the two cases read alike to the user.
    if (!store::AllDigits(numero))
        throw reports::ReportRefused(QStringLiteral("RelConta: Número de identificação não encontrado!"));
    std::optional<SaleRecord> sale = SaleRecord::read(in.db, numero.toLongLong());
    if (!sale)
        throw reports::ReportRefused(QStringLiteral("RelConta: Número de identificação não encontrado!"));
    // A header without any Movimentos rows is refused separately, so every report below can rely
    // on date() and time() taking the first line's values.
    if (sale->lines.isEmpty())
        throw reports::ReportRefused(QStringLiteral("Não há nenhum movimento referente a este número"));
    return *sale;
}

QString companyText(const reports::ReportInputs& in, const char* column) {
    // Without a company record every company text is empty, so a missing currency, name or address
    // simply prints nothing.
    return in.company ? in.company->text(QLatin1String(column)).trimmed() : QString();
}

// The sale's total as the sale keeps it: "+" lines added, the others (discounts) taken off.
double saleTotal(const SaleRecord& sale, int casas2) {
    // The sum is kept in whole units of the last money decimal and rounded after each line, so
    // floating error cannot build up: with casas2 2, a "+" line of 3.10 and a "-" line of 0.25
    // give 310, then 285, and a total of 2.85.
    const double scale = std::pow(10.0, casas2);
    qint64 scaled = 0;
    for (const SaleRecord::Line& l : sale.listedLines())
        scaled = store::RoundToInteger(l.adds() ? scaled + l.preTot * scale : scaled - l.preTot * scale);
    return double(scaled) / scale;
}

QString customerText(const SaleRecord& sale) {
    return sale.customer ? sale.customer->codigo + QStringLiteral(" - ") + sale.customer->nome
                         : QStringLiteral("NÃO CADASTRADO");
}

QString dueDates(const SaleRecord& sale) {
    QStringList dates;
    for (const SaleRecord::Instalment& i : sale.instalments)
        dates << store::FormatDate(i.vencimento);
    return dates.join(QStringLiteral(", "));
}

int casasOf(const reports::ReportInputs& in) {
    // The company's Casas setting, the decimals for quantities, is clamped to 0 through 6; without
    // a company, 2 is used.
    return in.company ? std::clamp(in.company->integer(QStringLiteral("Casas")), 0, 6) : 2;
}

// The document on a full page: its heading lines, its lines in columns, the total and
// what the caller adds under it.
int fullPage(reports::UsrXRel& x, const reports::ReportInputs& in, const QString& title,
             const SaleRecord& sale, const QStringList& footer) {
    // casas formats quantities and casas2 money, so the two columns can show different precision.
    const int casas = casasOf(in), casas2 = catalogue::companyCasas2(in.company);
    QStringList lines{QStringLiteral("CLIENTE: ") + customerText(sale),
                      QStringLiteral("VENDEDOR: ") +
                          (sale.vendedorNome.isEmpty() ? sale.vendedor : sale.vendedorNome)};
    // The payment line is added only when there is payment text, so the heading has two or three
    // lines.
    if (!sale.paymentText().isEmpty()) lines << QStringLiteral("PAGAMENTO: ") + sale.paymentText();
    const reports::PageHeader header{title,
                                     QStringLiteral("      CUPOM Nº ") + QString::number(sale.ordem) +
                                         QStringLiteral("      DATA: ") + store::FormatDate(sale.date()) +
                                         QLatin1Char(' ') + sale.time(),
                                     {{QStringLiteral("Código"), 10},
                                      {QStringLiteral("Descrição"), 38},
                                      {QStringLiteral("Quant."), 9},
                                      {QStringLiteral("UN"), 5},
                                      {QStringLiteral("P.Unit."), 13},
                                      {QStringLiteral("Total"), 14}},
                                     lines};
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    for (const SaleRecord::Line& l : sale.listedLines()) {
        const QString sign = l.adds() ? QString() : QStringLiteral("-");
        // Product code 000000 prints blank; a line that does not add gets a minus sign before its
        // total, matching how saleTotal subtracts it.
        reports::writeRow(x, in, header, "CEDCDD",
                          {l.codProd == QLatin1String("000000") ? QString() : l.codProd, l.descricao,
                           store::FormatNumber(l.quant, casas), l.unidade, reports::money(l.preUnit, casas2),
                           sign + reports::money(l.preTot, casas2)});
    }
    const QString moeda = companyText(in, "Moeda");
    reports::writeRow(x, in, header, "CEDCDD",
                      {QString(), QStringLiteral("TOTAL ") + moeda, QString(), QString(), QString(),
                       reports::money(saleTotal(sale, casas2), casas2)},
                      true);
    // The caller's footer lines come after the total, each as its own band.
    for (const QString& text : footer)
        reports::writeBand(x, in, header, text);
    return x.FINALIZA();
}

// One line of the narrow receipt; a full page goes on to the next.
void rollLine(reports::UsrXRel& x, const QString& text, const char* align = "Esq", bool bold = false,
              int size = 8) {
    // Every line is one 36-wide column starting at 0 with no table lines; only the font size, bold
    // and alignment change between calls.
    x.Col(0, QStringLiteral("Tam:36 TFont:%1 Bold:%2 Align:%3 TabVer:False TabHor:False CorTab:0")
                 .arg(size)
                 .arg(bold ? QLatin1String("True") : QLatin1String("False"), QLatin1String(align)));
    x.Add(text);
    x.NovaLinha();
    // The page-end test runs after each line, so a receipt longer than the page size set in
    // relComandaGraf goes on to a new page.
    if (x.TestaFimPag()) x.NovaPagina();
}

} // namespace

int relConta(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const SaleRecord sale = readSale(in);
    const QString titulo = in.param(QStringLiteral("titulo")).trimmed();
    QStringList footer;
    // The instalment footer needs both a sale on credit and at least one receivable; only the
    // first instalment's value is printed, as the value of each.
    if (sale.onCredit() && !sale.instalments.isEmpty()) {
        footer << QStringLiteral("VENDA A PRAZO - VALOR DE CADA PARCELA: ") + companyText(in, "Moeda") +
                      QLatin1Char(' ') +
                      store::FormatNumber(sale.instalments.front().valor,
                                          catalogue::companyCasas2(in.company));
        footer << QStringLiteral("VENCIMENTOS: ") + dueDates(sale);
    }
    // A blank titulo falls back to the default title.
    return fullPage(x, in, titulo.isEmpty() ? QStringLiteral("CONTA REFERENTE À VENDA NO BALCÃO") : titulo,
                    sale, footer);
}

int relFechamento(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const SaleRecord sale = readSale(in);
    QStringList footer;
    // received() is the amount plus change of a cash sale, so the paid line appears only when that
    // sum is not zero; a sale on credit shows its due dates instead.
    if (!sale.onCredit() && sale.received() != 0) {
        const int casas2 = catalogue::companyCasas2(in.company);
        footer << QStringLiteral("VALOR PAGO: ") + store::FormatNumber(sale.received(), casas2) +
                      QStringLiteral("      TROCO: ") + store::FormatNumber(sale.troco, casas2);
    }
    if (sale.onCredit() && !sale.instalments.isEmpty())
        footer << QStringLiteral("VENCIMENTOS: ") + dueDates(sale);
    return fullPage(x, in, QStringLiteral("RELATÓRIO DE FECHAMENTO DE CUPOM/DOCUMENTO"), sale, footer);
}

int relComandaGraf(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const SaleRecord sale = readSale(in);
    // Only the exact value 1, after trimming, selects the reduced form; any other value gives the
    // full receipt.
    const bool reduced = in.param(QStringLiteral("reduzido")).trimmed() == QLatin1String("1");
    const int casas = casasOf(in), casas2 = catalogue::companyCasas2(in.company);
    const QString moeda = companyText(in, "Moeda");

    // The reduced form has a smaller top margin and a much shorter page (3200 against 14000), and
    // it leaves out the address, CNPJ, customer, seller and payment lines below.
    if (reduced) {
        x.Config(QStringLiteral("Saida:") + in.saida + QStringLiteral(" MargemEsq:150 MargemSup:200"));
        x.Size(QStringLiteral("TamPag:3200 TamLin:220"));
    } else {
        x.Config(QStringLiteral("Saida:") + in.saida + QStringLiteral(" MargemEsq:150 MargemSup:300"));
        x.Size(QStringLiteral("TamPag:14000 TamLin:220"));
    }
    rollLine(x, companyText(in, "Nome"), "Cen", true, 9);
    if (!reduced) {
        const QString endereco = companyText(in, "Endereco"), cidade = companyText(in, "Cidade");
        // The address line prints when either part is present; a missing part leaves its
        // separators in place, so an empty city prints the address followed by "-(", the UF and
        // ")".
        if (!endereco.isEmpty() || !cidade.isEmpty())
            rollLine(x,
                     endereco + QLatin1Char('-') + cidade + QLatin1Char('(') + companyText(in, "UF") +
                         QLatin1Char(')'),
                     "Cen");
        if (const QString cnpj = companyText(in, "CGC"); !cnpj.isEmpty())
            rollLine(x, QStringLiteral("CNPJ: ") + cnpj, "Cen");
    }
    rollLine(x,
             QStringLiteral("CUPOM Nº ") + QString::number(sale.ordem) + QStringLiteral("   ") +
                 store::FormatDate(sale.date()) + QLatin1Char(' ') + sale.time(),
             "Esq", true);
    if (!reduced) {
        rollLine(x, QStringLiteral("CLIENTE: ") + customerText(sale));
        rollLine(x, QStringLiteral("VENDEDOR: ") +
                        (sale.vendedorNome.isEmpty() ? sale.vendedor : sale.vendedorNome));
    }
    x.Linha();
    // Each item takes two lines: its description on the left, then quantity, unit, unit price and
    // signed total on the right.
    for (const SaleRecord::Line& l : sale.listedLines()) {
        rollLine(x, l.descricao);
        rollLine(x,
                 store::FormatNumber(l.quant, casas) + QLatin1Char(' ') + l.unidade + QStringLiteral(" x ") +
                     store::FormatNumber(l.preUnit, casas2) + QStringLiteral(" = ") +
                     (l.adds() ? QString() : QStringLiteral("-")) + store::FormatNumber(l.preTot, casas2),
                 "Dir");
    }
    x.Linha();
    rollLine(x,
             QStringLiteral("TOTAL ") + moeda + QLatin1Char(' ') +
                 store::FormatNumber(saleTotal(sale, casas2), casas2),
             "Dir", true, 10);
    if (!reduced) {
        if (!sale.paymentText().isEmpty())
            rollLine(x, QStringLiteral("TIPO DO PAGAMENTO: ") + sale.paymentText());
        // As in relFechamento, the paid amount and change appear only for a sale not on credit
        // with a non-zero received amount.
        if (!sale.onCredit() && sale.received() != 0)
            rollLine(x, QStringLiteral("VALOR PAGO ") + moeda + QLatin1Char(' ') +
                            store::FormatNumber(sale.received(), casas2) + QStringLiteral("   TROCO ") +
                            moeda + QLatin1Char(' ') + store::FormatNumber(sale.troco, casas2));
        if (sale.onCredit() && !sale.instalments.isEmpty()) {
            rollLine(x, QStringLiteral("VALOR PARCELA: ") +
                            store::FormatNumber(sale.instalments.front().valor, casas2));
            // After the common instalment value, each instalment gets its own line with document
            // number, due date and value.
            for (const SaleRecord::Instalment& i : sale.instalments)
                rollLine(x, i.numeroDoc + QStringLiteral("   ") + store::FormatDate(i.vencimento) +
                                QStringLiteral("   ") + store::FormatNumber(i.valor, casas2));
        }
    }
    return x.FINALIZA();
}

// Each report is registered with the parameters it reads; relFechamento takes only numero.
void registerReports(reports::ReportCatalogue& catalogue) {
    using reports::ReportParam;
    catalogue.add(QStringLiteral("RELCONTA"), relConta,
                  {ReportParam::text("numero"), ReportParam::text("titulo")});
    catalogue.add(QStringLiteral("RELFECHAMENTO"), relFechamento, {ReportParam::text("numero")});
    catalogue.add(QStringLiteral("RELCOMANDAGRAF"), relComandaGraf,
                  {ReportParam::text("numero"), ReportParam::text("reduzido")});
}

} // namespace sales
