// A report kept as a spreadsheet: the same lines as the printed report, read back by an
// independent reader (openpyxl), with its amounts as number cells and the page header
// (with the column headings) once, frozen at the top.
#include "reports/SheetReport.h"
#include "reports/SheetPageSink.h"

#include "context/CompanyRecord.h"
#include "reports/RecordingPageSink.h"
#include "reports/ReportCatalogue.h"
#include "reports/UsrXRel.h"
#include "shell/AllReports.h"
#include "stock/MovementWriter.h"
#include "store/Database.h"
#include "store/Numbers.h"

#include "support/PrintedLines.h"
#include "support/TestDatabase.h"
#include "support/XlsxReader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using reports::SheetPageSink;

namespace {

class SheetReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The second connection is opened from t, and t is declared before db, so db is destroyed
        // first.
        db = t.openAnother();
        // Written before company->load(), so the loaded record holds these values.
        db->exec(QStringLiteral("UPDATE Empresa SET Casas = 0, Casas2 = 2"));
        company = std::make_unique<context::CompanyRecord>(*db);
        company->load();
        db->exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Unidade, Imagem, Estoque, QuantInicial, "
                           "Quant) VALUES ('000001', 'AGUA', 'UN', '', 1, 1000, 0)"));
        // Enough exits for three pages, one worth thousands and a discount that takes off.
        stock::MovementWriter writer(*db);
        // The dates cycle through days 1 to 28 of March 2024, and the 130 lines are numbered VENDA
        // 1 to VENDA 130.
        for (int i = 0; i < 130; ++i) {
            stock::MovementLine m;
            m.natMov = QStringLiteral("S");
            m.tipoMov = QStringLiteral("20");
            m.dataMov = QDate(2024, 3, 1 + i % 28);
            m.documento = QStringLiteral("VENDA %1").arg(i + 1);
            const bool discount = i == 7;
            m.sinal = discount ? QStringLiteral("-") : QStringLiteral("+");
            m.codProd = discount ? QStringLiteral("000000") : QStringLiteral("000001");
            m.descricao = discount ? QStringLiteral("DESCONTO") : QStringLiteral("AGUA");
            m.unidade = discount ? QString() : QStringLiteral("UN");
            m.quant = discount ? 1 : 1 + i % 5;
            m.preUnit = discount ? 1 : i == 3 ? 1234.5 : 1.25 * (1 + i % 7);
            m.preTot = m.quant * m.preUnit;
            writer.addLine(m);
        }
    }

    // Both runs of the report get the same inputs: the whole of March and a fixed emission date,
    // so the printed text and the sheet are built from the same data.
    reports::ReportInputs inputs() const {
        reports::ReportInputs in{*db,
                                 company.get(),
                                 {{QStringLiteral("de"), QStringLiteral("01/03/2024")},
                                  {QStringLiteral("ate"), QStringLiteral("31/03/2024")}}};
        in.date = QStringLiteral("05/03/2026");
        return in;
    }

    testing_support::TestDatabase t{testing_support::TestDatabase::Start::CurrentLevel};
    std::unique_ptr<store::Database> db;
    std::unique_ptr<context::CompanyRecord> company;
    QTemporaryDir dir;
};

// A cell read back as the report wrote it: numbers in the Brazilian form again, with the
// decimals of their format.
QString shown(const QJsonObject& cell) {
    // Text cells come back as written. For a number, the decimals are the characters after the '.'
    // of its format: "#,##0.00" has its point at index 5 and a length of 8, so 8 - 5 - 1 = 2. A
    // format with no point gives 0.
    if (!cell[QStringLiteral("num")].toBool()) return cell[QStringLiteral("v")].toString();
    const QString format = cell[QStringLiteral("fmt")].toString();
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    return store::FormatNumber(cell[QStringLiteral("v")].toDouble(),
                               point < 0 ? 0 : static_cast<int>(format.size() - point - 1));
}

QStringList texts(const QJsonArray& row) {
    QStringList list;
    for (const QJsonValue& cell : row)
        if (!cell.isNull()) list << shown(cell.toObject());
    return list;
}

} // namespace

// Numbers must have a comma and at least one decimal, with optional dots between groups of exactly
// three digits, a minus sign touching the digits, and spaces only around the whole text. The
// decimals found are the digits after the comma.
TEST(SheetPageSink, FindsNumbersWrittenTheBrazilianWay) {
    const struct {
        const char* text;
        std::optional<double> value;
        int decimals = 0;
    } cases[] = {
        {"1.234,56", 1234.56, 2},
        {" -3,00", -3, 2},
        {"0,0459 ", 0.0459, 4},
        {"12.345.678,9", 12345678.9, 1},
        {"1234,5", 1234.5, 1},
        // Whole numbers stay text: codes keep their zeros, and a column of them stays one kind.
        {"0001", std::nullopt},
        {"12", std::nullopt},
        {"1.234", std::nullopt},
        // Not numbers as the reports write them.
        {"1.23,00", std::nullopt},
        {"1.2345,00", std::nullopt},
        {"12,", std::nullopt},
        {",5", std::nullopt},
        {"1,2,3", std::nullopt},
        {"01/02/2024", std::nullopt},
        {"R$ 10,00", std::nullopt},
        {"10,00%", std::nullopt},
        {"- 3,00", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto found = SheetPageSink::numberIn(QString::fromUtf8(c.text));
        ASSERT_EQ(found.has_value(), c.value.has_value());
        // Texts that are not numbers were already checked by the presence assert above.
        if (!found) continue;
        EXPECT_DOUBLE_EQ(found->value, *c.value);
        EXPECT_EQ(found->decimals, c.decimals);
    }
}

// Drives SheetPageSink through UsrXRel with no report. The lines between repeated(true) and
// repeated(false) form the header: it is written once and frozen, and its repeat on page 2 is
// dropped. That leaves five rows.
TEST(SheetPageSink, CellsKeepTheirColumnsAndWholeTexts) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("celulas.xlsx"));
    reports::SheetPageSink sink(file, QStringLiteral("CELULAS"));
    reports::UsrXRel x(sink);
    x.Config(QStringLiteral("Saida:VIDEO MargemEsq:300 MargemSup:300"));
    const auto header = [&] {
        x.repeated(true);
        x.Col(0, QStringLiteral("Tam:10 Bold:True"));
        x.Col(1, QStringLiteral("Tam:10 Bold:True"));
        x.Add(QStringLiteral("Nome"));
        x.Add(QStringLiteral("Valor"));
        x.NovaLinha();
        x.repeated(false);
    };
    header();
    // On the page the name is cut to fit the narrow column, but the sheet cell keeps the whole
    // text.
    x.Col(0, QStringLiteral("Tam:3 Bold:False")); // far too narrow for the name: cut on the page
    x.Col(1, QStringLiteral("Tam:10 Bold:False"));
    x.Add(QStringLiteral("NOME COMPRIDO DEMAIS"));
    // The leading space is allowed, and the value comes back as a number with 2 decimals.
    x.Add(QStringLiteral(" 1.234,50"));
    x.NovaLinha();
    x.NovaLinha(); // a line with nothing written is no row
    // The empty first cell stays empty, so the next text still lands in the second column.
    x.Add(QString());
    x.Add(QStringLiteral("SÓ NA SEGUNDA"));
    x.NovaLinha();
    // The placed text and the Add that follows it end up on one row.
    x.Imprime(QStringLiteral("AVULSO"), 5000, x.currentY());
    x.Add(QStringLiteral("DEPOIS"));
    x.NovaPagina();
    header();
    // Written without a NovaLinha, and still kept as the last row.
    x.Add(QStringLiteral("PÁGINA 2"));
    ASSERT_EQ(x.FINALIZA(), 2) << sink.error().toStdString();
    EXPECT_EQ(sink.rows(), 5);
    EXPECT_EQ(sink.frozenRows(), 1);

    const testing_support::XlsxRead read = testing_support::readXlsx(file);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    QStringList rows;
    for (const QJsonValue& row : read.sheets[0].toObject()[QStringLiteral("rows")].toArray()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells << (cell.isNull() ? QString() : shown(cell.toObject()));
        rows << cells.join(QLatin1Char('|'));
    }
    EXPECT_EQ(rows,
              (QStringList{QStringLiteral("Nome|Valor"), QStringLiteral("NOME COMPRIDO DEMAIS|1.234,50"),
                           QStringLiteral("|SÓ NA SEGUNDA"), QStringLiteral("AVULSO|DEPOIS"),
                           QStringLiteral("PÁGINA 2")}));
}

// Prints RELMOVSAIDA page by page into a recorder, removes the header lines from every page after
// the first, and compares what is left with the rows of the sheet written from the same inputs.
TEST_F(SheetReportTest, SameLinesAsThePrintedReportWithTheHeaderOnce) {
    // The printed report, page by page.
    reports::RecordingPageSink printed;
    reports::UsrXRel x(printed);
    const int pages = shell::allReports().build(QStringLiteral("RELMOVSAIDA"), x, inputs());
    ASSERT_GE(pages, 3);
    const QList<testing_support::PrintedLine> lines = testing_support::printedLines(printed);
    // The header: the lines down to the column headings.
    qsizetype headerLines = 0;
    // Counts lines until one starts with "Data", then adds one so that the headings line is part
    // of the header. If "Data" is never found, the count reaches the number of lines and the
    // assert below fails.
    while (headerLines < lines.size() && lines[headerLines].texts.value(0) != QLatin1String("Data"))
        ++headerLines;
    ++headerLines;
    ASSERT_LT(headerLines, 8);
    QList<QStringList> expected;
    int page = 0;
    qsizetype onPage = 0;
    for (const testing_support::PrintedLine& line : lines) {
        // Pages count from 1, so the first line sets page and resets onPage to 0. After that,
        // onPage is the position of the line within its page.
        onPage = line.page == page ? onPage + 1 : 0;
        page = line.page;
        if (page > 1 && onPage < headerLines) continue;
        // Printed texts carry their alignment padding, and they are compared trimmed.
        QStringList trimmed;
        for (const QString& text : line.texts)
            trimmed << text.trimmed();
        expected << trimmed;
    }

    const QString file = dir.filePath(QStringLiteral("saidas.xlsx"));
    const reports::SheetReport saved =
        reports::SheetReport::write(shell::allReports(), QStringLiteral("RELMOVSAIDA"), inputs(), file);
    ASSERT_EQ(saved.pages, pages) << saved.error.toStdString();

    const testing_support::XlsxRead read = testing_support::readXlsx(file);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    ASSERT_EQ(read.sheets.size(), 1);
    const QJsonObject sheet = read.sheets[0].toObject();
    EXPECT_EQ(sheet[QStringLiteral("name")].toString(), QStringLiteral("RELMOVSAIDA"));
    const QJsonArray rows = sheet[QStringLiteral("rows")].toArray();
    QList<QStringList> got;
    for (const QJsonValue& row : rows)
        got << texts(row.toArray());
    EXPECT_EQ(got, expected);

    // The page header once, down to the headings, which stay in view.
    EXPECT_EQ(sheet[QStringLiteral("freeze")].toString(), QStringLiteral("A%1").arg(headerLines + 1));
    EXPECT_EQ(
        std::count_if(got.begin(), got.end(), [](const QStringList& r) { return r.value(0) == "Data"; }), 1);
    EXPECT_TRUE(std::none_of(got.begin(), got.end(), [](const QStringList& r) {
        return r.join(' ').contains(QStringLiteral("Pag.: 002"));
    }));
    // The headings row is the last header row, the one that starts with "Data".
    const QJsonArray headings = rows[headerLines - 1].toArray();
    ASSERT_EQ(headings.size(), 9);
    for (const QJsonValue& h : headings)
        EXPECT_TRUE(h.toObject()[QStringLiteral("bold")].toBool())
            << h.toObject()["v"].toString().toStdString();
    EXPECT_EQ(headings[8].toObject()[QStringLiteral("v")].toString(), QStringLiteral("Total"));

    // Amounts are number cells in their report column; codes and dates stay text.
    const auto cellOf = [&](const QString& first, int column) {
        for (const QJsonValue& row : rows)
            if (row.toArray().size() > column && texts(row.toArray()).value(0) == first)
                return row.toArray()[column].toObject();
        return QJsonObject();
    };
    const struct {
        const char* row;
        int column;
        // An undefined value skips the exact check. The total is compared with the database sum
        // further down.
        QJsonValue value; // undefined: checked below
        bool number;
    } cells[] = {
        {"TOTAL DE SAÍDAS", 8, QJsonValue::Undefined, true},
        {"01/03/2024", 0, QStringLiteral("01/03/2024"), false},
        {"01/03/2024", 3, QStringLiteral("000001"), false},
        {"04/03/2024", 7, 1234.5, true},
        {"08/03/2024", 8, -1, true},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << c.row << " column " << c.column);
        const QJsonObject cell = cellOf(QString::fromUtf8(c.row), c.column);
        ASSERT_FALSE(cell.isEmpty());
        EXPECT_EQ(cell[QStringLiteral("num")].toBool(), c.number);
        if (!c.value.isUndefined()) {
            EXPECT_EQ(cell[QStringLiteral("v")], c.value);
        }
    }
    // Adds up the exits with '-' lines counted as negative, which matches the report's total to
    // within half a cent.
    const double total =
        db->scalar(QStringLiteral("SELECT SUM(CASE WHEN Sinal = '-' THEN -PreTot ELSE PreTot END) "
                                  "FROM Movimentos WHERE NatMov = 'S'"))
            .toDouble();
    EXPECT_NEAR(cellOf(QStringLiteral("TOTAL DE SAÍDAS"), 8)[QStringLiteral("v")].toDouble(), total, 0.005);
    EXPECT_EQ(cellOf(QStringLiteral("TOTAL DE SAÍDAS"), 8)[QStringLiteral("fmt")].toString(),
              QStringLiteral("#,##0.00"));

    // Columns as wide as their headings: "Descrição" (24) wider than "Tipo" (5).
    const QJsonObject widths = sheet[QStringLiteral("widths")].toObject();
    // With a heading width of 24, the expected width is 24 * 120 / 105.0, about 27.4, within 1.
    EXPECT_NEAR(widths[QStringLiteral("E")].toDouble(), 24 * 120 / 105.0, 1);
    EXPECT_LT(widths[QStringLiteral("B")].toDouble(), 8);
}
