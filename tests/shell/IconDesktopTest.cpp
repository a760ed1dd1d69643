/*
 * Checks the icon desktop model: 26 icons with captions and commands on a default grid where
 * nothing overlaps. Places for the first 25 icons are kept in Icones.ini as 8-byte little-endian
 * records, and bad records fall back to defaults one by one. It also covers the settings that
 * show, lock and reset the icons, each change asked for first. The fixture gives every test its
 * own temporary folder, context, scripted prompter and navigator, with helpers that read and write
 * the raw file and the settings.
 */
#include "shell/IconDesktop.h"
#include "context/AppContext.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"

#include <QFile>
#include <QRect>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using shell::IconDesktop;
using Position = IconDesktop::Position;

namespace {

// One record of Icones.ini as a Windows workstation writes it.
QByteArray record(qint16 iconLeft, qint16 iconTop, qint16 captionLeft, qint16 captionTop) {
    // Fields sit at offsets 0, 2, 4 and 6 as signed 16-bit values, low byte first: a caption top
    // of 300, 0x012C, is stored as 2c 01.
    QByteArray bytes(8, '\0');
    qToLittleEndian<qint16>(iconLeft, bytes.data());
    qToLittleEndian<qint16>(iconTop, bytes.data() + 2);
    qToLittleEndian<qint16>(captionLeft, bytes.data() + 4);
    qToLittleEndian<qint16>(captionTop, bytes.data() + 6);
    return bytes;
}

// Each field is cast to qint16, so only places from -32768 to 32767 come out unchanged; the tests
// stay within that range.
QByteArray record(const Position& p) {
    return record(qint16(p.iconLeft), qint16(p.iconTop), qint16(p.captionLeft), qint16(p.captionTop));
}

class IconDesktopTest : public ::testing::Test {
protected:
    // WriteOnly truncates any earlier file; a failed ASSERT inside this helper returns only from
    // the helper, not from the test.
    void put(const QByteArray& bytes) {
        QFile f(dir.filePath("Icones.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray contents() {
        QFile f(dir.filePath("Icones.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    QString setting(const char* key) { return ctx.settings.GetSetting(QString::fromLatin1(key)); }
    void set(const char* key, const char* value) {
        ctx.settings.SaveSetting(QString::fromLatin1(key), QString::fromLatin1(value));
    }

    QTemporaryDir dir;
    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    // Declared last because members are initialised in declaration order and the context uses the
    // folder's path, the prompter and the navigator.
    context::AppContext ctx{context::Workstation(dir.path()), prompter, navigator};
};

} // namespace

TEST_F(IconDesktopTest, TwentySixIconsWithTheirCommandsOnATidyGrid) {
    IconDesktop d(ctx);
    ASSERT_EQ(d.icons.size(), 26);
    const struct {
        int index;
        const char* caption;
        const char* command;
    } cases[] = {
        {0, "Cadastro da empresa", "MenuCadEmp"},
        {4, "Cadastro de produtos", "BtnProdutos"},
        {6, "Saídas do estoque/vendas", "MenuSaiEst"},
        {9, "Orçamento Requisição", "BtnOrcamento"},
        {13, "Agenda telefônica", "MenuAgenda"},
        {14, "Calculadora", "MenuCalc"},
        {20, "Localizar Produtos", "MenuTabPre"},
        {22, "Rel. contas a pagar/receber", "MenuContasPagRec"},
        {25, "Ordem de Serviço", "MenuOrdemServico"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d.icons.at(c.index).caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(d.icons.at(c.index).command, QString::fromLatin1(c.command));
    }

    // No icon or caption covers another one, and captions sit under their icons.
    QList<QRect> taken;
    // Each icon must sit at its default place with its caption lower down. Its box and its
    // caption's box are checked only against earlier icons, since both join taken afterwards.
    for (int i = 0; i < IconDesktop::iconCount; ++i) {
        const Position p = IconDesktop::defaultPosition(i);
        EXPECT_EQ(d.icons.at(i).position, p);
        EXPECT_GT(p.captionTop, p.iconTop);
        const QRect icon(p.iconLeft, p.iconTop, IconDesktop::iconSize, IconDesktop::iconSize);
        const QRect caption(p.captionLeft, p.captionTop, IconDesktop::captionWidth, 30 * 15);
        for (const QRect& other : taken) {
            EXPECT_FALSE(icon.intersects(other)) << i;
            EXPECT_FALSE(caption.intersects(other)) << i;
        }
        taken << icon << caption;
    }
}

TEST_F(IconDesktopTest, PositionsAreSavedByteForByteAndRestored) {
    IconDesktop d(ctx);
    d.load();
    // moveIcon shifts the caption by the same amount as the icon, which the next two checks trace
    // against the default offsets.
    ASSERT_TRUE(d.moveIcon(0, 1000, 2000));
    const Position moved0 = d.icons.at(0).position;
    EXPECT_EQ(moved0.iconLeft, 1000);
    EXPECT_EQ(moved0.iconTop, 2000);
    // The caption went along by the same amount.
    const Position default0 = IconDesktop::defaultPosition(0);
    EXPECT_EQ(moved0.captionLeft - 1000, default0.captionLeft - default0.iconLeft);
    EXPECT_EQ(moved0.captionTop - 2000, default0.captionTop - default0.iconTop);
    ASSERT_TRUE(d.moveIcon(24, 20000, 300));
    ASSERT_TRUE(d.moveIcon(25, 12000, 9000)); // not kept in the file
    ASSERT_TRUE(d.save());

    const QByteArray bytes = contents();
    // 25 records of 8 bytes make 200 bytes, with nothing written for icon 25.
    ASSERT_EQ(bytes.size(), 25 * 8);
    // Icon left 1000 = 0x03E8 and top 2000 = 0x07D0, low byte first.
    EXPECT_EQ(bytes.first(4), QByteArray::fromHex("e803d007"));
    EXPECT_EQ(bytes.first(8), record(moved0));
    // An icon that was not moved is written with its default place.
    EXPECT_EQ(bytes.mid(8, 8), record(IconDesktop::defaultPosition(1)));
    // Record 24 starts at byte 192: left 20000 is 0x4E20 and top 300 is 0x012C, written 20 4e 2c
    // 01.
    EXPECT_EQ(bytes.mid(24 * 8, 4), QByteArray::fromHex("204e2c01"));

    // A second object reads the saved file back; icon 25 returns to its default because the file
    // holds no place for it.
    IconDesktop again(ctx);
    again.load();
    EXPECT_EQ(again.icons.at(0).position, moved0);
    EXPECT_EQ(again.icons.at(24).position, d.icons.at(24).position);
    EXPECT_EQ(again.icons.at(25).position, IconDesktop::defaultPosition(25));
}

TEST_F(IconDesktopTest, MissingShortOrGarbledRecordsKeepTheirDefaults) {
    // A valid record whose place must show up in place of a default wherever a record is used.
    const Position windows{5400, 720, 4900, 1260}; // as another workstation laid icon 0 out
    QList<int> stored;
    for (int i = 0; i < 25; ++i)
        stored << i;
    // Each case names the icons whose stored record must be used, and every other icon must keep
    // its default. Records are judged one by one: a negative record 1 is refused while record 2 is
    // used, and a zero-filled or random first record is refused while record 1 is used. Bytes past
    // 25 records are ignored.
    const struct {
        const char* name;
        QByteArray file;
        QList<int> taken; // icons whose stored place is used
    } cases[] = {
        {"empty", QByteArray(), {}},
        {"cut in the second record", record(windows) + record(windows).first(5), {0}},
        {"negative place", record(windows) + record(-8, 100, 0, 300) + record(windows), {0, 2}},
        {"caption far from its icon", record(windows) + record(100, 100, 30000, 100), {0}},
        {"zero-filled", QByteArray(8, '\0') + record(windows), {1}},
        {"random bytes", QByteArray::fromHex("ffd8ffe000104a46") + record(windows), {1}},
        {"longer than 25 records", record(windows).repeated(30), stored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes its file over the last one before a new object loads it.
        put(c.file);
        IconDesktop d(ctx);
        d.load();
        for (int i = 0; i < IconDesktop::iconCount; ++i)
            EXPECT_EQ(d.icons.at(i).position, c.taken.contains(i) ? windows : IconDesktop::defaultPosition(i))
                << i;
    }
}

TEST_F(IconDesktopTest, RedefinePosIconesGivesTheDefaultsForOneStart) {
    // The stored record makes a reset visible: without a reset, icon 0's left is 5400.
    put(record(5400, 720, 4900, 1260));
    for (const char* stored : {"", "0", "1"}) {
        SCOPED_TRACE(stored);
        set("RedefinePosIcones", stored);
        IconDesktop d(ctx);
        d.load();
        // Only a stored 1 resets. Empty and 0 keep the file's place, and the setting reads 0
        // afterwards in all three cases, so a reset lasts for one load.
        const bool defaults = QByteArray(stored) == "1";
        EXPECT_EQ(d.icons.at(0).position.iconLeft,
                  defaults ? IconDesktop::defaultPosition(0).iconLeft : 5400);
        EXPECT_EQ(setting("RedefinePosIcones"), "0");
    }
}

TEST_F(IconDesktopTest, ShownUnlessHiddenByTheCheckBox) {
    IconDesktop d(ctx);
    d.load();
    // With nothing stored, the icons are shown and load writes MostrarIcones as 1.
    EXPECT_TRUE(d.chkIcones);
    EXPECT_EQ(setting("MostrarIcones"), "1");

    d.chkIcones = false;
    // clickChkIcones stores the field as it stands, so the field is cleared first; the next load
    // reads it back as hidden.
    d.clickChkIcones();
    EXPECT_EQ(setting("MostrarIcones"), "0");
    IconDesktop next(ctx);
    next.load();
    EXPECT_FALSE(next.chkIcones);
    EXPECT_EQ(setting("MostrarIcones"), "0");
}

TEST_F(IconDesktopTest, BlockedIconsStillOpenButDoNotMove) {
    set("BloquearIcones", "1");
    IconDesktop d(ctx);
    d.load();
    EXPECT_TRUE(d.bloquearIcones);
    // A locked desktop refuses the move and keeps the default place. open still returns the
    // command and selects the icon, and index 26, past the last icon, gives an empty command.
    EXPECT_FALSE(d.moveIcon(4, 9000, 9000));
    EXPECT_EQ(d.icons.at(4).position, IconDesktop::defaultPosition(4));
    EXPECT_EQ(d.open(4), "BtnProdutos");
    EXPECT_EQ(d.selected, 4);
    EXPECT_EQ(d.open(26), "");
}

TEST_F(IconDesktopTest, DraggedIconsStayWhereTheFileCanHoldThem) {
    IconDesktop d(ctx);
    // For -5000 and 40000 the icon is pushed back so the leftmost of icon and caption sits at 0
    // and the lower top at 32767, the largest 16-bit value, keeping the caption's offset.
    ASSERT_TRUE(d.moveIcon(3, -5000, 40000));
    const Position p = d.icons.at(3).position;
    EXPECT_EQ(std::min(p.iconLeft, p.captionLeft), 0);
    EXPECT_EQ(std::max(p.iconTop, p.captionTop), 32767);
    EXPECT_EQ(p.captionTop - p.iconTop,
              IconDesktop::defaultPosition(3).captionTop - IconDesktop::defaultPosition(3).iconTop);
}

TEST_F(IconDesktopTest, LabelsAskBeforeChangingTheDesktop) {
    const QString block = "Tem certeza que deseja bloquear a movimentação dos ícones?";
    const QString release = "Tem certeza que deseja liberar a movimentação dos ícones?";
    const QString reset = "Tem certeza que deseja redefinir a posição dos ícones\npara as posições padrões?";
    // Each row holds a label method called through a member pointer, the question it must ask and
    // the scripted answer. It also holds the setting it touches, with its value before and after,
    // and any message shown afterwards.
    const struct {
        void (IconDesktop::*label)();
        QString question;
        bool yes;
        const char* key;
        const char* before;
        const char* after;
        QString message;
    } cases[] = {
        {&IconDesktop::lblBloquear, block, true, "BloquearIcones", "0", "1", {}},
        {&IconDesktop::lblBloquear, block, false, "BloquearIcones", "0", "0", {}},
        {&IconDesktop::lblLiberar, release, true, "BloquearIcones", "1", "0", {}},
        {&IconDesktop::lblLiberar, release, false, "BloquearIcones", "1", "1", {}},
        {&IconDesktop::lblRedefinir, reset, true, "RedefinePosIcones", "0", "1",
         "As posições dos ícones serão redefinidas na próxima vez que você acessar o Tolv!"},
        {&IconDesktop::lblRedefinir, reset, false, "RedefinePosIcones", "0", "0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question.toStdString() + (c.yes ? " yes" : " no"));
        set(c.key, c.before);
        prompter.clear();
        prompter.answer(c.yes);
        IconDesktop d(ctx);
        // Only the settings are read, not the icon file, before the label runs.
        d.loadSettings();
        (d.*c.label)();
        ASSERT_EQ(prompter.asked().size(), 1);
        EXPECT_EQ(prompter.asked().at(0).text, c.question);
        // Each question must be asked with No as its default answer.
        EXPECT_TRUE(prompter.asked().at(0).defaultNo);
        EXPECT_EQ(setting(c.key), c.after);
        // Only a confirmed reset shows a message; every other row shows none.
        EXPECT_EQ(prompter.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (QByteArray(c.key) == "BloquearIcones") {
            // For the lock labels, the object's field must follow the stored value.
            EXPECT_EQ(d.bloquearIcones, QByteArray(c.after) == "1");
        }
    }
}
