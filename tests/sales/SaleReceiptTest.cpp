// Printing a sale's receipt as the workstation's printer takes it: the port (a file, a
// device, a CUPS queue, the preview), the graphic types through the report screen, the
// reprint of a closed sale, the failures told with the port's name, the drawer.
#include "sales/SaleReceipt.h"
#include "ReceiptFixture.h"
#include "sales/ConfigCupom.h"
#include "sales/PrinterPort.h"
#include "sales/ReceiptPrinter.h"
#include "shell/Estoque.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using sales::SaleReceipt;
using testing_support::OneMessage;
using Icon = context::Prompter::Icon;

namespace {

// printed reads back the file the fixture uses as port, empty when nothing was written; bloqueio
// reads the company's Bloqueio flag.
class SaleReceiptTest : public testing_support::ReceiptFixture {
protected:
    QByteArray printed() {
        QFile file(printedFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int bloqueio() { return ctx.db().scalar(QStringLiteral("SELECT Bloqueio FROM Empresa")).toInt(); }
};

} // namespace

TEST_F(SaleReceiptTest, TheTextReceiptGoesToTheFileNamedAsPort) {
    const qint64 numero = addCashSale();
    const QString delivery = QStringLiteral("ENTREGAR NA PORTARIA");
    // With a file as port, the bytes must equal those ReceiptPrinter builds from the same layout,
    // so the port adds nothing, and the delivery text stands as its own line.
    ASSERT_TRUE(SaleReceipt::print(ctx, numero, delivery));
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
    const auto expected = sales::ReceiptPrinter(ctx.db(), ctx.company.get(), ctx.settings,
                                                sales::ReceiptLayout::read(layoutPath()))
                              .receipt(numero, true, delivery);
    ASSERT_TRUE(expected);
    EXPECT_EQ(printed(), expected->bytes());
    EXPECT_TRUE(printed().contains("ENTREGAR NA PORTARIA\r\n"));
    EXPECT_EQ(bloqueio(), 0) << "set only while printing";
    EXPECT_TRUE(navigator.opened().isEmpty());
}

TEST_F(SaleReceiptTest, FailuresAreToldAndNothingIsPrinted) {
    const qint64 numero = addCashSale();
    // Failures are told in the order of the checks: an unknown sale, a header without lines, then
    // no port.
    EXPECT_FALSE(SaleReceipt::print(ctx, 999));
    EXPECT_EQ(prompter.shown(), OneMessage(sales::ReceiptPrinter::notFound));

    prompter.clear();
    stock::MovementWriter writer(ctx.db());
    // A movement opened but given no lines serves as the sale without lines.
    const qint64 empty = writer.open({QStringLiteral("20"), QStringLiteral("BALCAO"), QStringLiteral("0001"),
                                      QString(), QDate(2025, 3, 10)});
    EXPECT_FALSE(SaleReceipt::print(ctx, empty));
    EXPECT_EQ(prompter.shown(), OneMessage(sales::ReceiptPrinter::noLines, Icon::Warning));

    prompter.clear();
    ctx.settings.SaveSetting(QStringLiteral("PortaImpressora"), QString());
    EXPECT_FALSE(SaleReceipt::print(ctx, numero));
    EXPECT_EQ(
        prompter.shown(),
        OneMessage(QStringLiteral("Informe a porta da impressora no cadastro da empresa ou em Configurações "
                                  "Gerais!"),
                   Icon::Warning));

    // A device that is not there is never made: the message names the port and why.
    const struct {
        const char* port;
        const char* shown;
    } ports[] = {{"/dev/tolv-nao-existe", "/dev/tolv-nao-existe"}, {"LPT9", "LPT9 (/dev/lp8)"}};
    for (const auto& p : ports) {
        SCOPED_TRACE(p.port);
        prompter.clear();
        ctx.settings.SaveSetting(QStringLiteral("PortaImpressora"), QLatin1String(p.port));
        EXPECT_FALSE(SaleReceipt::print(ctx, numero));
        ASSERT_EQ(prompter.shown().size(), 1);
        EXPECT_EQ(prompter.shown().front().icon, Icon::Critical);
        EXPECT_TRUE(prompter.lastText().startsWith(
            QStringLiteral("Não foi possível abrir a porta da impressora ") + QLatin1String(p.shown) +
            QStringLiteral(": o dispositivo não existe")))
            << prompter.lastText().toStdString();
        EXPECT_FALSE(QFile::exists(QLatin1String(p.port)));
    }
    // Nor is a workstation file overwritten by a port named after it.
    prompter.clear();
    ctx.settings.SaveSetting(QStringLiteral("PortaImpressora"), QStringLiteral("Cupom.cfg"));
    // The layout bytes are kept before the attempt, so any overwrite through the port would show.
    const QByteArray layoutBytes = sales::ReceiptLayout::read(layoutPath()).toBytes();
    EXPECT_FALSE(SaleReceipt::print(ctx, numero));
    EXPECT_TRUE(prompter.lastText().startsWith(
        QStringLiteral("Não foi possível abrir a porta da impressora Cupom.cfg")));
    EXPECT_EQ(sales::ReceiptLayout::read(layoutPath()).toBytes(), layoutBytes);
    EXPECT_EQ(bloqueio(), 0);
}

// The port comes from PortaImpressora, then SaidaImp, then the company's SaidaImpressora, each
// empty one passing to the next.
TEST_F(SaleReceiptTest, ThePortIsTheWorkstationsThenTheCompanys) {
    ctx.settings.SaveSetting(QStringLiteral("PortaImpressora"), QString());
    ctx.company->update({{QStringLiteral("SaidaImpressora"), QStringLiteral("LPT2")}});
    EXPECT_EQ(SaleReceipt::port(ctx), QStringLiteral("LPT2"));
    ctx.settings.SaveSetting(QStringLiteral("SaidaImp"), QStringLiteral("cups:Balcao"));
    EXPECT_EQ(SaleReceipt::port(ctx), QStringLiteral("cups:Balcao"));
    ctx.settings.SaveSetting(QStringLiteral("PortaImpressora"), QStringLiteral("/dev/usb/lp0"));
    EXPECT_EQ(SaleReceipt::port(ctx), QStringLiteral("/dev/usb/lp0"));

    // LPT names ignore case, and a relative file name is resolved inside the fixture's dir when a
    // context is given.
    EXPECT_EQ(sales::PrinterPort(QStringLiteral("lpt2")).target(), QStringLiteral("/dev/lp1"));
    EXPECT_EQ(sales::PrinterPort(QStringLiteral("cups:Balcao")).kind(), sales::PrinterPort::Kind::Cups);
    EXPECT_EQ(sales::PrinterPort(QStringLiteral("cupom.txt"), &ctx).target(),
              dir.filePath(QStringLiteral("cupom.txt")));
}

TEST_F(SaleReceiptTest, GraphicPrintersGetTheirReportAndVideoThePreview) {
    const qint64 numero = addCashSale();
    const QString id = QString::number(numero);
    // Type 03 opens RELCOMANDAGRAF with reduzido 0 added; 04 and 06 both open RELCONTA with the
    // number alone.
    const struct {
        const char* tipo;
        const char* opened;
        QVariantMap params;
    } cases[] = {
        {"03 - Impressora de cupom Térmica/Gráfica",
         "Relatorios:RELCOMANDAGRAF",
         {{QStringLiteral("numero"), id}, {QStringLiteral("reduzido"), 0}}},
        {"04 - Jato de Tinta (modo gráfico)", "Relatorios:RELCONTA", {{QStringLiteral("numero"), id}}},
        {"06 - Impressora padrão do Windows", "Relatorios:RELCONTA", {{QStringLiteral("numero"), id}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tipo);
        ctx.settings.SaveSetting(QStringLiteral("TipoImpressora"), QString::fromUtf8(c.tipo));
        const qsizetype before = navigator.opened().size();
        EXPECT_TRUE(SaleReceipt::print(ctx, numero));
        // Each print opens exactly one screen, counted from what was opened before this case.
        EXPECT_EQ(navigator.opened().mid(before), QStringList{QLatin1String(c.opened)});
        EXPECT_EQ(navigator.lastReportParams(), c.params);
    }
    // No graphic type writes to the port file.
    EXPECT_TRUE(printed().isEmpty());

    // The workstation says nothing: the company's type.
    ctx.settings.SaveSetting(QStringLiteral("TipoImpressora"), QString());
    ctx.company->update(
        {{QStringLiteral("TipoImpressora"), QStringLiteral("02 - Comanda em LPT1, LPT2, ...")}});
    // The port video, with text type 02 taken from the company, shows TxtRel titled with the cupom
    // number instead of printing.
    ctx.settings.SaveSetting(QStringLiteral("PortaImpressora"), QStringLiteral("video"));
    EXPECT_TRUE(SaleReceipt::print(ctx, numero));
    EXPECT_EQ(navigator.opened().back(), QStringLiteral("TxtRel"));
    const sales::TextPreview& shown = navigator.lastTextPreview();
    EXPECT_EQ(shown.title, QStringLiteral("Cupom Nº 1"));
    // The preview's lines hold the receipt's closing message as printed, leading space included.
    EXPECT_TRUE(shown.lines().contains(QStringLiteral(" VOLTE SEMPRE!")));
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(SaleReceiptTest, ReprintingAClosedSaleTakesItFromTheClosedSaleList) {
    const qint64 numero = addCashSale();
    // Both CANCELAR and an empty choice refuse without printing.
    navigator.answerScreen(QStringLiteral("ContasFechadas"), QStringLiteral("CANCELAR"));
    EXPECT_FALSE(SaleReceipt::reprint(ctx));
    navigator.answerScreen(QStringLiteral("ContasFechadas"), QString());
    EXPECT_FALSE(SaleReceipt::reprint(ctx));
    EXPECT_TRUE(printed().isEmpty());

    navigator.answerScreen(QStringLiteral("ContasFechadas"), QString::number(numero));
    // The text type prints the reprint to the port as a first print would.
    EXPECT_TRUE(SaleReceipt::reprint(ctx));
    EXPECT_TRUE(printed().contains("VOLTE SEMPRE!"));

    const struct {
        const char* tipo;
        const char* opened;
    } graphic[] = {{"03", "Relatorios:RELCOMANDAGRAF"}, {"05", "Relatorios:RELFECHAMENTO"}};
    for (const auto& g : graphic) {
        ctx.settings.SaveSetting(QStringLiteral("TipoImpressora"), QLatin1String(g.tipo));
        navigator.answerScreen(QStringLiteral("ContasFechadas"), QString::number(numero));
        EXPECT_TRUE(SaleReceipt::reprint(ctx));
        EXPECT_EQ(navigator.opened().back(), QLatin1String(g.opened));
        EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("numero")).toString(),
                  QString::number(numero));
    }
    // Five openings of the list: two refused, one printed as text, two graphic.
    EXPECT_EQ(navigator.opened().count(QStringLiteral("ContasFechadas")), 5);
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(SaleReceiptTest, TheDrawerOpensThroughThePrintersPort) {
    // The drawer bytes go to the same port file as receipts, and a missing device fails with the
    // port named in the message.
    ASSERT_TRUE(SaleReceipt::openDrawer(ctx));
    EXPECT_EQ(printed(), QByteArray("\x1b\x76\x8c"));
    EXPECT_TRUE(prompter.shown().isEmpty());

    ctx.settings.SaveSetting(QStringLiteral("PortaImpressora"), QStringLiteral("/dev/tolv-sem-gaveta"));
    EXPECT_FALSE(SaleReceipt::openDrawer(ctx));
    EXPECT_TRUE(prompter.lastText().startsWith(
        QStringLiteral("Não foi possível abrir a porta da impressora /dev/tolv-sem-gaveta:")));
}

TEST_F(SaleReceiptTest, DeliveryTextTakesTheGivenLinesOfTheLastClosing) {
    // With none of the settings, the text is empty; once set, the lines are joined with newlines
    // in the order NomeCliente, Endereco2, ObsDelivery3.
    EXPECT_EQ(SaleReceipt::deliveryText(ctx.settings), QString());
    ctx.settings.SaveSetting(QStringLiteral("NomeCliente"), QStringLiteral("JOANA"));
    ctx.settings.SaveSetting(QStringLiteral("Endereco2"), QStringLiteral("CASA 2"));
    ctx.settings.SaveSetting(QStringLiteral("ObsDelivery3"), QStringLiteral("TROCO PARA 50"));
    EXPECT_EQ(SaleReceipt::deliveryText(ctx.settings), QStringLiteral("JOANA\nCASA 2\nTROCO PARA 50"));
}

// The bytes as a receipt printer reads them, through the checker of the shop's support.
TEST_F(SaleReceiptTest, TheCheckerReadsTheBytesAsAPrinterWould) {
    const QString checker = QStringLiteral(TOLV_SHARED_DATA_DIR "/../tools/escpos-show");
    // The test is skipped, not failed, where the checker script or python3 cannot be found.
    if (!QFile::exists(checker) || QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        GTEST_SKIP() << "escpos-show or python3 missing";
    ctx.company->update({{QStringLiteral("Modelo"), QStringLiteral("MECAF TÉRMICA")}});
    ctx.settings.SaveSetting(QStringLiteral("Destacar"), QStringLiteral("1"));
    ASSERT_TRUE(SaleReceipt::print(ctx, addCashSale()));
    QProcess show;
    show.start(QStringLiteral("python3"), {checker, printedFile()});
    ASSERT_TRUE(show.waitForFinished(30000));
    const QString text = QString::fromUtf8(show.readAllStandardOutput());
    EXPECT_EQ(show.exitCode(), 0) << show.readAllStandardError().toStdString();
    // The exact run of spaces between the checker's [B+] mark and the shop name, and before the
    // total, is checked, so any change in width or padding shows.
    EXPECT_TRUE(text.contains(QStringLiteral(" [B+]") + QString(17, QLatin1Char(' ')) +
                              QStringLiteral("LOJA DO ZE[B-]")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(" [B+]") + QString(26, QLatin1Char(' ')) +
                              QStringLiteral("TOTAL R$     94,50[B-]")));
    // [? and INCOMPLETE in the checker's output would mean a code it does not know or a sequence
    // cut short.
    EXPECT_FALSE(text.contains(QStringLiteral("[?"))) << "no unknown code";
    EXPECT_FALSE(text.contains(QStringLiteral("INCOMPLETE")));
}

// A CUPS queue gets the bytes raw from lp, run with its arguments (a stand-in lp records them).
TEST_F(SaleReceiptTest, ACupsQueueGetsTheBytesRawThroughLp) {
    QTemporaryDir bin;
    const QString log = bin.filePath(QStringLiteral("args")), data = bin.filePath(QStringLiteral("data"));
    QFile lp(bin.filePath(QStringLiteral("lp")));
    ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
    // The lp script writes its arguments one per line and its input to two files, and fails with
    // lp's message unless its second argument, the queue, is Balcao.
    lp.write(
        QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\ncat > '%2'\n[ \"$2\" = Balcao ] || { echo "
                       "\"lp: The printer or class does not exist.\"; exit 1; }\n")
            .arg(log, data)
            .toUtf8());
    lp.close();
    lp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The script's directory goes first on PATH, so it is the lp found.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);

    ctx.settings.SaveSetting(QStringLiteral("PortaImpressora"), QStringLiteral("cups:Balcao"));
    // openDrawer reaches the CUPS queue as it would any other port.
    EXPECT_TRUE(SaleReceipt::openDrawer(ctx));
    QFile args(log), sent(data);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly) && sent.open(QIODevice::ReadOnly));
    // The queue is passed after -d and the data is sent raw, exactly the drawer bytes.
    EXPECT_EQ(args.readAll(), QByteArray("-d\nBalcao\n-o\nraw\n"));
    EXPECT_EQ(sent.readAll(), sales::ReceiptPrinter::drawerKick());

    ctx.settings.SaveSetting(QStringLiteral("PortaImpressora"), QStringLiteral("cups:Outra"));
    EXPECT_FALSE(SaleReceipt::openDrawer(ctx));
    // lp's own output is appended to the port name in the message.
    EXPECT_EQ(prompter.lastText(),
              QStringLiteral("Não foi possível abrir a porta da impressora cups:Outra: lp: The "
                             "printer or class does not exist."));
    // A queue name with spaces, a dash and a semicolon is refused with a message of its own, not
    // lp's.
    ctx.settings.SaveSetting(QStringLiteral("PortaImpressora"), QStringLiteral("cups:-x; rm"));
    EXPECT_FALSE(SaleReceipt::openDrawer(ctx));
    EXPECT_TRUE(prompter.lastText().endsWith(QStringLiteral("nome de fila de impressão inválido")));
    // PATH is put back so later tests do not find this lp.
    qputenv("PATH", path);
}

TEST_F(SaleReceiptTest, TheMainWindowsReprintCommandNeedsTheReportsPermission) {
    const qint64 numero = addCashSale();
    // User 0001 without the Relatorios permission is denied, and the closed receipts browser is
    // never opened.
    ctx.session.setUser(QStringLiteral("0001"), QStringLiteral("ANA"), QStringLiteral("001"));
    shell::Estoque window(ctx);
    window.runCommand(QStringLiteral("MenuConFec"));
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Permissão de acesso negada!")));
    EXPECT_FALSE(navigator.opened().contains(QStringLiteral("CuponsFechados")));

    prompter.clear();
    ctx.session.setPermission(QStringLiteral("Relatorios"), 1);
    // With the permission, the chosen sale is printed as text to the port.
    navigator.answerScreen(QStringLiteral("CuponsFechados"), QString::number(numero));
    window.runCommand(QStringLiteral("MenuConFec"));
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
    EXPECT_TRUE(printed().contains("VOLTE SEMPRE!"));
}

TEST_F(SaleReceiptTest, TheLayoutScreenPreviewsTheLastClosedSaleAsTyped) {
    sales::ConfigCupom screen(ctx);
    screen.load();
    prompter.clear();
    // With no closed sale, the preview only informs.
    screen.btnVisualizar();
    EXPECT_EQ(prompter.shown(),
              OneMessage(QStringLiteral("Não há nenhuma venda fechada para visualizar!"), Icon::Information));

    prompter.clear();
    addCashSale();
    // A sale still open is ignored, and the preview takes the last closed one, cupom 1.
    stock::MovementWriter(ctx.db()).open({QStringLiteral("20"), QStringLiteral("BALCAO"),
                                          QStringLiteral("0001"), QString(),
                                          QDate(2025, 3, 11)}); // still open: not it
    // The preview uses the typed fields: width 30 gives a rule of 30 dashes, while the file keeps
    // its 44 because nothing is written.
    screen.txtPos[3] = QStringLiteral("30");
    screen.txtPos[10] = QStringLiteral("0");
    screen.btnVisualizar();
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
    EXPECT_EQ(navigator.opened().back(), QStringLiteral("TxtRel"));
    const QStringList shown = navigator.lastTextPreview().lines();
    EXPECT_TRUE(shown.contains(QString(30, QLatin1Char('-')))) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("CUPOM: 1   10/03/2025 14:05:09")));
    EXPECT_EQ(sales::ReceiptLayout::read(layoutPath()).p[3], 44) << "nothing written";
    EXPECT_TRUE(printed().isEmpty());
}

// The notes, the booklet and the transfer report of one sale: the sale chosen on the closed
// receipts browser, then its report.
TEST_F(SaleReceiptTest, TheMainWindowsReportsOfOneSaleChooseItFirst) {
    // For each command, CANCELAR on the browser stops there, and a chosen sale opens the report
    // with idmov set to its number.
    const qint64 numero = addCashSale();
    ctx.session.setUser(QStringLiteral("0001"), QStringLiteral("ANA"), QStringLiteral("001"));
    ctx.session.setPermission(QStringLiteral("Relatorios"), 1);
    shell::Estoque window(ctx);
    for (const auto& [command, report] : {std::pair{"MenuRelNP", "RELNP"}, std::pair{"MenuCarne", "RELCARNE"},
                                          std::pair{"MenuRelTransfMerc", "RELTRANSFMERC"}}) {
        navigator.answerScreen(QStringLiteral("CuponsFechados"), QStringLiteral("CANCELAR"));
        window.runCommand(QLatin1String(command));
        EXPECT_EQ(navigator.opened().back(), QStringLiteral("CuponsFechados")) << command;
        navigator.answerScreen(QStringLiteral("CuponsFechados"), QString::number(numero));
        window.runCommand(QLatin1String(command));
        EXPECT_EQ(navigator.opened().back(), QStringLiteral("Relatorios:") + QLatin1String(report)) << command;
        EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("idmov")).toString(), QString::number(numero));
    }
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
}
