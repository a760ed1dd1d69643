#include "shell/ConfGeral.h"
#include "context/AppContext.h"
#include "shell/Autostart.h"
#include "support/ContextFixture.h"
#include "support/TestConfigHome.h"

#include <QFile>
#include <gtest/gtest.h>

using shell::ConfGeral;

namespace {

class ConfGeralTest : public testing_support::ContextFixture {
protected:
    // Every member the screen edits, as text, to compare one load with another.
    static QStringList state(const ConfGeral& s) {
        QStringList out;
        for (const auto& f : ConfGeral::flagSettings())
            out << QStringLiteral("%1=%2").arg(QString::fromLatin1(f.key)).arg(s.*f.member);
        for (const auto& f : ConfGeral::textSettings())
            out << QStringLiteral("%1=%2").arg(QString::fromLatin1(f.key), s.*f.member);
        out << QString::number(s.optPrecoVenda) << s.txtPv[0] << s.txtPv[1] << s.txtPv[2] << s.txtPv[3]
            << QString::number(s.chkFornecedorOrc) << QString::number(s.chkReferenciaOrc)
            << QString::number(s.chkLogo);
        return out;
    }

    // The autostart entry goes to a folder of the test, never the user's own.
    testing_support::TestConfigHome configHome;
};

} // namespace

TEST_F(ConfGeralTest, EverySettingIsSavedAndReadBack) {
    ConfGeral s(ctx);
    s.load();
    EXPECT_EQ(s.txtPv[0], QStringLiteral("NORMAL"));
    EXPECT_EQ(s.txtPv[3], QStringLiteral("PRECO 4"));
    const QStringList initial = state(s);
    const ConfGeral fresh = s;

    for (const auto& f : ConfGeral::flagSettings())
        s.*f.member = true;
    for (const auto& f : ConfGeral::textSettings())
        s.*f.member = QStringLiteral("valor # de %1").arg(QString::fromLatin1(f.key));
    s.optPrecoVenda = 2;
    s.txtPv = {QStringLiteral("A VISTA"), QStringLiteral("A PRAZO"), QStringLiteral("PROMOÇÃO 1"),
               QStringLiteral("ATACADO")};
    s.chkFornecedorOrc = s.chkReferenciaOrc = s.chkLogo = true;
    s.programPath = QStringLiteral("/opt/tolv/bin/tolv");
    ASSERT_TRUE(s.btnGravar());
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();

    for (const auto& f : ConfGeral::flagSettings())
        EXPECT_EQ(ctx.settings.GetSetting(QString::fromLatin1(f.key)), QStringLiteral("1")) << f.key;
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("TipoImpressora")),
              QStringLiteral("valor # de TipoImpressora"));
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("PrecoVenda")), QStringLiteral("2"));
    context::CompanyRecord company(*ctx.database);
    company.load();
    EXPECT_EQ(company.text(QStringLiteral("NomePv3")), QStringLiteral("PROMOÇÃO 1"));
    EXPECT_EQ(company.integer(QStringLiteral("LogoTitulo")), 1);
    EXPECT_EQ(company.integer(QStringLiteral("FornecedorOrc")), 1);
    EXPECT_TRUE(shell::Autostart::isEnabled());
    QFile entry(shell::Autostart::filePath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(entry.readAll().contains("Exec=\"/opt/tolv/bin/tolv\"\n"));
    entry.close();

    ConfGeral reloaded(ctx);
    reloaded.load();
    EXPECT_EQ(state(reloaded), state(s));

    // Everything off again: "0" for every box, and the autostart entry gone.
    for (const auto& f : ConfGeral::flagSettings())
        reloaded.*f.member = false;
    for (const auto& f : ConfGeral::textSettings())
        (reloaded.*f.member).clear();
    reloaded.optPrecoVenda = 0;
    reloaded.txtPv = fresh.txtPv;
    reloaded.chkFornecedorOrc = fresh.chkFornecedorOrc;
    reloaded.chkReferenciaOrc = fresh.chkReferenciaOrc;
    reloaded.chkLogo = fresh.chkLogo;
    ASSERT_TRUE(reloaded.btnGravar());
    for (const auto& f : ConfGeral::flagSettings())
        EXPECT_EQ(ctx.settings.GetSetting(QString::fromLatin1(f.key)), QStringLiteral("0")) << f.key;
    EXPECT_FALSE(shell::Autostart::isEnabled());
    ConfGeral third(ctx);
    third.load();
    EXPECT_EQ(state(third), initial);
}

TEST_F(ConfGeralTest, PriceChoiceOutOfRangeReadsAsTheFirst) {
    for (const char* stored : {"", "7", "x", "-1"}) {
        ctx.settings.SaveSetting(QStringLiteral("PrecoVenda"), QString::fromLatin1(stored));
        ConfGeral s(ctx);
        s.optPrecoVenda = 3;
        s.load();
        EXPECT_EQ(s.optPrecoVenda, 0) << stored;
    }
    ctx.settings.SaveSetting(QStringLiteral("PrecoVenda"), QStringLiteral("3"));
    ConfGeral s(ctx);
    s.load();
    EXPECT_EQ(s.optPrecoVenda, 3);
}

TEST_F(ConfGeralTest, FirstRunWritesTheSaleDefaultsOnce) {
    ctx.settings.SaveSetting(QStringLiteral("Carne"), QStringLiteral("1"));
    EXPECT_TRUE(ConfGeral::firstRunDefaults(ctx.settings));
    for (const char* key :
         {"Agrupar", "CodBarra", "Enter", "AvisarEstoqueBalcao", "PularQuant", "PrecoVenda"})
        EXPECT_EQ(ctx.settings.GetSetting(QString::fromLatin1(key)), QStringLiteral("0")) << key;
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("Carne")), QStringLiteral("1"));

    // Once CodBarra holds a value, nothing is touched.
    ctx.settings.SaveSetting(QStringLiteral("CodBarra"), QStringLiteral("1"));
    ctx.settings.SaveSetting(QStringLiteral("PrecoVenda"), QStringLiteral("2"));
    EXPECT_FALSE(ConfGeral::firstRunDefaults(ctx.settings));
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("CodBarra")), QStringLiteral("1"));
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("PrecoVenda")), QStringLiteral("2"));
}
