// The cheque screens as the user drives them by keyboard: a run of cheques typed, picked,
// read and repeated in the register; the menu's icons walked with the arrows; the search
// key chosen and the text typed; a cheque settled. And the main window's navigator opens
// every one of them by name.
#include "context/AppContext.h"
#include "finance/BaixaCheque.h"
#include "finance/CadCheques.h"
#include "finance/ChequeBook.h"
#include "finance/Cheques.h"
#include "finance/ConsChequeVenc.h"
#include "finance/ConsultaCheques.h"
#include "finance/PeriodoCheques.h"
#include "finance/view/BaixaChequeView.h"
#include "finance/view/CadChequesView.h"
#include "finance/view/ChequesView.h"
#include "finance/view/ConsChequeVencView.h"
#include "finance/view/ConsultaChequesView.h"
#include "finance/view/PeriodoChequesView.h"
#include "shell/Commands.h"
#include "shell/view/QtNavigator.h"
#include "support/ContextFixture.h"
#include "support/KeyboardWalk.h"
#include "support/ViewDriver.h"

#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using testing_support::names;
using testing_support::tabWalk;

namespace {

// The fixture supplies a working date of 10/03/2025, which the settle test expects as its send and
// settle date. It also grants the Cheques permission and seeds customer 000042.
class ChequeViewsTest : public testing_support::ContextFixture, protected testing_support::ViewDriver {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        ctx.session.setWorkingDate(QStringLiteral("10/03/2025"));
        ctx.session.setPermission(QStringLiteral("Cheques"), 1);
        ctx.db().exec(
            QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000042', 'JOANA PEREIRA')"));
    }

    // Keys and typing go where the focus is, as the user's do.
    static QString focused() {
        // With no active window there is no focus widget, and key and typeKeys do nothing; the
        // tests therefore call setActiveWindow first.
        QWidget* widget = QApplication::focusWidget();
        return widget ? widget->objectName() : QString();
    }
    static void key(Qt::Key k) {
        if (QWidget* widget = QApplication::focusWidget()) QTest::keyClick(widget, k);
    }
    static void typeKeys(const QString& text) {
        if (QWidget* widget = QApplication::focusWidget()) QTest::keyClicks(widget, text);
    }
    // Types into the focused field and goes on with Enter.
    static void enter(const char* text) {
        typeKeys(QString::fromUtf8(text));
        key(Qt::Key_Return);
    }
    // The screen's view on a model it takes with it when it goes.
    template <class Model, class View, class... Args> std::unique_ptr<QDialog> open(Args&&... args) {
        // The model lives on the heap and is deleted when its view is destroyed, so the returned
        // dialog owns both.
        auto* model = new Model(ctx, std::forward<Args>(args)...);
        // The model is loaded before the view is built, so the view shows the loaded state.
        model->load();
        auto view = std::make_unique<View>(*model);
        QObject::connect(view.get(), &QObject::destroyed, [model] { delete model; });
        return view;
    }
    // Each row's cells are trimmed and joined by "|"; a null value becomes an empty cell.
    QStringList rows(const char* sql) {
        QStringList out;
        for (const auto& r : ctx.db().select(QString::fromLatin1(sql))) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells << r.value(i).toString().trimmed();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

} // namespace

TEST_F(ChequeViewsTest, ARunOfChequesIsTypedPickedReadAndRepeatedByKeyboard) {
    finance::CadCheques model(ctx, QStringLiteral("R"));
    model.load();
    finance::CadChequesView view(model);
    view.show();
    // The window is made active so that focusWidget points into this view.
    QApplication::setActiveWindow(&view);
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Cadastro de cheques a receber"));
    EXPECT_EQ(labelText(view, "TxtSequencia"), QStringLiteral("00001"));
    EXPECT_EQ(focused(), QStringLiteral("TxtNumero"));
    EXPECT_EQ(tabWalk(child(view, "TxtNumero"), 16),
              names("TxtBanco TxtAgencia TxtConta TxtCliente TxtNome TxtValor TxtDataVencimento TxtBomPara "
                    "BtnIncluir BtnNovo BtnRepetir BtnLeitura BtnSair GrdLst"));

    // Each entry types into the focused field and Return moves on. The number, bank, branch and
    // account are entered this way, which leaves the focus on TxtCliente.
    enter("000500");
    enter("341");
    enter("0041");
    enter("12345-6");
    EXPECT_EQ(focused(), QStringLiteral("TxtCliente"));
    navigator.answerScreen(QStringLiteral("ListaClientes"), QStringLiteral("000042"));
    // F1 in the customer field opens ListaClientes. The scripted answer fills in the code and the
    // name and moves the focus to TxtNome.
    key(Qt::Key_F1); // the customer picker
    EXPECT_EQ(child(view, "TxtCliente")->text(), QStringLiteral("000042"));
    EXPECT_EQ(labelText(view, "LblNomeCliente"), QStringLiteral("JOANA PEREIRA"));
    EXPECT_EQ(focused(), QStringLiteral("TxtNome"));
    enter("JOANA TITULAR");
    enter("150,00");
    // "200325" is expanded to 20/03/2025.
    enter("200325");
    EXPECT_EQ(child(view, "TxtDataVencimento")->text(), QStringLiteral("20/03/2025"));
    key(Qt::Key_Return); // no "bom para" date
    EXPECT_EQ(focused(), QStringLiteral("BtnIncluir"));
    key(Qt::Key_Return);
    // No message was shown; any texts are printed if this fails.
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.texts().join(QLatin1Char('\n')).toStdString();
    // The value 150,00 is stored as 150, the due date as 20250320, and BomPara is left empty.
    EXPECT_EQ(
        rows("SELECT Numero, Banco, Agencia, Conta, Cliente, NomeCliFor, Nome, Valor, DataVenc, BomPara "
             "FROM Cheques"),
        QStringList{"000500|341|0041|12345-6|000042|JOANA PEREIRA|JOANA TITULAR|150|20250320|"});
    auto* grid = child<QTableWidget>(view, "GrdLst");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Cliente"));
    EXPECT_EQ(focused(), QStringLiteral("TxtNumero"));
    EXPECT_TRUE(child(view, "TxtNumero")->text().isEmpty());

    // The next cheque of the book: Repetir, a new due date, Incluir.
    child<QWidget>(view, "BtnRepetir")->setFocus();
    // Repetir copies the last cheque with its number plus one, 000500 becoming 000501, takes
    // sequence 00002 and focuses TxtValor. Return keeps the value, the due date is selected and
    // retyped, one Return skips bom-para and the last presses Incluir.
    key(Qt::Key_Return);
    EXPECT_EQ(child(view, "TxtNumero")->text(), QStringLiteral("000501"));
    EXPECT_EQ(labelText(view, "TxtSequencia"), QStringLiteral("00002"));
    EXPECT_EQ(focused(), QStringLiteral("TxtValor"));
    key(Qt::Key_Return);
    child(view, "TxtDataVencimento")->selectAll();
    enter("20/04/2025");
    key(Qt::Key_Return);
    key(Qt::Key_Return); // Incluir
    EXPECT_EQ(grid->rowCount(), 2);

    // The reader fills the cheque's own fields; a reading without its mark leaves them.
    prompter.type(QStringLiteral("<00112345<0180003215>60000012345678:"));
    // BtnLeitura takes the scripted typed text as its reading. The bank, branch, number and
    // account below are what the screen makes of it, and the focus moves on to TxtCliente.
    child<QWidget>(view, "BtnLeitura")->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(QStringList({child(view, "TxtBanco")->text(), child(view, "TxtAgencia")->text(),
                           child(view, "TxtNumero")->text(), child(view, "TxtConta")->text()}),
              QStringList({"001", "1234", "000321", "01234567-8"}));
    EXPECT_EQ(focused(), QStringLiteral("TxtCliente"));
    // A reading without the mark leaves the fields as they were.
    prompter.type(QStringLiteral("0011234"));
    child<QWidget>(view, "BtnLeitura")->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(child(view, "TxtNumero")->text(), QStringLiteral("000321"));
    EXPECT_TRUE(prompter.scriptDone());
    // The readings were never included, so the table holds only the two cheques.
    EXPECT_EQ(rows("SELECT Numero, DataVenc FROM Cheques ORDER BY Sequencia"),
              (QStringList{"000500|20250320", "000501|20250420"}));
}

TEST_F(ChequeViewsTest, TheMenuIconsAreWalkedWithTheArrowsAndOpenTheirScreens) {
    finance::Cheques model(ctx);
    model.load();
    finance::ChequesView view(model);
    view.show();
    QApplication::setActiveWindow(&view);
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Controle de Cheques"));
    // Right then Down reaches MenuBaixaCheques. Two Downs stop at MenuRelChequesBaixados. Left
    // with Return opens RelChequesAVencer, and Up with Return opens ConsChequeVenc.
    EXPECT_EQ(focused(), QStringLiteral("MenuCadChequeRec"));
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), QStringLiteral("MenuBaixaCheques"));
    key(Qt::Key_Down);
    key(Qt::Key_Down); // the edge stops the walk
    EXPECT_EQ(focused(), QStringLiteral("MenuRelChequesBaixados"));
    key(Qt::Key_Left);
    key(Qt::Key_Return);
    key(Qt::Key_Up);
    key(Qt::Key_Return);
    EXPECT_EQ(navigator.opened(), (QStringList{"RelChequesAVencer", "ConsChequeVenc"}));
    EXPECT_EQ(child<QToolButton>(view, "MenuConsultas")->text(), QStringLiteral("Consulta de cheques"));
}

TEST_F(ChequeViewsTest, TheSearchKeyIsChosenAndTheTextSearchedAMomentAfterTyping) {
    finance::ChequeBook book(ctx.db());
    // Three receivable cheques are added through ChequeBook, dated 01/03/2025.
    for (const char* numero : {"1001", "1002", "2001"}) {
        finance::ChequeBook::Cheque c;
        c.tipo = QStringLiteral("R");
        c.numero = QLatin1String(numero);
        c.agencia = QStringLiteral("0041");
        c.nome = QStringLiteral("TITULAR ") + QLatin1String(numero);
        c.valor = 10;
        book.add(c, QStringLiteral("01/03/2025"));
    }
    finance::ConsultaCheques model(ctx);
    model.load();
    finance::ConsultaChequesView view(model);
    view.show();
    QApplication::setActiveWindow(&view);
    auto* grid = child<QTableWidget>(view, "GrdLst");
    EXPECT_EQ(grid->rowCount(), 3);
    // The search key starts on the number, with the focus in the search text.
    EXPECT_TRUE(child<QRadioButton>(view, "OptNumero")->isChecked());
    EXPECT_EQ(focused(), QStringLiteral("TxtDescricao"));
    typeKeys(QStringLiteral("100"));
    // The search runs a moment after typing, so qWaitFor polls for up to 5 seconds. "100" matches
    // 1001 and 1002 but not 2001.
    EXPECT_TRUE(QTest::qWaitFor([grid] { return grid->rowCount() == 2; }, 5000));

    child<QRadioButton>(view, "OptNome")->click();
    // Choosing the name as the key stores "3" under TipoListCheque and returns the focus to the
    // text.
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("TipoListCheque")).trimmed(), QStringLiteral("3"));
    EXPECT_EQ(focused(), QStringLiteral("TxtDescricao"));
    child(view, "TxtDescricao")->clear();
    // Lower-case "titular 2" still matches "TITULAR 2001".
    typeKeys(QStringLiteral("titular 2"));
    EXPECT_TRUE(QTest::qWaitFor([grid] { return grid->rowCount() == 1; }, 5000));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("2001"));
    child<QAbstractButton>(view, "ChkAtivos")->click(); // no situation ticked: nothing
    EXPECT_EQ(grid->rowCount(), 0);
}

TEST_F(ChequeViewsTest, AChequeIsFoundAndSettledByKeyboard) {
    finance::ChequeBook::Cheque c;
    c.tipo = QStringLiteral("R");
    c.numero = QStringLiteral("777");
    c.cliente = QStringLiteral("000042");
    c.nomeCliFor = QStringLiteral("JOANA PEREIRA");
    c.valor = 99.9;
    // The sequence returned by add is the one typed into the settle screen.
    const qint64 seq = finance::ChequeBook(ctx.db()).add(c, QStringLiteral("01/03/2025"));
    finance::BaixaCheque model(ctx);
    model.load();
    finance::BaixaChequeView view(model);
    view.show();
    QApplication::setActiveWindow(&view);
    EXPECT_EQ(focused(), QStringLiteral("TxtSequencia"));
    // Sim stays disabled until a cheque has been found.
    EXPECT_FALSE(child<QWidget>(view, "BtnSim")->isEnabled());
    // The sequence is typed and Return moves to Localizar, which the next Return presses.
    enter(QByteArray::number(seq).constData());
    key(Qt::Key_Return); // Localizar
    EXPECT_EQ(labelText(view, "LblCliente"), QStringLiteral("000042 - JOANA PEREIRA"));
    EXPECT_EQ(labelText(view, "LblValor"), QStringLiteral("99,90"));
    EXPECT_EQ(focused(), QStringLiteral("TxtDestino"));
    enter("FORNECEDOR X");
    // The send date starts at the working date, 10/03/2025.
    EXPECT_EQ(child(view, "TxtDataEnvio")->text(), QStringLiteral("10/03/2025"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("BtnSim"));
    // Sim settles the cheque: Situacao becomes B, both dates become 20250310 and the destination
    // is stored.
    key(Qt::Key_Return);
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Cheque baixado com sucesso!")});
    EXPECT_EQ(rows("SELECT Situacao, DataBaixa, DataEnvio, Destino FROM Cheques"),
              QStringList{"B|20250310|20250310|FORNECEDOR X"});
    // After settling, the form is cleared and the focus returns to TxtSequencia.
    EXPECT_TRUE(labelText(view, "LblCliente").isEmpty());
    EXPECT_EQ(focused(), QStringLiteral("TxtSequencia"));
}

TEST_F(ChequeViewsTest, TheMainWindowOpensTheMenuAndTheMenuEveryScreen) {
    shell::QtNavigator real;
    // A real QtNavigator with its own context on the temporary directory; setContext links the
    // navigator back to that context.
    context::AppContext other{context::Workstation(dir.path()), prompter, real};
    real.setContext(other);
    const shell::Command* command = shell::Commands::find(QStringLiteral("MenuCheques"));
    ASSERT_TRUE(command);
    EXPECT_EQ(command->screen, QStringLiteral("Cheques"));
    EXPECT_TRUE(real.hasScreen(command->screen));
    // Every command of the cheque menu must name a screen the navigator knows; the failing screen
    // is printed.
    for (const finance::Cheques::Command& c : finance::Cheques::commands())
        EXPECT_TRUE(real.hasScreen(c.screen)) << c.screen.toStdString();
    EXPECT_TRUE(real.hasReport(QStringLiteral("CHEQUES")));
}

TEST_F(ChequeViewsTest, EnterWalksEachScreenInItsOrderAndEscCloses) {
    using finance::PeriodoCheques;
    using finance::PeriodoChequesView;
    // Each entry gives a screen name, a factory for its dialog, the widget the walk starts from
    // and the expected Enter order. PeriodoCheques takes its code; ExcluiBaixados has no
    // receivable or payable boxes.
    testing_support::expectWalks({
        {"ConsChequeVenc", [this] { return open<finance::ConsChequeVenc, finance::ConsChequeVencView>(); },
         "TxtDataInicial", names("TxtDataFinal ChkReceber ChkPagar BtnListar BtnSair GrdLst")},
        {"ConsultaCheques", [this] { return open<finance::ConsultaCheques, finance::ConsultaChequesView>(); },
         "TxtDescricao",
         names("GrdLst ChkAtivos ChkBaixados ChkReceber ChkPagar OptNumero OptAgencia OptCliente OptNome "
               "BtnSair")},
        {"BaixaCheque", [this] { return open<finance::BaixaCheque, finance::BaixaChequeView>(); },
         "TxtSequencia", names("BtnLocalizar TxtDestino TxtDataEnvio BtnNao BtnSair")},
        {"RelChequeCli",
         [this] { return open<PeriodoCheques, PeriodoChequesView>(QStringLiteral("RelChequeCli")); },
         "TxtDataInicial", names("TxtDataFinal ChkReceber ChkPagar BtnOK BtnCancelar")},
        {"ExcluiBaixados",
         [this] { return open<PeriodoCheques, PeriodoChequesView>(QStringLiteral("ExcluiBaixados")); },
         "TxtDataInicial", names("TxtDataFinal BtnOK BtnCancelar")},
        {"Cheques", [this] { return open<finance::Cheques, finance::ChequesView>(); }, "MenuCadChequeRec",
         names("MenuCadChequePag MenuConsultas MenuConsChVenc MenuBaixaCheques MenuExcluiBaixados "
               "MenuRelChequesAVencer MenuRelChequesBaixados MenuRelChequeCli BtnSair")},
    });
}
