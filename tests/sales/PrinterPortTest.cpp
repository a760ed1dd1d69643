// A dead printer never holds the till up: a port nobody takes bytes from, a printer whose
// buffer stays full, a CUPS `lp` that hangs, each refused within about two seconds with a
// message naming the port, and the counter sale stays closed.
#include "sales/PrinterPort.h"
#include "SaleFixture.h"
#include "sales/Balcao.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using sales::PrinterPort;

namespace {

class PrinterPortTest : public testing_support::SaleFixture {
protected:
    void TearDown() override {
        for (const int fd : open_)
            ::close(fd);
        SaleFixture::TearDown();
    }
    // A named pipe standing for the printer's device.
    QString fifo() {
        const QString path = dir.filePath(QStringLiteral("impressora"));
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }
    // A printer that is there but takes nothing more: someone holds the pipe open for
    // reading and never reads, and its buffer is already full.
    void jam(const QString& path) {
        const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        open_ << reader;
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        ASSERT_GE(writer, 0);
        open_ << writer;
        const QByteArray block(4096, 'x');
        while (::write(writer, block.constData(), size_t(block.size())) > 0) {
        }
    }
    QList<int> open_;
};

} // namespace

TEST_F(PrinterPortTest, APortThatTakesNothingIsRefusedWithinTwoSeconds) {
    const QString path = fifo();
    QString error;
    QElapsedTimer clock;

    // Nobody at the other end: refused at once, never waited on.
    clock.start();
    EXPECT_FALSE(PrinterPort(path, &ctx).send("RECIBO\r\n", &error));
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_EQ(error, PrinterPort::cannotOpen(path, QStringLiteral("a impressora não está conectada ou está "
                                                                  "desligada")));

    // There, but its buffer stays full: given up at the deadline.
    jam(path);
    clock.restart();
    EXPECT_FALSE(PrinterPort(path, &ctx).send("RECIBO\r\n", &error));
    EXPECT_GE(clock.elapsed(), 1500);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(error, QStringLiteral("A impressora em %1 não respondeu em 2 segundos.").arg(path));
    EXPECT_TRUE(QFileInfo(path).exists() && !QFileInfo(path).isFile()) << "the pipe is never replaced";
}

// A slow printer that keeps taking bytes is not a dead one: the two seconds run from the
// last byte it took, not from the start.
TEST_F(PrinterPortTest, ASlowPrinterThatKeepsTakingBytesGetsThemAll) {
    const QString path = fifo();
    const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    open_ << reader;
    ::fcntl(reader, F_SETPIPE_SZ, 4096);
    ::fcntl(reader, F_SETFL, 0); // the printer below waits for its bytes
    const QByteArray receipt(6 * 4096, 'x');
    QByteArray taken;
    std::thread printer([&] {
        char buffer[4096];
        while (taken.size() < receipt.size()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(450));
            const ssize_t n = ::read(reader, buffer, sizeof buffer);
            if (n <= 0) break;
            taken.append(buffer, n);
        }
    });
    QString error;
    QElapsedTimer clock;
    clock.start();
    const bool sent = PrinterPort(path, &ctx).send(receipt, &error);
    const qint64 elapsed = clock.elapsed();
    printer.join();
    EXPECT_TRUE(sent) << error.toStdString();
    EXPECT_GT(elapsed, 2000) << "longer than the deadline, in steps shorter than it";
    EXPECT_EQ(taken, receipt);
}

// A printer that goes away in the middle of a receipt is a failure told, never the end of
// the program.
TEST_F(PrinterPortTest, APrinterUnpluggedWhilePrintingIsAFailureTold) {
    const QString path = fifo();
    const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ::fcntl(reader, F_SETPIPE_SZ, 4096);
    std::thread printer([reader] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::close(reader);
    });
    QString error;
    const bool sent = PrinterPort(path, &ctx).send(QByteArray(8 * 4096, 'x'), &error);
    printer.join();
    EXPECT_FALSE(sent);
    EXPECT_EQ(error, PrinterPort::cannotOpen(path, QStringLiteral("a impressora foi desconectada durante a "
                                                                  "impressão")));
}

TEST_F(PrinterPortTest, AHangingLpIsStoppedWithinTwoSeconds) {
    QTemporaryDir bin;
    QFile lp(bin.filePath(QStringLiteral("lp")));
    ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
    lp.write("#!/bin/sh\nexec sleep 30\n");
    lp.close();
    lp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);

    QString error;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(PrinterPort(QStringLiteral("cups:Balcao"), &ctx).send("RECIBO\r\n", &error));
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(error, QStringLiteral("A impressora em cups:Balcao não respondeu em 2 segundos."));
    qputenv("PATH", path);
}

// The real receipt of a counter sale to a jammed printer: the sale is closed all the same,
// the cashier told which port failed, and the till free again within about two seconds.
TEST_F(PrinterPortTest, ASaleToAJammedPrinterStaysClosed) {
    const QString path = fifo();
    jam(path);
    ASSERT_TRUE(ctx.settings.SaveSetting(QStringLiteral("PortaImpressora"), path));
    ctx.settings.SaveSetting(QStringLiteral("CodBarra"), QStringLiteral("1"));
    sales::Balcao screen(ctx);
    ASSERT_TRUE(screen.load());
    screen.txtCodigo = QStringLiteral("7891000000011");
    screen.leaveTxtCodigo();
    ASSERT_TRUE(screen.btnIncluiMov());
    const qint64 closed = screen.engine().numero();
    prompter.clear();

    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(screen.btnOK());
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(prompter.lastText().contains(
        QStringLiteral("A impressora em %1 não respondeu em 2 segundos.").arg(path)))
        << prompter.lastText().toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT TipoVenda FROM IdMovimento WHERE Numero = ?"), {closed}),
              QStringList{QStringLiteral("A VISTA")});
    EXPECT_NE(screen.engine().numero(), closed);
}
