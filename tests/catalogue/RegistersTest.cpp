/*
 * Exercises the catalogue registers without widgets, driving each Cadastro model through the calls
 * a screen makes: enterTxtCodigo, leaveTxtCodigo, enterData, leaveField, then a btn handler. The
 * fixture's scripted prompter records every message and question and supplies scripted answers.
 * Its navigator stands in for pickers, listings and the permission screen, so tests can assert on
 * the texts shown and on database row counts. The include and show helpers replay those calls in
 * order. The order matters because the code is formatted on leaving it and an existing entry is
 * brought up on entering the data.
 */
#include "catalogue/Registers.h"
#include "catalogue/CentroCustos.h"
#include "catalogue/Plano.h"
#include "catalogue/SubGrupos.h"
#include "catalogue/Transportador.h"
#include "catalogue/Veiculos.h"
#include "support/LoginFixture.h"

namespace {

using catalogue::Cadastro;
using context::Prompter;

// Adds to the logged-in context the keystroke sequences and row counts that the tests share.
class RegistersTest : public testing_support::LoginFixture {
protected:
    // The user's way through a new entry: the code, the first field, the rest, Incluir.
    void include(Cadastro& model, const QString& code, const QStringList& values) {
        model.enterTxtCodigo();
        // Registers with a sequence key keep the code they propose, so the given code is typed
        // only where codes are entered by hand; CentroCustos passes an empty code for that reason.
        if (!model.sequenceKey()) model.txtCodigo = code;
        model.leaveTxtCodigo();
        model.enterData();
        // Each value goes to the field of the same index and is left at once, so per-field
        // handling such as upper-casing runs before btnIncluir; fields past the end of values are
        // left untouched.
        for (qsizetype i = 0; i < values.size(); ++i) {
            model.fields[i] = values[i];
            model.leaveField(int(i));
        }
        model.btnIncluir();
    }
    // Typing a code and entering the first field: the entry, if any, is shown.
    void show(Cadastro& model, const QString& code) {
        model.enterTxtCodigo();
        model.txtCodigo = code;
        model.leaveTxtCodigo();
        model.enterData();
    }
    // Counts every row of the table straight from the database, independent of the model's grdLst.
    int count(const QString& table) {
        return ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }
    // Inserts a customer row with bound code and name, for tests that need the customer to exist.
    void addCustomer(const QString& code, const QString& name) {
        ctx.db().exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES (?, ?)"), {code, name});
    }
};

// One register for the common cycle: the screen name passed to Registers::create, the table it
// writes, and the expected codes at that register's width.
struct CycleCase {
    const char* screen;
    const char* table;
    const char* first;  // proposed for an empty table
    const char* typed7; // "7" on leaving the code
    const char* next;   // proposed after the first code and "7"
};

TEST_F(RegistersTest, CommonCycleProposesFormatsFindsAndWrites) {
    // The widths show in the codes: Locais pads 7 to 0007 and then proposes 0008, while the
    // three-digit registers give 007 and 008.
    const CycleCase cases[] = {
        {"Unidades", "Unidades", "001", "007", "008"},       {"Grupos", "Grupos", "001", "007", "008"},
        {"Locais", "Locais", "0001", "0007", "0008"},        {"FormaPgto", "FormaPgto", "001", "007", "008"},
        {"CadTecnicos", "Tecnicos", "0001", "0007", "0008"}, {"Referencia1", "Ref1", "001", "007", "008"},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.screen);
        auto model = catalogue::Registers::create(ctx, QString::fromLatin1(c.screen));
        ASSERT_TRUE(model);
        model->load();
        model->enterTxtCodigo();
        // An empty table proposes the first code, already padded to the register's width.
        EXPECT_EQ(model->txtCodigo, QString::fromLatin1(c.first));
        // The proposed code is included first, then 7 typed by hand, leaving two rows.
        include(*model, model->txtCodigo, {QStringLiteral("un")});
        include(*model, QStringLiteral("7"), {QStringLiteral("cx")});
        // Neither include may show anything; on failure the streamed texts show what was said.
        EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.texts().join(u'|').toStdString();
        model->enterTxtCodigo();
        // The proposal follows the highest code rather than the row count: after 001 and 007 it is
        // 008, not 003.
        EXPECT_EQ(model->txtCodigo, QString::fromLatin1(c.next));
        // A code proposed for a new entry leaves Alterar disabled.
        EXPECT_FALSE(model->alterarEnabled);
        ASSERT_EQ(model->grdLst.size(), 2);

        // Showing 7 pads it back to the stored code and turns on Alterar and Excluir while turning
        // off Incluir.
        show(*model, QStringLiteral("7"));
        EXPECT_EQ(model->txtCodigo, QString::fromLatin1(c.typed7));
        EXPECT_TRUE(model->alterarEnabled && model->excluirEnabled && !model->incluirEnabled);
        EXPECT_EQ(model->fields[0], QStringLiteral("CX")); // upper-cased on leaving
        model->fields[0] = QStringLiteral("pc");
        model->btnAlterar();
        // grdLst[1] is the second row, entry 007; column 1 is its description, upper-cased by
        // btnAlterar too.
        EXPECT_EQ(model->grdLst[1][1], QStringLiteral("PC"));

        show(*model, QStringLiteral("7"));
        // The confirmation is declined first: the row stays, the question is asked exactly once,
        // and its default answer is No.
        prompter.answer(false);
        model->btnExcluir();
        EXPECT_EQ(count(QString::fromLatin1(c.table)), 2);
        ASSERT_EQ(prompter.asked().size(), 1);
        EXPECT_EQ(prompter.asked()[0].text, QStringLiteral("Tem certeza que deseja excluir este registro?"));
        EXPECT_TRUE(prompter.asked()[0].defaultNo);
        // Answering yes removes the row from both the table and grdLst.
        prompter.answer(true);
        model->btnExcluir();
        EXPECT_EQ(count(QString::fromLatin1(c.table)), 1);
        EXPECT_EQ(model->grdLst.size(), 1);
        // Clears this case's messages and answers so they do not count in the next case.
        prompter.clear();
    }
}

TEST_F(RegistersTest, RefusesCodesWithLettersAndEmptyDescriptions) {
    auto model = catalogue::Registers::create(ctx, QStringLiteral("Unidades"));
    model->load();
    model->enterTxtCodigo();
    model->txtCodigo = QStringLiteral("1A"); // pasted
    // A code with a letter brings the numeric-code message, puts focus back on TxtCodigo and
    // empties the code.
    model->leaveTxtCodigo();
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Informe um código numérico!"));
    EXPECT_EQ(model->focus, QStringLiteral("TxtCodigo"));
    EXPECT_TRUE(model->txtCodigo.isEmpty());
    // Focus is cleared by hand; entering the data with the emptied code then adds exactly one more
    // message.
    model->focus.clear();
    model->enterData();
    EXPECT_EQ(prompter.texts().size(), 2);

    prompter.clear();
    // An empty description is refused on Incluir with the unit's message alone, and nothing is
    // written.
    include(*model, QStringLiteral("1"), {QString()});
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Favor informar a descrição da unidade!")});
    EXPECT_EQ(count(QStringLiteral("Unidades")), 0);
}

TEST_F(RegistersTest, DeletingAGroupStillUsedByProductsSucceeds) {
    // The group is deleted while a product row still names it, and the product row stays as it
    // was.
    ctx.db().exec(QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('001', 'BEBIDAS')"));
    ctx.db().exec(QStringLiteral(
        "INSERT INTO Produtos (Codigo, Descricao, Grupo, Imagem) VALUES ('1', 'AGUA', '001', '')"));
    auto model = catalogue::Registers::create(ctx, QStringLiteral("Grupos"));
    model->load();
    show(*model, QStringLiteral("1"));
    prompter.answer(true);
    model->btnExcluir();
    EXPECT_EQ(count(QStringLiteral("Grupos")), 0);
    EXPECT_EQ(count(QStringLiteral("Produtos")), 1);
}

TEST_F(RegistersTest, SubgroupsCheckTheirGroupAndNumberAcrossGroups) {
    ctx.db().exec(QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('001', 'BEBIDAS')"));
    // Group 001 exists, but subgroup 005 points at group 009, which does not.
    ctx.db().exec(
        QStringLiteral("INSERT INTO SubGrupos (Codigo, Grupo, Descricao) VALUES ('005', '009', 'OUTRO')"));
    catalogue::SubGrupos model(ctx);
    model.load();
    // lists[0] is the group choice list, built from Grupos as "code - description".
    EXPECT_EQ(model.lists[0], QStringList{QStringLiteral("001 - BEBIDAS")});
    ASSERT_EQ(model.grdLst.size(), 1);
    // A subgroup whose group is missing shows "Não Cadastrado" in the second grid column.
    EXPECT_EQ(model.grdLst[0][1], QStringLiteral("Não Cadastrado"));

    // Group 002 is not in the list, so Incluir stops with "Grupo inválido!" alone.
    include(model, QStringLiteral("6"), {QStringLiteral("002"), QStringLiteral("sucos")});
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Grupo inválido!")});
    // The group is now given in list form and the description cleared, so the description message
    // is checked on its own.
    model.fields[0] = QStringLiteral("001 - BEBIDAS");
    model.fields[1].clear();
    model.btnIncluir();
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Favor informar a descrição do sub-grupo!"));
    model.fields[1] = QStringLiteral("sucos");
    model.btnIncluir();
    // Only the code part of the chosen list entry, 001, is stored.
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT Grupo FROM SubGrupos WHERE Codigo = '006'")).toString(),
              QStringLiteral("001"));
    model.enterTxtCodigo();
    // Codes run across groups: after 005 and 006 the proposal is 007, although 006 is the only
    // subgroup of group 001.
    EXPECT_EQ(model.txtCodigo, QStringLiteral("007"));

    prompter.clear();
    show(model, QStringLiteral("5"));
    // Showing 005 reports that its group is missing.
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Grupo não encontrado!")});
    show(model, QStringLiteral("6"));
    EXPECT_EQ(model.fields[0], QStringLiteral("001 - BEBIDAS"));
}

TEST_F(RegistersTest, PlanoKeepsTheFourSystemAccounts) {
    // Only 004 and 005 are inserted, both with Natureza 0, so the table holds two rows.
    for (const char* code : {"004", "005"})
        ctx.db().exec(QStringLiteral("INSERT INTO Plano (Codigo, Descricao, Natureza) VALUES (?, 'X', 0)"),
                      {QString::fromLatin1(code)});
    catalogue::Plano model(ctx);
    model.load();
    // Natureza 0 is shown as "Saída" in the third grid column.
    EXPECT_EQ(model.grdLst[0][2], QStringLiteral("Saída"));
    show(model, QStringLiteral("4"));
    // 004 is among the first four codes, so btnExcluir refuses it with that message alone.
    model.btnExcluir();
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral(
                  "Os 4 primeiros códigos são padrões do sistema e não podem ser excluídos!")});
    show(model, QStringLiteral("5"));
    prompter.answer(true);
    // 005 is past the first four and is deleted once confirmed, leaving one row.
    model.btnExcluir();
    EXPECT_EQ(count(QStringLiteral("Plano")), 1);

    // The second value, typed as "1", is stored as the integer Natureza 1.
    include(model, QStringLiteral("6"), {QStringLiteral("vendas"), QStringLiteral("1")});
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT Natureza FROM Plano WHERE Codigo = '006'")).toInt(), 1);
}

TEST_F(RegistersTest, CarriersCheckACpfOrACnpjByLength) {
    struct Case {
        const char* typed;
        const char* message; // empty: accepted
    } cases[] = {
        {"529.982.247-25", ""},
        {"52998224724", "CPF inválido!"},
        {"11.222.333/0001-81", ""},
        {"11222333000182", "CNPJ inválido!"},
        {"", ""},
    };
    catalogue::Transportador model(ctx);
    model.load();
    // The UF choice list holds 27 entries.
    EXPECT_EQ(model.lists[model.indexOf(QStringLiteral("UF"))].size(), 27);
    // indexOf finds fields by name, so the test does not depend on the order of fields.
    const int cnpj = model.indexOf(QStringLiteral("CNPJ"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        prompter.clear();
        model.fields[cnpj] = QString::fromLatin1(c.typed);
        model.leaveField(cnpj);
        // The prompter is cleared each time, so an accepted value must leave lastText empty.
        EXPECT_EQ(prompter.lastText(), QString::fromUtf8(c.message));
    }
    const int municipio = model.indexOf(QStringLiteral("Municipio"));
    // Entering Municipio before any UF is chosen asks for the UF.
    model.enterField(municipio);
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Favor informar a UF do município!"));
}

TEST_F(RegistersTest, VehiclesInGeneralAndCustomerModes) {
    // With CodCliNum set to 1 on the company record, a customer typed as 42 is stored as 000042,
    // as checked below.
    ctx.company->update({{QStringLiteral("CodCliNum"), 1}});
    addCustomer(QStringLiteral("000042"), QStringLiteral("ANA"));
    // With no customer given, the register covers all customers, and the customer is field 0.
    catalogue::Veiculos general(ctx);
    general.load();
    EXPECT_EQ(general.title, QStringLiteral("Cadastro de veículos - GERAL"));
    general.enterTxtCodigo();
    // Vehicle codes are proposed six digits wide.
    EXPECT_EQ(general.txtCodigo, QStringLiteral("000001"));
    include(general, general.txtCodigo, {QStringLiteral("43")});
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Cliente não cadastrado!"));
    EXPECT_EQ(count(QStringLiteral("Veiculos")), 0);
    // F1 in the customer: the customer picker; the other fields have none.
    navigator.answerScreen(QStringLiteral("ListaClientes"), QStringLiteral("000042"));
    // pickField(0) opens the ListaClientes screen, which the navigator answers with 000042; field
    // 1 has no picker and returns false.
    EXPECT_TRUE(general.pickField(0));
    EXPECT_EQ(general.fields[0], QStringLiteral("000042"));
    EXPECT_FALSE(general.pickField(1));
    general.fields[0] = QStringLiteral("42");
    // Marca and modelo are still empty, so Incluir stops with their message.
    general.btnIncluir();
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Favor informar a marca e modelo do veículo!"));
    // Customer, marca and modelo are set, followed by two empty fields.
    general.fields = {QStringLiteral("42"), QStringLiteral("fiat"), QStringLiteral("uno"), QString(),
                      QString()};
    general.btnIncluir();
    EXPECT_EQ(
        ctx.db().scalar(QStringLiteral("SELECT Cliente FROM Veiculos WHERE Codigo = '000001'")).toString(),
        QStringLiteral("000042"));

    // A vehicle of another customer, 000077, takes code 000002.
    ctx.db().exec(QStringLiteral("INSERT INTO Veiculos (Codigo, Cliente, Marca, Modelo, Ano, Placa) "
                                 "VALUES ('000002', '000077', 'VW', 'GOL', '', '')"));
    // Bound to customer 000042: the title carries the customer's name, the grid holds only that
    // customer's vehicle, and the values start at marca.
    catalogue::Veiculos own(ctx, QStringLiteral("000042"));
    own.load();
    EXPECT_EQ(own.title, QStringLiteral("Cadastro de veículos - ANA"));
    ASSERT_EQ(own.grdLst.size(), 1);
    own.enterTxtCodigo();
    // Codes stay global: 000003 follows 000002, though 000002 belongs to another customer.
    EXPECT_EQ(own.txtCodigo, QStringLiteral("000003"));
    include(own, own.txtCodigo, {QStringLiteral("ford"), QStringLiteral("ka")});
    EXPECT_EQ(
        ctx.db().scalar(QStringLiteral("SELECT Cliente FROM Veiculos WHERE Codigo = '000003'")).toString(),
        QStringLiteral("000042"));
    EXPECT_EQ(own.grdLst.size(), 2);

    // The customer's listing holds that customer's vehicles only.
    navigator.chooseListRow(0);
    own.btnListaCod();
    EXPECT_EQ(navigator.opened().last(), QStringLiteral("LstRel:Listagem de Veículos - 000042"));
    EXPECT_EQ(navigator.lastListRows().size(), 2);
    EXPECT_EQ(own.txtCodigo, QStringLiteral("000001"));
    EXPECT_EQ(own.fields[0], QStringLiteral("FIAT"));
}

TEST_F(RegistersTest, TheListingShowsTheEntryChosenThere) {
    // The code sits in different columns of each listing.
    struct Case {
        const char* screen;
        const char* title;
    } const cases[] = {
        {"Grupos", "Listagem de Grupos de Produtos"},
        {"Termo", "Listagem de Termos de Garantia"},
        {"Transportador", "Listagem de Transportadores"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        auto model = catalogue::Registers::create(ctx, QString::fromLatin1(c.screen));
        ASSERT_TRUE(model->hasListing());
        model->load();
        model->enterTxtCodigo();
        const QString first = model->txtCodigo;
        // Values are sized to the register's fields and all empty except the first, so only the
        // first field is filled.
        QStringList values(model->fields.size());
        values[0] = QStringLiteral("zeta");
        // "zeta" goes under the first code and "alfa" under the next, so name order and code order
        // disagree.
        include(*model, first, values);
        model->enterTxtCodigo();
        values[0] = QStringLiteral("alfa");
        include(*model, model->txtCodigo, values);
        // Both rows must exist before the listing is tried; a failure prints the prompter's texts.
        ASSERT_EQ(count(model->description().table), 2) << prompter.texts().join(u'|').toStdString();

        // After btnNovo, a listing closed without a choice must leave Alterar off.
        model->btnNovo();
        model->btnListaCod(); // Esc: nothing changes
        EXPECT_EQ(navigator.opened().last(), QStringLiteral("LstRel:") + QString::fromUtf8(c.title));
        EXPECT_FALSE(model->alterarEnabled);

        // The first row of the listings in name order is "ALFA"; the others list by code.
        navigator.chooseListRow(1);
        model->btnListaCod();
        EXPECT_TRUE(model->alterarEnabled);
        // In name order row 1 is ZETA under the first code, so both sides are true; in code order
        // row 1 is ALFA under the second code, so both sides are false.
        EXPECT_EQ(model->txtCodigo == first, model->fields[0] == QStringLiteral("ZETA"));
    }
    auto centres = catalogue::Registers::create(ctx, QStringLiteral("CentroCustos"));
    // CentroCustos has no listing.
    EXPECT_FALSE(centres->hasListing());
}

TEST_F(RegistersTest, CostCentresNumberedAndTheFirstTwoProtected) {
    // A new database already holds the system's two centres.
    catalogue::CentroCustos model(ctx);
    model.load();
    ASSERT_EQ(model.grdLst.size(), 2);
    // Codes are not padded, and load itself proposes 3, the code after the two system centres.
    EXPECT_EQ(model.txtCodigo, QStringLiteral("3"));
    // An empty code is passed because this register proposes its own; after Incluir the proposal
    // moves on to 4.
    include(model, {}, {QStringLiteral("oficina")});
    ASSERT_EQ(model.grdLst.size(), 3);
    EXPECT_EQ(model.txtCodigo, QStringLiteral("4"));

    // chooseGrdLst(1) shows the second row, code 2.
    model.chooseGrdLst(1);
    EXPECT_EQ(model.txtCodigo, QStringLiteral("2"));
    // Alterar and Excluir each refuse code 2 with their own message, in that order.
    model.btnAlterar();
    model.btnExcluir();
    EXPECT_EQ(prompter.texts(),
              (QStringList{QStringLiteral("Centro de custos padrão do sistema, não pode ser alterado!"),
                           QStringLiteral("Centro de custos padrão do sistema, não pode ser excluído!")}));

    model.chooseGrdLst(2);
    // The Permissao screen first answers no, so the row stays; then a yes plus a confirmed
    // question deletes it.
    navigator.answer(QStringLiteral("Permissao"), false);
    model.btnExcluir();
    EXPECT_EQ(count(QStringLiteral("CentroCustos")), 3);
    navigator.answer(QStringLiteral("Permissao"), true);
    prompter.answer(true);
    model.btnExcluir();
    EXPECT_EQ(count(QStringLiteral("CentroCustos")), 2);
    // The navigator's script is expected to be finished by this point.
    EXPECT_TRUE(navigator.scriptDone());
}

TEST_F(RegistersTest, EveryScreenOfTheMainWindowHasARegister) {
    // Loading alone must show no message for any screen in Registers::screens().
    for (const QString& screen : catalogue::Registers::screens()) {
        SCOPED_TRACE(screen.toStdString());
        auto model = catalogue::Registers::create(ctx, screen);
        ASSERT_TRUE(model);
        model->load();
        EXPECT_TRUE(prompter.shown().isEmpty());
    }
}

} // namespace
