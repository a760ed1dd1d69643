// The barcode labels: the sheet record's bytes, where each label goes on the sheet, which
// labels a run prints, and every barcode of a printed page read back by an independent
// decoder (zxing-cpp) to the product's code.
#include "stock/LabelReport.h"
#include "stock/LabelSheet.h"
#include "stock/MovementWriter.h"
#include "reports/ImagePageSink.h"
#include "reports/RecordingPageSink.h"
#include "reports/ReportRefused.h"
#include "reports/ReportCatalogue.h"
#include "reports/UsrXRel.h"
#include "store/Database.h"

#include "support/ContextFixture.h"
#include "support/RunTolv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef TOLV_HAVE_ZXING
#include <ZXing/ReadBarcode.h>
#endif

using reports::RecordingPageSink;
using stock::LabelReport;
using stock::LabelSheet;

namespace {

// A sheet record is ten 16-bit little-endian words, twenty bytes in all. A default sheet must turn
// into these bytes and back, and a record one byte short is refused.
TEST(LabelSheetTest, RecordIsTenLittleEndianWords) {
    const QByteArray expected = QByteArray::fromHex("0d00" "0400" "5802" "7805" "7800" "9600" "b004" "9001"
                                                    "8a02" "1900");
    EXPECT_EQ(LabelSheet{}.toRecord(), expected);
    EXPECT_EQ(LabelSheet::fromRecord(expected), LabelSheet{});
    // fromRecord returns an empty optional for 19 bytes rather than reading a partial sheet.
    EXPECT_FALSE(LabelSheet::fromRecord(expected.left(19)).has_value());

    QTemporaryDir dir;
    const QString file = dir.filePath(LabelSheet::fileName);
    // The temporary directory is new, so the file does not exist yet and read returns an empty
    // optional.
    EXPECT_FALSE(LabelSheet::read(file).has_value()); // no file: nothing to show
    QFile stale(file);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(64, 'x')); // a longer old file is replaced whole
    stale.close();
    LabelSheet sheet = LabelSheet::fromValues(LabelSheet::presets()[1].values);
    sheet.posCol = -5;
    sheet.espCol = 32767;
    // A negative value and 32767, the top of the signed 16-bit range, must both survive the round
    // trip. The size check after the write proves the old 64 bytes were cut to one record.
    ASSERT_TRUE(sheet.write(file));
    EXPECT_EQ(QFileInfo(file).size(), LabelSheet::recordSize);
    EXPECT_EQ(LabelSheet::read(file), sheet);
}

// Label positions in twips on a default sheet, and which preset name a set of values maps to.
TEST(LabelSheetTest, PositionsAndPresets) {
    const LabelSheet sheet; // 4 columns, 13 rows
    const struct {
        int n;
        QPoint at;
    } cases[] = {
        {0, {304, 243}},            // 150 x 2.03 = 304.5, 120 x 2.03 = 243.6
        {3, {8830, 243}},           // 1400 x 2.03 x 3 + 304.5
        {4, {304, 1461}},           // the fifth label starts the second row: 1218 + 243.6
        {51, {8830, 14859}},        // the last of the sheet (row 12)
        {52, {304, 243}},           // the next sheet starts over
    };
    // Positions drop fractions rather than round them: 120 x 2.03 = 243.6 gives 243. A row is 600
    // x 2.03 = 1218 twips tall. Index 51 is row 12, column 3, so its y is 12 x 1218 + 243.6 =
    // 14859.6, giving 14859. The index wraps every 52 labels.
    for (const auto& c : cases)
        EXPECT_EQ(sheet.labelPosition(c.n), c.at) << c.n;
    // The default sheet's derived bar height is 65 and its widening is one unit; preset 1's values
    // give no widening.
    EXPECT_EQ(sheet.barHeight(), 65);
    EXPECT_EQ(sheet.widening(), 1);
    // The default values match no preset, so their name is the user preset; each preset's own
    // values map back to its name.
    EXPECT_EQ(sheet.presetName(), LabelSheet::userPreset);
    for (const auto& p : LabelSheet::presets())
        EXPECT_EQ(LabelSheet::fromValues(p.values).presetName(), p.name);
    EXPECT_EQ(LabelSheet::fromValues(LabelSheet::presets()[1].values).widening(), 0);
}

// A shop with products and one entry document, on either backend.
class LabelReportTest : public testing_support::ContextFixture {
protected:
    // Prices print with the currency R$ and two decimals, so 2.5 shows as "R$ 2,50". Codes start
    // out alphanumeric.
    void SetUp() override {
        ContextFixture::SetUp();
        ctx.db().exec(QStringLiteral("UPDATE Empresa SET Moeda = 'R$', Casas2 = 2"));
        setNumeric(false);
    }

    // The company is reloaded after the update because the report reads the code type from
    // ctx.company.
    void setNumeric(bool numeric) {
        ctx.db().exec(QStringLiteral("UPDATE Empresa SET TipoCod = ?"),
                      {numeric ? QStringLiteral("Numérico") : QStringLiteral("Alfanumérico")});
        ctx.company->load();
    }

    // The stock goes into QuantInicial while Quant stays 0. A stock run's label counts follow this
    // value, dropping the fraction: 50.7 gives 50 labels.
    void addProduct(const QString& code, const QString& codBarra, double stock, double pv = 2.5) {
        ctx.db().exec(QStringLiteral("INSERT INTO Produtos (Codigo, CodBarra, Descricao, Imagem, QuantInicial, "
                                     "Quant, Pv) VALUES (?, ?, ?, '', ?, 0, ?)"),
                      {code, codBarra, QStringLiteral("PRODUTO ") + code, stock, pv});
    }

    // Every line belongs to movement number 7 as an entry of type 01. A run by number therefore
    // takes the lines of every document added here, while a run by document takes only that
    // document's lines.
    void addDocumentLine(const QString& documento, const QString& code, double quant) {
        stock::MovementLine m;
        m.numero = 7;
        m.natMov = QStringLiteral("E");
        m.sinal = QStringLiteral("+");
        m.tipoMov = QStringLiteral("01");
        m.dataMov = QDate(2024, 3, 1);
        m.codProd = code;
        m.quant = quant;
        m.documento = documento;
        stock::MovementWriter(ctx.db()).addLine(m, stock::MovementWriter::Stock::Keep);
    }

    // Builds the label report into a recording sink with the fixture's sheet as folha, keeps the
    // page count in pages and returns the sink. Inputs with nothing to print throw ReportRefused
    // out of this helper.
    reports::RecordingPageSink record(QVariantMap params) {
        reports::RecordingPageSink sink;
        reports::UsrXRel x(sink);
        reports::ReportCatalogue catalogue;
        LabelReport::registerIn(catalogue);
        params.insert(QStringLiteral("folha"), LabelReport::sheetParam(sheet));
        const reports::ReportInputs in(ctx.db(), ctx.company.get(), params);
        pages = catalogue.build(LabelReport::code, x, in);
        return sink;
    }

    // A default sheet of 13 rows and 4 columns, 52 labels a sheet; a test may change it before
    // calling record.
    LabelSheet sheet;
    int pages = 0;
};

// A1 gives 50 labels, A2 with negative stock none, A3 three, and B1 lies outside A1..A9. The 53
// labels fill one sheet of 52 and start a second.
TEST_F(LabelReportTest, StockAndFixedRunsFillSheetsRowByRow) {
    addProduct(QStringLiteral("A1"), QStringLiteral("A1"), 50.7); // 50 labels
    addProduct(QStringLiteral("A2"), QStringLiteral("A2"), -3);  // none
    addProduct(QStringLiteral("A3"), QStringLiteral("A3"), 3);
    addProduct(QStringLiteral("B1"), QStringLiteral("B1"), 9);   // outside the range
    const auto sink = record({{QStringLiteral("origem"), QStringLiteral("ESTOQUE")},
                              {QStringLiteral("de"), QStringLiteral("A1")},
                              {QStringLiteral("ate"), QStringLiteral("A9")},
                              {QStringLiteral("descricao"), QStringLiteral("1")},
                              {QStringLiteral("preco"), QStringLiteral("1")},
                              {QStringLiteral("codigo"), QStringLiteral("1")}});
    const auto images = sink.of(RecordingPageSink::Kind::Image);
    ASSERT_EQ(images.size(), 53);
    EXPECT_EQ(pages, 2); // 52 labels a sheet
    EXPECT_EQ(sink.of(RecordingPageSink::Kind::BeginPage).size(), 2);
    // The fifth label starts the second row, under its description.
    EXPECT_DOUBLE_EQ(images[4].x, 304);
    EXPECT_DOUBLE_EQ(images[4].y, 1461 + 180);
    EXPECT_DOUBLE_EQ(images[52].x, 304); // the 53rd starts the new sheet
    const auto texts = sink.of(RecordingPageSink::Kind::Text);
    // With description, price and code chosen, each label draws two text lines. Text 8 is
    // therefore the first line of label 4, and text 105 the second line of label 52, the 53rd.
    ASSERT_EQ(texts.size(), 2 * 53);
    EXPECT_EQ(texts[8].text, QStringLiteral("PRODUTO A1"));
    EXPECT_DOUBLE_EQ(texts[8].y, 1461);
    // The second line joins the code and the price with three spaces.
    EXPECT_EQ(texts[105].text, QStringLiteral("A3   R$ 2,50"));
    EXPECT_EQ(texts[0].font.size, 8);

    const auto fixed = record({{QStringLiteral("origem"), QStringLiteral("FIXA")},
                               {QStringLiteral("de"), QStringLiteral("A1")},
                               {QStringLiteral("ate"), QStringLiteral("A3")},
                               {QStringLiteral("quant"), QStringLiteral("2")}});
    // A fixed run prints quant labels for every product in the range whatever its stock, A2
    // included: 3 products x 2 = 6.
    EXPECT_EQ(fixed.of(RecordingPageSink::Kind::Image).size(), 6);
    EXPECT_TRUE(fixed.of(RecordingPageSink::Kind::Text).isEmpty()); // no text lines chosen

    // No product code added here lies between X and Z.
    EXPECT_THROW(record({{QStringLiteral("origem"), QStringLiteral("FIXA")},
                         {QStringLiteral("de"), QStringLiteral("X")},
                         {QStringLiteral("ate"), QStringLiteral("Z")},
                         {QStringLiteral("quant"), QStringLiteral("2")}}),
                 reports::ReportRefused); // nothing to print
}

// Each line gives one label per unit: document NF 10 gives 2 + 1 + 1 = 4 labels, and number 7 also
// takes NF 11's 5, for 9. Only the code line is chosen, so each label has one text.
TEST_F(LabelReportTest, DocumentLinesGiveOneLabelPerUnit) {
    addProduct(QStringLiteral("000002"), QStringLiteral("789"), 0);
    addProduct(QStringLiteral("000001"), QString(), 0); // no barcode: its message instead
    addDocumentLine(QStringLiteral("NF 10"), QStringLiteral("000002"), 2);
    addDocumentLine(QStringLiteral("NF 10"), QStringLiteral("000001"), 1);
    addDocumentLine(QStringLiteral("NF 10"), QStringLiteral("000009"), 1); // not registered
    addDocumentLine(QStringLiteral("NF 11"), QStringLiteral("000002"), 5);
    // The same data is run once by document and once by movement number.
    for (const char* key : {"documento", "numero"}) {
        const auto sink = record({{QStringLiteral("origem"), QStringLiteral("DOCUMENTO")},
                                  {QLatin1String(key), QLatin1String(key) == QLatin1String("numero")
                                                           ? QStringLiteral("7")
                                                           : QStringLiteral("NF 10")},
                                  {QStringLiteral("codigo"), QStringLiteral("1")}});
        const auto texts = sink.of(RecordingPageSink::Kind::Text);
        QStringList codes;
        for (const auto& t : texts)
            codes << t.text;
        // Labels come out in code order with the 2 units of 000002 together, and the unregistered
        // 000009 still gets a label with its code.
        if (QLatin1String(key) == QLatin1String("documento"))
            EXPECT_EQ(codes, (QStringList{"000001", "000002", "000002", "000009"}));
        else
            EXPECT_EQ(codes.size(), 9);
    }
}

#ifdef TOLV_HAVE_ZXING
// What the decoder reads in a part of a page image, or "" when it reads nothing.
QString Read(const QImage& page) {
    // zxing reads luminance, so the page is converted to 8-bit gray and its rows are passed with
    // Qt's stride, which can be longer than the width.
    const QImage gray = page.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    // TryHarder makes the decoder search the image more thoroughly. An invalid result becomes an
    // empty string, so a missing read compares as empty.
    const ZXing::Result result = ZXing::ReadBarcode(view, ZXing::DecodeHints().setTryHarder(true));
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}
#endif

// Every label of a page image, cut out and read: numeric codes in Interleaved 2 of 5 (with
// the sheet's widening), any other in Code 128, valid EAN-13 codes in EAN-13 when chosen.
TEST_F(LabelReportTest, EveryPrintedBarcodeScansBackToItsCode) {
#ifndef TOLV_HAVE_ZXING
    // Without zxing-cpp the test is reported as skipped rather than passed.
    GTEST_SKIP() << "zxing-cpp not available";
#else
    // Each case sets the code type, whether EAN-13 is chosen, the bar thickness grossura and the
    // codes, with one product per code.
    const struct {
        bool numeric;
        bool ean13;
        int grossura;
        QStringList codes;
    } cases[] = {
        {false, false, 25, {"ABC-123", "tolv 42", "X", "7891000315507", "a~b}c"}},
        {false, false, 60, {"ZZ99", "Café"}},   // Code 128 stays unwidened at any thickness;
        // Interleaved 2 of 5 pads an odd count of digits with a leading 0.
        {true, false, 25, {"123456", "7891234", "0000000001", "7891000315507"}},
        // Thicker spaces are widened by one unit at most: two would leave nothing readable.
        {true, false, 50, {"987654", "98765432101"}},
        {true, false, 100, {"24681357"}},
        {true, true, 25, {"7891000315507", "123456"}},
    };
    // Counts the cases so that a failure names which one.
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(run);
        // Each case starts from an empty product table and its own code type.
        ctx.db().exec(QStringLiteral("DELETE FROM Produtos"));
        setNumeric(c.numeric);
        QStringList expected;
        for (int i = 0; i < c.codes.size(); ++i) {
            // Product codes P00, P01 and so on sort in insertion order and all fall in the
            // P00..P99 range, so label i carries code i.
            addProduct(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), c.codes[i], 1);
            // "Café" has a character Code 128 set B cannot draw: its message takes its place.
            const QString& code = c.codes[i];
            // The expected reading is empty for Café. In numeric mode, an odd count of digits gets
            // a leading 0 unless the code is 13 digits printed as EAN-13, so 7891234 is read as
            // 07891234. Any other code reads as itself.
            if (code == QStringLiteral("Café"))
                expected << QString();
            else if (c.numeric && !(c.ean13 && code.size() == 13) && code.size() % 2 == 1)
                expected << QLatin1Char('0') + code;
            else
                expected << code;
        }
        sheet.grossura = c.grossura;
        QTemporaryDir out;
        // Pages are rendered as A4 images at 300 dots per inch into the temporary directory.
        reports::ImagePageSink sink(out.path(), reports::ImagePageSink::a4(), 300);
        reports::UsrXRel x(sink);
        reports::ReportCatalogue catalogue;
        LabelReport::registerIn(catalogue);
        const reports::ReportInputs in(
            ctx.db(), ctx.company.get(),
            {{QStringLiteral("origem"), QStringLiteral("FIXA")}, {QStringLiteral("de"), QStringLiteral("P00")},
             {QStringLiteral("ate"), QStringLiteral("P99")}, {QStringLiteral("quant"), QStringLiteral("1")},
             {QStringLiteral("folha"), LabelReport::sheetParam(sheet)},
             {QStringLiteral("codigo"), QStringLiteral("1")},
             {QStringLiteral("ean13"), c.ean13 ? QStringLiteral("1") : QStringLiteral("0")}});
        // Each case has at most five labels, so one page holds them all.
        ASSERT_EQ(catalogue.build(LabelReport::code, x, in), 1);
        const QImage page(sink.pageFiles().first());
        ASSERT_FALSE(page.isNull());
        // Converts twips, the unit of label positions, into pixels of the rendered page.
        const double pixelsPerTwip = page.width() / reports::ImagePageSink::a4().width();
        QStringList read;
        for (int i = 0; i < c.codes.size(); ++i) {
            const QPoint at = sheet.labelPosition(i);
            // Each label's box is grown by 250 twips to the left and 100 above, and by 500 in
            // width and 600 in height, then cut out and decoded on its own.
            const QRectF label(at.x() - 250, at.y() - 100, sheet.comprimento * LabelSheet::twipsPerUnit + 500,
                               sheet.altura * LabelSheet::twipsPerUnit + 600);
            read << Read(page.copy(QRectF(label.topLeft() * pixelsPerTwip, label.size() * pixelsPerTwip)
                                       .toRect()));
        }
        EXPECT_EQ(read, expected);
        ++run;
    }
#endif
}

// The etiquetas command writes a PDF and prints its page count. With the workstation's 2-label
// sheet: 000001 (3) and 000002 (1) give 4 labels and 2 pages; the fixed run gives 2 x 3 = 6 labels
// and 3 pages; NF 10's 2 units give one page. An unknown document exits with 1 and a missing
// quantity with 2, and neither leaves a PDF.
TEST_F(LabelReportTest, CommandLineWritesTheLabelsPdf) {
    addProduct(QStringLiteral("000001"), QStringLiteral("12345"), 3);
    addProduct(QStringLiteral("000002"), QStringLiteral("ABC"), 1);
    addDocumentLine(QStringLiteral("NF 10"), QStringLiteral("000002"), 2);
    ctx.database.reset();
    QTemporaryDir home;
    // The workstation's sheet: 2 labels a sheet.
    LabelSheet small;
    small.qlin = 1;
    small.qcol = 2;
    // Written where the command runs, so the command picks up this 2-label sheet, as the page
    // counts show.
    ASSERT_TRUE(small.write(QDir(home.path()).filePath(LabelSheet::fileName)));
    const QString pdf = home.filePath(QStringLiteral("etiquetas.pdf"));
    const struct {
        QStringList args;
        int code;
        QString out;
    } cases[] = {
        {{"--estoque", "000001", "000009"}, 0, "2\n"},
        {{"--fixa", "000001", "000002", "3"}, 0, "3\n"},
        {{"--documento", "NF 10"}, 0, "1\n"},
        {{"--documento", "NF 99"}, 1, ""},
        {{"--fixa", "000001", "000002"}, 2, ""},
    };
    for (const auto& c : cases) {
        // Removed before each run so the existence check reflects only that run.
        QFile::remove(pdf);
        const auto made = testing_support::runTolv(
            home.path(), QStringList{QStringLiteral("--banco"), database.dbInfo().toText(),
                                     QStringLiteral("etiquetas")} +
                             c.args + QStringList{QStringLiteral("--pdf"), pdf});
        EXPECT_EQ(made.code, c.code) << c.args.join(' ').toStdString() << made.err.toStdString();
        EXPECT_EQ(made.out, c.out) << c.args.join(' ').toStdString();
        EXPECT_EQ(QFile::exists(pdf), c.code == 0);
    }
}

} // namespace
