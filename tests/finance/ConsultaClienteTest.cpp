// The customer query: open and paid receivables of a customer, his purchases, and settling
// from here with the cash rows marked "CONTAS RECEBIDAS".
#include "finance/ConsultaCliente.h"
#include "context/AppContext.h"
#include "finance/Accounts.h"
#include "finance/CashBook.h"
#include "finance/InfoBaixa.h"
#include "support/ContextFixture.h"

#include <gtest/gtest.h>

using finance::Accounts;
using finance::ConsultaCliente;

namespace {

// Each test starts with customer 000042, her two open receivables of 120 and 60, a 999 receivable
// of customer 000043 that must stay off her lists, and three stock movements.
class ConsultaClienteTest : public testing_support::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        // With these company settings set, the purchases test expects "42" back as "000042" and
        // settling expects the cash-book question.
        ctx.company->update({{QStringLiteral("CodCliNum"), 1}, {QStringLiteral("LancarCaixa"), 1}});
        // The third argument is the register; the cash row written on settling carries it as
        // "002".
        ctx.session.setUser(QStringLiteral("0002"), QStringLiteral("BIA"), QStringLiteral("2"));
        ctx.session.setWorkingDate(QStringLiteral("20/03/2025"));
        ctx.db().exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000042', 'JOANA')"));
        ctx.db().exec(QStringLiteral("INSERT INTO FormaPgto (Codigo, Descricao) VALUES ('01', 'DINHEIRO')"));
        finance::CashBook cash(ctx.db());
        Accounts accounts(ctx.db(), cash);
        for (const auto& [emissor, valor] :
             {std::pair{"000042", 120.0}, std::pair{"000042", 60.0}, std::pair{"000043", 999.0}}) {
            Accounts::NewAccount a;
            a.tipo = QStringLiteral("R");
            a.tipoDoc = QStringLiteral("02 - DUPLICATA");
            a.numeroDoc = QStringLiteral("9");
            a.emissor = QLatin1String(emissor);
            a.descricao = QStringLiteral("PARCELA");
            a.valor = a.valorLiquido = valor;
            a.emissao = QStringLiteral("01/03/2025");
            a.vencimento = QStringLiteral("01/04/2025");
            accounts.IncluiConta(a);
        }
        // Rows 5 and 7 are 'S' lines and row 6 is an 'E' line; purchases keep the 'S' lines only,
        // so their total is 20 + 4,50 = 24,50.
        ctx.db().exec(QStringLiteral(
            "INSERT INTO Movimentos (Numero, NatMov, TipoMov, DataMov, CodProd, Descricao, Quant, PreUnit, "
            "PreTot, Cliente, Documento, Ref1, Ref2) VALUES "
            "(5, 'S', '20', '20250301', '000001', 'CAFE', 2, 10, 20, '000042', '5', '', ''), "
            "(6, 'E', '01', '20250302', '000001', 'CAFE', 9, 5, 45, '000042', '6', '', ''), "
            "(7, 'S', '21', '20250303', '000002', 'ACUCAR', 1, 4.5, 4.5, '000042', '7', '', '')"));
    }
    // Each Caixa row, in insertion order, as one string of trimmed cells joined by '|', e.g.
    // "E|002|CONTAS RECEBIDAS|60".
    QStringList cash() {
        QStringList rows;
        for (const auto& r : ctx.db().select(
                 QStringLiteral("SELECT Tipo, Conta, TipoPgto, Valor FROM Caixa ORDER BY Sequencia"))) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells << r.value(i).toString().trimmed();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    std::function<void(finance::InfoBaixa&)> typeIn = [](finance::InfoBaixa& d) { d.btnOK(); };
    // The callback reads typeIn at each call, so reassigning typeIn later in a test changes what
    // the dialog does; it answers true only when the dialog ends with "OK".
    ConsultaCliente screen{ctx, [this](finance::InfoBaixa& d) {
                               typeIn(d);
                               return d.result == QLatin1String("OK");
                           }};
};

TEST_F(ConsultaClienteTest, ListsAndSettlesTheChosenCustomersReceivables) {
    screen.load();
    // With no customer chosen, listing asks for the code and settling finds nothing; messages are
    // not cleared in between, so the second one is at index 1.
    screen.btnAbertas();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Informe o código do cliente!")});
    screen.btnBaixar();
    EXPECT_EQ(prompter.texts().value(1), QStringLiteral("Não há lançamentos para este cliente!"));

    prompter.clear();
    navigator.answerScreen(QStringLiteral("ListaClientes"), QStringLiteral("000042"));
    screen.btnLocalizar();
    EXPECT_EQ(screen.lblNome, QStringLiteral("JOANA"));
    EXPECT_EQ(screen.lblTitulo, QStringLiteral("Contas em aberto do cliente"));
    ASSERT_EQ(screen.grdLst.size(), 2);
    // Receivable 00001 is the 120 one, written first; its document shows as the type without the
    // "02 - " prefix, then the number.
    EXPECT_EQ(screen.grdLst[0].mid(0, 3), (QStringList{"00001", "DUPLICATA 9", "PARCELA"}));
    EXPECT_EQ(screen.lblTotal, QStringLiteral("180,00"));

    // Wholly settled, after the cash question the company asks for.
    screen.grdLstRow = 1;
    prompter.answer(true); // baixar?
    prompter.answer(true); // lançar no caixa?
    screen.btnBaixar();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Conta baixada com sucesso!")});
    EXPECT_EQ(prompter.asked().value(1).text,
              QStringLiteral("Deseja que o valor baixado seja lançado no caixa?"));
    // Settled in full: an 'E' row under register 002, type "CONTAS RECEBIDAS", for 60; the list
    // then reloads with only the 120.
    EXPECT_EQ(cash(), QStringList{QStringLiteral("E|002|CONTAS RECEBIDAS|60")});
    EXPECT_EQ(screen.grdLst.size(), 1);
    EXPECT_EQ(screen.lblTotal, QStringLiteral("120,00"));

    prompter.clear();
    screen.btnPagas();
    EXPECT_EQ(screen.lblTitulo, QStringLiteral("Contas já pagas pelo cliente"));
    ASSERT_EQ(screen.grdLst.size(), 1);
    // Column 5 holds the settlement date, here the working date.
    EXPECT_EQ(screen.grdLst[0].value(5), QStringLiteral("20/03/2025"));
    EXPECT_EQ(screen.lblTotal, QStringLiteral("60,00"));
    screen.grdLstRow = 0;
    screen.btnBaixar();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Esta conta já foi baixada!")});

    // A cancelled dialog settles nothing and says nothing here.
    prompter.clear();
    screen.btnAbertas();
    screen.grdLstRow = 0;
    // Cancelled: no message, the cash book keeps its one row, and no queued answer is left unused.
    typeIn = [](finance::InfoBaixa& d) { d.btnCancelar(); };
    screen.btnBaixar();
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(cash().size(), 1);
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(ConsultaClienteTest, PurchasesAreTheCustomersSaleLines) {
    // The typed "42" is padded to six digits before the lookup.
    screen.txtCodigo = QStringLiteral("42");
    screen.btnCompras();
    EXPECT_EQ(screen.txtCodigo, QStringLiteral("000042"));
    EXPECT_EQ(screen.lblTitulo, QStringLiteral("Compras feitas pelo cliente"));
    ASSERT_EQ(screen.grdLst.size(), 2);
    EXPECT_EQ(screen.grdLst[0].mid(0, 4), (QStringList{"01/03/2025", "5", "000001", "CAFE"}));
    EXPECT_EQ(screen.grdLst[1].value(3), QStringLiteral("ACUCAR"));
    EXPECT_EQ(screen.lblTotal, QStringLiteral("24,50"));
    screen.btnBaixar();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Não há lançamentos para este cliente!")});
}

} // namespace
