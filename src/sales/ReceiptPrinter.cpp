/*
 * Builds the text receipt of one sale into a TextReport. The numbered overload reads the sale and
 * hands it to the record overload, which writes the heading, customer, payment, item columns,
 * totals, closing message and delivery text using the widths of the workstation's ReceiptLayout.
 * Every printed line passes through a local helper that writes the layout's left margin first, and
 * each column is a field of fixed width; the "NovaLinha" marker as a field's ending ends the line.
 * Layout widths are clamped before use, and the item total is summed in the smallest money unit
 * before the optional seller commission is added.
 */
#include "sales/ReceiptPrinter.h"

#include "catalogue/ProductReports.h"
#include "context/CompanyRecord.h"
#include "context/SettingsStore.h"
#include "sales/PrinterOptions.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

#include <algorithm>
#include <cmath>

namespace sales {

namespace {

// The field ending that makes TextReport close the line; the other four are the alignment and
// style words the fields take.
const QString nl = QStringLiteral("NovaLinha");
const QString dir = QStringLiteral("DIR");
const QString esq = QStringLiteral("ESQ");
const QString negrito = QStringLiteral("NEGRITO");
const QString normal = QStringLiteral("NORMAL");

// A width read from the layout file: a garbled file must not make a line of 30 000 blanks.
int width(qint16 value, int most = 500) {
    // Negative values become 0 and anything above `most` becomes `most`: -5 gives 0 and 30000
    // gives 500.
    return std::clamp(int(value), 0, most);
}

// A commission rate as typed: "5", "2,5".
QString rateText(double rate) {
    // With 4 decimals 2.5 prints as "2,5000"; trailing zeros are stripped, then a bare comma, so
    // "2,5000" becomes "2,5" and "5,0000" becomes "5". The comma test keeps the zeros of a number
    // written without one, such as "50".
    QString text = store::FormatNumber(rate, 4);
    if (text.contains(QLatin1Char(','))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char(','))) text.chop(1);
    }
    return text;
}

} // namespace

// The layout is copied into layout_, while the database, company record and settings are held by
// reference or pointer and must outlive the printer; company may be null.
ReceiptPrinter::ReceiptPrinter(store::Database& db, const context::CompanyRecord* company,
                               const context::SettingsStore& settings, const ReceiptLayout& layout)
    : db_(db), company_(company), settings_(settings), layout_(layout) {}

// A sale that cannot be read is refused with notFound; otherwise the record overload builds the
// receipt.
store::Outcome<TextReport> ReceiptPrinter::receipt(qint64 numero, bool print, const QString& delivery) const {
    const std::optional<SaleRecord> sale = SaleRecord::read(db_, numero);
    if (!sale) return store::Outcome<TextReport>::refused(notFound);
    return receipt(*sale, print, delivery);
}

QStringList ReceiptPrinter::deliveryLines(const QString& text, int width) {
    // The width is kept between 1 and 50, so a zero or negative receipt width cannot loop forever
    // on empty slices, and a wider receipt still cuts at 50.
    width = std::clamp(width, 1, 50);
    QStringList lines;
    // Each paragraph is cut into slices of `width` characters; an empty paragraph still yields one
    // empty line because the do-while runs once. With width 10, "ABCDEFGHIJKLMNO" gives
    // "ABCDEFGHIJ" and "KLMNO".
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString rest = paragraph;
        // Removing carriage returns makes a "\r\n" text split the same as a "\n" one.
        rest.remove(QLatin1Char('\r'));
        do {
            const QString line = rest.left(width);
            // The slice holding "#$*", and every slice after it in this and later paragraphs, is
            // dropped; the 21st slice is dropped the same way.
            if (line.contains(QLatin1String("#$*")) || lines.size() == 20) return lines;
            lines << line;
            rest = rest.mid(width);
        } while (!rest.isEmpty());
    }
    return lines;
}

store::Outcome<TextReport> ReceiptPrinter::receipt(const SaleRecord& sale, bool print,
                                                   const QString& delivery) const {
    const QList<SaleRecord::Line> lines = sale.listedLines();
    // A sale with no lines is refused before anything is written to the report.
    if (sale.lines.isEmpty()) return store::Outcome<TextReport>::refused(noLines);

    // Company columns are read trimmed, and as empty when there is no company record, so every
    // heading line below is then skipped.
    const auto company = [this](const char* column) {
        return company_ ? company_->text(QLatin1String(column)).trimmed() : QString();
    };
    const auto setting = [this](const char* key) {
        return settings_.GetSetting(QLatin1String(key)).trimmed();
    };
    // casas sets the decimals of quantities and casas2 those of money amounts through fmt; casas
    // is kept between 0 and 6, and is 2 with no company record.
    const int casas = company_ ? std::clamp(company_->integer(QStringLiteral("Casas")), 0, 6) : 2;
    const int casas2 = catalogue::companyCasas2(company_);
    const QString moeda = company("Moeda");
    const QString modelo = company("Modelo");
    const bool destacar = setting("Destacar") == QLatin1String("1");
    const auto fmt = [casas2](double value) { return store::FormatNumber(value, casas2); };

    // Column widths are clamped to 0..500, the fed lines and the margin to 0..100.
    const int p0 = width(layout_.p[0]);
    const int p3 = width(layout_.p[3]);
    const int p4 = width(layout_.p[4]);
    const int p5 = width(layout_.p[5]);
    const int p6 = width(layout_.p[6]);
    const int p7 = width(layout_.p[7]);
    const int p8 = width(layout_.p[8], 100);
    const QString margin(width(layout_.p[9], 100), QLatin1Char(' '));
    // A P4 of 80 gives a description of 60 plus a reference of 20; a P4 of 26 gives a description
    // of 26 and no reference column.
    const bool wide = p4 >= 70; // a reference column of 20 after a shorter description
    const int descWidth = wide ? p4 - 20 : p4;

    const PrinterOptions options = PrinterOptions::read(settings_);
    TextReport r;
    // start must come before the first field and end after the last one.
    r.start(p3, layout_.condensed(), print, modelo, options.codePage);
    // One line of the receipt, after the left margin.
    const auto line = [&](const QString& text, int w = 0, const QString& align = QStringLiteral("ESQ"),
                          const QString& style = QStringLiteral("NORMAL")) {
        r.field(margin);
        r.field(text, w, align, nl, style);
    };
    const QString separator(p3, QLatin1Char('-'));

    // The shop.
    const QString nome = company("Nome");
    if (!nome.isEmpty()) {
        // The name is centred: a line of 53 and a name of 20 give (53 − 20) / 2 = 16.5, rounded to
        // a whole number of blanks; a name wider than the line gets none.
        const int blanks = int(std::max<qint64>(0, store::RoundToInteger((p3 - nome.size()) / 2.0)));
        line(QString(blanks, QLatin1Char(' ')) + nome, 0, esq, destacar ? negrito : normal);
    }
    const QString endereco = company("Endereco"), cidade = company("Cidade"), uf = company("UF");
    if (!endereco.isEmpty() || !cidade.isEmpty() || !uf.isEmpty())
        line(endereco + QLatin1Char('-') + cidade + QLatin1Char('(') + uf + QLatin1Char(')'));
    if (const QString cnpj = company("CGC"); !cnpj.isEmpty()) line(QStringLiteral("CNPJ: ") + cnpj);
    if (const QString ie = company("CadEst"); !ie.isEmpty()) line(QStringLiteral("INSC. ESTADUAL: ") + ie);
    if (const QString fone = company("Telefone"); !fone.isEmpty()) {
        const QString ddd = company("DDD");
        line(QStringLiteral("Fone/Fax: ") +
             (ddd.isEmpty() ? QString() : QLatin1Char('(') + ddd + QStringLiteral(") ")) + fone);
    }

    // The customer and the seller.
    if (!sale.customer) line(QStringLiteral("CLIENTE: NAO CADASTRADO"));
    // The seller's name when known, else the seller's code.
    const QString seller = sale.vendedorNome.isEmpty() ? sale.vendedor : sale.vendedorNome;
    if (!seller.isEmpty()) line(QStringLiteral("VENDEDOR: ") + seller);
    if (const auto& c = sale.customer) {
        line(QStringLiteral("CLIENTE: ") + c->codigo + QLatin1Char('-') + c->nome);
        if (!c->documento.isEmpty() || !c->fone.isEmpty()) {
            // Document and phone share one line: the document in the first p0 columns, the phone
            // right-aligned in the rest; with p3 53 and p0 29 the phone gets 24 columns.
            r.field(margin);
            r.field(QStringLiteral("CNPJ/CPF: ") + c->documento, p0);
            r.field(QStringLiteral("FONE: ") + c->fone, std::max(p3 - p0, 0), dir, nl);
        }
        if (!c->endereco.isEmpty() || !c->numero.isEmpty() || !c->bairro.isEmpty() || !c->cidade.isEmpty() ||
            !c->uf.isEmpty())
            line(QStringLiteral("ENDERECO: ") + c->endereco + QStringLiteral(", ") + c->numero +
                 QStringLiteral(", ") + c->bairro + QStringLiteral(" - ") + c->cidade + QStringLiteral(" (") +
                 c->uf + QLatin1Char(')'));
    }

    // The payment; a sale on credit lists its instalments' due dates, as many to a line as
    // fit, so none is cut off.
    if (const QString payment = sale.paymentText(); !payment.isEmpty())
        line(QStringLiteral("DADOS PGTO: ") + payment);
    if (sale.onCredit() && !sale.instalments.isEmpty()) {
        // The value shown is the first instalment's.
        line(QStringLiteral("VALOR PARCELA: ") + fmt(sale.instalments.front().valor));
        const QString label = QStringLiteral("VENCIMENTOS: ");
        QString text = label;
        bool first = true;
        // Dates are joined with ", " until the next would make the line longer than p3; the line
        // then ends with a comma and the next one starts under the first date, after 13 blanks.
        // With p3 40 and dates of 10 characters, two fit (13 + 10 + 2 + 10 = 35) and a third (47)
        // moves down. The first date is never moved, however narrow the line.
        for (const SaleRecord::Instalment& instalment : sale.instalments) {
            const QString date = store::FormatDate(instalment.vencimento);
            const QString joined = first ? text + date : text + QStringLiteral(", ") + date;
            if (!first && joined.size() > p3) {
                line(text + QLatin1Char(','));
                text = QString(label.size(), QLatin1Char(' ')) + date;
            } else {
                text = joined;
            }
            first = false;
        }
        line(text);
    }

    // The document line: the receipt's name and number on the left, date and time on the right.
    const QString palavra =
        setting("PalavraCupom").isEmpty() ? QStringLiteral("CUPOM") : setting("PalavraCupom");
    const QString left = palavra + QStringLiteral(": ") + QString::number(sale.ordem);
    const QString right = store::FormatDate(sale.date()) + QLatin1Char(' ') + sale.time();
    // At least one blank separates the two sides even when together they are wider than p3.
    line(left + QString(std::max<qsizetype>(1, p3 - left.size() - right.size()), QLatin1Char(' ')) + right);
    line(separator);

    // The heading row uses the same widths as item below, with TOTAL fixed at 9 columns.
    r.field(margin);
    if (wide) {
        r.field(QStringLiteral("DESCRICAO"), descWidth);
        r.field(QStringLiteral("REFERENCIA"), 20);
    } else {
        r.field(QStringLiteral("DESCRICAO"), descWidth);
    }
    r.field(QStringLiteral("QTD"), p5, dir);
    r.field(QStringLiteral("UN"), p6, dir);
    r.field(QStringLiteral("UNIT"), p7, dir);
    r.field(QStringLiteral("TOTAL"), 9, dir, nl);
    line(separator);

    // The lines, and their total kept in the smallest unit of money so that it adds up
    // exactly as the sale's own total.
    const double scale = std::pow(10.0, casas2);
    qint64 scaled = 0;
    const auto item = [&](const QString& descricao, const QString& referencia, const QString& quant,
                          const QString& unidade, const QString& unit, const QString& total,
                          const QString& sign) {
        r.field(margin);
        r.field(descricao, descWidth);
        if (wide) r.field(referencia, 20);
        r.field(quant, p5, dir);
        r.field(unidade, p6, dir);
        r.field(unit, p7, dir);
        r.field(total, 9, dir);
        r.field(sign, 1, esq, nl);
    };
    // A line that does not add is marked "-" in the last column and subtracted: 10.00 and then a
    // discount of 1.50 give 1000 − 150 = 850, printed as 8.50.
    for (const SaleRecord::Line& l : lines) {
        item(l.descricao, l.referencia, store::FormatNumber(l.quant, casas), l.unidade, fmt(l.preUnit),
             fmt(l.preTot), l.adds() ? QString() : QStringLiteral("-"));
        scaled = store::RoundToInteger(l.adds() ? scaled + l.preTot * scale : scaled - l.preTot * scale);
    }
    double total = double(scaled) / scale;

    // With ComissaoVendedor 1 the sale's seller rate is used when not zero, otherwise the
    // company's Comissao; at 5 a subtotal of 8.50 gives 0.425, rounded to 2 decimals, then added
    // and the total rounded to casas2.
    if (company_ && company_->integer(QStringLiteral("ComissaoVendedor")) == 1) {
        const double subtotal = total;
        line(QStringLiteral("SUB-TOTAL ") + moeda + QStringLiteral("     ") + fmt(subtotal), p3, dir);
        const double rate =
            sale.vendedorComissao != 0 ? sale.vendedorComissao : company_->number(QStringLiteral("Comissao"));
        const double commission = store::Round(subtotal * rate / 100, 2);
        // The commission is printed as an item row with only description and total, so its amount
        // lines up under the TOTAL column.
        item(rateText(rate) + QStringLiteral("% do vendedor"), QString(), QString(), QString(), QString(),
             fmt(commission), QString());
        total = store::Round(subtotal + commission, casas2);
    }

    line(separator);
    line(QStringLiteral("TOTAL ") + moeda + QStringLiteral("     ") + fmt(total), p3, dir,
         destacar ? negrito : normal);
    // The paid amount and change are printed only when the ValorPago setting is "1" and something
    // was received.
    if (setting("ValorPago") == QLatin1String("1") && sale.received() != 0)
        line(QStringLiteral("VALOR PAGO ") + moeda + QLatin1Char(' ') + fmt(sale.received()) +
                 QStringLiteral("   TROCO ") + moeda + QStringLiteral("     ") + fmt(sale.troco),
             p3, dir);
    line(separator);
    line(layout_.message);

    // Whitespace-only delivery text prints nothing; otherwise the heading sits between empty lines
    // and the text is cut to the receipt's width.
    if (!delivery.trimmed().isEmpty()) {
        r.newLine();
        line(QStringLiteral("INFORMACOES SOBRE O CLIENTE:"));
        r.newLine();
        for (const QString& text : deliveryLines(delivery, p3))
            line(text);
    }
    // P8 empty lines follow the receipt, then the cut bytes when the workstation's options ask for
    // a cut.
    for (int i = 0; i < p8; ++i)
        r.newLine();
    if (options.cut) r.raw(PrinterOptions::cutBytes());
    r.end();
    // The finished report is returned as a success with no message.
    return {r, {}};
}

} // namespace sales
