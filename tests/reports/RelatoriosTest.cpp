/*
 * Checks the report preview model Relatorios end to end: loading a report by code from a
 * catalogue, paging through its page images, keeping the display options in settings, and
 * exporting to a page sink, PDF, a JPG folder and a spreadsheet. Each test builds a Relatorios
 * over the fixture's context. The catalogue is either the shipped one or a local one whose two
 * reports record in `outputs` the output they were built for. Every test calls load() first and
 * gates the later checks on its result. The page images live in a work folder derived from the
 * fixture's dir. The prompter records messages and questions, and its scripted answers steer the
 * flows that ask.
 */
#include "reports/Relatorios.h"
#include "context/AppContext.h"
#include "reports/ImagePageSink.h"
#include "reports/RecordingPageSink.h"
#include "reports/ReportCatalogue.h"
#include "shell/AllReports.h"
#include "support/ContextFixture.h"
#include "support/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using reports::Relatorios;
using Icon = context::Prompter::Icon;

namespace {

// Adds helpers for seeding contacts, a two-report catalogue, and reading the preview's image
// folder.
class RelatoriosTest : public testing_support::ContextFixture {
protected:
    void addContacts(int count) {
        // Names are zero-padded to three digits (i = 7 gives "CONTATO 007"), so name order matches
        // insertion order for counts up to 999.
        for (int i = 1; i <= count; ++i)
            ctx.db().exec(QStringLiteral("INSERT INTO Agenda (Nome, Fone1) VALUES (?, ?)"),
                          {QStringLiteral("CONTATO %1").arg(i, 3, 10, QLatin1Char('0')),
                           QStringLiteral("(11) 3333-0000")});
    }

    // "CINCO": five pages with the standard header, one name on each. "SOVIDEO": one page
    // on the screen, a database error when built for the printer. Each build notes its output.
    reports::ReportCatalogue testCatalogue() {
        // The lambdas capture this so that each build can append to outputs.
        reports::ReportCatalogue c;
        c.add(QStringLiteral("CINCO"), [this](reports::UsrXRel& x, const reports::ReportInputs& in) {
            // saida is recorded before anything that can fail, so outputs lists every build
            // attempt, including ones that fail afterwards.
            outputs << in.saida;
            // The same header is written on all five pages, which lets the spreadsheet test check
            // that it appears only once.
            const reports::PageHeader header{
                QStringLiteral("CINCO PÁGINAS"), {}, {{QStringLiteral("Nome"), 30}}};
            reports::startDocument(x, in);
            for (int page = 1; page <= 5; ++page) {
                // NovaPagina is called only between pages, so five passes give exactly five pages,
                // not six.
                if (page > 1) x.NovaPagina();
                reports::writePageHeader(x, in, header);
                x.Add(QStringLiteral("NOME %1").arg(page));
            }
            // Its result serves as the build's result; the tests expect total to be 5 after
            // loading this report.
            return x.FINALIZA();
        });
        c.add(QStringLiteral("SOVIDEO"), [this](reports::UsrXRel& x, const reports::ReportInputs& in) {
            outputs << in.saida;
            // The query on a table that does not exist runs only for non-VIDEO output, so the
            // preview loads and a printer build fails with the database's own error text.
            if (in.saida != QLatin1String("VIDEO"))
                in.db.select(QStringLiteral("SELECT Nome FROM NaoExiste"));
            reports::startDocument(x, in);
            x.Add(QStringLiteral("NOME"));
            return x.FINALIZA();
        });
        return c;
    }

    // Resolves the same folder Relatorios writes its images into, under the fixture's temporary
    // dir.
    QString workFolder() const { return reports::ImagePageSink::workFolder(dir.path()); }
    // Takes only .jpg files sorted by name; with zero-padded page numbers this is page order.
    QStringList images() const {
        return QDir(workFolder()).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    }

    // Never cleared, so it accumulates every build of one test in call order.
    QStringList outputs;
};

} // namespace

// Three contacts fit on one page, so every move must stay on "1 de 1".
TEST_F(RelatoriosTest, ShortReportIsOnePageImageDeletedOnClose) {
    addContacts(3);
    Relatorios s(ctx, shell::allReports());
    s.request = {QStringLiteral("RELAGENDA"), {}};
    ASSERT_TRUE(s.load());
    EXPECT_EQ(s.lblPagina, QStringLiteral("1 de 1"));
    ASSERT_EQ(images().size(), 1);
    // Image names carry a TMP prefix and a four-digit page number, e.g. page 1 ends in "0001.jpg".
    EXPECT_TRUE(images().front().startsWith(QStringLiteral("TMP")));
    EXPECT_TRUE(images().front().endsWith(QStringLiteral("0001.jpg")));
    EXPECT_EQ(QFileInfo(s.imagemAtual()).fileName(), images().front());
    // Moving forward from the last page leaves the page and label unchanged.
    s.proxima();
    EXPECT_EQ(s.lblPagina, QStringLiteral("1 de 1"));
    EXPECT_TRUE(prompter.texts().isEmpty());

    // close() removes the whole work folder and clears the current image path.
    s.close();
    EXPECT_FALSE(QFileInfo::exists(workFolder()));
    EXPECT_TRUE(s.imagemAtual().isEmpty());
}

TEST_F(RelatoriosTest, ArrowsMoveThroughThePagesWithinTheReport) {
    addContacts(100);
    Relatorios s(ctx, shell::allReports());
    s.request.codigo = QStringLiteral("RELAGENDA");
    ASSERT_TRUE(s.load());
    // At least three pages are needed so that pages 1, 2 and total-1 are distinct stops in the
    // walk below.
    ASSERT_GE(s.total, 3);
    ASSERT_EQ(images().size(), s.total);
    const QString n = QString::number(s.total);
    // Each step starts where the previous one ended, so the order matters. With total = 4:
    // anterior stays on 1, proxima goes to 2, ultima to 4, proxima stays on 4, anterior goes to 3,
    // primeira to 1.
    const struct {
        void (Relatorios::*arrow)();
        QString label;
    } steps[] = {
        {&Relatorios::anterior, QStringLiteral("1 de ") + n},
        {&Relatorios::proxima, QStringLiteral("2 de ") + n},
        {&Relatorios::ultima, n + QStringLiteral(" de ") + n},
        {&Relatorios::proxima, n + QStringLiteral(" de ") + n},
        {&Relatorios::anterior, QString::number(s.total - 1) + QStringLiteral(" de ") + n},
        {&Relatorios::primeira, QStringLiteral("1 de ") + n},
    };
    for (const auto& step : steps) {
        (s.*step.arrow)();
        EXPECT_EQ(s.lblPagina, step.label);
        // The shown image follows pagina, zero-padded to four digits; pagina 12 ends in
        // "0012.jpg".
        EXPECT_TRUE(
            s.imagemAtual().endsWith(QStringLiteral("%1.jpg").arg(s.pagina, 4, 10, QLatin1Char('0'))));
    }
}

TEST_F(RelatoriosTest, OptionsAreRememberedAndTheStripeRebuildsThePages) {
    // Settings saved before load() decide the option fields that load() sets.
    ctx.settings.SaveSetting(QStringLiteral("Paisagem"), QStringLiteral("1"));
    ctx.settings.SaveSetting(QStringLiteral("Tarja"), QStringLiteral("1"));
    addContacts(100);
    Relatorios s(ctx, shell::allReports());
    s.request.codigo = QStringLiteral("RELAGENDA");
    ASSERT_TRUE(s.load());
    EXPECT_TRUE(s.chkTarja);
    EXPECT_TRUE(s.optPaisagem);
    EXPECT_FALSE(s.optRetrato);
    EXPECT_FALSE(s.chkRascunho);

    // Each field is set first and then its click handler runs, as a toggle in the view would do;
    // the stored settings checked below come from these handlers.
    s.optRetrato = true;
    s.clickOptRetrato();
    s.chkRascunho = true;
    s.clickChkRascunho();
    s.chkCabecalho = true;
    s.clickChkCabecalho();
    // Moving to page 2 before the rebuild lets the test check that the shown page survives it.
    s.proxima();
    const auto bytes = [](const QString& name) {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray striped = bytes(s.imagemAtual());
    // Clearing the stripe rebuilds every page: pagina stays 2, the current image's bytes change,
    // and the folder holds exactly total images.
    s.chkTarja = false;
    s.clickChkTarja();
    EXPECT_EQ(s.pagina, 2) << "the page shown stays";
    EXPECT_NE(bytes(s.imagemAtual()), striped) << "the headings lost their stripe";
    EXPECT_EQ(images().size(), s.total) << "the old images are gone";

    const auto stored = [&](const char* key) { return ctx.settings.GetSetting(QString::fromLatin1(key)); };
    EXPECT_EQ(stored("Retrato"), QStringLiteral("1"));
    // Choosing Retrato also stores "0" for Paisagem.
    EXPECT_EQ(stored("Paisagem"), QStringLiteral("0"));
    EXPECT_EQ(stored("Rascunho"), QStringLiteral("1"));
    EXPECT_EQ(stored("CabPag"), QStringLiteral("1"));
    EXPECT_EQ(stored("Tarja"), QStringLiteral("0"));

    // A second model over the same settings loads the options the first one stored.
    Relatorios again(ctx, shell::allReports());
    again.request.codigo = QStringLiteral("RELAGENDA");
    ASSERT_TRUE(again.load());
    EXPECT_TRUE(again.optRetrato && !again.optPaisagem && again.chkRascunho && again.chkCabecalho);
    EXPECT_FALSE(again.chkTarja);
}

TEST_F(RelatoriosTest, LandscapeLaysThePreviewThePrintoutAndThePdfOnAWideSheet) {
    addContacts(100);
    Relatorios s(ctx, shell::allReports());
    s.request.codigo = QStringLiteral("RELAGENDA");
    ASSERT_TRUE(s.load());
    // The portrait page count is kept to compare with the landscape rebuild.
    const int portraitPages = s.total;
    const QImage portrait(s.imagemAtual());
    ASSERT_GT(portrait.height(), portrait.width());

    s.optPaisagem = true;
    s.clickOptPaisagem();
    const QImage landscape(s.imagemAtual());
    // The landscape preview has the portrait's width and height swapped.
    EXPECT_EQ(landscape.size(), portrait.size().transposed()) << "the preview was built again";
    EXPECT_GT(s.total, portraitPages) << "a shorter sheet holds fewer lines";
    EXPECT_EQ(s.txtPagFim, s.total);

    // Printed on a landscape sheet, no line falls below its foot.
    const auto job = s.printJob();
    ASSERT_TRUE(job);
    EXPECT_TRUE(job->landscape);
    // The sink's sheet is A4 turned on its side, to match the job's landscape flag.
    reports::RecordingPageSink sheet(100, reports::ImagePageSink::a4().transposed());
    ASSERT_TRUE(s.btnImprimir(sheet, *job));
    for (const auto& call : sheet.of(reports::RecordingPageSink::Kind::Text))
        EXPECT_LT(call.y, sheet.pageSize().height() - 567) << call.text.toStdString();

    // The PDF's pages are wider than tall.
    const QString pdf = dir.filePath(QStringLiteral("paisagem.pdf"));
    ASSERT_TRUE(s.btnPDF(pdf));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The first MediaBox's last two numbers are width then height, so a landscape page needs the
    // first to be larger.
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
            .match(QString::fromLatin1(written.readAll()));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());
    // No message means that neither the rebuild nor the exports reported a failure.
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(RelatoriosTest, CopiesImagesToAChosenFolder) {
    addContacts(100);
    Relatorios s(ctx, shell::allReports());
    s.request.codigo = QStringLiteral("RELAGENDA");
    ASSERT_TRUE(s.load());
    // A plain file inside the target folder checks that a file path is not taken as a folder.
    QTemporaryDir target;
    const QString file = target.filePath(QStringLiteral("arquivo.txt"));
    QFile(file).open(QIODevice::WriteOnly);

    // A nullopt folder stands for a cancelled chooser and shows nothing. The empty path, the
    // missing path and the file path each give one "Pasta inválida!" warning, ask nothing, and
    // leave documentToOpen empty.
    const struct {
        std::optional<QString> pasta;
        QList<testing_support::ScriptedPrompter::Shown> shown;
    } cases[] = {
        {std::nullopt, {}},
        {QString(), {{QStringLiteral("Pasta inválida!"), Icon::Warning, {}}}},
        {target.filePath(QStringLiteral("nao-existe")),
         {{QStringLiteral("Pasta inválida!"), Icon::Warning, {}}}},
        {file, {{QStringLiteral("Pasta inválida!"), Icon::Warning, {}}}},
    };
    for (const auto& c : cases) {
        prompter.clear();
        s.btnJPG(c.pasta);
        EXPECT_EQ(prompter.shown(), c.shown) << c.pasta.value_or(QStringLiteral("(cancelado)")).toStdString();
        EXPECT_TRUE(prompter.asked().isEmpty());
        EXPECT_TRUE(s.documentToOpen.isEmpty());
    }
    // Copied: the message says where the images went and offers to open the folder.
    for (const bool open : {false, true}) {
        prompter.clear();
        prompter.answer(open);
        s.btnJPG(target.path());
        EXPECT_TRUE(prompter.shown().isEmpty());
        ASSERT_EQ(prompter.asked().size(), 1);
        EXPECT_EQ(prompter.asked().front().text,
                  QStringLiteral("Imagens copiadas com sucesso para a pasta informada!\n") +
                      QDir(target.path()).absolutePath() + QStringLiteral("\n\nDeseja abrir a pasta agora?"));
        EXPECT_EQ(s.documentToOpen, open ? QDir(target.path()).absolutePath() : QString());
    }
    // After two copies into the same folder the names still match the work folder's one for one,
    // so the second copy adds no extra files.
    EXPECT_EQ(QDir(target.path()).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name), images());
}

TEST_F(RelatoriosTest, SavesPdfAndRefusesUnknownCode) {
    addContacts(2);
    Relatorios s(ctx, shell::allReports());
    s.request.codigo = QStringLiteral("RELAGENDA");
    ASSERT_TRUE(s.load());
    const QString pdf = dir.filePath(QStringLiteral("agenda.pdf"));
    EXPECT_TRUE(s.btnPDF(pdf));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A written PDF begins with the "%PDF" signature.
    EXPECT_TRUE(written.read(5).startsWith("%PDF"));
    prompter.answer(true);
    // pdfSalvo asks once with the absolute file path, and the scripted yes sets documentToOpen to
    // it.
    s.pdfSalvo(pdf);
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked().front().text, QStringLiteral("Relatório gravado no arquivo\n") +
                                                 QFileInfo(pdf).absoluteFilePath() +
                                                 QStringLiteral("\n\nDeseja abrir o arquivo agora?"));
    EXPECT_EQ(s.documentToOpen, QFileInfo(pdf).absoluteFilePath());

    Relatorios unknown(ctx, shell::allReports());
    unknown.request.codigo = QStringLiteral("NAOEXISTE");
    EXPECT_FALSE(unknown.load());
    EXPECT_EQ(unknown.total, 0);
    EXPECT_TRUE(unknown.lblPagina.isEmpty());
    // The prompter was not cleared, so shown() holding only this message also proves that the PDF
    // steps above showed none.
    EXPECT_EQ(prompter.shown(),
              (QList<testing_support::ScriptedPrompter::Shown>{
                  {QStringLiteral("Relatório desconhecido: NAOEXISTE"), Icon::Critical, {}}}));
}

TEST_F(RelatoriosTest, SavesTheReportAsASpreadsheetWithItsHeaderOnce) {
    const reports::ReportCatalogue catalogue = testCatalogue();
    Relatorios s(ctx, catalogue);
    s.request.codigo = QStringLiteral("CINCO");
    // txtPagInicial set before load makes the header's number "010" on the first page.
    s.txtPagInicial = 10;
    ctx.session.setWorkingDate(QStringLiteral("05/03/2026"));
    ASSERT_TRUE(s.load());
    const QString file = dir.filePath(QStringLiteral("cinco.xlsx"));
    ASSERT_TRUE(s.btnPlanilha(file));
    EXPECT_TRUE(prompter.shown().isEmpty());
    const testing_support::XlsxRead read = testing_support::readXlsx(file);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    ASSERT_EQ(read.sheets.size(), 1);
    QStringList rows;
    // Each row is flattened to its cells' "v" values joined by '|'. The title row starts with an
    // empty cell, so it reads "|CINCO PÁGINAS".
    for (const QJsonValue& row : read.sheets[0].toObject()[QStringLiteral("rows")].toArray()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells << cell.toObject()[QStringLiteral("v")].toString();
        rows << cells.join(QLatin1Char('|'));
    }
    // The header rows appear once, although the build writes them on all five pages, and the five
    // names follow in page order.
    EXPECT_EQ(rows,
              (QStringList{QStringLiteral("|CINCO PÁGINAS"), QStringLiteral("EMISSÃO: 05/03/2026|Pag.: 010"),
                           QStringLiteral("Nome"), QStringLiteral("NOME 1"), QStringLiteral("NOME 2"),
                           QStringLiteral("NOME 3"), QStringLiteral("NOME 4"), QStringLiteral("NOME 5")}));
    // "A4" is the spreadsheet cell where panes freeze, so the three rows above it (two header
    // lines and the column heading) stay fixed.
    EXPECT_EQ(read.sheets[0].toObject()[QStringLiteral("freeze")].toString(), QStringLiteral("A4"));

    // The program's own files are refused; a folder that does not exist says so.
    const struct {
        QString file;
        const char* says;
        Icon icon;
    } refused[] = {
        {dir.filePath(QStringLiteral("Tolv.arq")), "é um arquivo de trabalho do TOLV", Icon::Warning},
        {dir.filePath(QStringLiteral("nao-existe/cinco.xlsx")), "Não foi possível gravar o arquivo",
         Icon::Critical},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.file.toStdString());
        prompter.clear();
        EXPECT_FALSE(s.btnPlanilha(c.file));
        ASSERT_EQ(prompter.shown().size(), 1);
        EXPECT_EQ(prompter.shown().front().icon, c.icon);
        EXPECT_TRUE(prompter.lastText().contains(QString::fromUtf8(c.says)))
            << prompter.lastText().toStdString();
        // Only the critical case must leave no file behind; the warning case's file is not
        // checked.
        EXPECT_FALSE(QFileInfo::exists(c.file) && c.icon == Icon::Critical);
    }
}

TEST_F(RelatoriosTest, PrintsOnlyTheChosenPagesWithTheirNumbersInTheWholeReport) {
    const reports::ReportCatalogue catalogue = testCatalogue();
    Relatorios s(ctx, catalogue);
    s.request.codigo = QStringLiteral("CINCO");
    ASSERT_TRUE(s.load());
    EXPECT_EQ(s.total, 5);
    // After load the range covers the whole report, 1 to total.
    EXPECT_EQ(std::pair(s.txtPagIni, s.txtPagFim), std::pair(1, 5));
    s.txtPagIni = 2;
    s.txtPagFim = 3;
    s.txtPagInicial = 10;
    // Leaving the first-number field must not reset the range the user chose.
    s.leaveTxtPagInicial();
    EXPECT_EQ(std::pair(s.txtPagIni, s.txtPagFim), std::pair(2, 3)) << "a new first number keeps the range";

    const auto job = s.printJob();
    ASSERT_TRUE(job);
    reports::RecordingPageSink sink;
    EXPECT_TRUE(s.btnImprimir(sink, *job));
    using Kind = reports::RecordingPageSink::Kind;
    QList<int> pages;
    for (const auto& c : sink.of(Kind::BeginPage))
        pages << c.page;
    // BeginPage carries page numbers within the report, so only pages 2 and 3 are printed.
    EXPECT_EQ(pages, (QList<int>{2, 3}));
    QStringList texts;
    for (const auto& c : sink.of(Kind::Text))
        if (c.text.startsWith(QStringLiteral("Pag.: ")) || c.text.startsWith(QStringLiteral("NOME ")))
            texts << c.text;
    // The printed numbers are offset by txtPagInicial: report page 2 prints 10 + 2 - 1 = 11, shown
    // as "011".
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Pag.: 011"), QStringLiteral("NOME 2"),
                                  QStringLiteral("Pag.: 012"), QStringLiteral("NOME 3")}));
    EXPECT_EQ(sink.of(Kind::Finish).size(), 1);
    // The first VIDEO comes from load(), the second from a rebuild before printing, and printing
    // builds once more for the printer.
    EXPECT_EQ(outputs,
              (QStringList{QStringLiteral("VIDEO"), QStringLiteral("VIDEO"), QStringLiteral("IMPRESSORA")}));
    EXPECT_TRUE(prompter.shown().isEmpty());
    // Printing builds into the given sink and leaves the preview's five images in place.
    EXPECT_EQ(images().size(), 5) << "printing leaves the preview alone";
}

TEST_F(RelatoriosTest, PrintJobFollowsTheCompanyPrinterOptionAndTheScreen) {
    const reports::ReportCatalogue catalogue = testCatalogue();
    Relatorios s(ctx, catalogue);
    s.request.codigo = QStringLiteral("CINCO");
    ASSERT_TRUE(s.load());
    using Job = Relatorios::PrintJob;
    // The message names the report's own page range, 1 to 5.
    const QString invalid = QStringLiteral(
        "Intervalo de páginas inválido! Informe páginas de 1 a 5, a inicial não maior que a final.");
    // The first field of Job is true with ImpPadrao 0 and false with 1. The printer name is taken
    // from the setting with surrounding spaces trimmed. The range 0 to 99 is clamped to 1 to 5
    // rather than refused, while 4 to 2 (reversed), 6 to 9 (past the end) and -3 to 0 (before the
    // start) give nullopt and one warning.
    const struct {
        int impPadrao;
        QString impressora;
        bool rascunho, paisagem;
        int ini, fim;
        std::optional<Job> job;
    } cases[] = {
        {0, QStringLiteral("HP_LaserJet"), false, false, 1, 5, Job{true, {}, false, false, 1, 5}},
        {1, QStringLiteral(" HP_LaserJet "), true, true, 2, 4,
         Job{false, QStringLiteral("HP_LaserJet"), true, true, 2, 4}},
        {1, QString(), false, true, 0, 99, Job{false, {}, false, true, 1, 5}},
        {0, QString(), false, false, 5, 5, Job{true, {}, false, false, 5, 5}},
        {0, QString(), false, false, 4, 2, std::nullopt},
        {0, QString(), false, false, 6, 9, std::nullopt},
        {0, QString(), false, false, -3, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("ImpPadrao %1, %2 a %3").arg(c.impPadrao).arg(c.ini).arg(c.fim).toStdString());
        prompter.clear();
        ctx.company->update({{QStringLiteral("ImpPadrao"), c.impPadrao}});
        ctx.settings.SaveSetting(QStringLiteral("Impressora"), c.impressora);
        s.chkRascunho = c.rascunho;
        s.optPaisagem = c.paisagem;
        s.optRetrato = !c.paisagem;
        s.txtPagIni = c.ini;
        s.txtPagFim = c.fim;
        EXPECT_EQ(s.printJob(), c.job);
        const QList<testing_support::ScriptedPrompter::Shown> warned{{invalid, Icon::Warning, {}}};
        EXPECT_EQ(prompter.shown(), c.job ? QList<testing_support::ScriptedPrompter::Shown>() : warned);
    }
}

TEST_F(RelatoriosTest, PrintingFailuresAreShownAndThePreviewStays) {
    // Records its calls like the base class but reports failure from finish().
    struct FailingSink : reports::RecordingPageSink {
        bool finish() override {
            RecordingPageSink::finish();
            return false;
        }
    };
    const reports::ReportCatalogue catalogue = testCatalogue();
    const struct {
        const char* codigo;
        bool sinkFails;
        // An empty message means the expected text comes from the database error, which must name
        // the table.
        QString message; // empty: the database's own text
    } cases[] = {
        {"CINCO", true, QStringLiteral("Não foi possível imprimir o relatório!")},
        {"SOVIDEO", false, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codigo);
        prompter.clear();
        Relatorios s(ctx, catalogue);
        s.request.codigo = QString::fromLatin1(c.codigo);
        ASSERT_TRUE(s.load());
        const auto job = s.printJob();
        ASSERT_TRUE(job);
        reports::RecordingPageSink ok;
        FailingSink failing;
        // The cast gives both branches of the conditional the same PageSink& type.
        EXPECT_FALSE(s.btnImprimir(c.sinkFails ? static_cast<reports::PageSink&>(failing) : ok, *job));
        ASSERT_EQ(prompter.shown().size(), 1);
        EXPECT_EQ(prompter.shown().front().icon, Icon::Critical);
        if (c.message.isEmpty())
            EXPECT_TRUE(prompter.lastText().contains(QStringLiteral("NaoExiste"), Qt::CaseInsensitive))
                << prompter.lastText().toStdString();
        else
            EXPECT_EQ(prompter.lastText(), c.message);
        // After a failed print the preview stays on page 1.
        EXPECT_EQ(s.lblPagina, QStringLiteral("1 de ") + QString::number(s.total));
    }

    prompter.clear();
    Relatorios s(ctx, catalogue);
    // cancelado() needs no loaded report and shows an information message.
    s.cancelado();
    EXPECT_EQ(prompter.shown(), (QList<testing_support::ScriptedPrompter::Shown>{
                                    {QStringLiteral("Cancelado pelo usuário!"), Icon::Information, {}}}));
}
