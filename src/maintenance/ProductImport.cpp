/*
 * Turns the records of a product text file into new rows of Produtos and PrecosCompra. run does
 * the work for both add and check. Inside one store::Transaction it first loads the registered
 * codes, barcodes and suppliers. It then checks every record into a Row, collecting a Problem for
 * each refusal. Only when writing does it feed the accepted rows to two InsertBatch objects,
 * record the codes in the ChangeLog and commit. A DbError anywhere in that block leaves ok false
 * and added 0, but the problems already found are kept, and add returns them sorted by line.
 */
#include "maintenance/ProductImport.h"

#include "catalogue/ProductPricing.h"
#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "store/ChangeLog.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/DbError.h"
#include "store/InsertBatch.h"
#include "store/Numbers.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>
#include <algorithm>
#include <optional>

namespace maintenance {

namespace {

// The fields of a record, in file order.
enum Field {
    // Each value is the index of its field in a record, in Row::fields and Row::numbers, and in
    // headings(), so all of them must keep this order.
    Codigo,
    CodBarra,
    Grupo,
    SubGrupo,
    Descricao,
    Referencia,
    Unidade,
    QIU,
    Fornecedor,
    Local,
    EstMin,
    EstMax,
    Pc,
    Pv,
    Pu,
    QuantInicial,
    Acrescimo
};

// The check runs on the code after productCode has formatted it, so it measures the stored form,
// not the typed one.
constexpr int codeWidth = 10;
// NomeFornecedor gets at most this many characters, whether the name comes from the supplier
// register or from the file.
constexpr int supplierNameWidth = 70;
constexpr int rowsPerStatement = 50; // rows between two progress reports, and per INSERT

// The widths of the text columns that are checked, not cut.
struct Width {
    Field field;
    int width;
};
// Description and reference are not listed because read cuts them instead; a row with any field
// over its width is refused.
constexpr Width widths[] = {{Codigo, codeWidth}, {CodBarra, 20}, {Grupo, 3},
                            {SubGrupo, 3},       {Unidade, 3},   {Local, 35}};
// Each is parsed with store::ParseNumber; an empty one becomes 0, or 1 for QIU, so an empty QIU
// cannot lead to a division by zero when the unit price is derived.
constexpr Field numericFields[] = {QIU, EstMin, EstMax, Pc, Pv, Pu, QuantInicial, Acrescimo};

// A group or subgroup as the product screen stores it: upper case, digits padded to three.
QString listCode(const QString& text) {
    const QString code = text.toUpper();
    // A text with any non-digit, such as "ab", only becomes "AB"; one made only of digits goes
    // through store::FormatCode with width 3.
    return store::AllDigits(code) ? store::FormatCode(code, 3) : code;
}

// One accepted record: the text of every field after formatting, the parsed value of each numeric
// field (the text fields leave their slot at 0), and the supplier code and name found for it.
struct Row {
    int line = 0;
    QString fields[ProductImport::fieldCount];
    double numbers[ProductImport::fieldCount] = {};
    QString fornecedor, nomeFornecedor;
};

} // namespace

const QStringList& ProductImport::headings() {
    // Built once; each heading also names its field in problem messages, e.g. names[QIU] in a
    // parse error.
    static const QStringList list{
        QStringLiteral("Código"),      QStringLiteral("Cód.Barra"), QStringLiteral("Grupo"),
        QStringLiteral("SubGru"),      QStringLiteral("Descrição"), QStringLiteral("Ref."),
        QStringLiteral("UN"),          QStringLiteral("QIU"),       QStringLiteral("Fornec."),
        QStringLiteral("Local"),       QStringLiteral("Est.Min."),  QStringLiteral("Est.Max"),
        QStringLiteral("P.Compra"),    QStringLiteral("P.Venda"),   QStringLiteral("P.Unit"),
        QStringLiteral("Qtd.Inicial"), QStringLiteral("Acr")};
    return list;
}

TabRecords::Result ProductImport::read(const QByteArray& bytes) {
    TabRecords::Result result = TabRecords::read(TabRecords::decode(bytes), fieldCount);
    for (TabRecords::Record& record : result.records) {
        // Cutting here, before run, is why these two texts never fail the width checks.
        record.fields[Descricao].truncate(descriptionWidth);
        record.fields[Referencia].truncate(referenceWidth);
    }
    return result;
}

QString ProductImport::productCode(const QString& field) {
    return store::FormatCode(field, 6);
}

ProductImport::ProductImport(context::AppContext& ctx) : ctx_(ctx) {}

ProductImport::Result ProductImport::add(const QList<TabRecords::Record>& records, const Progress& progress) {
    // Writes only when every database step succeeds; the progress callback gets records + 1 as its
    // total.
    return run(records, progress, true);
}

ProductImport::Result ProductImport::check(const QList<TabRecords::Record>& records) {
    // With no callback and write false, run stops after the checks, so nothing is inserted.
    return run(records, {}, false);
}

ProductImport::Result ProductImport::run(const QList<TabRecords::Record>& records, const Progress& progress,
                                         bool write) {
    Result result;
    // One step per record plus one, so the total is reached only by the final show(total), after
    // the commit or the failure.
    const int total = int(records.size()) + 1;
    const auto show = [&](int done) {
        if (progress) progress(done, total);
    };
    show(0);
    const context::CompanyRecord* company = ctx_.company.get();
    const int casas2 = catalogue::companyCasas2(company);
    // With the company's CodForNum flag on, a supplier typed in digits is looked up in its
    // six-character form; with no company it is looked up as typed.
    const bool numericSuppliers = company && company->flag(QStringLiteral("CodForNum"));
    const QStringList& names = headings();
    store::Database& db = ctx_.db();
    try {
        // The reads below and the inserts share this transaction; the commit at the end is the one
        // step that keeps the writes.
        store::Transaction transaction(db);
        QSet<QString> existing;
        QHash<QString, QString> barcodes; // barcode -> the product that has it
        // Codes and barcodes are trimmed so that padding in stored values does not hide a match; a
        // product with no barcode stays out of the barcode map.
        for (store::Cursor rows = db.cursor(QStringLiteral("SELECT Codigo, CodBarra FROM Produtos"));
             rows.next();) {
            const QString code = rows.value(0).toString().trimmed();
            existing.insert(code);
            const QString barcode = rows.value(1).toString().trimmed();
            if (!barcode.isEmpty()) barcodes.insert(barcode, code);
        }
        QHash<QString, QString> suppliers;
        // Keys are trimmed and upper-cased so that a supplier typed in any case matches; the value
        // kept is the supplier's name.
        for (const QSqlRecord& row : db.select(QStringLiteral("SELECT Codigo, Nome FROM Fornecedores")))
            suppliers.insert(row.value(0).toString().trimmed().toUpper(), row.value(1).toString().trimmed());

        // Every row is checked before anything is written.
        QList<Row> rows;
        rows.reserve(records.size());
        // Only rows that pass every check are entered here and in seenBarcode, so a row repeating
        // the code or barcode of a refused row is not refused for that.
        QHash<QString, int> seen;        // code -> line it was first read on
        QHash<QString, int> seenBarcode; // barcode -> line it was first read on
        for (const TabRecords::Record& record : records) {
            const auto problem = [&](const QString& reason) {
                result.problems.append({record.line, reason});
            };
            // A short record gets this one problem and none of its fields is checked.
            if (record.fields.size() < fieldCount) {
                problem(QStringLiteral("registro com menos de %1 campos").arg(fieldCount));
                continue;
            }
            Row row;
            row.line = record.line;
            for (int f = 0; f < fieldCount; ++f)
                row.fields[f] = record.fields[f];
            QString& code = row.fields[Codigo];
            code = productCode(code);
            if (code.isEmpty()) {
                problem(QStringLiteral("código em branco"));
                continue;
            }
            // "000000" is the free line of documents, never a product.
            if (code == QLatin1String("000000")) {
                problem(QStringLiteral("o código 000000 não pode ser usado por um produto"));
                continue;
            }
            if (existing.contains(code)) {
                problem(jaCadastrado + code);
                continue;
            }
            if (const auto first = seen.constFind(code); first != seen.cend()) {
                problem(jaCadastrado + code + QStringLiteral(" (repetido no arquivo, linha %1)").arg(*first));
                continue;
            }
            row.fields[Grupo] = listCode(row.fields[Grupo]);
            row.fields[SubGrupo] = listCode(row.fields[SubGrupo]);
            // The unit is normalised before the width check and before priceDecimals reads it
            // below.
            row.fields[Unidade] = row.fields[Unidade].toUpper();
            if (row.fields[Unidade].isEmpty()) row.fields[Unidade] = QStringLiteral("UN");
            bool good = true;
            // Every overlong field is reported, not only the first, so one row can get several
            // problems.
            for (const Width& w : widths)
                if (row.fields[w.field].size() > w.width) {
                    problem(QStringLiteral("%1 com mais de %2 caracteres").arg(names[w.field]).arg(w.width));
                    good = false;
                }
            for (const Field f : numericFields) {
                const QString& text = row.fields[f];
                if (text.isEmpty()) {
                    row.numbers[f] = f == QIU ? 1.0 : 0.0;
                    continue;
                }
                // A failed parse leaves numbers[f] at 0 and marks the row bad, but the loop goes
                // on so every bad number on the row is reported.
                const std::optional<double> value = store::ParseNumber(text);
                if (!value) {
                    problem(QStringLiteral("%1 não é um número: \"%2\"").arg(names[f], text));
                    good = false;
                    continue;
                }
                row.numbers[f] = *value;
            }
            // The good test keeps an unparseable QIU, which left 0 behind, from also being
            // reported as zero; a zero QIU would divide the purchase price by zero below.
            if (good && row.numbers[QIU] == 0) {
                problem(QStringLiteral("QIU igual a zero"));
                good = false;
            }
            // One barcode names one product, as on the product screen.
            const QString& barcode = row.fields[CodBarra];
            // Barcodes are checked against the catalogue first, then against earlier accepted rows
            // of the file; a row that already failed gets no barcode check.
            if (good && !barcode.isEmpty()) {
                if (const auto owner = barcodes.constFind(barcode); owner != barcodes.cend()) {
                    problem(QStringLiteral("Código de barra já cadastrado: %1 (produto %2)")
                                .arg(barcode, *owner));
                    good = false;
                } else if (const auto first = seenBarcode.constFind(barcode); first != seenBarcode.cend()) {
                    problem(
                        QStringLiteral("Código de barra já cadastrado: %1 (repetido no arquivo, linha %2)")
                            .arg(barcode)
                            .arg(*first));
                    good = false;
                }
            }
            if (!good) continue;
            // The barcode here and the code further down are remembered only now that the row is
            // accepted.
            if (!barcode.isEmpty()) seenBarcode.insert(barcode, row.line);
            // Only an empty P.Unit is derived; a typed 0 is kept. E.g. P.Compra 12 and QIU 6 give
            // 2, rounded to the decimals priceDecimals gives for this unit and the company's
            // casas2.
            if (row.fields[Pu].isEmpty())
                row.numbers[Pu] =
                    store::Round(row.numbers[Pc] / row.numbers[QIU],
                                 catalogue::ProductPricing::priceDecimals(row.fields[Unidade], casas2));
            const QString& supplier = row.fields[Fornecedor];
            if (!supplier.isEmpty()) {
                QString key = supplier.toUpper();
                // E.g. "abc" is looked up as "ABC"; with CodForNum on, "12" is looked up in its
                // store::FormatCode width-6 form.
                if (numericSuppliers && store::AllDigits(key)) key = store::FormatCode(key, 6);
                // A registered supplier gives its code and its name from the register; an unknown
                // one keeps the typed text as the name and leaves the code empty.
                if (const auto found = suppliers.constFind(key); found != suppliers.cend()) {
                    row.fornecedor = key;
                    row.nomeFornecedor = found->left(supplierNameWidth);
                } else {
                    row.nomeFornecedor = supplier.left(supplierNameWidth);
                }
            }
            seen.insert(code, row.line);
            rows.append(std::move(row));
        }
        // Check mode returns here, before any insert, before the final progress call and before
        // the problems are sorted.
        if (!write) {
            result.added = int(rows.size());
            result.ok = true;
            return result;
        }

        // Columns the file does not carry start as on the product screen.
        static const QStringList productColumns = QStringLiteral(
            "Codigo, CodBarra, Grupo, SubGrupo, Descricao, Referencia, Unidade, QIU, Fornecedor, "
            "NomeFornecedor, Local, EstMin, EstMax, Pc, Pv, Pu, QuantInicial, Acrescimo, PS, Estoque, "
            "Listar, Imagem, AliqICMS, AliqIPI, AliqICMSSubst, AliqISS, NCM, CFOP, CF, SitTrib, Lote, Dur, "
            "Dpc, Duc, Duv, UltimoPreco, Quant, Puc, Vendas, VendasAno, VendasUltimoAno, "
            "VendasPenultimoAno, Pv2, Pv3, Pv4").split(QStringLiteral(", "));
        // The first 18 placeholders take the values added per row below; the rest are fixed
        // starting values for the other 27 columns, with Vendas set to a text of 240 spaces.
        const QString productValues =
            QStringLiteral(
                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'P', 1, 1, '', 0, 0, 0, 0, "
                "'', '', '', '', 0, '', '', '', '', 0, 0, 0, '%1', 0, 0, 0, 0, 0, 0)")
                .arg(QString(240, QLatin1Char(' ')));
        store::InsertBatch products(db, QStringLiteral("Produtos"), productColumns, productValues,
                                    rowsPerStatement);
        // Each product also gets one price history row: its code, the working date, quantity 1,
        // its purchase price and its supplier code.
        store::InsertBatch prices(
            db, QStringLiteral("PrecosCompra"),
            {QStringLiteral("CodPro"), QStringLiteral("DataCompra"), QStringLiteral("Quant"),
             QStringLiteral("PrecoCompra"), QStringLiteral("Fornecedor")},
            QStringLiteral("(?, ?, 1, ?, ?)"), rowsPerStatement);
        // Taken once, so every price row of an import carries the same date.
        const QString purchaseDate = store::DateToDb(ctx_.session.workingDateOrToday());
        QStringList codes;
        codes.reserve(rows.size());
        for (const Row& row : rows) {
            // These 18 values are added in the order of the first 18 productColumns, matching the
            // ? placeholders of productValues.
            for (const QVariant& value :
                 {QVariant(row.fields[Codigo]), QVariant(row.fields[CodBarra]), QVariant(row.fields[Grupo]),
                  QVariant(row.fields[SubGrupo]), QVariant(row.fields[Descricao]),
                  QVariant(row.fields[Referencia]), QVariant(row.fields[Unidade]), QVariant(row.numbers[QIU]),
                  QVariant(row.fornecedor), QVariant(row.nomeFornecedor), QVariant(row.fields[Local]),
                  QVariant(row.numbers[EstMin]), QVariant(row.numbers[EstMax]), QVariant(row.numbers[Pc]),
                  QVariant(row.numbers[Pv]), QVariant(row.numbers[Pu]), QVariant(row.numbers[QuantInicial]),
                  QVariant(row.numbers[Acrescimo])})
                products.add(value);
            for (const QVariant& value : {QVariant(row.fields[Codigo]), QVariant(purchaseDate),
                                          QVariant(row.numbers[Pc]), QVariant(row.fornecedor)})
                prices.add(value);
            codes << row.fields[Codigo];
            // E.g. with 120 accepted rows, progress moves to 50 and 100, then to the total at the
            // end.
            if (codes.size() % rowsPerStatement == 0) show(int(codes.size()));
        }
        // Both batches are flushed inside the try, before the codes are recorded and the
        // transaction committed, so a failure here also ends in the catch below.
        products.flush();
        prices.flush();
        // The new codes are recorded for the Produtos table in the same transaction as the rows.
        store::ChangeLog::recordAll(db, QStringLiteral("Produtos"), codes);
        transaction.commit();
        result.added = int(rows.size());
        result.ok = true;
    } catch (const store::DbError& e) {
        result.ok = false;
        // added goes back to 0 to match the message that nothing was written, even if some rows
        // had been sent.
        result.added = 0;
        result.error = QStringLiteral("A importação foi cancelada, nada foi gravado.\n") + e.text();
    }
    // stable_sort keeps several problems of one line in the order they were found.
    std::stable_sort(result.problems.begin(), result.problems.end(),
                     [](const Problem& a, const Problem& b) { return a.line < b.line; });
    show(total);
    return result;
}

} // namespace maintenance
