// The receipt on the command line: as text on standard output, or with its printer codes
// into a port.
#include "ReceiptFixture.h"
#include "support/RunTolv.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class ReceiptCommandLineTest : public testing_support::ReceiptFixture {
protected:
    // Every run names the test database and the cupom command, so args hold only the sale number
    // and options.
    testing_support::TolvRun run(const QStringList& args) {
        return testing_support::runTolv(
            dir.path(),
            QStringList{QStringLiteral("--banco"), database.dbInfo().toText(), QStringLiteral("cupom")} +
                args);
    }
};

} // namespace

TEST_F(ReceiptCommandLineTest, TheReceiptOfAClosedSaleByItsCupomNumber) {
    addCashSale();
    // The first sale the fixture writes is number 1. Without --porta the receipt goes to standard
    // output as text, with no escape codes.
    const auto text = run({QStringLiteral("1")});
    ASSERT_EQ(text.code, 0) << text.err.toStdString();
    const QStringList lines = text.out.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QString(18, QLatin1Char(' ')) + QStringLiteral("LOJA DO ZE"));
    EXPECT_TRUE(lines.contains(QStringLiteral(" CAFE TORRADO     2,00 UN  12,50    25,00 ")));
    EXPECT_FALSE(text.out.contains(QLatin1Char('\x1b')));

    const QString port = dir.filePath(QStringLiteral("saida.prn"));
    // With --porta the same lines go into the named file with CRLF endings.
    const auto sent = run({QStringLiteral("1"), QStringLiteral("--porta"), port});
    ASSERT_EQ(sent.code, 0) << sent.err.toStdString();
    QFile file(port);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(" CAFE TORRADO     2,00 UN  12,50    25,00 \r\n"));

    // An unknown sale exits with 1. A port that can't be opened also exits with 1, naming both the
    // port and its device. A non-numeric number exits with 2.
    const auto missing = run({QStringLiteral("2")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Cupom não encontrado!"))) << missing.err.toStdString();
    const auto badPort = run({QStringLiteral("1"), QStringLiteral("--porta"), QStringLiteral("LPT9")});
    EXPECT_EQ(badPort.code, 1);
    EXPECT_TRUE(
        badPort.err.contains(QStringLiteral("Não foi possível abrir a porta da impressora LPT9 (/dev/lp8)")))
        << badPort.err.toStdString();
    EXPECT_EQ(run({QStringLiteral("x")}).code, 2);
}
