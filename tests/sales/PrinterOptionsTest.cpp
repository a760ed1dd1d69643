// The workstation's receipt printer options, read back from the bytes a file port received:
// the drawer pulses of the counter sale and of the closing screen, the accents in the
// printer's code page, the paper cut after the receipt, and the test page (screen and
// command line).
#include "sales/PrinterOptions.h"
#include "ReceiptFixture.h"
#include "sales/ConfigCupom.h"
#include "sales/PrinterTestPage.h"
#include "sales/ReceiptPrinter.h"
#include "sales/SaleReceipt.h"
#include "support/RunTolv.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using sales::PrinterOptions;
using sales::PrinterTestPage;
using sales::SaleReceipt;
using testing_support::OneMessage;
using Icon = context::Prompter::Icon;

namespace {

class PrinterOptionsTest : public testing_support::ReceiptFixture {
protected:
    // Returns the bytes in the port file the fixture prints to, or an empty array when the file
    // cannot be opened.
    QByteArray printed() {
        QFile file(printedFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void set(const QString& key, const QString& value) { ASSERT_TRUE(ctx.settings.SaveSetting(key, value)); }
    // The layout file is read again on every call, so each build uses the current code page and
    // the other settings.
    store::Outcome<sales::TextReport> receipt(qint64 numero) {
        return sales::ReceiptPrinter(ctx.db(), ctx.company.get(), ctx.settings,
                                     sales::ReceiptLayout::read(layoutPath()))
            .receipt(numero, true);
    }
    // What a receipt printer makes of the printed file, through the shop's checker; empty
    // (the test skipped) when the checker cannot run here.
    QString asThePrinterReadsIt() {
        // The checker is a Python script kept beside the shared data. When it or python3 is
        // missing, this returns an empty string, and every caller skips its printer-side checks on
        // empty.
        const QString checker = QStringLiteral(TOLV_SHARED_DATA_DIR "/../tools/escpos-show");
        if (!QFile::exists(checker) || QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            return {};
        QProcess show;
        show.start(QStringLiteral("python3"), {checker, printedFile()});
        // Waits up to 30 seconds, and a non-zero exit code is reported together with the checker's
        // stderr.
        EXPECT_TRUE(show.waitForFinished(30000));
        EXPECT_EQ(show.exitCode(), 0) << show.readAllStandardError().toStdString();
        return QString::fromUtf8(show.readAllStandardOutput());
    }
};

} // namespace

TEST_F(PrinterOptionsTest, EachCallerSendsItsDrawerPulse) {
    // The defaults: the counter sale's three bytes, the closing screen's whole ESC/POS pulse.
    ASSERT_TRUE(SaleReceipt::openDrawer(ctx));
    // The default counter pulse is the decimal text 27, 118, 140 written as bytes. Each send
    // leaves only its own bytes in the file, as the next check shows.
    EXPECT_EQ(printed(), QByteArray("\x1b\x76\x8c", 3));
    ASSERT_TRUE(SaleReceipt::openDrawer(ctx, SaleReceipt::Drawer::Closing));
    EXPECT_EQ(printed(), QByteArray("\x1b\x70\x00\x19\xfa", 5));
    const QString shown = asThePrinterReadsIt();
    if (!shown.isEmpty()) {
        EXPECT_EQ(shown.trimmed(), QStringLiteral("[DRAWER 0 25 250]"));
    }

    // Each set on its own; the model makes no difference, BEMATECH's pulse goes to the port too.
    ctx.company->update({{QStringLiteral("Modelo"), QStringLiteral("BEMATECH")}});
    set(PrinterOptions::counterPulseKey, QStringLiteral("27,112,1,50,200"));
    set(PrinterOptions::closingPulseKey, QStringLiteral(" 16 20 1 0 1 "));
    // 27,112,1,50,200 read as decimals gives 0x1b 0x70 0x01 0x32 0xc8. The closing text with
    // blanks around it gives 0x10 0x14 0x01 0x00 0x01, so leading and trailing blanks are ignored.
    ASSERT_TRUE(SaleReceipt::openDrawer(ctx, SaleReceipt::Drawer::Counter));
    EXPECT_EQ(printed(), QByteArray("\x1b\x70\x01\x32\xc8", 5));
    ASSERT_TRUE(SaleReceipt::openDrawer(ctx, SaleReceipt::Drawer::Closing));
    EXPECT_EQ(printed(), QByteArray("\x10\x14\x01\x00\x01", 5));

    // A setting that does not read (written by hand) sends the default, never a part of it.
    set(PrinterOptions::closingPulseKey, QStringLiteral("27, 112, 0, 25, 256"));
    // 256 does not fit in a byte, so the whole text is rejected and defaultClosingPulse() is sent,
    // and no message is shown while printing.
    ASSERT_TRUE(SaleReceipt::openDrawer(ctx, SaleReceipt::Drawer::Closing));
    EXPECT_EQ(printed(), PrinterOptions::defaultClosingPulse());
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
}

TEST_F(PrinterOptionsTest, PulsesAreReadAsDecimalBytes) {
    const struct {
        const char* text;
        std::optional<QByteArray> bytes;
    } cases[] = {
        {"27, 118, 140", QByteArray("\x1b\x76\x8c", 3)},
        {"27;112;0;25;250", QByteArray("\x1b\x70\x00\x19\xfa", 5)},
        {"0", QByteArray(1, '\0')},
        {"", std::nullopt},
        {"27, 300", std::nullopt},
        {"27, -1", std::nullopt},
        {"27, +1", std::nullopt},
        {"0x1b, 112", std::nullopt},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17", std::nullopt},
    };
    // Accepted: decimal values from 0 to 255 separated by commas, semicolons or spaces, including
    // a single value. Rejected: empty text, values above 255, signed values, hexadecimal, and a
    // list of 17 values.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PrinterOptions::parsePulse(QLatin1String(c.text)), c.bytes);
        // pulseText() must produce text that parsePulse() reads back to the same bytes.
        if (c.bytes) {
            EXPECT_EQ(PrinterOptions::parsePulse(PrinterOptions::pulseText(*c.bytes)), c.bytes);
        }
    }
}

TEST_F(PrinterOptionsTest, AccentsGoOutInTheChosenCodePageAndThePreviewStaysPlain) {
    const qint64 numero = addCashSale();
    // Built before any code page is chosen, this is the reference for byte sizes and for the
    // preview.
    const auto plain = receipt(numero);
    ASSERT_TRUE(plain);
    const struct {
        const char* setting;
        QByteArray start; // the code page chosen first
        QByteArray city;  // "SÃO PAULO" in the heading
        QByteArray name;  // "LOJA DO ZÉ"
        const char* read; // as the printer reads the line back
    } cases[] = {
        {"", "", "SAO PAULO", "LOJA DO ZE", "RUA DA PAZ, 10-SAO PAULO(SP)"},
        {"850", "\x1bt\x02", "S\xc7O PAULO", "LOJA DO Z\x90", "RUA DA PAZ, 10-SÃO PAULO(SP)"},
        {"860", "\x1bt\x03", "S\x8eO PAULO", "LOJA DO Z\x90", "RUA DA PAZ, 10-SÃO PAULO(SP)"},
    };
    // An empty setting replaces accented letters with plain ones. 850 and 860 each select their
    // code page once at the start and write the accented letters in that page.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        set(PrinterOptions::codePageKey, QLatin1String(c.setting));
        const auto built = receipt(numero);
        ASSERT_TRUE(built);
        const QByteArray& bytes = built->bytes();
        EXPECT_TRUE(bytes.startsWith(c.start));
        // Exactly one code page selection per receipt, and none when accents are replaced.
        EXPECT_EQ(bytes.count("\x1bt"), c.start.isEmpty() ? 0 : 1);
        EXPECT_TRUE(bytes.contains(" RUA DA PAZ, 10-" + c.city + "(SP)\r\n")) << bytes.toStdString();
        EXPECT_TRUE(bytes.contains(c.name + "\r\n"));
        // The same columns: an accented letter takes one place as its plain one did.
        EXPECT_EQ(bytes.size(), plain->bytes().size() + c.start.size());
        // The preview is the same plain text whatever the setting is.
        EXPECT_EQ(built->preview().lines(), plain->preview().lines());

        // Printing to the port lets the checker confirm that SÃO comes out in the chosen page, and
        // SAO when accents are replaced.
        ASSERT_TRUE(SaleReceipt::print(ctx, numero));
        const QString shown = asThePrinterReadsIt();
        if (!shown.isEmpty()) {
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.read))) << shown.toStdString();
        }
    }
    // The preview screen never gets the printer's bytes.
    set(QStringLiteral("PortaImpressora"), QStringLiteral("VIDEO"));
    // With the port set to VIDEO, the receipt goes to the text preview, which keeps the plain SAO
    // even though code page 860 is still set.
    ASSERT_TRUE(SaleReceipt::print(ctx, numero));
    EXPECT_TRUE(
        navigator.lastTextPreview().lines().contains(QStringLiteral(" RUA DA PAZ, 10-SAO PAULO(SP)")));
}

TEST_F(PrinterOptionsTest, ThePaperIsCutAfterTheFeedLinesWhenAsked) {
    const qint64 numero = addCashSale();
    const QByteArray end = "VOLTE SEMPRE!\r\n\r\n\r\n"; // the message, then the layout's 2 feed lines
    ASSERT_TRUE(SaleReceipt::print(ctx, numero));
    // Without the cut setting, the receipt ends right after the feed lines and no cut sequence
    // appears anywhere.
    EXPECT_TRUE(printed().endsWith(end));
    EXPECT_FALSE(printed().contains("\x1dV")) << "off by default";

    set(PrinterOptions::cutKey, QStringLiteral("1"));
    ASSERT_TRUE(SaleReceipt::print(ctx, numero));
    // The four cut bytes come after the feed lines, so the cut falls below the last line fed.
    EXPECT_TRUE(printed().endsWith(end + QByteArray("\x1dV\x42\x00", 4)));
    const QString shown = asThePrinterReadsIt();
    if (!shown.isEmpty()) {
        // The checker must see the cut and report neither of its INCOMPLETE or [? markers.
        EXPECT_TRUE(shown.contains(QStringLiteral("[CUT")));
        EXPECT_FALSE(shown.contains(QStringLiteral("INCOMPLETE")));
        EXPECT_FALSE(shown.contains(QStringLiteral("[?")));
    }
}

TEST_F(PrinterOptionsTest, TheTestPageShowsTheWidthAccentsBoldDrawerAndCut) {
    // The ruler marks every fifth column with + and every tenth with the last digit of its number.
    // So 12 columns read ----+----1--, and columns 90 to 105 of a 105-column ruler read
    // 9----+----0----+, where column 100 shows 0.
    EXPECT_EQ(PrinterTestPage::ruler(12), QStringLiteral("----+----1--"));
    EXPECT_EQ(PrinterTestPage::ruler(105).mid(89), QStringLiteral("9----+----0----+"));
    EXPECT_EQ(PrinterTestPage::ruler(105).size(), 105);

    const sales::ReceiptLayout layout = sales::ReceiptLayout::read(layoutPath()); // 44 wide, margin 1, 2 fed
    PrinterOptions options;
    options.codePage = PrinterOptions::CodePage::Cp860;
    options.cut = true;
    // No model name, Cp860 and cut on: the page selects code page 860 before anything else.
    const QByteArray bytes = PrinterTestPage::build(layout, QString(), options).bytes();
    const QByteArray ruler = PrinterTestPage::ruler(44).toLatin1();
    EXPECT_TRUE(bytes.startsWith("\x1bt\x03"));
    // The ruler appears twice at the layout's width of 44, each time after the one-space margin.
    EXPECT_EQ(bytes.count(" " + ruler + "\r\n"), 2);
    EXPECT_TRUE(bytes.contains(" \x1b"
                               "ENEGRITO LIGADO\x1b"
                               "F\r\n"));
    EXPECT_TRUE(bytes.contains(" NEGRITO DESLIGADO\r\n"));
    EXPECT_TRUE(bytes.contains(" \x86\x91\x8f\x8e \x90\x89 \x8b \x9f\x8c\x99 \x96 \x80 \xa7\r\n"))
        << "ÁÀÂÃ ÉÊ Í ÓÔÕ Ú Ç º in code page 860";
    EXPECT_TRUE(bytes.endsWith(QByteArray("\r\n\r\n\r\n\x1bv\x8c\x1dV\x42\x00", 13)))
        << "feed, drawer pulse, cut";

    // The replacement, a model without bold codes, no cut.
    options = PrinterOptions{};
    // BEMATECH with default options: no bold codes, and accents replaced by plain letters, with º
    // becoming a dot.
    const QByteArray plain = PrinterTestPage::build(layout, QStringLiteral("BEMATECH"), options).bytes();
    EXPECT_FALSE(plain.contains("\x1b"
                                "E"));
    EXPECT_TRUE(plain.contains(" AAAA EE I OOO U C .\r\n"));
    // Without a cut, the page ends with two line ends followed by the default counter pulse.
    EXPECT_TRUE(plain.endsWith(QByteArray("\r\n\r\n\x1bv\x8c")));
}

// The layout screen's button prints the page as typed, saved or not; a pulse that does not
// read is refused on the screen.
TEST_F(PrinterOptionsTest, TheLayoutScreenPrintsTheTestPageAsTyped) {
    sales::ConfigCupom screen(ctx);
    // load() shows the stored or default options as text: the pulses in decimal, the code page by
    // its label, and cut unticked.
    screen.load();
    EXPECT_EQ(screen.txtGavetaBalcao, QStringLiteral("27, 118, 140"));
    EXPECT_EQ(screen.txtGavetaFechamento, QStringLiteral("27, 112, 0, 25, 250"));
    EXPECT_EQ(screen.cmbPaginaCodigo, QStringLiteral("Substituir acentos"));
    EXPECT_FALSE(screen.chkCorte);

    prompter.clear();
    // The test page takes its width from txtPos[3]: 20 gives the 20-column ruler checked below.
    screen.txtPos[3] = QStringLiteral("20");
    screen.txtGavetaBalcao = QStringLiteral("27, 112, 0, 60, 120");
    screen.cmbPaginaCodigo = QStringLiteral("CP850");
    // btnTeste() prints from the typed fields rather than from the settings. CP850 is selected
    // first, the ruler is 20 wide, and the typed pulse 27,112,0,60,120 ends the page as 0x1b 0x70
    // 0x00 0x3c 0x78.
    screen.btnTeste();
    EXPECT_EQ(prompter.shown(),
              OneMessage(QStringLiteral("Página de teste enviada para ") + printedFile() + QLatin1Char('.'),
                         Icon::Information));
    EXPECT_TRUE(printed().startsWith("\x1bt\x02"));
    EXPECT_TRUE(printed().contains(" ----+----1----+----2\r\n"));
    EXPECT_TRUE(printed().endsWith(QByteArray("\x1bp\x00\x3c\x78", 5)));
    EXPECT_EQ(ctx.settings.GetSetting(PrinterOptions::counterPulseKey), QString()) << "nothing saved";
    const QString shown = asThePrinterReadsIt();
    if (!shown.isEmpty()) {
        EXPECT_TRUE(shown.contains(QStringLiteral("ÁÀÂÃ ÉÊ Í ÓÔÕ Ú Ç º"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("[B+]NEGRITO LIGADO[B-]")));
        EXPECT_TRUE(shown.contains(QStringLiteral("[DRAWER 0 60 120]")));
        EXPECT_FALSE(shown.contains(QStringLiteral("INCOMPLETE")));
    }

    prompter.clear();
    screen.txtGavetaFechamento = QStringLiteral("27, 112, x");
    // A pulse that does not parse stops OK with badPulseText and sends the focus back to that
    // field.
    EXPECT_FALSE(screen.btnOK());
    EXPECT_EQ(prompter.shown(), OneMessage(sales::ConfigCupom::badPulseText, Icon::Warning));
    EXPECT_EQ(screen.focus, QStringLiteral("TxtGavetaFechamento"));

    screen.txtGavetaFechamento = QStringLiteral("27,112,0,25,250");
    screen.chkCorte = true;
    // The closing pulse, typed without spaces, reads back as the default bytes; the counter pulse,
    // code page and cut come from the fields set earlier.
    ASSERT_TRUE(screen.btnOK());
    const PrinterOptions saved = PrinterOptions::read(ctx.settings);
    EXPECT_EQ(saved.counterPulse, QByteArray("\x1bp\x00\x3c\x78", 5));
    EXPECT_EQ(saved.closingPulse, PrinterOptions::defaultClosingPulse());
    EXPECT_EQ(saved.codePage, PrinterOptions::CodePage::Cp850);
    EXPECT_TRUE(saved.cut);

    // Restoring the standard values brings the printer's back too (written only by OK).
    screen.btnRestaurar();
    EXPECT_EQ(screen.txtGavetaBalcao, QStringLiteral("27, 118, 140"));
    EXPECT_EQ(screen.cmbPaginaCodigo, QStringLiteral("Substituir acentos"));
    EXPECT_FALSE(screen.chkCorte);
    EXPECT_TRUE(PrinterOptions::read(ctx.settings).cut);
}

TEST_F(PrinterOptionsTest, TheCommandLinePrintsTheTestPage) {
    set(PrinterOptions::cutKey, QStringLiteral("1"));
    // Runs the program against the test database with the printer test command, adding each call's
    // extra arguments.
    const auto run = [this](const QStringList& args) {
        return testing_support::runTolv(dir.path(),
                                        QStringList{QStringLiteral("--banco"), database.dbInfo().toText(),
                                                    QStringLiteral("impressora"), QStringLiteral("teste")} +
                                            args);
    };
    // With no port given, the page goes to the port in the settings and uses the saved cut, as the
    // 44-column ruler and the trailing pulse and cut show.
    const auto toSetting = run({});
    ASSERT_EQ(toSetting.code, 0) << toSetting.err.toStdString();
    EXPECT_TRUE(printed().contains(" " + PrinterTestPage::ruler(44).toLatin1() + "\r\n"));
    EXPECT_TRUE(printed().endsWith(QByteArray("\x1bv\x8c\x1dV\x42\x00", 7)));

    const QString other = dir.filePath(QStringLiteral("teste.prn"));
    // --porta writes the same page to the named file instead.
    const auto toGiven = run({QStringLiteral("--porta"), other});
    ASSERT_EQ(toGiven.code, 0) << toGiven.err.toStdString();
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), printed());

    // VIDEO writes the page as text on standard output, with accents replaced.
    const auto video = run({QStringLiteral("--porta"), QStringLiteral("VIDEO")});
    ASSERT_EQ(video.code, 0);
    EXPECT_TRUE(video.out.contains(QStringLiteral(" AAAA EE I OOO U C .\n")));

    // A port that cannot be opened gives exit code 1, and the error names the port.
    const auto missing = run({QStringLiteral("--porta"), QStringLiteral("/dev/tolv-nao-existe")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains(
        QStringLiteral("Não foi possível abrir a porta da impressora /dev/tolv-nao-existe")));
    // --porta without its value, and the printer command without its action or database, both give
    // exit code 2.
    EXPECT_EQ(run({QStringLiteral("--porta")}).code, 2);
    EXPECT_EQ(testing_support::runTolv(dir.path(), {QStringLiteral("impressora")}).code, 2);
}
