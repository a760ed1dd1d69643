// The counter sale as the till's user works it, from the keyboard: codes read and items
// included with Enter, the function keys, the extras dialog, the drawer on Esc, the list
// and the total, and a screen that cannot be left with a sale of value open.
#include "sales/view/BalcaoView.h"
#include "sales/Balcao.h"
#include "sales/IncluiExtras.h"
#include "sales/view/IncluiExtrasView.h"

#include "SaleFixture.h"
#include "shell/Estoque.h"
#include "shell/view/QtNavigator.h"
#include "support/ViewDriver.h"
#include "widgets/ComboList.h"

#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>
#include <optional>

using sales::Balcao;
using sales::BalcaoView;

namespace {

class BalcaoViewTest : public testing_support::SaleFixture, protected testing_support::ViewDriver {
protected:
    void SetUp() override {
        SaleFixture::SetUp();
        for (const char* form : {"DINHEIRO", "CARTÃO"})
            ctx.db().exec(QStringLiteral("INSERT INTO FormaPgto (Codigo, Descricao) VALUES (?, ?)"),
                          {QString::fromUtf8(form).left(2), QString::fromUtf8(form)});
    }

    // The screen as the navigator opens it, shown and active, the focus in the code.
    BalcaoView& open() {
        model.emplace(ctx);
        model->extrasDialog = [this](sales::IncluiExtras& extras) {
            return sales::IncluiExtrasView::ask(extras, view.get());
        };
        model->drawer = [this] {
            ++drawerOpened;
            return true;
        };
        model->overdueCheck = [this](const QString&) {
            ++customerChecks;
            return true;
        };
        model->pictureViewer = [this](const QString& path, const QString& title) {
            pictures << path + QLatin1Char('|') + title;
        };
        EXPECT_TRUE(model->load());
        view = std::make_unique<BalcaoView>(*model);
        view->show();
        QApplication::setActiveWindow(view.get());
        return *view;
    }

    // Keys and typing go where the focus is, as the user's do.
    static QString focused() {
        QWidget* widget = QApplication::focusWidget();
        return widget ? widget->objectName() : QString();
    }
    static void key(Qt::Key k) {
        if (QWidget* widget = QApplication::focusWidget()) QTest::keyClick(widget, k);
    }
    static void typeKeys(const QString& text) {
        if (QWidget* widget = QApplication::focusWidget()) QTest::keyClicks(widget, text);
    }
    // The list as shown, without the sequence (the database numbers the lines).
    QList<QStringList> shownRows() {
        QList<QStringList> rows;
        auto* list = child<QTreeWidget>(view.get(), "LstSaidas");
        for (int r = 0; list && r < list->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c = 1; c < list->columnCount(); ++c)
                cells << list->topLevelItem(r)->text(c);
            rows << cells;
        }
        return rows;
    }
    QString header(const char* column) {
        return ctx.db()
            .scalar(QStringLiteral("SELECT %1 FROM IdMovimento WHERE Numero = ?").arg(QLatin1String(column)),
                    {model->engine().numero()})
            .toString()
            .trimmed();
    }

    std::optional<Balcao> model;
    std::unique_ptr<BalcaoView> view;
    int drawerOpened = 0;
    int customerChecks = 0;
    QStringList pictures;
};

QStringList cells(const char* row) {
    return QString::fromUtf8(row).split(QLatin1Char('|'));
}

} // namespace

TEST_F(BalcaoViewTest, ABarcodeSaleFromTheKeyboardAlone) {
    ctx.settings.SaveSetting(QStringLiteral("CodBarra"), QStringLiteral("1"));
    ctx.settings.SaveSetting(QStringLiteral("PularQuant"), QStringLiteral("1"));
    BalcaoView& screen = open();
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Vendas no Balcão"));
    EXPECT_EQ(focused(), QStringLiteral("TxtCodigo"));
    EXPECT_EQ(labelText(screen, "LblTotal"), QStringLiteral("CX. LIVRE"));
    EXPECT_EQ(labelText(screen, "LblTotalCaption"), QStringLiteral("Total R$:"));
    EXPECT_EQ(labelText(screen, "LblRecebidoCaption"), QStringLiteral("Valor Recebido (F5) R$:"));
    EXPECT_EQ(labelText(screen, "LblTrocoCaption"), QStringLiteral("Troco R$:"));
    auto* list = child<QTreeWidget>(screen, "LstSaidas");
    ASSERT_TRUE(list);
    QStringList headers;
    for (int c = 0; c < list->columnCount(); ++c)
        headers << list->headerItem()->text(c);
    EXPECT_EQ(headers, Balcao::columns());

    // Each code read goes in at once and the code is ready for the next.
    for (const char* code : {"7891000000011", "7891000000028"}) {
        typeKeys(QLatin1String(code));
        key(Qt::Key_Return);
        EXPECT_EQ(focused(), QStringLiteral("TxtCodigo")) << code;
        EXPECT_TRUE(child(screen, "TxtCodigo")->text().isEmpty()) << code;
    }
    EXPECT_EQ(shownRows(), (QList<QStringList>{cells("000001|1,00|UN|CANETA AZUL|REF|2,50|2,50| "),
                                               cells("000002|1,00|UN|CADERNO|REF|10,00|10,00| ")}));
    EXPECT_EQ(list->topLevelItem(0)->text(0).size(), 5);
    for (const int column : {2, 6, 7})
        EXPECT_TRUE(list->topLevelItem(1)->textAlignment(column) & Qt::AlignRight) << column;
    EXPECT_EQ(labelText(screen, "LblTotal"), QStringLiteral("12,50"));
    EXPECT_EQ(labelText(screen, "LblTotalItens"), QStringLiteral("2"));

    // The change follows the amount as it is typed.
    key(Qt::Key_F5);
    EXPECT_EQ(focused(), QStringLiteral("TxtRecebido"));
    typeKeys(QStringLiteral("20"));
    EXPECT_EQ(labelText(screen, "LblTroco"), QStringLiteral("7,50"));

    // F9 closes in cash and prints the receipt to the port (a file here); declining a new
    // sale closes the screen.
    const QString port = dir.filePath(QStringLiteral("cupom.prn"));
    ctx.settings.SaveSetting(QStringLiteral("PortaImpressora"), port);
    ctx.settings.SaveSetting(QStringLiteral("TipoImpressora"), QStringLiteral("01 - Matricial em LPT1, LPT2, ..."));
    prompter.answer(false);
    key(Qt::Key_F9);
    QFile printed(port);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray receipt = printed.readAll();
    EXPECT_TRUE(receipt.contains("CANETA AZUL")) << receipt.toStdString();
    EXPECT_TRUE(receipt.contains("TOTAL R$")) << receipt.toStdString();
    EXPECT_EQ(prompter.asked().last().text, QStringLiteral("Cupom fechado!\nEfetuar uma nova venda?"));
    EXPECT_TRUE(prompter.scriptDone());
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(model->result, QStringLiteral("OK"));
    EXPECT_EQ(header("TipoVenda"), QStringLiteral("A VISTA"));
    EXPECT_EQ(header("TipoPgto"), QStringLiteral("DINHEIRO"));
    EXPECT_DOUBLE_EQ(header("ValorConta").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(header("Troco").toDouble(), 7.5);
    EXPECT_EQ(stock(QStringLiteral("000001")), 9);
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(BalcaoViewTest, CodeQuantityGroupingExtrasAndDeletingFromTheKeyboard) {
    ctx.settings.SaveSetting(QStringLiteral("Agrupar"), QStringLiteral("1"));
    QImage(8, 6, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("caneta.png")));
    ctx.db().exec(QStringLiteral("UPDATE Produtos SET Imagem = ? WHERE Codigo = '000001'"),
                  {dir.filePath(QStringLiteral("caneta.png"))});
    BalcaoView& screen = open();

    // Enter reads the code and stops in the quantity, whose value is typed over.
    typeKeys(QStringLiteral("000002"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("TxtQuant"));
    EXPECT_EQ(child(screen, "TxtDescricao")->text(), QStringLiteral("CADERNO"));
    EXPECT_EQ(child(screen, "TxtPreco")->text(), QStringLiteral("10,00"));
    EXPECT_EQ(labelText(screen, "LblQuant"), QStringLiteral("5,00"));
    EXPECT_TRUE(child(screen, "TxtDescricao")->isReadOnly());
    typeKeys(QStringLiteral("3"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("TxtCodigo"));
    EXPECT_EQ(child(screen, "TxtQuant")->text(), QStringLiteral("1,00"));

    // The product's picture is shown and opens larger on a click.
    typeKeys(QStringLiteral("000001"));
    key(Qt::Key_Return);
    auto* picture = child<QLabel>(screen, "ImgImagem");
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->pixmap().isNull());
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_EQ(pictures,
              QStringList{dir.filePath(QStringLiteral("caneta.png")) + QStringLiteral("|CANETA AZUL")});
    child(screen, "TxtQuant")->setFocus();
    key(Qt::Key_Return);
    EXPECT_TRUE(picture->pixmap().isNull());

    // The same product again goes onto its line, which is not the last one.
    typeKeys(QStringLiteral("000002"));
    key(Qt::Key_Return);
    typeKeys(QStringLiteral("2"));
    key(Qt::Key_Return);
    EXPECT_EQ(shownRows(), (QList<QStringList>{cells("000002|5,00|UN|CADERNO|REF|10,00|50,00| "),
                                               cells("000001|1,00|UN|CANETA AZUL|REF|2,50|2,50| ")}));
    EXPECT_EQ(labelText(screen, "LblTotal"), QStringLiteral("52,50"));

    // F4: a line typed by hand in the extras dialog, its total following the typing.
    whenShown<sales::IncluiExtrasView>([this](sales::IncluiExtrasView* extras) {
        EXPECT_EQ(labelText(extras, "LblUnitario"), QStringLiteral("P.Unit.R$:"));
        EXPECT_EQ(labelText(extras, "LblTotal"), QStringLiteral("Valor Total R$:"));
        EXPECT_EQ(labelText(extras, "LblCusto"), QStringLiteral("P.Custo R$:"));
        EXPECT_EQ(focused(), QStringLiteral("TxtDescricao"));
        typeKeys(QStringLiteral("FRETE"));
        key(Qt::Key_Return);
        EXPECT_EQ(focused(), QStringLiteral("TxtQuant"));
        child(extras, "TxtQuant")->selectAll();
        typeKeys(QStringLiteral("2"));
        key(Qt::Key_Return);
        key(Qt::Key_Return); // the unit stays "UN"
        EXPECT_EQ(focused(), QStringLiteral("TxtUnitario"));
        typeKeys(QStringLiteral("3,5"));
        EXPECT_EQ(child(extras, "TxtTotal")->text(), QStringLiteral("7,00"));
        for (int i = 0; i < 4; ++i) // the cost, the sign, the kind, then OK
            key(Qt::Key_Return);
        EXPECT_EQ(focused(), QStringLiteral("BtnOK"));
        key(Qt::Key_Return);
        EXPECT_FALSE(extras->isVisible());
    });
    key(Qt::Key_F4);
    QApplication::setActiveWindow(&screen); // as the window manager does when the dialog goes
    EXPECT_EQ(shownRows().size(), 3);
    EXPECT_EQ(shownRows().last(), cells("000000|2,00|UN|FRETE||3,50|7,00| "));
    EXPECT_EQ(labelText(screen, "LblTotal"), QStringLiteral("59,50"));
    EXPECT_EQ(focused(), QStringLiteral("TxtCodigo"));

    // Enter on a line of the list deletes it, once confirmed.
    auto* list = child<QTreeWidget>(screen, "LstSaidas");
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(1));
    prompter.answer(true);
    key(Qt::Key_Return);
    EXPECT_TRUE(prompter.scriptDone());
    EXPECT_EQ(shownRows().size(), 2);
    EXPECT_EQ(labelText(screen, "LblTotal"), QStringLiteral("57,00"));
    EXPECT_EQ(stock(QStringLiteral("000001")), 10);
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(BalcaoViewTest, FunctionKeysEscAndLeavingOnlyWithTheSaleClosedOrEmpty) {
    BalcaoView& screen = open();
    const struct {
        Qt::Key key;
        const char* field;
    } moves[] = {{Qt::Key_F5, "TxtRecebido"},
                 {Qt::Key_F6, "TxtTipoPgto"},
                 {Qt::Key_F8, "TxtDesconto"},
                 {Qt::Key_F2, "TxtCodigo"}};
    for (const auto& move : moves) {
        key(move.key);
        EXPECT_EQ(focused(), QLatin1String(move.field));
    }
    EXPECT_EQ(child<widgets::ComboList>(screen, "TxtTipoPgto")->currentText(), QStringLiteral("DINHEIRO"));

    // F1 in the code: the product list; the chosen product waits for its quantity.
    navigator.chooseProduct(QStringLiteral("000001"));
    key(Qt::Key_F1);
    EXPECT_EQ(navigator.opened().last(), QStringLiteral("ListaProd"));
    EXPECT_EQ(focused(), QStringLiteral("TxtQuant"));
    key(Qt::Key_Return);
    EXPECT_EQ(labelText(screen, "LblTotal"), QStringLiteral("2,50"));

    // F11: the calculator; Esc: the drawer after asking, the screen staying open.
    key(Qt::Key_F11);
    EXPECT_EQ(navigator.opened().last(), QStringLiteral("TopCalc"));
    prompter.answer(true);
    key(Qt::Key_Escape);
    EXPECT_EQ(prompter.asked().last().text, QStringLiteral("Tem certeza que deseja abrir a gaveta?"));
    EXPECT_EQ(drawerOpened, 1);
    EXPECT_TRUE(screen.isVisible());

    // F10 and F7 need a customer, and F7 goes to its field.
    prompter.clear();
    key(Qt::Key_F10);
    key(Qt::Key_F7);
    EXPECT_EQ(prompter.texts(), QStringList(2, QStringLiteral("Favor informar o cliente!")));
    EXPECT_EQ(focused(), QStringLiteral("TxtCliente"));

    // The customer: Enter reads it once and goes on to the payment form; F1 finds one.
    typeKeys(QStringLiteral("000001"));
    key(Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(focused(), QStringLiteral("TxtTipoPgto"));
    EXPECT_EQ(labelText(screen, "LblCliente"), QStringLiteral("ANA COMPRADORA"));
    EXPECT_EQ(customerChecks, 1);
    navigator.answerScreen(QStringLiteral("ListaClientes"), QStringLiteral("000002"));
    child(screen, "TxtCliente")->setFocus();
    key(Qt::Key_F1);
    QTest::qWait(20);
    EXPECT_EQ(child(screen, "TxtCliente")->text(), QStringLiteral("000002"));
    EXPECT_EQ(labelText(screen, "LblCliente"), QStringLiteral("BETO LIMITADO"));
    EXPECT_EQ(focused(), QStringLiteral("TxtTipoPgto"));
    EXPECT_EQ(customerChecks, 2);

    // A sale with value is not left behind: closing is refused.
    screen.close();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Feche o cupom atual antes de sair!"));

    // Emptied, it closes, and the sale is stamped cancelled.
    auto* list = child<QTreeWidget>(screen, "LstSaidas");
    list->setCurrentItem(list->topLevelItem(0));
    prompter.answer(true);
    click(screen, "BtnExcluiItem");
    EXPECT_EQ(labelText(screen, "LblTotal"), QStringLiteral("CX. LIVRE"));
    EXPECT_FALSE(child<QPushButton>(screen, "BtnOrcamento")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(screen, "BtnOS")->isEnabled());
    screen.close();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(header("TipoVenda"), QStringLiteral("CANCELADO"));
    EXPECT_EQ(header("TipoPgto"), QStringLiteral("CUPOM CANCELADO"));
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(BalcaoViewTest, TheMainWindowsCommandOpensTheTillWithItsExtrasDialog) {
    // The windowed program's navigator, behind the main window's command.
    shell::QtNavigator real;
    context::AppContext other{context::Workstation(dir.path()), prompter, real};
    real.setContext(other);
    other.database = database.openAnother();
    other.company = std::make_unique<context::CompanyRecord>(*other.database);
    other.company->load();
    other.session.setUser(QStringLiteral("0001"), QStringLiteral("MARIA"), QStringLiteral("001"));
    other.session.setPermission(QStringLiteral("Balcao"), 1);
    other.session.setWorkingDate(QStringLiteral("04/03/2025"));
    shell::Estoque estoque(other);

    bool shown = false;
    whenShown<BalcaoView>([&](BalcaoView* till) {
        shown = true;
        EXPECT_EQ(labelText(till, "LblTotal"), QStringLiteral("CX. LIVRE"));
        // F4 brings the extras dialog; Esc there gives it up and nothing is added.
        whenShown<sales::IncluiExtrasView>([](sales::IncluiExtrasView* extras) {
            EXPECT_EQ(focused(), QStringLiteral("TxtDescricao"));
            key(Qt::Key_Escape);
            EXPECT_FALSE(extras->isVisible());
        });
        key(Qt::Key_F4);
        QApplication::setActiveWindow(till);
        EXPECT_EQ(child<QTreeWidget>(till, "LstSaidas")->topLevelItemCount(), 0);
        till->close();
        EXPECT_FALSE(till->isVisible());
    });
    estoque.runCommand(QStringLiteral("BtnBalcao"));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT TipoPgto FROM IdMovimento")).toString().trimmed(),
              QStringLiteral("CUPOM CANCELADO"));
}
