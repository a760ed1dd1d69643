/*
 * Tests Lembretes, the notes kept in Lembretes.ini in the workstation directory as 306-byte
 * records. Each record holds a little-endian 16-bit visibility flag, a left and a top value, then
 * 300 bytes of text. record() builds such a record by hand so tests can prepare files for load,
 * and contents() returns what save wrote. The tests check exact bytes, round trips, the
 * 300-character cut and the reading of damaged files.
 */
#include "office/Lembretes.h"
#include "context/AppContext.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using office::Lembretes;
using Note = Lembretes::Note;

namespace {

// Text longer than 300 bytes is not cut by leftJustified, so callers keep it short; shorter text
// is padded with spaces.
QByteArray record(qint16 visible, qint16 left, qint16 top, const QByteArray& text) {
    QByteArray bytes(6, '\0');
    qToLittleEndian<qint16>(visible, bytes.data());
    qToLittleEndian<qint16>(left, bytes.data() + 2);
    qToLittleEndian<qint16>(top, bytes.data() + 4);
    return bytes + text.leftJustified(300, ' ');
}

class LembretesTest : public ::testing::Test {
protected:
    // Opening WriteOnly truncates, so each case replaces the previous file completely.
    void put(const QByteArray& bytes) {
        QFile f(dir.filePath("Lembretes.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray contents() {
        QFile f(dir.filePath("Lembretes.ini"));
        // The marker makes a missing file fail the comparisons rather than read as empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    QTemporaryDir dir;
    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    context::AppContext ctx{context::Workstation(dir.path()), prompter, navigator};
};

} // namespace

TEST_F(LembretesTest, NotesAreSavedByteForByteAndRestored) {
    Lembretes l(ctx);
    l.load();
    EXPECT_TRUE(l.notes.isEmpty());

    // btnLembrete returns the index of the note it appends.
    const int first = l.btnLembrete();
    const int second = l.btnLembrete();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(l.notes.at(1).visible);
    EXPECT_TRUE(l.notes.at(1).text.isEmpty());
    EXPECT_NE(l.notes.at(0).left, l.notes.at(1).left); // a new note does not hide the last one
    l.changeTxtLembrete(0, "Ligar para o fornecedor às 14h\nPagar a luz");
    l.moveTo(0, 1000, 2000);
    l.changeTxtLembrete(1, "Pedido de café");
    l.moveTo(1, 300, 4500);
    // btnFecha only hides the note; its record is still saved, with flag 0.
    l.btnFecha(1); // hidden, the slot stays
    ASSERT_EQ(l.notes.size(), 2);
    ASSERT_TRUE(l.save());

    // -1 shown / 0 closed, left 1000 = e8 03, top 2000 = d0 07, then the text in Windows-1252
    // ("à" is e0) with CR LF line ends, blank padded to 300 bytes.
    EXPECT_EQ(contents(),
              QByteArray::fromHex("ffff"
                                  "e803"
                                  "d007") +
                  QByteArray("Ligar para o fornecedor \xe0s 14h\r\nPagar a luz").leftJustified(300, ' ') +
                  QByteArray::fromHex("0000"
                                      "2c01"
                                      "9411") +
                  QByteArray("Pedido de caf\xe9").leftJustified(300, ' '));

    Lembretes again(ctx);
    again.load();
    EXPECT_EQ(again.notes, l.notes);
}

TEST_F(LembretesTest, TextIsCutTo300Characters) {
    Lembretes l(ctx);
    l.btnLembrete();
    // 360 characters but 306 bytes saved: a single record whose text is cut to 300, each character
    // taking one byte.
    const QString longText = QString("ção").repeated(120); // 360 characters
    l.changeTxtLembrete(0, longText);
    ASSERT_TRUE(l.save());
    EXPECT_EQ(contents().size(), 306);

    Lembretes again(ctx);
    again.load();
    ASSERT_EQ(again.notes.size(), 1);
    EXPECT_EQ(again.notes.at(0).text, longText.first(300));
}

// load keeps the records read before the first bad one: a cut second record or an invalid flag (7)
// drops that record and all after it, while two all-zero records still give two notes.
TEST_F(LembretesTest, DamagedFilesGiveWhatCanBeRead) {
    const QByteArray good = record(-1, 1500, 1500, "primeiro");
    const QByteArray closed = record(0, 3000, 150, "segundo");
    const struct {
        const char* name;
        QByteArray file;
        int notes;
    } cases[] = {
        {"empty", QByteArray(), 0},
        {"cut in the second record", good + closed.first(100), 1},
        {"bad flag in the second record", good + record(7, 0, 0, "x") + closed, 1},
        {"random bytes", QByteArray::fromHex("89504e470d0a1a0a").repeated(80), 0},
        {"zero-filled", QByteArray(306 * 2, '\0'), 2},
        {"two good records", good + closed, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put(c.file);
        Lembretes l(ctx);
        l.load();
        ASSERT_EQ(l.notes.size(), c.notes);
        // The field checks apply only to the cases built from good and closed.
        if (c.file.startsWith(good)) {
            EXPECT_EQ(l.notes.at(0), (Note{true, 1500, 1500, "primeiro"}));
        }
        if (c.notes == 2 && c.file.endsWith(closed)) {
            EXPECT_EQ(l.notes.at(1), (Note{false, 3000, 150, "segundo"}));
        }
    }

    // Zero-filled records read as closed, empty notes at the corner.
    put(QByteArray(306, '\0'));
    Lembretes zero(ctx);
    zero.load();
    ASSERT_EQ(zero.notes.size(), 1);
    EXPECT_EQ(zero.notes.at(0), (Note{false, 0, 0, ""}));

    // A negative place cannot put a note out of reach.
    put(record(-1, -200, -5, "fora"));
    Lembretes outside(ctx);
    outside.load();
    EXPECT_EQ(outside.notes.at(0), (Note{true, 0, 0, "fora"}));
}
