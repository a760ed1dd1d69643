// The customer and supplier pickers and the search under them.
#include "catalogue/ListaClientes.h"
#include "catalogue/CustomerFixture.h"
#include "catalogue/CustomerSearch.h"
#include "catalogue/RelClientes.h"
#include "store/SchemaUpgrade.h"
#include "store/TextIndex.h"

using catalogue::CustomerRow;
using catalogue::CustomerSearch;
using catalogue::ListaClientes;
using catalogue::ListaFornecedores;
using context::Prompter;
using testing_support::OneMessage;

namespace {

// Reduces rows to their codes, so one expectation can check both membership and order.
QStringList codes(const QList<CustomerRow>& rows) {
    QStringList list;
    for (const CustomerRow& row : rows)
        list << row.codigo;
    return list;
}

// Builds on CustomerFixture, which supplies addCustomer, addSupplier and the database engine the
// tests run on.
class ListaClientesTest : public testing_support::CustomerFixture {
protected:
    // Names that differ in accents and case, a name holding LIKE's signs, and tax numbers
    // stored formatted.
    void addShop() {
        // Tax numbers are stored already formatted. A search by tax number must match typed
        // digits, with or without punctuation, against these.
        addCustomer(QStringLiteral("000001"), QStringLiteral("JOÃO DA SILVA"), QStringLiteral("SÃO PAULO"),
                    QStringLiteral("SP"), QStringLiteral("529.982.247-25"));
        addCustomer(QStringLiteral("000002"), QStringLiteral("joana silveira"), QStringLiteral("CAMPINAS"),
                    QStringLiteral("SP"), QStringLiteral("111.444.777-35"));
        addCustomer(QStringLiteral("000003"), QStringLiteral("ÁGUAS CLARAS LTDA"), QStringLiteral("BRASÍLIA"),
                    QStringLiteral("DF"), QStringLiteral("11.222.333/0001-81"));
        // This name holds % and _, so the cases with those signs check that they are matched
        // literally and not as LIKE wildcards.
        addCustomer(QStringLiteral("000004"), QStringLiteral("MERCADO 100% JOAO_B"), QStringLiteral("RECIFE"),
                    QStringLiteral("PE"));
        addCustomer(QStringLiteral("000005"), QStringLiteral("Conceição Araújo"), QStringLiteral("NATAL"),
                    QStringLiteral("RN"));
    }
    // The text index is expected only on SQLite. On MariaDB every search is expected to read
    // without it.
    bool sqlite() { return !database.isMariaDb(); }
};

TEST_F(ListaClientesTest, NamesAreFoundAccentsAndCaseAsideInAlphabeticalOrderOnBothEngines) {
    addShop();
    // Each case pairs a typed text with the codes expected in name order. For example, "jo" also
    // matches Araújo, so Conceição Araújo (000005) comes first.
    const struct {
        const char* text;
        QStringList expected;
    } cases[] = {
        {"joao", {"000001", "000004"}}, // JOÃO and JOAO alike
        {"JOÃO", {"000001", "000004"}},
        {"silv", {"000002", "000001"}}, // JOANA before JOÃO
        {"conceicao", {"000005"}},
        {"araú", {"000005"}},
        {"agua", {"000003"}},
        {"100%", {"000004"}}, // % and _ typed are themselves
        {"o_b", {"000004"}},
        {"%", {"000004"}},
        {"jo", {"000005", "000002", "000001", "000004"}}, // too short for the index: read whole
        {"xyz", {}},
    };
    // One search object serves every case, so usedTextIndex reports only the latest byName call.
    CustomerSearch search(ctx.db());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(codes(search.byName(QString::fromUtf8(c.text))), c.expected);
        // The index is expected only on SQLite and only for texts of three or more characters.
        // "jo", at two, is read in full yet gives the same kind of answer.
        EXPECT_EQ(search.usedTextIndex(), sqlite() && QString::fromUtf8(c.text).size() >= 3);
    }
    // The whole register in Portuguese order: ÁGUAS with the As, Conceição with the Cs.
    EXPECT_EQ(codes(search.all()), (QStringList{"000003", "000005", "000002", "000001", "000004"}));
}

// The register is changed with plain SQL rather than through a screen. Only what the database
// itself does on each write can keep the index in step.
TEST_F(ListaClientesTest, TheIndexFollowsEveryWriterOfTheRegister) {
    addShop();
    CustomerSearch search(ctx.db());
    // After 000001 becomes JOSÉ, "joão" finds only 000004. After 000002 is deleted, "silv" finds
    // only 000001.
    ctx.db().exec(QStringLiteral("UPDATE Clientes SET Nome = ? WHERE Codigo = ?"),
                  {QStringLiteral("JOSÉ DA SILVA"), QStringLiteral("000001")});
    ctx.db().exec(QStringLiteral("DELETE FROM Clientes WHERE Codigo = ?"), {QStringLiteral("000002")});
    // Gives 000005 the tax number freed by deleting 000002. The search must find the new holder
    // alone.
    ctx.db().exec(QStringLiteral("UPDATE Clientes SET CGC = ? WHERE Codigo = ?"),
                  {QStringLiteral("111.444.777-35"), QStringLiteral("000005")});
    EXPECT_EQ(codes(search.byName(QStringLiteral("jose"))), QStringList{"000001"});
    EXPECT_EQ(codes(search.byName(QStringLiteral("joão"))), QStringList{"000004"});
    EXPECT_EQ(codes(search.byName(QStringLiteral("silv"))), QStringList{"000001"});
    EXPECT_EQ(codes(search.byTaxNumber(QStringLiteral("111.444.777-35"))), QStringList{"000005"});
    // The trigger and rebuild checks concern SQLite's text index only.
    if (sqlite()) {
        EXPECT_TRUE(search.usedTextIndex());
        // Rebuilt without its triggers (as a restored table would be), the index is filled again.
        for (const char* trigger : {"_inclusao", "_exclusao", "_alteracao"})
            ctx.db().exec(QStringLiteral("DROP TRIGGER ") +
                          ctx.db().quote(store::TextIndex::customers().name + QLatin1String(trigger)));
        // This rename happens while no trigger updates the index. ensureIndexes must bring the
        // index back in step for "paula" to find 000004, using a fresh search object.
        ctx.db().exec(QStringLiteral("UPDATE Clientes SET Nome = ? WHERE Codigo = ?"),
                      {QStringLiteral("ANA PAULA"), QStringLiteral("000004")});
        store::SchemaUpgrade::ensureIndexes(ctx.db());
        EXPECT_EQ(codes(CustomerSearch(ctx.db()).byName(QStringLiteral("paula"))), QStringList{"000004"});
        // ensureIndexes must leave a table that isIndexTable recognises under the customers' index
        // name.
        EXPECT_TRUE(store::SchemaUpgrade::isIndexTable(store::TextIndex::customers().name));
    }
}

TEST_F(ListaClientesTest, PickerListsSearchesAfterThePauseAndHandsBackTheChosenCode) {
    addShop();
    ListaClientes screen(ctx);
    screen.load();
    EXPECT_EQ(screen.caption, QStringLiteral("Listagem de clientes"));
    // Before any search, the whole register is shown in Portuguese order, with city and state in
    // columns 2 and 3.
    EXPECT_EQ(codes(screen.grdLst), (QStringList{"000003", "000005", "000002", "000001", "000004"}));
    EXPECT_EQ(screen.cell(0, 2), QStringLiteral("BRASÍLIA"));
    EXPECT_EQ(screen.cell(0, 3), QStringLiteral("DF"));

    screen.txtNome = QStringLiteral("são");
    // changeTxtNome only marks a search as pending, and all five rows stay. filtrar uses the text
    // in the box when it runs, here "silva" rather than "são".
    screen.changeTxtNome(); // typing waits for the timer
    EXPECT_TRUE(screen.filtroPendente);
    EXPECT_EQ(screen.grdLst.size(), 5);
    screen.txtNome = QStringLiteral("silva");
    screen.filtrar(); // its fifth tick
    EXPECT_EQ(codes(screen.grdLst), QStringList{"000001"});

    // Enter with a search pending runs it and goes to the grid; Enter there chooses.
    screen.txtNome = QStringLiteral("Joao");
    screen.changeTxtNome();
    // Enter with a search pending returns false. It runs the search and moves focus to the grid
    // instead of choosing; the next Enter, with nothing pending, chooses the selected row.
    EXPECT_FALSE(screen.enterTxtNome());
    EXPECT_EQ(screen.focus, QStringLiteral("GrdLst"));
    EXPECT_EQ(codes(screen.grdLst), (QStringList{"000001", "000004"}));
    screen.selectRow(1);
    EXPECT_TRUE(screen.enterTxtNome());
    EXPECT_EQ(screen.result, QStringLiteral("000004"));

    screen.txtNome = QStringLiteral("xyz");
    screen.filtrar();
    // A search that finds nothing shows the "not found" label and OK then chooses nothing. Cancel
    // leaves the result empty, and no message box appears at any point.
    EXPECT_EQ(screen.lblVazio, QStringLiteral("Nenhum registro encontrado"));
    EXPECT_FALSE(screen.btnOK());
    screen.btnCancelar();
    EXPECT_TRUE(screen.result.isEmpty());
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(ListaClientesTest, TaxNumbersAreCheckedFormattedAndSearched) {
    addShop();
    // Each case gives the text typed, the box's text afterwards, the codes expected and whether
    // the number passes its check.
    const struct {
        const char* typed;
        const char* shown; // the box afterwards
        QStringList expected;
        bool valid;
    } cases[] = {
        {"52998224725", "529.982.247-25", {"000001"}, true},
        {"529.982.247-25", "529.982.247-25", {"000001"}, true},
        {"11222333000181", "11.222.333/0001-81", {"000003"}, true},
        {"12345678909", "123.456.789-09", {}, true},     // valid, nobody's
        {"529.982.247-26", "529.982.247-26", {}, false}, // a wrong check digit
        {"111.111.111-11", "111.111.111-11", {}, false},
        {"1122233300018", "1122233300018", {}, false}, // neither 11 nor 14 digits
    };
    // A fresh screen and a cleared prompter for each case, so neither the grid nor earlier
    // messages carry over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompter.clear();
        ListaClientes screen(ctx);
        screen.load();
        screen.txtCPF = QString::fromLatin1(c.typed);
        // Enter formats a valid number, 11 digits as CPF or 14 as CNPJ, and searches. A rejected
        // number stays exactly as typed.
        screen.enterTxtCPF();
        EXPECT_EQ(screen.txtCPF, QString::fromLatin1(c.shown));
        if (c.valid) {
            EXPECT_TRUE(prompter.shown().isEmpty());
            EXPECT_EQ(codes(screen.grdLst), c.expected);
            // Focus moves to the grid only when someone holds the number. A valid number nobody
            // holds keeps focus in the box.
            EXPECT_EQ(screen.focus,
                      c.expected.isEmpty() ? QStringLiteral("TxtCPF") : QStringLiteral("GrdLst"));
        } else {
            EXPECT_EQ(prompter.shown(),
                      OneMessage(QStringLiteral("CPF/CNPJ inválido!"), Prompter::Icon::Warning));
            EXPECT_EQ(screen.focus, QStringLiteral("TxtCPF"));
            // A rejected number brings one warning and leaves the initial list of five in place.
            EXPECT_EQ(screen.grdLst.size(), 5); // the list stays
        }
    }
}

TEST_F(ListaClientesTest, LargeRegistersWaitForASearch) {
    addShop();
    ListaClientes screen(ctx);
    // The limit must be set before load. Five customers over a limit of 4 means load lists nothing
    // and waits for a search.
    screen.fullListMax = 4;
    screen.load();
    EXPECT_TRUE(screen.buscaForcada);
    EXPECT_TRUE(screen.grdLst.isEmpty());
    // No "not found" label before any search has been made.
    EXPECT_TRUE(screen.lblVazio.isEmpty());
    screen.txtNome = QStringLiteral("silv");
    screen.filtrar();
    EXPECT_EQ(codes(screen.grdLst), (QStringList{"000002", "000001"}));
    // With the search forced, clearing the text and filtering empties the grid instead of listing
    // everyone.
    screen.txtNome.clear();
    screen.filtrar();
    EXPECT_TRUE(screen.grdLst.isEmpty());
}

TEST_F(ListaClientesTest, SupplierPickerSearchesSuppliersByNameOnly) {
    addShop();
    // Ç and É are folded, so "cape" and "çapé" both find ÇAPÉ and CAPELA, with ATACADO before
    // DISTRIBUIDORA.
    addSupplier(QStringLiteral("000001"), QStringLiteral("DISTRIBUIDORA ÇAPÉ"), QStringLiteral("SALVADOR"),
                QStringLiteral("BA"));
    addSupplier(QStringLiteral("000002"), QStringLiteral("ATACADO CAPELA"), QStringLiteral("ILHÉUS"),
                QStringLiteral("BA"));
    ListaFornecedores screen(ctx);
    screen.load();
    EXPECT_EQ(screen.caption, QStringLiteral("Listagem de fornecedores"));
    // The supplier picker has no tax number search, so porCPF is false.
    EXPECT_FALSE(screen.porCPF);
    EXPECT_EQ(codes(screen.grdLst), (QStringList{"000002", "000001"}));
    screen.txtNome = QStringLiteral("cape");
    screen.filtrar();
    EXPECT_EQ(codes(screen.grdLst), (QStringList{"000002", "000001"}));
    screen.txtNome = QStringLiteral("çapé");
    screen.filtrar();
    EXPECT_EQ(codes(screen.grdLst), (QStringList{"000002", "000001"}));
    screen.txtNome = QStringLiteral("distri");
    screen.filtrar();
    // After "distri" leaves one row, choose(0) hands back that supplier's code.
    ASSERT_TRUE(screen.choose(0));
    EXPECT_EQ(screen.result, QStringLiteral("000001"));
}

} // namespace

namespace {

using RelClientesTest = testing_support::CustomerFixture;

TEST_F(RelClientesTest, TheChosenOrderAndMonthGoToTheReport) {
    const struct {
        bool nome;
        const char* mes;
        QVariantMap params;
    } cases[] = {
        {true,
         "Março",
         {{QStringLiteral("ordem"), QStringLiteral("nome")}}}, // the month counts only for birthdays
        {false, "Todos", {{QStringLiteral("ordem"), QStringLiteral("aniversario")}}},
        {false,
         "Dezembro",
         {{QStringLiteral("ordem"), QStringLiteral("aniversario")},
          {QStringLiteral("mes"), QStringLiteral("12")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mes);
        catalogue::RelClientes screen(ctx);
        screen.optNome = c.nome;
        screen.cmbMes = QString::fromUtf8(c.mes);
        // btnOK returns true, sets result to OK and opens the customer report through the
        // navigator with those parameters.
        EXPECT_TRUE(screen.btnOK());
        EXPECT_EQ(screen.result, QStringLiteral("OK"));
        EXPECT_EQ(navigator.opened().last(), QStringLiteral("Relatorios:RELCLIENTES"));
        EXPECT_EQ(navigator.lastReportParams(), c.params);
    }
}

} // namespace
