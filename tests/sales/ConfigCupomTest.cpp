// The receipt layout file, byte for byte as a Windows workstation writes it, and its screen.
#include "sales/ConfigCupom.h"
#include "sales/ReceiptLayout.h"
#include "support/ContextFixture.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

using sales::ConfigCupom;
using sales::ReceiptLayout;
using testing_support::OneMessage;
using Icon = context::Prompter::Icon;

namespace {

// A record as a Windows workstation leaves it: little-endian numbers, the message in
// Windows-1252 padded with blanks.
QByteArray windowsRecord(const std::array<qint16, 10>& p, const QByteArray& message, qint16 condensed) {
    // Eight 16-bit numbers fill bytes 0 to 15, the 100-byte message starts at 16, the last two
    // numbers sit at 116 and 118, and the condensed flag is at 120. Any bytes after 121 stay zero.
    QByteArray record(ReceiptLayout::recordSize, '\0');
    for (int i = 0; i < 8; ++i)
        qToLittleEndian<qint16>(p[i], record.data() + 2 * i);
    record.replace(16, 100, message.leftJustified(100, ' '));
    qToLittleEndian<qint16>(p[8], record.data() + 116);
    qToLittleEndian<qint16>(p[9], record.data() + 118);
    qToLittleEndian<qint16>(condensed, record.data() + 120);
    return record;
}

class ConfigCupomTest : public testing_support::ContextFixture {
protected:
    QString path() const { return ReceiptLayout::filePath(ctx.workstation); }
    QByteArray fileBytes() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeFile(const QByteArray& bytes) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The eleven fields are the first eight numbers, the message at index 8 and then the last two
    // numbers; the condensed box is kept apart.
    QStringList fields(const ConfigCupom& s) const { return QStringList(s.txtPos.begin(), s.txtPos.end()); }
};

} // namespace

TEST_F(ConfigCupomTest, AFileFromAWindowsWorkstationReadsAndWritesBackByteForByte) {
    // "PREFERÊNCIA" holds Ê as 0xCA; a second record after the first is kept untouched.
    const QByteArray record =
        windowsRecord({30, 1, 2, 48, 72, 7, 3, 9, 6, 2}, "OBRIGADO PELA PREFER\xCANCIA!", 1);
    const QByteArray second(ReceiptLayout::recordSize, 'x');
    writeFile(record + second);
    const ReceiptLayout layout = ReceiptLayout::read(path());
    EXPECT_EQ(layout.p, (std::array<qint16, 10>{30, 1, 2, 48, 72, 7, 3, 9, 6, 2}));
    EXPECT_EQ(layout.message, QStringLiteral("OBRIGADO PELA PREFERÊNCIA!"));
    EXPECT_TRUE(layout.condensed());
    // toBytes rebuilds the same record, so reading and writing back loses nothing, including the
    // Windows-1252 text. write replaces only the first record and keeps the second.
    EXPECT_EQ(layout.toBytes(), record);
    ASSERT_TRUE(layout.write(path()));
    EXPECT_EQ(fileBytes(), record + second);

    // A record an older version left shorter reads its missing numbers as zeros.
    writeFile(record.left(116));
    const ReceiptLayout old = ReceiptLayout::read(path());
    EXPECT_EQ(old.p[8], 0);
    EXPECT_EQ(old.p[9], 0);
    EXPECT_FALSE(old.condensed());
    EXPECT_EQ(old.message, QStringLiteral("OBRIGADO PELA PREFERÊNCIA!"));
}

TEST_F(ConfigCupomTest, WithoutTheFileTheDefaultsApply) {
    const ReceiptLayout layout = ReceiptLayout::read(path());
    EXPECT_EQ(layout.p, (std::array<qint16, 10>{29, 22, 23, 53, 26, 6, 4, 8, 5, 0}));
    EXPECT_EQ(layout.message, QStringLiteral("OBRIGADO PELA PREFERÊNCIA, VOLTE SEMPRE!"));
    EXPECT_TRUE(layout.condensed());
    EXPECT_EQ(layout.toBytes(), windowsRecord({29, 22, 23, 53, 26, 6, 4, 8, 5, 0},
                                              "OBRIGADO PELA PREFER\xCANCIA, VOLTE SEMPRE!", 1));
    // An empty file reads as the defaults, just as a missing file does.
    writeFile(QByteArray());
    EXPECT_EQ(ReceiptLayout::read(path()), ReceiptLayout::defaults());
}

TEST_F(ConfigCupomTest, TheScreenWarnsRestoresWithoutWritingAndWritesOnOK) {
    ConfigCupom s(ctx);
    s.load();
    EXPECT_EQ(prompter.shown(),
              OneMessage(QStringLiteral("Atenção! Esta configuração só é válida para\n"
                                        "impressoras matriciais e comandas!\n"
                                        "Veja se a configuração está correta no cadastro da "
                                        "empresa!"),
                         Icon::Warning));
    EXPECT_EQ(fields(s), (QStringList{"29", "22", "23", "53", "26", "6", "4", "8",
                                      "OBRIGADO PELA PREFERÊNCIA, VOLTE SEMPRE!", "5", "0"}));

    prompter.clear();
    // Restore puts back a set that differs from the file defaults in the first five numbers and
    // the last one, and it checks the condensed box. The edits to TxtPos3 and to the box are
    // overwritten.
    s.txtPos[3] = QStringLiteral("40");
    s.chkCondensado = false;
    s.btnRestaurar();
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Configurações padrões restauradas com sucesso!"),
                                           Icon::Information));
    EXPECT_EQ(fields(s), (QStringList{"25", "20", "21", "49", "22", "6", "4", "8",
                                      "OBRIGADO PELA PREFERÊNCIA, VOLTE SEMPRE!", "5", "1"}));
    EXPECT_TRUE(s.chkCondensado);
    EXPECT_FALSE(QFile::exists(path())) << "only OK writes";

    // The message is trimmed before writing. Index 9 holds the ninth number, so the written record
    // has 3 there, 1 from the restored set in the tenth, and the flag 0.
    s.txtPos[8] = QStringLiteral("  VOLTE SEMPRE  ");
    s.txtPos[9] = QStringLiteral("3");
    s.chkCondensado = false;
    ASSERT_TRUE(s.btnOK());
    EXPECT_EQ(s.result, QStringLiteral("OK"));
    EXPECT_EQ(fileBytes(), windowsRecord({25, 20, 21, 49, 22, 6, 4, 8, 3, 1}, "VOLTE SEMPRE", 0));
}

TEST_F(ConfigCupomTest, ANumberThatDoesNotReadIsRefusedAndCancelWritesNothing) {
    ConfigCupom s(ctx);
    s.load();
    prompter.clear();
    // An empty entry, letters, a negative, a value over 999 and a decimal are each refused with
    // the same warning, the focus on field 5, and nothing written.
    for (const char* typed : {"", "abc", "-1", "1000", "2,5"}) {
        SCOPED_TRACE(typed);
        s.txtPos[5] = QLatin1String(typed);
        EXPECT_FALSE(s.btnOK());
        EXPECT_EQ(prompter.shown(),
                  OneMessage(QStringLiteral("Informe um número inteiro de 0 a 999!"), Icon::Warning));
        EXPECT_EQ(s.focus, QStringLiteral("TxtPos5"));
        prompter.clear();
    }
    // Cancel answers CANCELAR, and because no entry was ever accepted, no file exists.
    s.btnCancelar();
    EXPECT_EQ(s.result, QStringLiteral("CANCELAR"));
    EXPECT_FALSE(QFile::exists(path()));
}
