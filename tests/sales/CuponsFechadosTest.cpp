// The closed receipts browser: its four searches, cancelled receipts never listed, the days
// kept between openings, the reprint of the chosen receipt, and its window.
#include "sales/CuponsFechados.h"
#include "ReceiptFixture.h"
#include "sales/ReceiptPrinter.h"
#include "sales/SaleReceipt.h"
#include "sales/SalesFixture.h"
#include "sales/view/CuponsFechadosView.h"
#include "shell/view/QtNavigator.h"
#include "support/ViewDriver.h"

#include <QFile>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

using sales::CuponsFechados;
using testing_support::ViewDriver;

namespace {

// Today is 11/02/2025. Besides the fixture's receipt 125, closed and then cancelled on
// 31/01: receipts 126 (administrator, JOANA, 03/02), 127 (unknown seller and customer,
// 10/02), 130 (ANA, JOANA, 05/01), a purchase and an open sale (never listed), and
// receipt 129 of JOANA on 10/02, cancelled.
class CuponsFechadosTest : public testing_support::SalesFixture {
protected:
    // The headers cover each filter: two closed sales within 30 days, a type 21 sale 37 days back,
    // a purchase sharing 127's number, an open sale dated today, and a closed sale cancelled on
    // 10/02.
    void SetUp() override {
        SalesFixture::SetUp();
        db().exec(QStringLiteral("INSERT INTO Vendedores (Codigo, Nome) VALUES ('0001', 'ANA')"));
        header("20", "F", "0000", "000042", "20250203", 126, 1234.5, "A VISTA");
        header("20", "F", "0009", "000077", "20250210", 127, 80, nullptr);
        header("01", "F", "0001", "000042", "20250210", 127, 50, "A VISTA");
        header("20", "A", "0001", "000042", "20250211", 128, 10, "A VISTA");
        header("20", "F", "0001", "000042", "20250210", 129, 30, "CANCELADO");
        header("21", "F", "0001", "000042", "20250105", 130, 15, "A PRAZO");
    }

    // tipoVenda may be null, which leaves TipoVenda unset, as for 127; such a receipt is still
    // listed.
    void header(const char* tipo, const char* sit, const char* vendedor, const char* cliente,
                const char* data, int ordem, double valor, const char* tipoVenda) {
        QVariantMap row{{QStringLiteral("TipoMov"), QLatin1String(tipo)},
                        {QStringLiteral("SitConta"), QLatin1String(sit)},
                        {QStringLiteral("Documento"), QStringLiteral("BALCAO")},
                        {QStringLiteral("Vendedor"), QLatin1String(vendedor)},
                        {QStringLiteral("Cliente"), QLatin1String(cliente)},
                        {QStringLiteral("DataEmissao"), QLatin1String(data)},
                        {QStringLiteral("HoraEmissao"), QStringLiteral("09:15:00")},
                        {QStringLiteral("Ordem"), ordem},
                        {QStringLiteral("ValorConta"), valor}};
        if (tipoVenda) row.insert(QStringLiteral("TipoVenda"), QLatin1String(tipoVenda));
        db().insert(QStringLiteral("IdMovimento"), row);
    }

    // Each screen is pinned to 11/02/2025 before loading, because load runs the first search
    // against today.
    std::unique_ptr<CuponsFechados> screen() {
        auto s = std::make_unique<CuponsFechados>(ctx);
        s->today = QDate(2025, 2, 11);
        s->load();
        return s;
    }
    // The cupom column of the list.
    static QStringList cupons(const CuponsFechados& s) {
        QStringList list;
        for (const QStringList& row : s.grdLst)
            list << row.back();
        return list;
    }
};

} // namespace

// The cancelled receipts 125 and 129 stay out of every search, even a search for their own number
// or their own day.
TEST_F(CuponsFechadosTest, EachSearchListsItsClosedReceiptsButNeverACancelledOne) {
    auto s = screen();
    EXPECT_EQ(s->txtDias, QString()) << "no days kept yet";
    // With no days kept, the first search spans 30 days back from 11/02, which takes 03/02 and
    // 10/02 but not 05/01.
    EXPECT_EQ(cupons(*s), (QStringList{QStringLiteral("000126"), QStringLiteral("000127")})) << "30 days";

    using Event = void (CuponsFechados::*)();
    // Each case types into one field through a member pointer and runs that field's search. The
    // receipt numbers are expected in the order shown, which follows the receipt number and not
    // the date.
    const struct {
        const char* what;
        QString CuponsFechados::*field;
        const char* typed;
        Event search;
        QStringList listed;
    } cases[] = {
        {"recent, 40 days",
         &CuponsFechados::txtDias,
         "40",
         &CuponsFechados::btnListar,
         {"000126", "000127", "000130"}},
        {"recent, 2 days: after 09/02",
         &CuponsFechados::txtDias,
         "2",
         &CuponsFechados::btnListar,
         {"000127"}},
        {"recent, 1 day: none issued today", &CuponsFechados::txtDias, "1", &CuponsFechados::btnListar, {}},
        {"recent, no days: 30",
         &CuponsFechados::txtDias,
         "",
         &CuponsFechados::btnListar,
         {"000126", "000127"}},
        {"by receipt", &CuponsFechados::txtCupom, "126", &CuponsFechados::btnLocCupom, {"000126"}},
        {"by receipt, cancelled", &CuponsFechados::txtCupom, "129", &CuponsFechados::btnLocCupom, {}},
        {"by receipt, cancelled while open",
         &CuponsFechados::txtCupom,
         "125",
         &CuponsFechados::btnLocCupom,
         {}},
        {"by customer, padded",
         &CuponsFechados::txtCliente,
         "42",
         &CuponsFechados::btnLocCliente,
         {"000126", "000130"}},
        {"by customer, unknown",
         &CuponsFechados::txtCliente,
         "000077",
         &CuponsFechados::btnLocCliente,
         {"000127"}},
        {"by date", &CuponsFechados::txtData, "10/02/2025", &CuponsFechados::btnLocData, {"000127"}},
        {"by date, day and month typed",
         &CuponsFechados::txtData,
         "3/2",
         &CuponsFechados::btnLocData,
         {"000126"}},
        {"by date, the cancelled day only",
         &CuponsFechados::txtData,
         "31/01/2025",
         &CuponsFechados::btnLocData,
         {}},
    };
    // After each search the last row is current and the focus is in the list. For an empty list,
    // current is 0 - 1 = -1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        (*s).*c.field = QString::fromUtf8(c.typed);
        ((*s).*c.search)();
        EXPECT_EQ(cupons(*s), c.listed);
        EXPECT_EQ(s->current, c.listed.size() - 1) << "the newest is current";
        EXPECT_EQ(s->focus, QStringLiteral("GrdLst"));
    }
    // The fields keep what was last typed; a search does not clear them.
    EXPECT_EQ(s->txtCliente, QStringLiteral("000077"));
    EXPECT_EQ(s->txtData, QStringLiteral("31/01/2025"));

    // What cannot be searched for leaves the list as it was and the focus on the field.
    s->txtDias = QStringLiteral("40");
    s->btnListar();
    // A receipt number with a letter, an empty customer and an impossible date each stop before
    // any search is run.
    for (const auto& [field, typed, search, focus] :
         {std::tuple{&CuponsFechados::txtCupom, "12a", Event(&CuponsFechados::btnLocCupom), "TxtCupom"},
          std::tuple{&CuponsFechados::txtCliente, "", Event(&CuponsFechados::btnLocCliente), "TxtCliente"},
          std::tuple{&CuponsFechados::txtData, "31/02/2025", Event(&CuponsFechados::btnLocData),
                     "TxtData"}}) {
        SCOPED_TRACE(focus);
        (*s).*field = QString::fromUtf8(typed);
        ((*s).*search)();
        EXPECT_EQ(s->focus, QLatin1String(focus));
        EXPECT_EQ(s->grdLst.size(), 3);
    }
}

TEST_F(CuponsFechadosTest, TheRowsShowTheNamesAndTheNumbers) {
    auto s = screen();
    s->txtDias = QStringLiteral("40");
    s->btnListar();
    ASSERT_EQ(s->grdLst.size(), 3);
    // Rows read document, seller, date, hour, customer, value and receipt. Seller 0000 shows as
    // ADMINISTRADOR, and the unknown customer code shows as NÃO CADASTRADO.
    EXPECT_EQ(s->grdLst[0].join(QLatin1Char('|')),
              QStringLiteral("BALCAO|ADMINISTRADOR|03/02/2025|09:15:00|JOANA|1.234,50|000126"));
    EXPECT_EQ(s->grdLst[1].join(QLatin1Char('|')),
              QStringLiteral("BALCAO|NAO CADASTRADO|10/02/2025|09:15:00|NÃO CADASTRADO|80,00|000127"));
    EXPECT_EQ(s->grdLst[2].join(QLatin1Char('|')),
              QStringLiteral("BALCAO|ANA|05/01/2025|09:15:00|JOANA|15,00|000130"));
    EXPECT_EQ(CuponsFechados::headings().size(), CuponsFechados::widths().size());
    EXPECT_EQ(CuponsFechados::headings().size(), s->grdLst[0].size());

    // The answer is the chosen sale's number, not its cupom.
    const qint64 n126 =
        db().scalar(QStringLiteral("SELECT Numero FROM IdMovimento WHERE Ordem = 126")).toLongLong();
    EXPECT_EQ(s->result, QStringLiteral("CANCELAR"));
    // The answer is the IdMovimento number, which is not the receipt number 126.
    s->clickGrdLst(0);
    ASSERT_TRUE(s->btnOK());
    EXPECT_EQ(s->result, QString::number(n126));
    EXPECT_FALSE(s->chooseGrdLst(3));
    // Receipt 999 matches nothing, so the list is empty and OK has no row to answer.
    s->txtCupom = QStringLiteral("999");
    s->btnLocCupom();
    EXPECT_FALSE(s->btnOK()) << "an empty list chooses nothing";
}

TEST_F(CuponsFechadosTest, TheDaysAreKeptForTheNextOpening) {
    const QString key = QStringLiteral("QuantDiasListar");
    auto s = screen();
    s->txtDias = QStringLiteral("2");
    // Cancel still stores the days under QuantDiasListar. The next opening reads them back and
    // searches with them; here 2 days leave only 127.
    s->btnCancelar();
    EXPECT_EQ(ctx.settings.GetSetting(key), QStringLiteral("2"));
    EXPECT_EQ(s->result, QStringLiteral("CANCELAR"));

    s = screen();
    EXPECT_EQ(s->txtDias, QStringLiteral("2"));
    EXPECT_EQ(cupons(*s), QStringList{QStringLiteral("000127")});
    s->txtDias = QStringLiteral("45");
    ASSERT_TRUE(s->btnOK());
    EXPECT_EQ(ctx.settings.GetSetting(key), QStringLiteral("45")) << "kept when a receipt is chosen too";

    s = screen();
    // Days that are not a number are stored as empty, and a stored value that is not a number
    // opens with an empty field.
    s->txtDias = QStringLiteral("dez");
    s->btnCancelar();
    EXPECT_EQ(ctx.settings.GetSetting(key), QString()) << "what is not a number is not kept";
    ctx.settings.SaveSetting(key, QStringLiteral("abc"));
    EXPECT_EQ(screen()->txtDias, QString());
}

// The browser's customer button takes the code the customer list answers.
TEST_F(CuponsFechadosTest, TheCustomerListChoosesTheCustomer) {
    auto s = screen();
    // The answered code is padded to six digits and the customer search runs at once. An empty
    // answer leaves the field as it was.
    navigator.answerScreen(QStringLiteral("ListaClientes"), QStringLiteral("42"));
    s->btnBuscaCliente();
    EXPECT_EQ(s->txtCliente, QStringLiteral("000042"));
    EXPECT_EQ(cupons(*s), (QStringList{QStringLiteral("000126"), QStringLiteral("000130")}));
    navigator.answerScreen(QStringLiteral("ListaClientes"), QString());
    s->btnBuscaCliente();
    EXPECT_EQ(s->txtCliente, QStringLiteral("000042")) << "closed without a choice";
}

TEST_F(CuponsFechadosTest, TheWindowSearchesWithEnterAndChoosesFromTheList) {
    // The window starts from the stored 40 days, so its grid holds three rows with the last one
    // current.
    ctx.settings.SaveSetting(QStringLiteral("QuantDiasListar"), QStringLiteral("40"));
    CuponsFechados model(ctx);
    model.today = QDate(2025, 2, 11);
    model.load();
    sales::CuponsFechadosView view(model);
    view.show();
    EXPECT_EQ(view.windowTitle(), CuponsFechados::caption);
    EXPECT_EQ(ViewDriver::child(view, "TxtDias")->text(), QStringLiteral("40"));
    EXPECT_EQ(ViewDriver::child(view, "TxtDias")->toolTip(),
              QStringLiteral("Define a data inicial da listagem dos documentos.\n"
                             "Isso é útil para tornar a listagem mais rápida nas próximas chamadas."));
    auto* grid = ViewDriver::child<QTableWidget>(view, "GrdLst");
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->currentRow(), 2);

    // Enter in TxtCupom runs the receipt search; column 6 of the grid holds the receipt number.
    ViewDriver::type(view, "TxtCupom", QStringLiteral("126"));
    ViewDriver::press(view, "TxtCupom", Qt::Key_Return);
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 6)->text(), QStringLiteral("000126"));
    // Enter in the grid chooses the current row and closes the window. The days typed meanwhile,
    // 7, are stored on the way out.
    ViewDriver::type(view, "TxtDias", QStringLiteral("7"));
    ViewDriver::press(view, "GrdLst", Qt::Key_Return);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(model.result,
              db().scalar(QStringLiteral("SELECT Numero FROM IdMovimento WHERE Ordem = 126")).toString());
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("QuantDiasListar")), QStringLiteral("7"));

    // The program opens it by name; Cancelar answers "CANCELAR".
    shell::QtNavigator real;
    // A second context on its own connection lets the real navigator open the browser by its
    // registered name.
    context::AppContext program{context::Workstation(dir.path()), prompter, real};
    program.database = database.openAnother();
    program.company = std::make_unique<context::CompanyRecord>(*program.database);
    program.company->load();
    real.setContext(program);
    // hasScreen confirms that the name is registered before openScreen shows the view. The handler
    // clicks Cancelar as soon as the view appears.
    EXPECT_TRUE(real.hasScreen(QStringLiteral("CuponsFechados")));
    ViewDriver::whenShown<sales::CuponsFechadosView>(
        [](sales::CuponsFechadosView* shown) { ViewDriver::click(shown, "BtnCancelar"); });
    EXPECT_EQ(real.openScreen(QStringLiteral("CuponsFechados")), QStringLiteral("CANCELAR"));
}

namespace {

class CuponsFechadosReprintTest : public testing_support::ReceiptFixture {};

} // namespace

// The chosen receipt goes to the receipt printer's port as at its closing.
TEST_F(CuponsFechadosReprintTest, TheChosenReceiptIsPrintedAgain) {
    // addCashSale returns the number of the sale it adds, and printed() reads whatever reached the
    // fixture's printed file.
    const qint64 numero = addCashSale();
    ctx.settings.SaveSetting(QStringLiteral("TipoImpressora"), QStringLiteral("01"));
    const auto printed = [&] {
        QFile file(printedFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // A browser closed with CANCELAR makes reprint return false and print nothing.
    navigator.answerScreen(QStringLiteral("CuponsFechados"), QStringLiteral("CANCELAR"));
    EXPECT_FALSE(CuponsFechados::reprint(ctx));
    EXPECT_TRUE(printed().isEmpty());

    // The browser itself lists that sale on its day and answers its number.
    CuponsFechados browser(ctx);
    // Pinned to 10/03/2025, the browser's first list holds the cash sale as the current row, so OK
    // answers its number.
    browser.today = QDate(2025, 3, 10);
    browser.load();
    ASSERT_TRUE(browser.btnOK());
    EXPECT_EQ(browser.result, QString::number(numero));

    // reprint must produce the very bytes ReceiptPrinter builds for that sale with the layout read
    // from the file, and it must show no message. The browser counts as opened twice, once for
    // each reprint call.
    navigator.answerScreen(QStringLiteral("CuponsFechados"), browser.result);
    ASSERT_TRUE(CuponsFechados::reprint(ctx));
    const auto expected = sales::ReceiptPrinter(ctx.db(), ctx.company.get(), ctx.settings,
                                                sales::ReceiptLayout::read(layoutPath()))
                              .receipt(numero, true, {});
    ASSERT_TRUE(expected);
    EXPECT_EQ(printed(), expected->bytes());
    EXPECT_TRUE(printed().contains("VOLTE SEMPRE!"));
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
    EXPECT_EQ(navigator.opened().count(QStringLiteral("CuponsFechados")), 2);
}
