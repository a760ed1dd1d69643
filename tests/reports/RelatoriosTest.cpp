#include "reports/Relatorios.h"
#include "reports/ImagePageSink.h"
#include "shell/AppContext.h"
#include "shell/DatabaseUpgrade.h"
#include "shell/ScriptedNavigator.h"
#include "shell/ScriptedPrompter.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using reports::Relatorios;
using Icon = shell::Prompter::Icon;

namespace {

class RelatoriosTest : public ::testing::Test {
protected:
    void SetUp() override {
        ctx.database = t.openAnother();
        shell::DatabaseUpgrade::initialise(*ctx.database, {});
        ctx.company = std::make_unique<shell::CompanyRecord>(*ctx.database);
        ctx.company->load();
    }

    void addContacts(int count) {
        for (int i = 1; i <= count; ++i)
            ctx.db().exec(QStringLiteral("INSERT INTO Agenda (Nome, Fone1) VALUES (?, ?)"),
                          {QStringLiteral("CONTATO %1").arg(i, 3, 10, QLatin1Char('0')),
                           QStringLiteral("(11) 3333-0000")});
    }

    QString workFolder() const { return reports::ImagePageSink::workFolder(dir.path()); }
    QStringList images() const {
        return QDir(workFolder()).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    }

    testing_support::TestDatabase t;
    QTemporaryDir dir;
    shell::ScriptedPrompter prompter;
    shell::ScriptedNavigator navigator;
    shell::AppContext ctx{shell::Workstation(dir.path()), prompter, navigator};
};

} // namespace

TEST_F(RelatoriosTest, ShortReportIsOnePageImageDeletedOnClose) {
    addContacts(3);
    Relatorios s(ctx);
    s.request = {QStringLiteral("RELAGENDA"), {}};
    ASSERT_TRUE(s.load());
    EXPECT_EQ(s.lblPagina, QStringLiteral("1 de 1"));
    ASSERT_EQ(images().size(), 1);
    EXPECT_TRUE(images().front().startsWith(QStringLiteral("TMP")));
    EXPECT_TRUE(images().front().endsWith(QStringLiteral("0001.jpg")));
    EXPECT_EQ(QFileInfo(s.imagemAtual()).fileName(), images().front());
    s.proxima();
    EXPECT_EQ(s.lblPagina, QStringLiteral("1 de 1"));
    EXPECT_TRUE(prompter.texts().isEmpty());

    s.close();
    EXPECT_FALSE(QFileInfo::exists(workFolder()));
    EXPECT_TRUE(s.imagemAtual().isEmpty());
}

TEST_F(RelatoriosTest, ArrowsMoveThroughThePagesWithinTheReport) {
    addContacts(100);
    Relatorios s(ctx);
    s.request.codigo = QStringLiteral("RELAGENDA");
    ASSERT_TRUE(s.load());
    ASSERT_GE(s.total, 3);
    ASSERT_EQ(images().size(), s.total);
    const QString n = QString::number(s.total);
    const struct {
        void (Relatorios::*arrow)();
        QString label;
    } steps[] = {
        {&Relatorios::anterior, QStringLiteral("1 de ") + n},
        {&Relatorios::proxima, QStringLiteral("2 de ") + n},
        {&Relatorios::ultima, n + QStringLiteral(" de ") + n},
        {&Relatorios::proxima, n + QStringLiteral(" de ") + n},
        {&Relatorios::anterior, QString::number(s.total - 1) + QStringLiteral(" de ") + n},
        {&Relatorios::primeira, QStringLiteral("1 de ") + n},
    };
    for (const auto& step : steps) {
        (s.*step.arrow)();
        EXPECT_EQ(s.lblPagina, step.label);
        EXPECT_TRUE(
            s.imagemAtual().endsWith(QStringLiteral("%1.jpg").arg(s.pagina, 4, 10, QLatin1Char('0'))));
    }
}

TEST_F(RelatoriosTest, OptionsAreRememberedAndTheStripeRebuildsThePages) {
    ctx.settings.SaveSetting(QStringLiteral("Paisagem"), QStringLiteral("1"));
    ctx.settings.SaveSetting(QStringLiteral("Tarja"), QStringLiteral("1"));
    addContacts(100);
    Relatorios s(ctx);
    s.request.codigo = QStringLiteral("RELAGENDA");
    ASSERT_TRUE(s.load());
    EXPECT_TRUE(s.chkTarja);
    EXPECT_TRUE(s.optPaisagem);
    EXPECT_FALSE(s.optRetrato);
    EXPECT_FALSE(s.chkRascunho);

    s.optRetrato = true;
    s.clickOptRetrato();
    s.chkRascunho = true;
    s.clickChkRascunho();
    s.chkCabecalho = true;
    s.clickChkCabecalho();
    s.proxima();
    const auto bytes = [](const QString& name) {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray striped = bytes(s.imagemAtual());
    s.chkTarja = false;
    s.clickChkTarja();
    EXPECT_EQ(s.pagina, 2) << "the page shown stays";
    EXPECT_NE(bytes(s.imagemAtual()), striped) << "the headings lost their stripe";
    EXPECT_EQ(images().size(), s.total) << "the old images are gone";

    const auto stored = [&](const char* key) { return ctx.settings.GetSetting(QString::fromLatin1(key)); };
    EXPECT_EQ(stored("Retrato"), QStringLiteral("1"));
    EXPECT_EQ(stored("Paisagem"), QStringLiteral("0"));
    EXPECT_EQ(stored("Rascunho"), QStringLiteral("1"));
    EXPECT_EQ(stored("CabPag"), QStringLiteral("1"));
    EXPECT_EQ(stored("Tarja"), QStringLiteral("0"));

    Relatorios again(ctx);
    again.request.codigo = QStringLiteral("RELAGENDA");
    ASSERT_TRUE(again.load());
    EXPECT_TRUE(again.optRetrato && !again.optPaisagem && again.chkRascunho && again.chkCabecalho);
    EXPECT_FALSE(again.chkTarja);
}

TEST_F(RelatoriosTest, CopiesImagesToAChosenFolder) {
    addContacts(100);
    Relatorios s(ctx);
    s.request.codigo = QStringLiteral("RELAGENDA");
    ASSERT_TRUE(s.load());
    QTemporaryDir target;
    const QString file = target.filePath(QStringLiteral("arquivo.txt"));
    QFile(file).open(QIODevice::WriteOnly);

    const struct {
        std::optional<QString> pasta;
        QList<shell::ScriptedPrompter::Shown> shown;
    } cases[] = {
        {std::nullopt, {}},
        {QString(), {{QStringLiteral("Pasta inválida!"), Icon::Warning, {}}}},
        {target.filePath(QStringLiteral("nao-existe")),
         {{QStringLiteral("Pasta inválida!"), Icon::Warning, {}}}},
        {file, {{QStringLiteral("Pasta inválida!"), Icon::Warning, {}}}},
        {target.path(),
         {{QStringLiteral("Imagens copiadas com sucesso para a pasta informada!"), Icon::Information, {}}}},
    };
    for (const auto& c : cases) {
        prompter.clear();
        s.btnJPG(c.pasta);
        EXPECT_EQ(prompter.shown(), c.shown) << c.pasta.value_or(QStringLiteral("(cancelado)")).toStdString();
    }
    EXPECT_EQ(QDir(target.path()).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name), images());
}

TEST_F(RelatoriosTest, SavesPdfAndRefusesUnknownCode) {
    addContacts(2);
    Relatorios s(ctx);
    s.request.codigo = QStringLiteral("RELAGENDA");
    ASSERT_TRUE(s.load());
    const QString pdf = dir.filePath(QStringLiteral("agenda.pdf"));
    EXPECT_TRUE(s.salvarPdf(pdf));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5).startsWith("%PDF"));

    Relatorios unknown(ctx);
    unknown.request.codigo = QStringLiteral("NAOEXISTE");
    EXPECT_FALSE(unknown.load());
    EXPECT_EQ(unknown.total, 0);
    EXPECT_TRUE(unknown.lblPagina.isEmpty());
    EXPECT_EQ(prompter.shown(),
              (QList<shell::ScriptedPrompter::Shown>{
                  {QStringLiteral("Relatório desconhecido: NAOEXISTE"), Icon::Critical, {}}}));
}
