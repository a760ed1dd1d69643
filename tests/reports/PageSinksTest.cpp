/*
 * Drives UsrXRel, a report writer configured by text option strings, into two page sinks.
 * ImagePageSink writes each page as a numbered JPEG in a work folder, and PdfPageSink writes one
 * PDF file. listing builds a phone-book report whose row count decides how many pages it takes.
 * The tests check the files produced, their pixels or extracted text, that both sinks measure text
 * alike, and that a failed or unfinished report leaves the target untouched and reports an error.
 */
#include "reports/ImagePageSink.h"
#include "reports/PdfPageSink.h"
#include "reports/UsrXRel.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using reports::ImagePageSink;
using reports::PdfPageSink;
using reports::UsrXRel;

namespace {

// A small listing in the usual shape: title, heading row with the stripe, data rows,
// a new page with the heading again when the page is full.
int listing(UsrXRel& x, int rows, const QString& saida = QStringLiteral("VIDEO")) {
    // Runs at the start and again after each page break, so every page opens with the title and
    // the heading row.
    auto header = [&] {
        x.Size(QStringLiteral("TamLin:250"));
        x.Col(0, QStringLiteral("Tam:15 TFont:8"));
        x.Col(1, QStringLiteral("Tam:68 TFont:10 Align:Cen Bold:True"));
        x.Add(QString());
        x.Add(QStringLiteral("LISTAGEM DA AGENDA TELEFÔNICA"));
        x.NovaLinha();
        x.NovaLinha();
        x.Size(QStringLiteral("TamLin:300"));
        x.Col(0, QStringLiteral("Tam:40 TFont:10 Bold:True Align:Cen TabVer:True CorTab:15132390"));
        x.Col(1, QStringLiteral("Tam:20 TFont:10 Bold:True Align:Cen TabVer:True CorTab:15132390"));
        x.Add(QStringLiteral("Nome"));
        x.Add(QStringLiteral("Telefone"));
        x.NovaLinha();
    };
    // Configuration and page size come first, before any column or line is added.
    x.Config(QStringLiteral("Saida:") + saida + QStringLiteral(" MargemEsq:300 MargemSup:300"));
    x.Size(QStringLiteral("TamPag:14000"));
    header();
    for (int i = 1; i <= rows; ++i) {
        x.Col(0, QStringLiteral("Tam:40 TFont:8 Bold:False TabHor:True TabVer:False Align:Esq CorTab:0"));
        x.Col(1, QStringLiteral("Tam:20 TFont:8 Bold:False TabHor:True TabVer:False Align:Dir CorTab:0"));
        x.Add(QStringLiteral("CONTATO NÚMERO %1").arg(i));
        x.Add(QStringLiteral("(11) 5555-%1").arg(i, 4, 10, QLatin1Char('0')));
        x.NovaLinha();
        // TestaFimPag is asked after each row. When it holds, a new page starts and the header is
        // written again.
        if (x.TestaFimPag()) {
            x.NovaPagina();
            header();
        }
    }
    // FINALIZA returns the number of pages, and 0 when the document could not be written, as the
    // failure tests expect.
    return x.FINALIZA();
}

// Sorted by name, so four-digit page numbers come back in page order.
QStringList jpegs(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
}

TEST(ImagePageSink, AShortReportIsOneImageNumberedOne) {
    QTemporaryDir home;
    const QString folder = ImagePageSink::workFolder(home.path());
    EXPECT_EQ(folder, home.filePath(QStringLiteral("XRel")));
    ImagePageSink sink(folder);
    UsrXRel x(sink);
    EXPECT_EQ(listing(x, 5), 1);

    // Files are named TMP, then a number of one to four digits, then the four-digit page number.
    static const QRegularExpression name(QStringLiteral("^TMP([0-9]{1,4})0001\\.jpg$"));
    const QStringList files = jpegs(folder);
    ASSERT_EQ(files.size(), 1);
    const auto match = name.match(files[0]);
    ASSERT_TRUE(match.hasMatch()) << files[0].toStdString();
    EXPECT_GE(match.captured(1).toInt(), 1);
    EXPECT_EQ(sink.pageFiles(), QStringList{QDir(folder).filePath(files[0])});

    // A readable A4 page at 96 dots per inch, with ink in the title line and none
    // below the last row.
    const QImage page(sink.pageFiles()[0]);
    ASSERT_FALSE(page.isNull());
    // A4 is 210 by 297 mm, which at 96 dots per inch is 794 by 1123 pixels.
    EXPECT_EQ(page.size(), QSize(794, 1123));
    // Counts pixels darker than mid grey in rows top up to bottom - 1.
    auto inkIn = [&](int top, int bottom) {
        int dark = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128) ++dark;
        return dark;
    };
    EXPECT_GT(inkIn(20, 37), 50);   // title at 300 twips = 20 px
    // At 96 dpi and 1440 twips an inch, pixel 300 is 4500 twips.
    EXPECT_EQ(inkIn(300, 1123), 0); // 5 rows end well above 4500 twips
}

TEST(ImagePageSink, EveryPageIsAnImageAndANewDocumentReplacesTheOld) {
    QTemporaryDir home;
    const QString folder = ImagePageSink::workFolder(home.path());
    ImagePageSink sink(folder);
    UsrXRel x(sink);
    // 14000 twips hold 43 rows of 300 under the title and heading (they end at 1100).
    EXPECT_EQ(listing(x, 120), 3);
    // 43 rows per page split 120 rows into 43, 43 and 34, which makes three files.
    const QString first = sink.prefix();
    EXPECT_EQ(jpegs(folder),
              (QStringList{first + QStringLiteral("0001.jpg"), first + QStringLiteral("0002.jpg"),
                           first + QStringLiteral("0003.jpg")}));

    // A second document on the same sink deletes the earlier images. The prefix is read again
    // because it may have changed.
    EXPECT_EQ(listing(x, 1), 1);
    EXPECT_EQ(jpegs(folder), QStringList{sink.prefix() + QStringLiteral("0001.jpg")});
}

TEST(ImagePageSink, ClearingTheWorkFolderRemovesImagesAndFolder) {
    QTemporaryDir home;
    const QString folder = ImagePageSink::workFolder(home.path());
    ImagePageSink sink(folder);
    UsrXRel x(sink);
    listing(x, 60);
    // 60 rows need two pages of 43.
    ASSERT_EQ(jpegs(folder).size(), 2);
    EXPECT_TRUE(ImagePageSink::clearWorkFolder(folder));
    EXPECT_FALSE(QFileInfo::exists(folder));
    // Clearing a folder that is already gone still succeeds.
    EXPECT_TRUE(ImagePageSink::clearWorkFolder(folder)); // nothing left to clear
}

TEST(ImagePageSink, AnUnwritableFolderFailsTheDocument) {
    QTemporaryDir home;
    const QString blocker = home.filePath(QStringLiteral("XRel"));
    QFile(blocker).open(QIODevice::WriteOnly); // a file where the folder should be
    ImagePageSink sink(blocker);
    UsrXRel x(sink);
    // The sink cannot create its folder over a file, so FINALIZA returns 0 and the sink keeps a
    // reason.
    EXPECT_EQ(listing(x, 3), 0);
    EXPECT_FALSE(sink.error().isEmpty());
}

TEST(PdfPageSink, ThePdfHoldsTheReportsTextPageByPage) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("agenda.pdf"));
    {
        PdfPageSink sink(file);
        UsrXRel x(sink);
        // Scoped so the sink is destroyed and the file finished before it is read.
        EXPECT_EQ(listing(x, 60, QStringLiteral("PDF")), 2);
    }
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The PDF signature is checked even when the text tool is absent, and only the text checks are
    // skipped.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // pdftotext separates pages with form feeds.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(QStringLiteral("LISTAGEM DA AGENDA TELEFÔNICA")));
        EXPECT_TRUE(page.contains(QStringLiteral("Telefone")));
    }
    // The trailing space keeps row 1 from matching rows 10 to 19. Page 1 ends at row 43 and page 2
    // holds rows 44 to 60.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("CONTATO NÚMERO 1 ")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("(11) 5555-0043")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("CONTATO NÚMERO 44")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("(11) 5555-0060")));
}

TEST(PdfPageSink, TextsMeasureAlikeOnThePdfAndThePageImages) {
    // Both devices measure in twips, so a report lays out the same on either.
    QTemporaryDir dir;
    PdfPageSink pdf(dir.filePath(QStringLiteral("m.pdf")));
    ImagePageSink image(dir.filePath(QStringLiteral("XRel")));
    // A4 in twips is 210 mm by 297 mm times 1440/25.4, about 11906 by 16838.
    EXPECT_NEAR(pdf.pageSize().width(), 11906, 2);
    EXPECT_NEAR(pdf.pageSize().height(), 16838, 2);
    const reports::PageFont font{QStringLiteral("MS Sans Serif"), 8, false};
    const QString text = QStringLiteral("RELATÓRIO DE FECHAMENTO DE CAIXA");
    const double onPdf = pdf.textWidth(text, font);
    // 33 characters of an 8-point face: roughly 3000 twips.
    EXPECT_GT(onPdf, 2000);
    EXPECT_LT(onPdf, 4500);
    // The image sink's width must agree with the PDF's within ten per cent.
    EXPECT_NEAR(image.textWidth(text, font) / onPdf, 1.0, 0.1);
}

TEST(PdfPageSink, ATypewriterFaceKeepsItsFixedWidthWhereItIsMissing) {
    // A note's amount in words is filled out by characters: its lines must end together.
    QTemporaryDir dir;
    PdfPageSink pdf(dir.filePath(QStringLiteral("m.pdf")));
    ImagePageSink image(dir.filePath(QStringLiteral("XRel")));
    const reports::PageFont courier{QStringLiteral("Courier New"), 12, true};
    // Both sinks are reached through the PageSink base. Ten narrow letters must measure within one
    // twip of ten wide ones, which holds only for a fixed-width face.
    for (reports::PageSink* sink :
         {static_cast<reports::PageSink*>(&pdf), static_cast<reports::PageSink*>(&image)})
        EXPECT_NEAR(sink->textWidth(QStringLiteral("iiiiiiiiii"), courier),
                    sink->textWidth(QStringLiteral("MMMMMMMMMM"), courier), 1);
}

TEST(PdfPageSink, AReportNotFinishedLeavesTheTargetAsItWas) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("agenda.pdf"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("o relatório de ontem");
    }
    {
        // The sink is destroyed without FINALIZA ever being called.
        PdfPageSink sink(file);
        UsrXRel x(sink);
        x.Config(QStringLiteral("Saida:VIDEO MargemEsq:300 MargemSup:300"));
        x.Col(0, QStringLiteral("Tam:91 TFont:8"));
        x.Add(QStringLiteral("metade"));
        // The data fails here: the sink goes without its document being finished.
    }
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("o relatório de ontem"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("agenda.pdf")})
        << "no temporary file is left behind";

    // A folder that is not there: a clear reason, and nothing written.
    PdfPageSink nowhere(dir.filePath(QStringLiteral("nao/existe.pdf")));
    UsrXRel x(nowhere);
    // A folder that does not exist makes FINALIZA return 0, and the error starts with the same
    // prefix the spreadsheet writer uses.
    EXPECT_EQ(listing(x, 3), 0);
    EXPECT_TRUE(nowhere.error().startsWith(QStringLiteral("Não foi possível gravar o arquivo ")))
        << nowhere.error().toStdString();
}

} // namespace
