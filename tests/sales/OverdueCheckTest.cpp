/*
 * Checks OverdueCheck::allows against a scratch database that holds one customer with overdue
 * receivables and one without. The fixture logs in a seller who lacks the release permission, then
 * adds two more sellers, only one of whom may release purchases. A scripted prompter answers the
 * overdue question, and IdentifyingNavigator drives the identification screen with the code and
 * password each case types. Every case sets the warning setting and checks the result, the
 * question asked, the screens opened and the messages shown. It also checks that the first
 * seller's session is back afterwards.
 */
#include "sales/OverdueCheck.h"
#include "context/AppContext.h"
#include "context/DatabaseUpgrade.h"
#include "finance/Accounts.h"
#include "finance/CashBook.h"
#include "shell/Identifica2.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using sales::OverdueCheck;
using testing_support::OneMessage;

namespace {

// The identification screen as a user fills it in: the real screen, so it logs in whoever
// it identifies, as it does in the program.
class IdentifyingNavigator : public testing_support::ScriptedNavigator {
public:
    // Only the identification screen is driven here. The base class still records its opening
    // first, so tests can compare navigator.opened(), and the caller receives the screen's own
    // result string.
    QString openScreen(const QString& screen) override {
        if (screen != QLatin1String("Identifica2")) return ScriptedNavigator::openScreen(screen);
        ScriptedNavigator::openScreen(screen);
        // Needs ctx to be set beforehand, as SetUp does; the screen is built on whatever ctx
        // points to.
        shell::Identifica2 identification(*ctx);
        identification.load();
        // No typed pair means the user closes the screen, so the result of the cancel path is
        // returned.
        if (!typed) {
            identification.btnCancelar();
            return identification.result;
        }
        // The steps follow the screen's field order: the code is typed and left before the
        // password field is entered, then OK is pressed. Cases type "5" and "6" for the sellers
        // stored as "0005" and "0006".
        identification.txtCodigo = typed->first;
        identification.leaveTxtCodigo();
        identification.enterTxtSenha();
        identification.txtSenha = typed->second;
        identification.btnOK();
        return identification.result;
    }
    context::AppContext* ctx = nullptr;
    std::optional<std::pair<QString, QString>> typed; // code and password; none: cancelled
};

class OverdueCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        ctx.database = database.openAnother();
        ctx.company = std::make_unique<context::CompanyRecord>(*ctx.database);
        ctx.company->load();
        context::DatabaseUpgrade::prepareFirstUse(ctx);
        navigator.ctx = &ctx;
        // This seller holds only Balcao, and every case expects to find this seller's session
        // again after allows() returns.
        ctx.session.setUser(QStringLiteral("0001"), QStringLiteral("ANA"), QStringLiteral("002"));
        ctx.session.setWorkingDate(QStringLiteral("31/01/2025"));
        ctx.session.setPermission(QStringLiteral("Balcao"), 1);
        // CAIO gets LiberarCompras and DANI does not. Both have the password ABC; the cases type
        // it as "abc", and CAIO's case still succeeds.
        addUser(QStringLiteral("0005"), QStringLiteral("CAIO"), true);
        addUser(QStringLiteral("0006"), QStringLiteral("DANI"), false);
        // JOANA (000042) owes 100,50 and 50,00 past their dates; an account due today, a
        // settled one and another customer's do not count.
        receivable(QStringLiteral("000042"), 100.5, QStringLiteral("10/02/2025"));
        // With the check run on 01/03/2025, 100,50 + 50,00 gives the 150,50 that the question
        // quotes.
        receivable(QStringLiteral("000042"), 50, QStringLiteral("28/02/2025"));
        receivable(QStringLiteral("000042"), 70, QStringLiteral("01/03/2025"));
        receivable(QStringLiteral("000042"), 30, QStringLiteral("01/02/2025"), QStringLiteral("B"));
        receivable(QStringLiteral("000043"), 20, QStringLiteral("05/03/2025"));
    }
    void addUser(const QString& code, const QString& name, bool liberar) {
        store::Database::ColumnValues values{{QStringLiteral("Codigo"), code},
                                             {QStringLiteral("Nome"), name},
                                             {QStringLiteral("Senha"), QStringLiteral("ABC")},
                                             {QStringLiteral("Caixa"), QStringLiteral("009")},
                                             {QStringLiteral("SuperUsuario"), 0}};
        // Every permission column gets a value, so a new seller holds no permission except the one
        // chosen here.
        for (const QString& column : context::Session::permissionColumns())
            values.append({column, column == QLatin1String("LiberarCompras") && liberar ? 1 : 0});
        ctx.db().insert(QStringLiteral("Vendedores"), values);
    }
    void receivable(const QString& cliente, double valor, const QString& vencimento,
                    const QString& situacao = QStringLiteral("A")) {
        finance::CashBook cash(ctx.db());
        finance::Accounts::NewAccount a;
        a.tipo = QStringLiteral("R");
        a.emissor = cliente;
        a.valor = a.valorLiquido = valor;
        a.emissao = QStringLiteral("01/01/2025");
        a.vencimento = vencimento;
        a.situacao = situacao;
        finance::Accounts(ctx.db(), cash).IncluiConta(a);
    }

    testing_support::TestDatabase database{testing_support::TestDatabase::Start::CurrentLevel};
    QTemporaryDir dir;
    testing_support::ScriptedPrompter prompter;
    IdentifyingNavigator navigator;
    // Declared last because members are built in declaration order. The workstation needs dir's
    // path, and the context takes the prompter and navigator, which must already exist.
    context::AppContext ctx{context::Workstation(dir.path()), prompter, navigator};
};

} // namespace

TEST_F(OverdueCheckTest, OverdueCustomersNeedSomeoneToReleaseTheSale) {
    const QString question = QStringLiteral("Este cliente possui conta(s) vencidas, total R$ 150,50\n"
                                            "Deseja liberar compras mesmo assim?");
    const QString refused = QStringLiteral("Você não possui permissão para liberar compras!");
    struct Case {
        const char* name;
        QString aviso, cliente;
        // answer is the reply queued for the question, and is empty when no question is expected.
        // opened and messages list only what this case must produce.
        std::optional<bool> answer;
        std::optional<std::pair<QString, QString>> typed;
        bool allowed;
        QStringList opened;
        QStringList messages;
    };
    const QStringList identification{QStringLiteral("Identifica2")};
    const QList<Case> cases{
        {"no warning asked for: silent", "0", "000042", {}, {}, true, {}, {}},
        {"nothing overdue: silent", "1", "000043", {}, {}, true, {}, {}},
        {"No", "1", "000042", false, {}, false, {}, {}},
        {"Yes, identification cancelled", "1", "000042", true, {}, false, identification, {}},
        {"Yes, a user who may not release",
         "1",
         "000042",
         true,
         std::pair{QStringLiteral("6"), QStringLiteral("abc")},
         false,
         identification,
         {refused}},
        {"Yes, a user who may release",
         "1",
         "000042",
         true,
         std::pair{QStringLiteral("5"), QStringLiteral("abc")},
         true,
         identification,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture and one session, so each case starts by emptying the
        // prompter's record.
        prompter.clear();
        // The navigator's list keeps growing across cases, so only the screens opened during this
        // case are compared.
        const qsizetype openedBefore = navigator.opened().size();
        // With the warning off ("0"), the call returns true silently even for the customer who
        // owes. Customer 000043, with nothing overdue, is silent as well.
        ctx.settings.SaveSetting(QStringLiteral("AvisarInadimplente"), c.aviso);
        if (c.answer) prompter.answer(*c.answer);
        navigator.typed = c.typed;

        EXPECT_EQ(OverdueCheck::allows(ctx, c.cliente, QDate(2025, 3, 1)), c.allowed);
        if (c.answer) {
            ASSERT_EQ(prompter.asked().size(), 1);
            EXPECT_EQ(prompter.asked().front().text, question);
            // The question is asked with No as its default.
            EXPECT_TRUE(prompter.asked().front().defaultNo);
        } else {
            EXPECT_TRUE(prompter.asked().isEmpty());
        }
        EXPECT_EQ(navigator.opened().mid(openedBefore), c.opened);
        if (c.messages.isEmpty())
            EXPECT_TRUE(prompter.shown().isEmpty());
        else
            EXPECT_EQ(prompter.shown(), OneMessage(c.messages.front(), context::Prompter::Icon::Warning));
        // Whoever released the sale is not left logged in.
        EXPECT_EQ(ctx.session.userCode(), QStringLiteral("0001"));
        // A release runs a full login through the identification screen, so the caixa, working
        // date and permissions are checked too. After CAIO releases a sale, LiberarCompras must
        // not stay granted to ANA's session.
        EXPECT_EQ(ctx.session.caixa(), QStringLiteral("002"));
        EXPECT_EQ(ctx.session.workingDate(), QStringLiteral("31/01/2025"));
        EXPECT_TRUE(ctx.session.can(QStringLiteral("Balcao")));
        EXPECT_FALSE(ctx.session.can(QStringLiteral("LiberarCompras")));
    }
}
