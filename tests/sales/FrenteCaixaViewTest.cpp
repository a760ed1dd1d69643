// The checkout front as the till's operator works it, from the keyboard: items scanned,
// F9 to the closing screen, Esc back to the sale, F9 again, the amount received and F9 to
// close, No to a new sale; and the main window's command opening it full screen.
#include "sales/view/FrenteCaixaView.h"
#include "sales/FechaConta.h"
#include "sales/FrenteCaixa.h"
#include "sales/view/FechaContaView.h"

#include "SaleFixture.h"
#include "shell/Estoque.h"
#include "shell/view/QtNavigator.h"
#include "support/ViewDriver.h"

#include <QImage>
#include <QLabel>
#include <QTreeWidget>

#include <memory>
#include <optional>

using sales::FechaContaView;
using sales::FrenteCaixa;
using sales::FrenteCaixaView;

namespace {

class FrenteCaixaViewTest : public testing_support::SaleFixture, protected testing_support::ViewDriver {
protected:
    void SetUp() override {
        SaleFixture::SetUp();
        for (const char* form : {"DINHEIRO", "CARTÃO DÉBITO"})
            ctx.db().exec(QStringLiteral("INSERT INTO FormaPgto (Codigo, Descricao) VALUES (?, ?)"),
                          {QString::fromUtf8(form).left(2), QString::fromUtf8(form)});
    }

    FrenteCaixaView& open() {
        model.emplace(ctx);
        model->printer = [this](qint64 numero, const QString&) {
            printed << numero;
            return true;
        };
        model->closingDialog = [this](sales::FechaConta& closing) {
            closing.overdueCheck = [](const QString&) { return true; };
            FechaContaView::open(closing, view.get());
        };
        EXPECT_TRUE(model->load());
        view = std::make_unique<FrenteCaixaView>(*model);
        view->show();
        QApplication::setActiveWindow(view.get());
        return *view;
    }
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
    QString header(const char* column, qint64 numero) {
        return ctx.db()
            .scalar(QStringLiteral("SELECT %1 FROM IdMovimento WHERE Numero = ?").arg(QLatin1String(column)), {numero})
            .toString()
            .trimmed();
    }

    std::optional<FrenteCaixa> model;
    std::unique_ptr<FrenteCaixaView> view;
    QList<qint64> printed;
};

} // namespace

TEST_F(FrenteCaixaViewTest, AKeyboardSaleThroughTheClosingScreen) {
    ctx.settings.SaveSetting(QStringLiteral("CodBarra"), QStringLiteral("1"));
    QImage(16, 9, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("fundo.png")));
    ctx.settings.SaveSetting(QStringLiteral("ImgFrenteCaixa"), dir.filePath(QStringLiteral("fundo.png")));
    FrenteCaixaView& screen = open();
    EXPECT_EQ(model->imgFundo, dir.filePath(QStringLiteral("fundo.png")));
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Frente de Caixa"));
    EXPECT_EQ(focused(), QStringLiteral("TxtCodigo"));
    EXPECT_EQ(labelText(screen, "LblTotal"), QStringLiteral("CX. LIVRE"));
    EXPECT_EQ(labelText(screen, "LblTotalCaption"), QStringLiteral("Total R$:"));
    EXPECT_EQ(labelText(screen, "LblHora").size(), 8);
    auto* list = child<QTreeWidget>(screen, "LstSaidas");
    ASSERT_TRUE(list);
    QStringList headers;
    for (int c = 0; c < list->columnCount(); ++c)
        headers << list->headerItem()->text(c);
    EXPECT_EQ(headers, FrenteCaixa::columns());
    // No customer, payment or instalment on the till itself.
    for (const char* absent : {"TxtCliente", "TxtRecebido", "TxtTipoPgto", "BtnPrazo"})
        EXPECT_FALSE(screen.findChild<QWidget*>(QLatin1String(absent))) << absent;

    // A scan stops in the quantity, the item's total following it; Enter includes.
    typeKeys(QStringLiteral("7891000000011"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("TxtQuant"));
    EXPECT_EQ(labelText(screen, "TxtTotalItem"), QStringLiteral("2,50"));
    typeKeys(QStringLiteral("2"));
    EXPECT_EQ(labelText(screen, "TxtTotalItem"), QStringLiteral("5,00"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("TxtCodigo"));
    typeKeys(QStringLiteral("7891000000028"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    EXPECT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(labelText(screen, "LblTotal"), QStringLiteral("15,00"));
    EXPECT_EQ(labelText(screen, "LblUltimoItem"), QStringLiteral("CADERNO\n1,00 x 10,00 = 10,00"));

    // F6 only warns while the sale has value.
    ctx.session.setPermission(QStringLiteral("Pagar"), 1);
    key(Qt::Key_F6);
    EXPECT_EQ(prompter.lastText(),
              QStringLiteral("Não pode acessar contas a pagar com o cupom atual em aberto!\n"
                             "Feche o cupom atual e tente novamente!"));
    EXPECT_TRUE(navigator.opened().isEmpty());
    prompter.clear();

    // F9: the closing screen; Esc gives it up and the sale is there as it was.
    whenShown<FechaContaView>([](FechaContaView* closing) {
        EXPECT_EQ(labelText(closing, "LblTotal"), QStringLiteral("15,00"));
        EXPECT_TRUE(labelText(closing, "LblCupom").startsWith(QStringLiteral("CUPOM Nº ")));
        EXPECT_EQ(focused(), QStringLiteral("TxtRecebido"));
        EXPECT_FALSE(child<QWidget>(closing, "CmbImpressora")->isVisible());
        key(Qt::Key_Escape);
        EXPECT_FALSE(closing->isVisible());
    });
    key(Qt::Key_F9);
    QApplication::setActiveWindow(&screen);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(labelText(screen, "LblTotal"), QStringLiteral("15,00"));
    EXPECT_TRUE(labelText(screen, "LblCupom").startsWith(QStringLiteral("CUPOM Nº ")));
    const qint64 numero = model->engine().numero();
    EXPECT_EQ(header("TipoVenda", numero), QStringLiteral("CANCELADO"));

    // F9 again: the amount received, its change, and F9 closes in cash.
    whenShown<FechaContaView>([](FechaContaView* closing) {
        typeKeys(QStringLiteral("20"));
        EXPECT_EQ(labelText(closing, "LblTroco"), QStringLiteral("5,00"));
        key(Qt::Key_F9);
        EXPECT_FALSE(closing->isVisible());
    });
    prompter.answer(false); // no new sale
    key(Qt::Key_F9);
    EXPECT_TRUE(prompter.scriptDone());
    EXPECT_EQ(prompter.asked().last().text, QStringLiteral("Cupom fechado!\nEfetuar uma nova venda?"));
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(printed, QList<qint64>{numero});
    EXPECT_EQ(header("TipoVenda", numero), QStringLiteral("A VISTA"));
    EXPECT_DOUBLE_EQ(header("Troco", numero).toDouble(), 5);
    EXPECT_EQ(stock(QStringLiteral("000001")), 8);
    EXPECT_TRUE(prompter.shown().isEmpty());
}

// The main window's checkout command opens the till; emptied, it closes and
// its sale is stamped cancelled.
TEST_F(FrenteCaixaViewTest, TheCheckoutCommandOpensTheTill) {
    shell::QtNavigator real;
    context::AppContext other{context::Workstation(dir.path()), prompter, real};
    real.setContext(other);
    other.database = database.openAnother();
    other.company = std::make_unique<context::CompanyRecord>(*other.database);
    other.company->load();
    other.session.setUser(QStringLiteral("0001"), QStringLiteral("MARIA"), QStringLiteral("001"));
    other.session.setPermission(QStringLiteral("SaidasEstoque"), 1);
    other.session.setWorkingDate(QStringLiteral("04/03/2025"));
    shell::Estoque estoque(other);

    bool shown = false;
    whenShown<FrenteCaixaView>([&](FrenteCaixaView* till) {
        shown = true;
        EXPECT_EQ(labelText(till, "LblTotal"), QStringLiteral("CX. LIVRE"));
        key(Qt::Key_Escape); // a stray Esc does not leave the till
        EXPECT_TRUE(till->isVisible());
        till->close();
        EXPECT_FALSE(till->isVisible());
    });
    estoque.runCommand(QStringLiteral("MenuFrenteCaixa"));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT TipoPgto FROM IdMovimento")).toString().trimmed(),
              QStringLiteral("CUPOM CANCELADO"));

    // A user who works only on the till goes straight to it at start-up, and the program
    // ends when it closes.
    other.session.setPermission(QStringLiteral("FrenteCaixa"), 1);
    shown = false;
    whenShown<FrenteCaixaView>([&](FrenteCaixaView* till) {
        shown = true;
        till->close();
    });
    EXPECT_TRUE(estoque.checkoutOnly());
    EXPECT_TRUE(shown);
}
