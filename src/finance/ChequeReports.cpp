/*
 * Builds the "CHEQUES" report from the report inputs. It reads the form, the period and the kind,
 * and refuses an unknown form or a bad date before any query. Rows come from ChequeBook: settled()
 * for "BAIXADOS", due() for the other two forms, so "POR CLIENTE" lists only active cheques. "POR
 * CLIENTE" is then regrouped by customer or supplier. The form chooses the page header's columns
 * and the row layout; each group gets a band and a "TOTAL" line, and each kind asked for gets a
 * closing grand total.
 */
#include "finance/ChequeReports.h"

#include "catalogue/ProductReports.h"
#include "finance/ChequeBook.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRefused.h"
#include "reports/ReportRows.h"
#include "reports/UsrXRel.h"
#include "store/Collation.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

#include <algorithm>

namespace finance {

namespace {

using Cheque = ChequeBook::Cheque;

// Bank alone when there is no branch; bank "001" with branch "0123" gives "001/0123".
QString bankAndBranch(const Cheque& c) {
    return c.agencia.isEmpty() ? c.banco : c.banco + QLatin1Char('/') + c.agencia;
}

} // namespace

int relCheques(reports::UsrXRel& x, const reports::ReportInputs& in) {
    // Trimmed and upper-cased, so " baixados" selects the settled form; any text other than the
    // three forms is refused below.
    const QString forma = in.param(QStringLiteral("forma")).trimmed().toUpper();
    const bool settled = forma == QLatin1String("BAIXADOS");
    const bool byCustomer = forma == QLatin1String("POR CLIENTE");
    if (!settled && !byCustomer && forma != QLatin1String("A VENCER"))
        throw reports::ReportRefused(QStringLiteral("Forma do relatório inválida: ") + forma);
    const auto date = [&in](const char* name) {
        // Normalised and then parsed; text that does not parse gives an invalid QDate, which
        // refuses the report.
        return store::ParseDateText(store::NormalizeDate(in.param(QLatin1String(name))));
    };
    const QDate de = date("de"), ate = date("ate");
    if (!de.isValid() || !ate.isValid()) throw reports::ReportRefused(QStringLiteral("Data inválida!"));
    const QString tipo = in.param(QStringLiteral("tipo")).trimmed().toUpper();
    // "R" keeps only received cheques (pagar false) and "P" only issued ones; any other text,
    // empty included, keeps both. Since tipo is upper-cased, "r" also means received only.
    const bool receber = tipo != QLatin1String("P"), pagar = tipo != QLatin1String("R");

    ChequeBook book(in.db);
    // The QDates go back to dd/mm/yyyy text because ChequeBook takes its dates as text.
    QList<Cheque> rows = settled ? book.settled(store::FormatDate(de), store::FormatDate(ate), receber, pagar)
                                 : book.due(store::FormatDate(de), store::FormatDate(ate), receber, pagar);
    if (byCustomer)
        // Received before issued, then by name; the due order stays within a name.
        std::stable_sort(rows.begin(), rows.end(), [](const Cheque& a, const Cheque& b) {
            // "R" sorts before "P" because 'R' > 'P'. Names are compared through Collation, and
            // equal names fall back to the customer code. Because the sort is stable, the due
            // order comes through inside each group.
            if (a.tipo != b.tipo) return a.tipo > b.tipo;
            const int byName = store::Collation::compare(a.nomeCliFor, b.nomeCliFor);
            return byName != 0 ? byName < 0 : a.cliente < b.cliente;
        });

    // The title carries the form as typed, e.g. "RELATÓRIO DE CHEQUES A VENCER".
    reports::PageHeader header{QStringLiteral("RELATÓRIO DE CHEQUES ") + forma, {}, {}};
    // Each heading's number is its `tam`, which totalLine adds up to size the label cell.
    const reports::PageHeader::Heading seq{QStringLiteral("Seq."), 6}, tipoHeading{QStringLiteral("Tipo"), 6},
        numero{QStringLiteral("Número"), 8}, banco{QStringLiteral("Banco"), 9},
        cliFor{QStringLiteral("Cliente/Fornecedor"), 19}, valor{QStringLiteral("Valor"), 11};
    // Each layout has nine headings, matching the nine letters of the layout string its writeRow
    // call uses. The customer form drops Tipo and Cliente/Fornecedor, since its group band shows
    // them.
    if (settled)
        header.headings = {seq,
                           tipoHeading,
                           numero,
                           banco,
                           cliFor,
                           {QStringLiteral("Destino"), 13},
                           {QStringLiteral("Envio"), 9},
                           {QStringLiteral("Baixa"), 10},
                           valor};
    else if (byCustomer)
        header.headings = {seq,
                           numero,
                           banco,
                           {QStringLiteral("Conta"), 10},
                           {QStringLiteral("Referência"), 19},
                           {QStringLiteral("Inclusão"), 9},
                           {QStringLiteral("Venc."), 9},
                           {QStringLiteral("Bom para"), 10},
                           valor};
    else
        header.headings = {seq,
                           tipoHeading,
                           numero,
                           banco,
                           cliFor,
                           {QStringLiteral("Referência"), 13},
                           {QStringLiteral("Venc."), 9},
                           {QStringLiteral("Bom para"), 10},
                           valor};
    header.lines << (settled ? QStringLiteral("BAIXADOS DE ") : QStringLiteral("VENCIMENTO DE ")) +
                        store::FormatDate(de) + QStringLiteral(" A ") + store::FormatDate(ate)
                 << (tipo == QLatin1String("R")   ? QStringLiteral("CHEQUES RECEBIDOS")
                     : tipo == QLatin1String("P") ? QStringLiteral("CHEQUES EMITIDOS")
                                                  : QStringLiteral("CHEQUES RECEBIDOS E EMITIDOS"));
    // The decimal places used for every money value on the report.
    const int casas2 = catalogue::companyCasas2(in.company);

    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    const auto kind = [](const Cheque& c) {
        return c.tipo == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("R");
    };
    // A total: its label across every column but the value's.
    const auto totalLine = [&](const QString& label, double value) {
        // For "A VENCER" the widths are 6+6+8+9+19+13+9+10 = 80, so the label spans 80 and the
        // value takes the last column's 11.
        int width = 0;
        for (qsizetype i = 0; i + 1 < header.headings.size(); ++i)
            width += header.headings[i].tam;
        reports::writeCells(
            x, in, header,
            {{label, width, 'D'},
             {reports::money(store::Round(value, casas2), casas2), header.headings.last().tam, 'D'}},
            true);
    };
    // received and issued add up every row of every form; subtotal is used only by the customer
    // form and is reset after each group.
    double received = 0, issued = 0, subtotal = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Cheque& c = rows[i];
        (kind(c) == QLatin1String("P") ? issued : received) += c.valor;
        const QString valor = reports::money(c.valor, casas2);
        if (byCustomer) {
            // A group opens when tipo, code or name differs from the previous row; the first row
            // always opens one.
            const bool opens = i == 0 || rows[i - 1].tipo != c.tipo || rows[i - 1].cliente != c.cliente ||
                               rows[i - 1].nomeCliFor != c.nomeCliFor;
            // The band reads e.g. "CLIENTE: 000123 - name", or just the name when the code is
            // empty.
            if (opens)
                reports::writeBand(x, in, header,
                                   (kind(c) == QLatin1String("P") ? QStringLiteral("FORNECEDOR: ")
                                                                  : QStringLiteral("CLIENTE: ")) +
                                       (c.cliente.isEmpty()
                                            ? c.nomeCliFor
                                            : c.cliente + QStringLiteral(" - ") + c.nomeCliFor));
            subtotal += c.valor;
            reports::writeRow(x, in, header, "DEEEECCCD",
                              {store::FormatCode(c.sequencia, 5), c.numero, bankAndBranch(c), c.conta, c.nome,
                               c.dataInclusao, c.dataVenc, c.bomPara, valor});
            // Mirrors `opens` against the next row, so the last row always closes its group with
            // its TOTAL.
            const bool closes = i + 1 == rows.size() || rows[i + 1].tipo != c.tipo ||
                                rows[i + 1].cliente != c.cliente || rows[i + 1].nomeCliFor != c.nomeCliFor;
            if (closes) {
                totalLine(QStringLiteral("TOTAL"), subtotal);
                subtotal = 0;
            }
        } else if (settled) {
            reports::writeRow(x, in, header, "DCEEEECCD",
                              {store::FormatCode(c.sequencia, 5), kind(c), c.numero, bankAndBranch(c),
                               c.nomeCliFor, c.destino, c.dataEnvio, c.dataBaixa, valor});
        } else {
            reports::writeRow(x, in, header, "DCEEEECCD",
                              {store::FormatCode(c.sequencia, 5), kind(c), c.numero, bankAndBranch(c),
                               c.nomeCliFor, c.nome, c.dataVenc, c.bomPara, valor});
        }
    }
    // A grand total line is written only for the kinds asked for, even when no row was listed.
    if (receber) totalLine(QStringLiteral("TOTAL DE CHEQUES RECEBIDOS"), received);
    if (pagar) totalLine(QStringLiteral("TOTAL DE CHEQUES EMITIDOS"), issued);
    return x.FINALIZA();
}

} // namespace finance
