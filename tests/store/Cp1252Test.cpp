#include "store/Cp1252.h"

#include <QSet>
#include <gtest/gtest.h>

using store::fromCp1252;
using store::toCp1252;

// Every byte must come back as itself, the five bytes Windows leaves undefined included, or a
// file from a Windows workstation would change just by being read and written again.
TEST(Cp1252, EveryByteRoundTrips) {
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    const QString text = fromCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256);
    bool ok = false;
    EXPECT_EQ(toCp1252(text, &ok), all);
    EXPECT_TRUE(ok);
}

TEST(Cp1252, KnownCharacters) {
    const struct {
        unsigned char byte;
        char16_t unicode;
    } cases[] = {
        {0x41, u'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x93, 0x201C}, {0x96, 0x2013}, {0x9D, 0x009D},
        {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xC3, u'Ã'},   {0xE7, u'ç'},   {0xFF, u'ÿ'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.byte));
        EXPECT_EQ(fromCp1252(QByteArray(1, char(c.byte))), QString(QChar(c.unicode)));
        bool ok = false;
        EXPECT_EQ(toCp1252(QString(QChar(c.unicode)), &ok), QByteArray(1, char(c.byte)));
        EXPECT_TRUE(ok);
    }
}

TEST(Cp1252, CharacterWithoutByteBecomesQuestionMark) {
    // U+0080 has no byte (0x80 is the euro sign); a character outside the BMP is one '?'.
    const QString text = QStringLiteral("a\u0080b\u4E2Dc") + QString::fromUtf8("\xF0\x9F\x98\x80") + "d";
    bool ok = true;
    EXPECT_EQ(toCp1252(text, &ok), QByteArray("a?b?c?d"));
    EXPECT_FALSE(ok);
    EXPECT_EQ(toCp1252(QStringLiteral("ação"), &ok), QByteArray("a\xE7\xE3o"));
    EXPECT_TRUE(ok);
}
