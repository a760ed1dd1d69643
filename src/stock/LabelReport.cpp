/*
 * Builds the barcode-label report. `write` first turns the params into runs (one product with a
 * label count each), taken from a document's lines, from each product's stock, or from a fixed
 * count per product. It then reads the sheet geometry and the text choices, draws one barcode
 * picture per run, and places that run's labels one after another at the sheet's positions. A new
 * page starts each time a sheet fills. `workstationParams` and `sheetParam` turn the workstation's
 * sheet file and settings into these params, and `sheetFrom` reads the sheet back from them.
 */
#include "stock/LabelReport.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "catalogue/ProductReports.h"
#include "output/LabelBarcode.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRefused.h"
#include "reports/UsrXRel.h"
#include "store/Database.h"
#include "store/Numbers.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace stock {

namespace {

// `found` is false only for a document line whose code has no product row; then only `codigo` is
// set, and the label shows the not-found message in place of a barcode.
struct Product {
    QString codigo;
    QString codBarra;
    QString descricao;
    double pv = 0;
    bool found = true;
};

// `count` is the number of labels to print for the product, always above zero once the run is
// kept.
struct Run {
    Product product;
    qint64 count = 0;
};

// Whole labels from a quantity: its integer part, none below zero.
qint64 wholeLabels(double quantity) {
    // The epsilon lets a quantity such as 2.9999999999 from floating-point arithmetic count as 3;
    // 3.7 gives 3, and 0.5 or -1 gives 0.
    return quantity > 0 ? static_cast<qint64>(std::floor(quantity + 1e-9)) : 0;
}

// The column indexes follow productColumns: 0 Codigo, 1 CodBarra, 2 Descricao, 3 Pv.
Product productFrom(const QSqlRecord& r) {
    Product p;
    p.codigo = r.value(0).toString().trimmed();
    p.codBarra = r.value(1).toString().trimmed();
    p.descricao = r.value(2).toString().trimmed();
    p.pv = r.value(3).toDouble();
    return p;
}

const QString productColumns = QStringLiteral("Codigo, CodBarra, Descricao, Pv");

QList<Run> documentRuns(store::Database& db, const reports::ReportInputs& in) {
    QString sql = QStringLiteral("SELECT CodProd, Quant FROM Movimentos WHERE ");
    QVariantList values;
    // "numero" wins over "documento" when both are given, and it is passed as an integer.
    if (!in.param(QStringLiteral("numero")).isEmpty()) {
        sql += QStringLiteral("Numero = ?");
        values << in.param(QStringLiteral("numero")).toLongLong();
    } else {
        sql += QStringLiteral("Documento = ?");
        values << in.param(QStringLiteral("documento"));
    }
    // The sort only groups a product's lines together; each line still becomes its own run, so a
    // product on two lines gets two runs.
    sql += QStringLiteral(" AND Conta <> '777' ORDER BY CodProd ASC");
    QList<Run> runs;
    for (const QSqlRecord& line : db.select(sql, values)) {
        const QString cod = line.value(0).toString().trimmed();
        Run run;
        run.count = wholeLabels(line.value(1).toDouble());
        // A line worth less than one label is skipped before its product is looked up.
        if (run.count == 0) continue;
        if (const auto row = db.selectOne(
                QStringLiteral("SELECT ") + productColumns + QStringLiteral(" FROM Produtos WHERE Codigo = ?"), {cod})) {
            run.product = productFrom(*row);
        } else {
            run.product.codigo = cod;
            run.product.found = false;
        }
        runs << run;
    }
    return runs;
}

QList<Run> productRuns(store::Database& db, const reports::ReportInputs& in, bool stock) {
    // The count is parsed once: an empty or unparsable "quant" gives 0, so FIXA keeps no runs and
    // the report is refused as empty.
    const qint64 fixed = wholeLabels(store::ParseNumber(in.param(QStringLiteral("quant"))).value_or(0));
    QList<Run> runs;
    for (const QSqlRecord& row :
         db.select(QStringLiteral("SELECT ") + productColumns +
                       QStringLiteral(", QuantInicial, Quant FROM Produtos WHERE Codigo >= ? AND Codigo <= ? "
                                      "ORDER BY Codigo"),
                   {in.param(QStringLiteral("de")), in.param(QStringLiteral("ate"))})) {
        Run run;
        run.product = productFrom(row);
        // Columns 4 and 5 follow the four product columns; for example, QuantInicial 10 plus Quant
        // 2.5 gives 12 labels.
        run.count = stock ? wholeLabels(row.value(4).toDouble() + row.value(5).toDouble()) : fixed;
        if (run.count > 0) runs << run;
    }
    return runs;
}

// The picture of one barcode, one pixel per unit: the bars from the second row down to
// the bar height, or the message that takes their place.
QImage barcodePicture(const output::BarcodeDrawing& drawing, int barHeight, int labelPixels) {
    // The message picture is one text line plus 2 pixels high, and as wide as the text plus 2
    // pixels or the label's width in modules, whichever is larger.
    if (!drawing.IsValid()) {
        const QFont font;
        const int width = std::max(labelPixels, QFontMetrics(font).horizontalAdvance(drawing.Message()) + 2);
        QImage picture(width, QFontMetrics(font).height() + 2, QImage::Format_RGB32);
        drawing.DrawOn(picture, barHeight);
        return picture;
    }
    // The extra row puts the bars from the second row down to the bar height; the minimums keep
    // the image non-empty when the width or the bar height is zero.
    QImage picture(std::max(1, drawing.Width()), std::max(2, barHeight + 1), QImage::Format_RGB32);
    drawing.DrawOn(picture, picture.height());
    return picture;
}

// A text cut to the characters that fit the label's width at the given font size.
QString fitted(const QString& text, double widthTwips, double fontSize) {
    // A rough character width of 11.5 twips per font point: a 2436-twip label at size 8 gives 2436
    // / 92 = 26 characters, and never fewer than 1.
    const int chars = std::max(1, static_cast<int>(widthTwips / (fontSize * 11.5)));
    return text.left(chars);
}

} // namespace

void LabelReport::registerIn(reports::ReportCatalogue& catalogue) {
    using reports::ReportParam;
    // The report reads only the params listed here.
    catalogue.add(code, write,
                  {ReportParam::text("origem"), ReportParam::text("documento"), ReportParam::text("numero"),
                   ReportParam::text("de"), ReportParam::text("ate"), ReportParam::text("quant"),
                   ReportParam::text("folha"), ReportParam::text("descricao"), ReportParam::text("preco"),
                   ReportParam::text("codigo"), ReportParam::text("ean13")});
}

// The ten numbers go in values() order, the same order sheetFrom expects.
QString LabelReport::sheetParam(const LabelSheet& sheet) {
    QStringList parts;
    for (const int v : sheet.values())
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

LabelSheet LabelReport::sheetFrom(const QString& param) {
    const QStringList parts = param.split(QLatin1Char(','));
    // Any count other than ten falls back to the default sheet; a part that is not a number
    // becomes 0.
    if (parts.size() != 10) return LabelSheet{};
    std::array<int, 10> v{};
    for (int i = 0; i < 10; ++i)
        v[static_cast<size_t>(i)] = parts[i].trimmed().toInt();
    return LabelSheet::fromValues(v);
}

QVariantMap LabelReport::workstationParams(const context::AppContext& ctx) {
    // A missing or short sheet file gives the default sheet.
    const LabelSheet sheet =
        LabelSheet::read(ctx.workstation.file(LabelSheet::fileName)).value_or(LabelSheet{});
    // Only a setting of exactly "1" after trimming gives "1"; an empty or any other value gives
    // "0".
    const auto flag = [&ctx](const QString& key) {
        return ctx.settings.GetSetting(key).trimmed() == QLatin1String("1") ? QStringLiteral("1")
                                                                             : QStringLiteral("0");
    };
    return {{QStringLiteral("folha"), sheetParam(sheet)},
            {QStringLiteral("descricao"), flag(QStringLiteral("ImpDescricao"))},
            {QStringLiteral("preco"), flag(QStringLiteral("ImpPrecoVenda"))},
            {QStringLiteral("codigo"), flag(QStringLiteral("CodEtiqueta"))},
            {QStringLiteral("ean13"), flag(ean13Setting)}};
}

int LabelReport::write(reports::UsrXRel& x, const reports::ReportInputs& in) {
    // Trimmed and upper-cased, so " estoque" selects ESTOQUE.
    const QString origem = in.param(QStringLiteral("origem")).trimmed().toUpper();
    QList<Run> runs;
    if (origem == documento)
        runs = documentRuns(in.db, in);
    else if (origem == estoque || origem == fixa)
        runs = productRuns(in.db, in, origem == estoque);
    else
        throw reports::ReportRefused(QStringLiteral("Origem das etiquetas inválida: ") + origem);
    // Both refusals are thrown before anything is sent to the report.
    if (runs.isEmpty()) throw reports::ReportRefused(QStringLiteral("Não há etiquetas a imprimir!"));

    const LabelSheet sheet = in.params.contains(QStringLiteral("folha"))
                                 ? sheetFrom(in.param(QStringLiteral("folha")))
                                 : LabelSheet{};
    const bool withDescription = in.param(QStringLiteral("descricao")) == QLatin1String("1");
    const bool withPrice = in.param(QStringLiteral("preco")) == QLatin1String("1");
    const bool withCode = in.param(QStringLiteral("codigo")) == QLatin1String("1");
    const bool ean13 = in.param(QStringLiteral("ean13")) == QLatin1String("1");
    // Without a company record, codes are not numeric and the currency text is empty.
    const bool numericCodes = in.company && in.company->numericCodes();
    const QString moeda = in.company ? in.company->text(QStringLiteral("Moeda")).trimmed() : QString();
    const int casas2 = catalogue::companyCasas2(in.company);

    // The small layout is chosen only when all ten values equal that preset's.
    const bool small = sheet.presetName() == LabelSheet::smallPreset;
    const double fontSize = small ? 6 : 8;
    const double lineTwips = small ? 130 : 180;
    // Sheet units to twips; for example, a width of 1200 gives 2436 twips.
    const double labelWidth = sheet.comprimento * LabelSheet::twipsPerUnit;
    const double labelHeight = sheet.altura * LabelSheet::twipsPerUnit;
    const int barHeight = sheet.barHeight();
    // At least 1, so `n % perSheet` never divides by zero when a count is 0.
    const int perSheet = std::max(1, sheet.labelsPerSheet());

    x.Config(QStringLiteral("Saida:") + in.saida + QStringLiteral(" MargemEsq:0 MargemSup:0"));
    x.Size(QStringLiteral("TamPag:15000"));
    x.Col(0, QStringLiteral("Tam:95 TFont:") + QString::number(fontSize));

    QString bottom;
    // `n` counts labels across every run, so each product goes on from the position where the
    // previous one stopped.
    qint64 n = 0;
    for (const Run& run : runs) {
        const Product& p = run.product;
        // The picture is the same for every label of the product.
        output::BarcodeDrawing drawing;
        if (!p.found) {
            drawing = output::BarcodeDrawing::Failure(naoEncontrado + p.codigo);
        } else if (p.codBarra.isEmpty()) {
            drawing = output::BarcodeDrawing::Failure(semCodBarra);
        } else {
            const auto kind = output::LabelBarcode::Choose(p.codBarra, numericCodes, ean13);
            // Interleaved 2 of 5 takes the sheet's widening, up to one unit: from two units on
            // its narrow spaces are as wide as its wide bars and scanners read nothing. Code
            // 128's one-unit modules do not scan once every space is widened at all, so its
            // spaces keep their widths.
            const int widening =
                kind == output::LabelBarcode::Kind::Interleaved2of5 ? std::min(sheet.widening(), 1) : 0;
            drawing = output::LabelBarcode::Encode(p.codBarra, numericCodes, ean13, widening);
        }
        // The label's width in barcode pixels; for example, 2436 / 15 = 162.
        const QImage picture = barcodePicture(drawing, barHeight, static_cast<int>(labelWidth / twipsPerModule));
        const QString description = fitted(p.descricao, labelWidth, fontSize);
        QStringList under;
        if (withCode) under << p.codigo;
        if (withPrice) under << moeda + QLatin1Char(' ') + store::FormatNumber(p.pv, casas2);
        bottom = under.join(QStringLiteral("   "));

        for (qint64 i = 0; i < run.count; ++i, ++n) {
            // A page is started before label 52, 104 and so on on a 52-label sheet; the first
            // sheet uses the page already open.
            if (n > 0 && n % perSheet == 0) x.NovaPagina();
            const QPoint at = sheet.labelPosition(static_cast<int>(n % perSheet));
            double y = at.y();
            if (withDescription) {
                x.Imprime(description, at.x(), y);
                y += lineTwips;
            }
            // The height left under the description after reserving one line for the bottom text;
            // for example, 812 − 180 − 180 = 452 twips.
            const double room = labelHeight - (y - at.y()) - (bottom.isEmpty() ? 0 : lineTwips);
            double width = picture.width() * twipsPerModule;
            double height = drawing.IsValid() ? barHeight * twipsPerModule : picture.height() * twipsPerModule;
            // Only real barcodes are squeezed to the label width; a message keeps its own width.
            if (width > labelWidth && drawing.IsValid()) width = labelWidth;
            // The barcode shrinks to the room left but not below 240 twips, so on a low label it
            // can reach past the label's edge.
            if (drawing.IsValid()) height = std::min(height, std::max(room, 240.0));
            x.Imagem2Em(picture, QRectF(at.x(), y, width, height));
            y += height;
            // The bottom text goes right under the picture, at the height the picture actually
            // took.
            if (!bottom.isEmpty()) x.Imprime(bottom, at.x(), y);
        }
    }
    return x.FINALIZA();
}

} // namespace stock
