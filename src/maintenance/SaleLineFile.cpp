/*
 * Reads the sale-lines file into sales::ImportedLine values and turns one line back into the
 * grid's texts. read checks each record's date, code, quantity and price, reporting every failure
 * on the line before dropping it, and numbers the kept lines from 1. cells formats a line for the
 * columns of headings().
 */
#include "maintenance/SaleLineFile.h"

#include "store/Dates.h"
#include "store/Numbers.h"

#include <optional>

namespace maintenance {

const QStringList& SaleLineFile::headings() {
    static const QStringList list{QStringLiteral("Seq."),   QStringLiteral("Data"),
                                  QStringLiteral("Código"), QStringLiteral("Descricao"),
                                  QStringLiteral("Quant."), QStringLiteral("Preço")};
    return list;
}

SaleLineFile::Result SaleLineFile::read(const QByteArray& bytes) {
    const TabRecords::Result records = TabRecords::read(TabRecords::decode(bytes), fieldCount);
    Result result;
    // Passed through unchanged from the record reader.
    result.stoppedAt = records.stoppedAt;
    for (const TabRecords::Record& record : records.records) {
        const auto problem = [&](const QString& reason) { result.problems.append({record.line, reason}); };
        const QStringList& f = record.fields;
        bool good = true;
        const QDate date = store::ParseDateText(f[0]);
        if (!date.isValid()) {
            problem(QStringLiteral("data inválida: \"%1\"").arg(f[0]));
            good = false;
        }
        const QString code = store::FormatCode(f[1], 6);
        if (code.isEmpty()) {
            problem(QStringLiteral("código em branco"));
            good = false;
        }
        const std::optional<double> quant = store::ParseNumber(f[3]);
        if (!quant) {
            problem(QStringLiteral("Quant. não é um número: \"%1\"").arg(f[3]));
            good = false;
        } else if (*quant == 0) {
            problem(QStringLiteral("quantidade igual a zero"));
            good = false;
        }
        const std::optional<double> price =
            f[4].isEmpty() ? std::optional<double>(0.0) : store::ParseNumber(f[4]);
        if (!price) {
            problem(QStringLiteral("Preço não é um número: \"%1\"").arg(f[4]));
            good = false;
        }
        if (!good) continue;
        sales::ImportedLine line;
        line.seq = int(result.lines.size()) + 1;
        line.data = store::FormatDate(date);
        line.codigo = code;
        line.descricao = f[2];
        line.quant = *quant;
        line.preco = *price;
        result.lines.append(line);
    }
    return result;
}

QStringList SaleLineFile::cells(const sales::ImportedLine& line) {
    // Up to four decimals, as typed, without trailing zeros past the second.
    const auto number = [](double value, int least) {
        // With the text 1,5000, least 2 leaves 1,50 and least 0 leaves 1,5; 3,0000 with least 0
        // also loses its comma and shows 3.
        QString text = store::FormatNumber(value, 4);
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        while (comma >= 0 && text.size() - comma - 1 > least && text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char(','))) text.chop(1);
        return text;
    };
    return {QString::number(line.seq), line.data, line.codigo, line.descricao, number(line.quant, 0),
            number(line.preco, 2)};
}

} // namespace maintenance
