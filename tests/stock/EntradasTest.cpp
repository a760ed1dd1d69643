/*
 * Checks the purchase-entry flow. `InfoEntrada` validates the header (document, supplier and
 * movement type) and passes its `header()` to `Entradas`. `Entradas` takes lines, keeps the list
 * and totals, deletes lines or the whole document, and closes through the replaceable
 * `closingDialog` before opening a report through the navigator. Company and saved settings are
 * changed partway through. Each new `Entradas` built on the same header lists the lines already
 * entered for that document.
 */
#include "stock/Entradas.h"
#include "stock/InfoEntrada.h"
#include "store/Dates.h"

#include "StockFixture.h"

#include <QSqlRecord>

namespace {

class EntradasTest : public testing_support::StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        // Under these settings the line screen is expected to start with quantity "1", and typed
        // product codes are padded to six digits.
        ctx.company->update({{QStringLiteral("TipoCod"), QStringLiteral("Numérico")},
                             {QStringLiteral("Casas"), 0},
                             {QStringLiteral("QuantIni"), 1}});
        ctx.session.setUser(QStringLiteral("0007"), QStringLiteral("ANA"), QStringLiteral("001"));
        ctx.session.setWorkingDate(QStringLiteral("05/03/2024"));
        // Typing "12" as the supplier resolves to this code and name. The product's barcode, `Pv`
        // of 3 and cost are used by the purchase test.
        ctx.db().exec(QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES ('000012', 'ATACADO SUL')"));
        ctx.db().exec(QStringLiteral("INSERT INTO Produtos (Codigo, CodBarra, Descricao, Unidade, Imagem, Estoque, "
                                     "Quant, Pc, Pv, Acrescimo) VALUES ('000001', '7891234567895', 'CAFÉ', 'PC', '', "
                                     "1, 0, 1.5, 3, 50)"));
    }

    // The header dialog filled and confirmed.
    stock::InfoEntrada header(const QString& documento, const QString& tipo = QStringLiteral("01")) {
        stock::InfoEntrada info(ctx);
        // The header dialog must load before its fields are filled.
        EXPECT_TRUE(info.load());
        info.txtDocumento = documento;
        info.txtFornecedor = QStringLiteral("12");
        // Picks the type entry whose text begins with the requested code.
        for (const QString& t : info.tipos)
            if (t.startsWith(tipo)) info.txtTipo = t;
        info.btnOK();
        return info;
    }
    int count(const QString& table) {
        return ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }
    void include(stock::Entradas& screen, const QString& code, const QString& quant, const QString& pc) {
        screen.txtCodigo = code;
        screen.leaveTxtCodigo();
        screen.txtQuant = quant;
        screen.txtPc = pc;
        screen.btnIncluir();
    }
};

} // namespace

// The header: every field required; a document number already entered for the supplier is
// refused to a plain user and opened again for a super-user, without a second header.
TEST_F(EntradasTest, TheHeaderRefusesDuplicatesExceptToASuperUser) {
    stock::InfoEntrada empty(ctx);
    ASSERT_TRUE(empty.load());
    // Confirming with nothing filled shows `incomplete` and leaves the result "CANCELAR".
    empty.btnOK();
    EXPECT_EQ(prompter.lastText(), stock::InfoEntrada::incomplete);
    EXPECT_EQ(empty.result, QStringLiteral("CANCELAR"));

    const stock::InfoEntrada first = header(QStringLiteral("nf-10"));
    ASSERT_EQ(first.result, QStringLiteral("OK"));
    // The document is upper-cased. The supplier "12" is padded and its name looked up.
    EXPECT_EQ(first.header().documento, QStringLiteral("NF-10"));
    EXPECT_EQ(first.header().fornecedor, QStringLiteral("000012"));
    EXPECT_EQ(first.header().nomeFornecedor, QStringLiteral("ATACADO SUL"));
    EXPECT_TRUE(first.header().carriesMoney());

    // The same document for the same supplier is refused to a plain user.
    const stock::InfoEntrada again = header(QStringLiteral("NF-10"));
    EXPECT_EQ(again.result, QStringLiteral("CANCELAR"));
    EXPECT_EQ(prompter.lastText(), stock::InfoEntrada::duplicate);

    ctx.session.setSuperUser(true);
    // A super-user gets the existing document back under the same number, and no second
    // `IdMovimento` row is created.
    const stock::InfoEntrada super = header(QStringLiteral("NF-10"));
    EXPECT_EQ(super.result, QStringLiteral("OK"));
    EXPECT_EQ(super.header().numero, first.header().numero);
    EXPECT_EQ(count(QStringLiteral("IdMovimento")), 1);

    stock::InfoEntrada alter(ctx);
    ASSERT_TRUE(alter.load());
    // `prompter.type` queues the text answered to the number prompt in `btnAlterar`. An unknown
    // number shows `notFound`, and the real number reopens the header.
    prompter.type(QStringLiteral("987654"));
    alter.btnAlterar();
    EXPECT_EQ(prompter.lastText(), stock::InfoEntrada::notFound);
    prompter.type(QString::number(first.header().numero));
    alter.btnAlterar();
    EXPECT_EQ(alter.result, QStringLiteral("OK"));
    EXPECT_EQ(alter.header().documento, QStringLiteral("NF-10"));
}

// A purchase: lines with their list and total, a cost of 0 refused, an unknown barcode
// explained, a line removed behind the administrator password, and the closing with its
// report; leaving before closing is refused.
TEST_F(EntradasTest, APurchaseFromLinesToClosing) {
    const stock::InfoEntrada info = header(QStringLiteral("NF-20"));
    stock::Entradas screen(ctx, info.header());
    ASSERT_TRUE(screen.load());
    EXPECT_EQ(screen.txtQuant, QStringLiteral("1"));

    // A cost of 0 is refused for a purchase (type 01). The transfer test shows type 02 accepting
    // it.
    include(screen, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("0"));
    EXPECT_EQ(prompter.lastText(), stock::Entradas::noCost);
    // Costs use a decimal comma. 10 × 2,00 = 20,00 and 3 × 2,10 = 6,30, giving the total 26,30
    // over two items.
    include(screen, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2,00"));
    include(screen, QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2,10"));
    ASSERT_EQ(screen.lstEntradas.size(), 2);
    EXPECT_EQ(screen.lstEntradas[0].codigo, QStringLiteral("000001"));
    EXPECT_EQ(screen.lstEntradas[0].pv, QStringLiteral("3,00"));
    EXPECT_EQ(screen.lstEntradas[0].total, QStringLiteral("20,00"));
    EXPECT_EQ(screen.lblTotal, QStringLiteral("26,30"));
    EXPECT_EQ(screen.lblTotalItens, QStringLiteral("2"));

    // With expiry control: a date that is no date is refused, a two-digit year lies ahead.
    ctx.company->update({{QStringLiteral("Validade"), 1}});
    stock::Entradas expiring(ctx, info.header());
    ASSERT_TRUE(expiring.load());
    // 31/02 is not a date, so the leave handler returns false with `badDate`. "30/09/27" is then
    // stored as 20270930.
    expiring.txtVencimento = QStringLiteral("31/02/27");
    EXPECT_FALSE(expiring.leaveTxtVencimento());
    EXPECT_EQ(prompter.lastText(), stock::Entradas::badDate);
    expiring.txtVencimento = QStringLiteral("30/09/27");
    expiring.txtLocal = QStringLiteral("DEPÓSITO");
    include(expiring, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2,00"));
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT DataValidade FROM Validade")).toString(), QStringLiteral("20270930"));
    // Three lines belong to the document now: the two entered on the first screen plus this one.
    ASSERT_EQ(expiring.lstEntradas.size(), 3);
    // Removes the line just added, so the next screen lists two lines.
    expiring.btnDel(2);

    // With `CodBarra` "1" the code field takes barcodes. The product code 000001 is refused with
    // `notFoundBarcode`, while its barcode resolves to the code.
    ctx.settings.SaveSetting(QStringLiteral("CodBarra"), QStringLiteral("1"));
    stock::Entradas scanning(ctx, info.header());
    ASSERT_TRUE(scanning.load());
    scanning.txtCodigo = QStringLiteral("000001");
    EXPECT_FALSE(scanning.leaveTxtCodigo());
    EXPECT_EQ(prompter.lastText(), stock::Entradas::notFoundBarcode);
    scanning.txtCodigo = QStringLiteral("7891234567895");
    EXPECT_TRUE(scanning.leaveTxtCodigo());
    EXPECT_EQ(scanning.txtCodigo, QStringLiteral("000001"));
    EXPECT_EQ(scanning.lstEntradas.size(), 2); // the lines entered before are listed again

    // With `ExcBalcao` on, deleting a line asks for the navigator's "Permissao". A refusal keeps
    // the list. Granting it removes the 3 × 2,10 line and leaves a total of 20,00. `Quant` goes 10
    // + 3 + 1 - 1 - 3 = 10.
    ctx.company->update({{QStringLiteral("ExcBalcao"), 1}});
    navigator.answer(QStringLiteral("Permissao"), false);
    screen.btnDel(1);
    EXPECT_EQ(screen.lstEntradas.size(), 2);
    navigator.answer(QStringLiteral("Permissao"), true);
    screen.btnDel(1);
    EXPECT_EQ(screen.lblTotal, QStringLiteral("20,00"));
    EXPECT_DOUBLE_EQ(ctx.db().scalar(QStringLiteral("SELECT Quant FROM Produtos")).toDouble(), 10);

    // Leaving an open document is refused with `closeFirst`.
    EXPECT_FALSE(screen.queryClose());
    EXPECT_EQ(prompter.lastText(), stock::Entradas::closeFirst);

    double shownTotal = -1;
    // The dialog receives the total. Returning `nullopt` cancels the closing and leaves the result
    // "CANCELAR".
    screen.closingDialog = [&](double total, bool) -> std::optional<stock::PurchasePayment> {
        shownTotal = total;
        return std::nullopt;
    };
    screen.btnOK();
    EXPECT_DOUBLE_EQ(shownTotal, 20.00);
    EXPECT_EQ(screen.result, QStringLiteral("CANCELAR"));
    // Returning a payment closes the document. The `closed` message is shown, RELDOCENTRA is
    // opened with the document number, and leaving is allowed afterwards.
    screen.closingDialog = [](double, bool) { return std::optional<stock::PurchasePayment>(stock::PurchasePayment{}); };
    screen.btnOK();
    EXPECT_EQ(screen.result, QStringLiteral("OK"));
    EXPECT_EQ(prompter.lastText(), stock::Entradas::closed);
    EXPECT_EQ(navigator.opened().last(), QStringLiteral("Relatorios:RELDOCENTRA"));
    EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("numero")).toLongLong(), info.header().numero);
    EXPECT_TRUE(screen.queryClose());
    // Every answer queued on the navigator has been used.
    EXPECT_TRUE(navigator.scriptDone());
}

// A purchase left with no value is stamped cancelled; a transfer takes cost 0 and closes
// with total 0 through the closing dialog.
TEST_F(EntradasTest, EmptyPurchasesAreCancelledAndTransfersCloseWithoutValue) {
    const stock::InfoEntrada purchase = header(QStringLiteral("NF-30"));
    stock::Entradas empty(ctx, purchase.header());
    ASSERT_TRUE(empty.load());
    bool asked = false;
    // A purchase without lines never reaches the dialog. It shows `noValue`, may be left, and its
    // header is stamped "CUPOM CANCELADO".
    empty.closingDialog = [&](double, bool) {
        asked = true;
        return std::optional<stock::PurchasePayment>();
    };
    empty.btnOK();
    EXPECT_FALSE(asked);
    EXPECT_EQ(prompter.lastText(), stock::Entradas::noValue);
    EXPECT_TRUE(empty.queryClose());
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT TipoPgto FROM IdMovimento WHERE Numero = ?"),
                              {purchase.header().numero}).toString(),
              QStringLiteral("CUPOM CANCELADO"));

    // A transfer (type 02) accepts cost 0, so 5 × 0 reaches the dialog as a total of 0.
    const stock::InfoEntrada transfer = header(QStringLiteral("TR-1"), QStringLiteral("02"));
    stock::Entradas screen(ctx, transfer.header());
    ASSERT_TRUE(screen.load());
    include(screen, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("0"));
    ASSERT_EQ(screen.lstEntradas.size(), 1);
    screen.closingDialog = [&](double total, bool) {
        asked = true;
        EXPECT_DOUBLE_EQ(total, 0);
        return std::optional<stock::PurchasePayment>(stock::PurchasePayment{});
    };
    screen.btnOK();
    EXPECT_TRUE(asked);
    EXPECT_EQ(screen.result, QStringLiteral("OK"));
}

// Deleting the document asks the administrator password and a confirmation; the stock
// raised is taken out again.
TEST_F(EntradasTest, DeletingTheDocument) {
    const stock::InfoEntrada info = header(QStringLiteral("NF-40"));
    stock::Entradas screen(ctx, info.header());
    ASSERT_TRUE(screen.load());
    include(screen, QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2"));
    navigator.answer(QStringLiteral("Permissao"), true);
    // The password is granted but the confirmation is answered "no", so the document and its
    // header remain.
    prompter.answer(false);
    screen.btnExcluirDoc();
    EXPECT_EQ(count(QStringLiteral("IdMovimento")), 1);
    navigator.answer(QStringLiteral("Permissao"), true);
    // With both granted, the header is removed and the 4 added to `Quant` is taken out again,
    // leaving 0.
    prompter.answer(true);
    screen.btnExcluirDoc();
    EXPECT_EQ(prompter.lastText(), stock::Entradas::deleted);
    EXPECT_EQ(count(QStringLiteral("IdMovimento")), 0);
    EXPECT_DOUBLE_EQ(ctx.db().scalar(QStringLiteral("SELECT Quant FROM Produtos")).toDouble(), 0);
    EXPECT_TRUE(screen.queryClose());
}
