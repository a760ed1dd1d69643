// The account register and its instalment screen as a user drives them, and the menu screen
// of payables and receivables.
#include "context/AppContext.h"
#include "finance/CadContas.h"
#include "finance/Contas.h"
#include "finance/Parcelas.h"
#include "finance/view/CadContasView.h"
#include "finance/view/ContasView.h"
#include "finance/view/ParcelasView.h"
#include "support/ContextFixture.h"
#include "support/KeyboardWalk.h"
#include "support/ViewDriver.h"
#include "widgets/ComboList.h"

#include <QPushButton>
#include <QSqlRecord>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using finance::CadContas;
using finance::Contas;
using finance::Parcelas;
using testing_support::ViewDriver;

namespace {

class AccountScreensTest : public testing_support::ContextFixture {
protected:
    // The working date is set, and one document kind, cost centre and customer are added, so each
    // list has an item to choose.
    void SetUp() override {
        ContextFixture::SetUp();
        ctx.session.setWorkingDate(QStringLiteral("31/01/2025"));
        ctx.db().exec(QStringLiteral("INSERT INTO TipoDoc (Descricao) VALUES ('DUPLICATA')"));
        ctx.db().exec(QStringLiteral("INSERT INTO CentroCustos (Descricao) VALUES ('VENDAS')"));
        ctx.db().exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000042', 'JOANA')"));
    }
    // A new session is started, so permissions from an earlier case do not carry over; each
    // permission given is set to 1.
    void loginWith(const QStringList& permissions) {
        ctx.session = context::Session();
        ctx.session.setUser(QStringLiteral("0001"), QStringLiteral("ANA"), QStringLiteral("001"));
        for (const QString& permission : permissions)
            ctx.session.setPermission(permission, 1);
    }
    // Selects the item by its text and emits activated explicitly, so the screen reacts as it
    // would to a user's pick.
    static void choose(QWidget& view, const char* name, const QString& item) {
        auto* list = ViewDriver::child<widgets::ComboList>(view, name);
        list->setCurrentIndex(list->findText(item));
        Q_EMIT list->activated(list->currentIndex());
    }
};

} // namespace

TEST_F(AccountScreensTest, AReceivableSplitIntoInstalmentsFromTheRegister) {
    bool notesOffered = false;
    // The register calls this with the instalment model when splitting is chosen; its result says
    // whether the instalments were recorded.
    CadContas model(ctx, QStringLiteral("R"), [&](Parcelas& instalments) {
        finance::ParcelasView view(instalments);
        view.show();
        auto* parcelas = ViewDriver::child(view, "TxtParcelas");
        parcelas->selectAll();
        // Selecting first makes the typed count replace the current one; 300 over 3 instalments
        // gives 100,00 each.
        QTest::keyClicks(parcelas, QStringLiteral("3"));
        EXPECT_EQ(ViewDriver::child(view, "TxtValorParcela")->text(), QStringLiteral("100,00"));
        ViewDriver::click(view, "BtnOK");
        // Written: the inputs lock, the notes and the booklet of these instalments open.
        EXPECT_FALSE(parcelas->isEnabled());
        EXPECT_FALSE(ViewDriver::child<QPushButton>(view, "BtnOK")->isEnabled());
        notesOffered = ViewDriver::child<QPushButton>(view, "BtnNP")->isEnabled();
        // The booklet opens the RELCARNE report for the sequences of these instalments, checked
        // below as 1,2,3.
        ViewDriver::click(view, "BtnCarne");
        ViewDriver::click(view, "BtnSair");
        return instalments.recorded;
    });
    model.load();
    finance::CadContasView view(model);
    view.show();
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Cadastro de Contas a Receber"));
    choose(view, "TxtTipoDoc", model.tipoDocItems.value(0));
    ViewDriver::type(view, "TxtNumDoc", QStringLiteral("881"));
    choose(view, "TxtCentroCustos", model.centroItems.value(0));
    choose(view, "TxtRazaoSocial", model.razaoItems.value(0));
    ViewDriver::type(view, "TxtCliFor", QStringLiteral("42"));
    EXPECT_EQ(ViewDriver::child(view, "TxtCliFor")->text(), QStringLiteral("000042"));
    EXPECT_EQ(ViewDriver::labelText(view, "LblNome"), QStringLiteral("JOANA"));
    ViewDriver::type(view, "TxtDescricao", QStringLiteral("VENDA A PRAZO"));
    // Keys are typed one by one so the net value recomputes as in use: 300 - 30 = 270.
    QTest::keyClicks(ViewDriver::child(view, "TxtValor"), QStringLiteral("300,00"));
    QTest::keyClicks(ViewDriver::child(view, "TxtImposto"), QStringLiteral("30"));
    EXPECT_EQ(ViewDriver::child(view, "TxtValorLiquido")->text(), QStringLiteral("270,00"));
    ViewDriver::type(view, "TxtEmissao", QStringLiteral("31/01/2025"));
    ViewDriver::type(view, "TxtVencimento", QStringLiteral("28/02/2025"));
    choose(view, "TxtParcelar", QStringLiteral("Sim"));
    ViewDriver::click(view, "BtnIncluir");

    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Lancamentos efetuados com sucesso!")});
    EXPECT_TRUE(notesOffered);
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("Relatorios:RELCARNE")});
    EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("sequencias")).toString(),
              QStringLiteral("1,2,3"));
    QStringList written;
    for (const QSqlRecord& r : ctx.db().select(
             QStringLiteral("SELECT NumeroDoc, Emissor, Valor FROM ContasPagRec ORDER BY Sequencia")))
        written << r.value(0).toString() + QLatin1Char('|') + r.value(1).toString() + QLatin1Char('|') +
                       r.value(2).toString();
    // Each instalment's document number is prefixed with its place, such as 1/3-, and it stores a
    // third of the gross 300.
    EXPECT_EQ(written, (QStringList{"1/3-881|000042|100", "2/3-881|000042|100", "3/3-881|000042|100"}));
    // The list holds them with their total, and the form is ready for the next account.
    EXPECT_EQ(model.grdLst.size(), 4);
    EXPECT_EQ(model.grdLst.last().value(8), QStringLiteral("300,00"));
    EXPECT_TRUE(ViewDriver::child(view, "TxtNumDoc")->text().isEmpty());
    EXPECT_EQ(ViewDriver::labelText(view, "TxtSequencia"), QStringLiteral("00004"));

    // Enter walks the form, then the commands, then the list.
    EXPECT_EQ(
        testing_support::tabWalk(ViewDriver::child<QWidget>(view, "TxtTipoDoc")),
        testing_support::names("TxtNumDoc TxtCentroCustos TxtRazaoSocial TxtCliFor TxtDescricao TxtValor "
                               "TxtImposto TxtEmissao TxtVencimento TxtParcelar BtnIncluir BtnNovo "
                               "ChkBaixadas ChkDataVenc BtnSair GrdLst"));
}

TEST_F(AccountScreensTest, TheMenuScreenOpensEachKindForItsPermissionOnly) {
    Contas model(ctx);
    model.load();
    struct Case {
        const char* command;
        const char* permission;
        const char* opened;
    };
    // Each command, the permission it needs, and the screen or report it opens.
    const Case cases[] = {
        {"BtnPagar", "Pagar", "CadContasPagar"},
        {"MenuCadReceber", "Receber", "CadContasReceber"},
        {"BtnBaixarReceber", "Receber", "BaixarContasReceber"},
        {"BtnContasPagar", "Pagar", "ContasVencVideoPagar"},
        {"MenuRelPagRecFor", "Pagar", "Relatorios:RELPAGRECFORCLI"},
        {"BtnCadCli", "Clientes", "Clientes"},
        {"MenuContasVencidas", "Receber", "ContasVencidas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The other kind's permission is not enough.
        loginWith({QLatin1String(c.permission) == QLatin1String("Pagar") ? QStringLiteral("Receber")
                                                                         : QStringLiteral("Pagar")});
        // For every command except MenuContasVencidas, the other kind's permission alone is
        // refused with a message and opens nothing.
        if (QLatin1String(c.command) != QLatin1String("MenuContasVencidas")) {
            prompter.clear();
            const qsizetype before = navigator.opened().size();
            model.run(QLatin1String(c.command));
            EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Permissão de acesso negada!")});
            EXPECT_EQ(navigator.opened().size(), before);
        }
        loginWith({QLatin1String(c.permission)});
        prompter.clear();
        model.run(QLatin1String(c.command));
        EXPECT_TRUE(prompter.texts().isEmpty());
        EXPECT_EQ(navigator.opened().last(), QLatin1String(c.opened));
    }
    // The last report opened is the list by supplier, reached from payables.
    EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("tipo")).toString(),
              QStringLiteral("FORNECEDOR"));

    // The view: the arrows walk the buttons, Enter runs the one in focus.
    loginWith({QStringLiteral("Pagar"), QStringLiteral("Receber")});
    finance::ContasView view(model);
    view.show();
    // Making the view the active window lets setFocus take effect and key presses reach the
    // focused button.
    QApplication::setActiveWindow(&view);
    auto* first = ViewDriver::child<QToolButton>(view, "BtnPagar");
    first->setFocus();
    // From BtnPagar, right, right and down lands on BtnCadCli; the reverse path returns to
    // BtnPagar, which Return then runs.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("BtnCadCli"));
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up})
        QTest::keyClick(QApplication::focusWidget(), key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(navigator.opened().last(), QStringLiteral("CadContasPagar"));
}

TEST_F(AccountScreensTest, TheListButtonAndF1InTheCodeOpenThePicker) {
    ctx.db().exec(QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES ('000012', 'ATACADO SUL')"));
    // For payables the list button picks from suppliers; the callback refuses instalments, since
    // none are made here.
    CadContas model(ctx, QStringLiteral("P"), [](Parcelas&) { return false; });
    model.load();
    finance::CadContasView view(model);
    view.show();
    auto* button = ViewDriver::child<QPushButton>(view, "BtnListaClientes");
    EXPECT_TRUE(button->isEnabled());
    navigator.answerScreen(QStringLiteral("ListaFornecedores"), QStringLiteral("000012"));
    button->click();
    EXPECT_EQ(ViewDriver::child(view, "TxtCliFor")->text(), QStringLiteral("000012"));
    EXPECT_EQ(ViewDriver::labelText(view, "LblNome"), QStringLiteral("ATACADO SUL"));
    // An empty reply from the picker leaves the code already typed, so F1 opens the supplier list
    // again and 000012 stays.
    navigator.answerScreen(QStringLiteral("ListaFornecedores"), QString());
    auto* code = ViewDriver::child(view, "TxtCliFor");
    code->setFocus();
    QTest::keyClick(code, Qt::Key_F1);
    EXPECT_EQ(navigator.opened(), (QStringList{"ListaFornecedores", "ListaFornecedores"}));
    EXPECT_EQ(code->text(), QStringLiteral("000012"));
}
