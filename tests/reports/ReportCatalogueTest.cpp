/*
 * Tests the shipped catalogue's RELAGENDA report by building it straight into a RecordingPageSink,
 * without the preview, and then through the program's command line to a PDF. SetUp opens its own
 * database connection, renames the company and loads the company record that ReportInputs points
 * to. texts() filters the recorded text calls by the page given by the latest BeginPage. The last
 * test runs a separate process, so it releases this connection first.
 */
#include "reports/ReportCatalogue.h"
#include "context/CompanyRecord.h"
#include "reports/RecordingPageSink.h"
#include "reports/UsrXRel.h"
#include "shell/AllReports.h"

#include "support/RunTolv.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using reports::RecordingPageSink;
using reports::ReportCatalogue;
using reports::ReportInputs;
using reports::UsrXRel;
using Kind = RecordingPageSink::Kind;

namespace {

class ReportCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = t.openAnother();
        db->exec(QStringLiteral("UPDATE Empresa SET Nome = ?"), {QStringLiteral("MERCADINHO")});
        company = std::make_unique<context::CompanyRecord>(*db);
        company->load();
    }

    void addContacts(int count) {
        // Contacts are inserted in reverse order, so the ascending listing shows that the report
        // sorts by name, not by insertion.
        for (int i = count; i >= 1; --i)
            db->exec(QStringLiteral(
                         "INSERT INTO Agenda (Nome, Fone1, Fone2, Celular, Email) VALUES (?, ?, ?, ?, ?)"),
                     {QStringLiteral("CONTATO %1").arg(i, 3, 10, QLatin1Char('0')),
                      QStringLiteral("(11) 3333-0000"), QString(),
                      QStringLiteral("(11) 99999-%1").arg(i, 4, 10, QLatin1Char('0')),
                      QStringLiteral("c%1@exemplo.com.br").arg(i)});
    }

    // A page of 0 returns text from every page. Text recorded before any BeginPage counts only for
    // that case.
    QStringList texts(int page = 0) const {
        QStringList found;
        int current = 0;
        for (const auto& c : sink.calls) {
            if (c.kind == Kind::BeginPage) current = c.page;
            if (c.kind == Kind::Text && (page == 0 || current == page)) found << c.text;
        }
        return found;
    }

    // Members are destroyed in reverse order, so company, which was built over *db, goes before
    // db, and db goes before the test database it came from.
    testing_support::TestDatabase t{testing_support::TestDatabase::Start::CurrentLevel};
    std::unique_ptr<store::Database> db;
    std::unique_ptr<context::CompanyRecord> company;
    RecordingPageSink sink;
};

} // namespace

TEST_F(ReportCatalogueTest, AgendaListsContactsByNameUnderTheStandardHeader) {
    addContacts(3);
    UsrXRel x(sink);
    // The company pointer supplies the name in the header; in.date supplies the emission date.
    ReportInputs in{*db, company.get(), {}};
    in.date = QStringLiteral("05/03/2026");
    ASSERT_TRUE(shell::allReports().codes().contains(QStringLiteral("RELAGENDA")));
    // The lowercase code still builds, so lookup ignores case, and three contacts give one page.
    EXPECT_EQ(shell::allReports().build(QStringLiteral("relagenda"), x, in), 1);

    const QStringList shown = texts();
    EXPECT_TRUE(shown.contains(QStringLiteral("MERCADINHO")));
    EXPECT_TRUE(shown.contains(QStringLiteral("LISTAGEM DA AGENDA TELEFÔNICA")));
    // The emission text is recorded with six leading spaces.
    EXPECT_TRUE(shown.contains(QStringLiteral("      EMISSÃO: 05/03/2026")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Pag.: 001")));
    const qsizetype first = shown.indexOf(QStringLiteral("CONTATO 001"));
    const qsizetype third = shown.indexOf(QStringLiteral("CONTATO 003"));
    ASSERT_GE(first, 0);
    EXPECT_LT(first, shown.indexOf(QStringLiteral("CONTATO 002")));
    EXPECT_LT(shown.indexOf(QStringLiteral("CONTATO 002")), third);
    // Cells are left-aligned at their column's edge; the empty second phone keeps its place.
    const auto at = [&](const QString& text) {
        for (const auto& c : sink.of(Kind::Text))
            if (c.text == text) return c.x;
        return -1.0;
    };
    EXPECT_EQ(at(QStringLiteral("CONTATO 001")), 300);
    // The cell's x is 300 plus the widths of the columns before it times 120: 300 + 58 × 120 =
    // 7260. Counting the empty second phone's 14 is what keeps its place.
    EXPECT_EQ(at(QStringLiteral("(11) 99999-0001")), 300 + (30 + 14 + 14) * 120);
    // 300 + 72 × 120 = 8940.
    EXPECT_EQ(at(QStringLiteral("c1@exemplo.com.br")), 300 + (30 + 14 + 14 + 14) * 120);
    // Without the stripe no heading is shaded.
    EXPECT_TRUE(sink.of(Kind::FillRect).isEmpty());
}

TEST_F(ReportCatalogueTest, LongAgendaRepeatsTheHeaderAndNumbersPagesFromTheFirstNumber) {
    addContacts(80);
    UsrXRel x(sink);
    ReportInputs in{*db, company.get(), {}};
    in.tarja = true;
    // With pagInicial 7, report page p shows p + 6; page 1 shows "Pag.: 007".
    in.pagInicial = 7;
    const int pages = shell::allReports().build(QStringLiteral("RELAGENDA"), x, in);
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        const QStringList shown = texts(page);
        EXPECT_TRUE(shown.contains(QStringLiteral("LISTAGEM DA AGENDA TELEFÔNICA"))) << page;
        EXPECT_TRUE(shown.contains(QStringLiteral("Telefone 1"))) << page;
        EXPECT_TRUE(shown.contains(QStringLiteral("Pag.: %1").arg(page + 6, 3, 10, QLatin1Char('0'))))
            << page;
    }
    EXPECT_TRUE(texts(pages).contains(QStringLiteral("CONTATO 080")));
    // The stripe shades the five headings of every page.
    const auto shaded = sink.of(Kind::FillRect);
    // Every page shades exactly five rectangles, one per heading.
    ASSERT_EQ(shaded.size(), 5 * pages);
    EXPECT_EQ(shaded.front().colour, QColor(230, 230, 230));
}

TEST_F(ReportCatalogueTest, MissingLogoIsSkippedAndUnknownCodeBuildsNothing) {
    // With the logo path pointing to no file, the build still gives one page, draws no image and
    // keeps the company name.
    company->update({{QStringLiteral("Logotipo"), t.folder() + QStringLiteral("/nao-existe.jpg")}});
    UsrXRel x(sink);
    const ReportInputs in{*db, company.get(), {}};
    EXPECT_EQ(shell::allReports().build(QStringLiteral("RELAGENDA"), x, in), 1);
    EXPECT_TRUE(sink.of(Kind::Image).isEmpty());
    EXPECT_TRUE(texts().contains(QStringLiteral("MERCADINHO")));

    RecordingPageSink other;
    UsrXRel y(other);
    // An unknown code builds 0 pages and sends no call to the sink.
    EXPECT_EQ(shell::allReports().build(QStringLiteral("NAOEXISTE"), y, in), 0);
    EXPECT_TRUE(other.calls.isEmpty());
}

TEST_F(ReportCatalogueTest, CommandLineBuildsAgendaPdf) {
    addContacts(2);
    // Releases this test's connection before the separate process opens the same database.
    db.reset();
    QTemporaryDir home;
    const QString banco = t.dbInfo().toText();
    const QString pdf = home.filePath(QStringLiteral("agenda.pdf"));

    const auto list =
        testing_support::runTolv(home.path(), {QStringLiteral("relatorio"), QStringLiteral("--lista")});
    EXPECT_EQ(list.code, 0);
    EXPECT_TRUE(list.out.split(QLatin1Char('\n')).contains(QStringLiteral("RELAGENDA")));

    const auto unknown =
        testing_support::runTolv(home.path(), {QStringLiteral("--banco"), banco, QStringLiteral("relatorio"),
                                               QStringLiteral("NAOEXISTE"), QStringLiteral("--pdf"), pdf});
    // Exit code 1 for an unknown report and 2 for a refused parameter; neither writes the PDF.
    EXPECT_EQ(unknown.code, 1);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("NAOEXISTE")));
    EXPECT_FALSE(QFile::exists(pdf));

    // A filter the report does not take is refused, not ignored.
    const auto wrongParam =
        testing_support::runTolv(home.path(), {QStringLiteral("--banco"), banco, QStringLiteral("relatorio"),
                                               QStringLiteral("RELAGENDA"), QStringLiteral("--pdf"), pdf,
                                               QStringLiteral("--param"), QStringLiteral("Ordem=Nome")});
    EXPECT_EQ(wrongParam.code, 2);
    EXPECT_TRUE(wrongParam.err.contains(
        QStringLiteral("O relatório RELAGENDA não tem parâmetros (Ordem não é um deles).")))
        << wrongParam.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));

    const auto made =
        testing_support::runTolv(home.path(), {QStringLiteral("--banco"), banco, QStringLiteral("relatorio"),
                                               QStringLiteral("RELAGENDA"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    // Standard output is the page count followed by a newline.
    EXPECT_EQ(made.out, QStringLiteral("1\n"));
    ASSERT_TRUE(QFile::exists(pdf));

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The text check needs an external PDF-to-text tool, so the test is skipped where it is
    // missing.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext not installed";
    QProcess p;
    p.start(pdftotext, {pdf, QStringLiteral("-")});
    // The tool gets 30 seconds to write the text to standard output.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("LISTAGEM DA AGENDA TELEFÔNICA"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CONTATO 002"))) << text.toStdString();
}
