/*
 * Tests the product register model by calling its field enter and leave handlers and its buttons
 * as the screen would. The areas covered are code proposal and validation, price and markup
 * arithmetic, number checks, what inclusion and alteration write, deletion guarded by stock, kit
 * composition and cost, barcode reuse, permission-guarded commands and picture choice. The fixture
 * fills the company record, one group, subgroup and supplier and a working date, and open() loads
 * a fresh Produtos. typeCode, classify and include replay typing in field order, because entering
 * a field checks the fields before it. The fixture's prompter and navigator record messages,
 * questions and screens and return scripted answers.
 */
#include "catalogue/Produtos.h"
#include "catalogue/ProductPricing.h"
#include "store/ChangeLog.h"
#include "support/LoginFixture.h"

#include <QFile>
#include <QImage>
#include <vector>

namespace {

using catalogue::ProductPricing;
using catalogue::Produtos;
using context::Prompter;

class ProdutosTest : public testing_support::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // Numeric TipoCod makes codes numbers padded to six digits, and CodPro holds the next code
        // to propose. Casas2 sets the cost's decimals, as the kit test shows by raising it to 3.
        ctx.company->update({{QStringLiteral("Nome"), QStringLiteral("LOJA")},
                             {QStringLiteral("TipoCod"), QStringLiteral("Numérico")},
                             {QStringLiteral("CodPro"), QStringLiteral("000001")},
                             {QStringLiteral("Casas"), 2},
                             {QStringLiteral("CodForNum"), 1},
                             {QStringLiteral("Casas2"), 2}});
        exec("INSERT INTO Grupos (Codigo, Descricao) VALUES ('001', 'BEBIDAS')");
        exec("INSERT INTO SubGrupos (Codigo, Grupo, Descricao) VALUES ('001', '001', 'REFRIGERANTES')");
        exec("INSERT INTO Fornecedores (Codigo, Nome) VALUES ('000001', 'DISTRIBUIDORA')");
        // The working date is what price history rows store as their purchase date, written
        // 20250315.
        ctx.session.setWorkingDate(QStringLiteral("15/03/2025"));
    }

    void exec(const char* sql, const QVariantList& params = {}) {
        ctx.db().exec(QString::fromUtf8(sql), params);
    }
    QVariant scalar(const char* sql, const QVariantList& params = {}) {
        return ctx.db().scalar(QString::fromUtf8(sql), params);
    }
    // A product written straight into the table, as other screens leave them.
    void addProduct(const QString& code, double pc, double quantInicial = 0, double quant = 0,
                    const QString& unidade = QStringLiteral("UN")) {
        // Pv starts equal to Pc with no markup, and the description is ITEM followed by the code,
        // which the kit grid checks rely on.
        exec("INSERT INTO Produtos (Codigo, Descricao, Unidade, Grupo, SubGrupo, Fornecedor, QIU, Pc, Pv, "
             "Acrescimo, QuantInicial, Quant, Imagem) VALUES (?, ?, ?, '001', '001', '000001', 1, ?, ?, 0, "
             "?, ?, '')",
             {code, QStringLiteral("ITEM ") + code, unidade, pc, pc, quantInicial, quant});
    }

    std::unique_ptr<Produtos> open() {
        auto model = std::make_unique<Produtos>(ctx);
        model->load();
        // A refused load sets result; the prompter texts are printed to show why.
        EXPECT_TRUE(model->result.isEmpty()) << prompter.texts().join(u'|').toStdString();
        return model;
    }
    // The user typing a code and leaving it.
    static void typeCode(Produtos& m, const QString& code) {
        m.txtCodigo = code;
        m.leaveTxtCodigo();
    }
    // The classification every product needs, typed field after field.
    static void classify(Produtos& m, const QString& descricao) {
        m.txtGrupo = QStringLiteral("001 - BEBIDAS");
        // chooseTxtGrupo stands in for picking from the list. Each following enter handler checks
        // that the field before it is filled, so this order is required.
        m.chooseTxtGrupo();
        m.enterTxtSubGrupo();
        m.txtSubGrupo = QStringLiteral("001 - REFRIGERANTES");
        m.enterTxtDescricao();
        m.txtDescricao = descricao;
        // The description is left through the generic leave by control name; inclusion stores it
        // upper-cased.
        m.leave(QStringLiteral("TxtDescricao"));
        m.txtFornecedor = QStringLiteral("1");
        // Supplier 1 resolves to 000001 and fills its name, which enterTxtPc needs before a cost
        // can be typed.
        m.leaveTxtFornecedor();
    }
    // A whole new product through the screen.
    void include(Produtos& m, const QString& code, const QString& descricao,
                 const QString& pc = QStringLiteral("1,00")) {
        typeCode(m, code);
        classify(m, descricao);
        // enterTxtPc refuses without a supplier, so classify has to run first.
        m.enterTxtPc();
        m.txtPc = pc;
        m.leaveTxtPc();
        m.btnIncluir();
    }
};

TEST_F(ProdutosTest, ActivationNeedsTheCompanyAndTheGroups) {
    const struct {
        const char* emptied;
        const char* message;
    } cases[] = {
        {"SubGrupos", "Favor efetuar os cadastros de Grupos e Sub-grupos primeiramente!"},
        {"Grupos", "Favor efetuar os cadastros de Grupos e Sub-grupos primeiramente!"},
        {"Empresa", "Favor efetuar o cadastro da empresa!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.emptied);
        // Deletions pile up, so the Empresa case also has no groups; its company message shows
        // that the company is checked before the groups.
        ctx.db().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(c.emptied));
        // Reloads ctx.company so it reflects the emptied table before the model reads it.
        ctx.company->load();
        prompter.clear();
        Produtos model(ctx);
        model.load();
        EXPECT_EQ(model.result, QStringLiteral("CANCELAR"));
        EXPECT_EQ(prompter.shown(),
                  testing_support::OneMessage(QString::fromUtf8(c.message), Prompter::Icon::Warning));
    }
}

TEST_F(ProdutosTest, NumericCodesContinueAfterAHandTypedHigherCode) {
    auto m = open();
    EXPECT_EQ(m->lblPcCaption, QStringLiteral("P. Compra R$"));
    // btnNovo proposes 000001 from CodPro, moves focus to TxtPS and enables only Incluir.
    m->btnNovo();
    EXPECT_EQ(m->txtCodigo, QStringLiteral("000001"));
    EXPECT_EQ(m->focus, QStringLiteral("TxtPS"));
    EXPECT_TRUE(m->incluirEnabled && !m->alterarEnabled);
    include(*m, m->txtCodigo, QStringLiteral("agua"));
    // A hand-typed 50 is padded to 000050 and stored; later proposals continue after it, not from
    // 000002.
    include(*m, QStringLiteral("50"), QStringLiteral("suco"));
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.texts().join(u'|').toStdString();
    EXPECT_EQ(m->grdLst.size(), 2);
    EXPECT_EQ(m->grdLst[1][0], QStringLiteral("000050"));
    EXPECT_EQ(m->lblTotalItens, QStringLiteral("2"));

    typeCode(*m, QString()); // leaving the code empty proposes one too
    EXPECT_EQ(m->txtCodigo, QStringLiteral("000051"));
    // Proposing a code writes it back to CodPro at once, before anything is stored.
    EXPECT_EQ(ctx.company->text(QStringLiteral("CodPro")), QStringLiteral("000051"));
    include(*m, m->txtCodigo, QStringLiteral("cha"));
    // After 000051 is stored, btnNovo moves on to 000052.
    m->btnNovo();
    EXPECT_EQ(m->txtCodigo, QStringLiteral("000052"));

    typeCode(*m, QStringLiteral("50")); // an existing code: alteration
    EXPECT_EQ(m->txtDescricao, QStringLiteral("SUCO"));
    // Loading an existing product switches the form to alteration: Incluir off, Alterar and
    // Excluir on, initial quantity locked.
    EXPECT_TRUE(m->alterarEnabled && m->excluirEnabled && !m->incluirEnabled && m->quantInicialLocked);
}

// nextCode takes the highest purely numeric code plus one, padded to six digits, and never less
// than CodPro. With 000003 stored and CodPro at 000010 it proposes 000010; a seven-digit code
// keeps its width, so 1234567 leads to 1234568.
TEST_F(ProdutosTest, TheProposalIsTheNextNumberAfterTheHighestNumericCode) {
    const struct {
        std::vector<const char*> codes;
        const char* codPro;
        const char* proposed;
    } cases[] = {
        {{}, "", "000001"},
        {{"000050"}, "000001", "000051"},
        {{"000050", "99"}, "000001", "000100"}, // a short code can be the larger number
        {{"000050", "1234567"}, "000001", "1234568"},
        {{"000007", "ABC", "9ZZ", "12A45"}, "000002", "000008"}, // codes with letters do not count
        {{"000003"}, "000010", "000010"},                        // never moves back
    };
    auto m = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposed);
        // Each case starts from an empty table and its own CodPro.
        exec("DELETE FROM Produtos");
        for (const char* code : c.codes)
            addProduct(QString::fromLatin1(code), 1);
        ctx.company->update({{QStringLiteral("CodPro"), QString::fromLatin1(c.codPro)}});
        EXPECT_EQ(m->nextCode(), QString::fromLatin1(c.proposed));
        EXPECT_EQ(ctx.company->text(QStringLiteral("CodPro")), QString::fromLatin1(c.proposed));
    }
}

TEST_F(ProdutosTest, CodesThatCannotBeStoredAreRefused) {
    auto m = open();
    // Under numeric codes a letter is refused and the field is emptied.
    typeCode(*m, QStringLiteral("12a"));
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Informe um código numérico!"));
    EXPECT_TRUE(m->txtCodigo.isEmpty());

    // Alphanumeric codes accept letters and a dash, but no more than ten characters.
    ctx.company->update({{QStringLiteral("TipoCod"), QStringLiteral("Alfanumérico")}});
    m = open();
    typeCode(*m, QStringLiteral("ABCDEFGHIJK"));
    EXPECT_EQ(prompter.lastText(), QStringLiteral("O código do produto pode ter no máximo 10 caracteres!"));
    EXPECT_EQ(m->focus, QStringLiteral("TxtCodigo"));
    m->btnNovo();
    // Inclusion checks the length again: an eleven-character code stores nothing.
    include(*m, QStringLiteral("ABCDEFGHIJK"), QStringLiteral("X"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Produtos").toInt(), 0);
    include(*m, QStringLiteral("ABC-1"), QStringLiteral("X"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Produtos").toInt(), 1);
}

TEST_F(ProdutosTest, PriceRules) {
    // Weight and volume units, in either case, keep four decimals in the price and other units
    // two. The price is the cost times 1 plus markup over 100: GR 2,555 with 10 gives 2,8105. When
    // a typed price stands, the markup is derived back from it: ML 3 and 1,2346 give (1,2346 / 3 −
    // 1) × 100 = −58,85.
    const struct {
        const char* unidade;
        const char* pc;
        const char* acrescimo;
        const char* pv; // typed after the markup; empty: not typed
        const char* wantPv;
        const char* wantAcrescimo;
    } cases[] = {
        {"UN", "2,50", "10", "", "2,75", "10,00"},
        {"GR", "2,50", "10", "", "2,7500", "10,00"},
        {"gr", "2,555", "10", "", "2,8105", "10,00"},
        {"UN", "2,555", "10", "", "2,82", "10,00"},    // the cost is brought to 2,56 first
        {"UN", "2,50", "10", "9,99", "2,75", "10,00"}, // a typed price gives way to the markup
        {"UN", "2,00", "0", "3,00", "3,00", "50,00"},  // with no markup the price makes it
        {"UN", "0,00", "0", "3,00", "3,00", "0,00"},   // with no cost the markup stays
        {"ML", "3", "", "1,23456", "1,2346", "-58,85"},
    };
    auto m = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unidade) + " " + c.pc + " " + c.acrescimo + " " + c.pv);
        m->btnNovo();
        m->txtUnidade = QString::fromLatin1(c.unidade);
        m->leaveTxtUnidade();
        m->txtFornecedor = QStringLiteral("000001");
        m->enterTxtPc();
        m->txtPc = QString::fromUtf8(c.pc);
        m->leaveTxtPc();
        m->txtAcrescimo = QString::fromUtf8(c.acrescimo);
        m->leaveTxtAcrescimo();
        // An empty pv leaves the price set by the markup alone.
        if (*c.pv) {
            m->txtPv = QString::fromUtf8(c.pv);
            m->leaveTxtPv();
        }
        EXPECT_EQ(m->txtPv, QString::fromUtf8(c.wantPv));
        EXPECT_EQ(m->txtAcrescimo, QString::fromUtf8(c.wantAcrescimo));
        // The supplier typed as 000001 also fills its name label in every case.
        EXPECT_EQ(m->lblFornecedor, QStringLiteral("DISTRIBUIDORA"));
    }
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.texts().join(u'|').toStdString();
    // Movp turns a cost and a price into a markup percentage: 2 and 3 give 50, and a zero cost
    // gives none.
    EXPECT_EQ(ProductPricing::Movp(0, 3), std::nullopt);
    EXPECT_EQ(ProductPricing::Movp(2, 3), 50.0);
}

// With S in Calcular, the ICMS rate is added to the markup: 2,00 with 10 plus 18 gives 2,00 × 1,28
// = 2,56, not 2,00 × 1,10 × 1,18.
TEST_F(ProdutosTest, TaxesJoinTheMarkupOnlyWhenAskedAndWhenMarkupsAreOn) {
    auto m = open();
    m->btnNovo();
    m->txtPc = QStringLiteral("2,00");
    m->txtAcrescimo = QStringLiteral("10");
    m->txtAliqICMS = QStringLiteral("18");
    m->txtCalcular = QStringLiteral("s");
    m->leaveTxtCalcular();
    EXPECT_EQ(m->txtCalcular, QStringLiteral("S"));
    EXPECT_EQ(m->txtPv, QStringLiteral("2,56"));

    // With DesativarAcrescimo set, Calcular is disabled and a typed price survives leaving the
    // markup, which is only reformatted to 10,00.
    ctx.settings.SaveSetting(QStringLiteral("DesativarAcrescimo"), QStringLiteral("1"));
    m = open();
    EXPECT_FALSE(m->calcularEnabled);
    m->btnNovo();
    m->txtPc = QStringLiteral("2,00");
    m->txtPv = QStringLiteral("5,00");
    m->txtAcrescimo = QStringLiteral("10");
    m->leaveTxtAcrescimo();
    m->leaveTxtPv();
    EXPECT_EQ(m->txtPv, QStringLiteral("5,00"));
    EXPECT_EQ(m->txtAcrescimo, QStringLiteral("10,00"));
}

TEST_F(ProdutosTest, NumbersThatAreNotNumbersAreRefusedAndNothingIsStored) {
    const struct {
        const char* control;
        // A pointer to member lets one loop fill each field and then leave it by its control name.
        QString Produtos::*field;
        const char* typed;
    } cases[] = {
        {"TxtPc", &Produtos::txtPc, "2,5a"},
        {"TxtPv", &Produtos::txtPv, "1,2,3"},
        {"TxtQIU", &Produtos::txtQIU, "doze"},
        {"TxtAcrescimo", &Produtos::txtAcrescimo, "10%"},
        {"TxtQuantInicial", &Produtos::txtQuantInicial, "5 un"},
        {"TxtAliqISS", &Produtos::txtAliqISS, "--2"},
    };
    auto m = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        prompter.clear();
        m->btnNovo();
        classify(*m, QStringLiteral("AGUA"));
        (*m).*c.field = QString::fromUtf8(c.typed);
        // Each malformed number shows one message starting Valor inválido! and keeps focus on its
        // field.
        m->leave(QString::fromLatin1(c.control));
        ASSERT_EQ(prompter.shown().size(), 1);
        EXPECT_TRUE(prompter.lastText().startsWith(QStringLiteral("Valor inválido!")));
        EXPECT_EQ(m->focus, QString::fromLatin1(c.control));
        EXPECT_EQ((*m).*c.field, QString::fromUtf8(c.typed)); // left for the user to correct
        m->focus.clear();
        // Inclusion checks the same field again, refusing with a second message and the same
        // focus.
        m->btnIncluir();
        EXPECT_EQ(prompter.shown().size(), 2);
        EXPECT_EQ(m->focus, QString::fromLatin1(c.control));
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Produtos").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PrecosCompra").toInt(), 0);
    // Refused inclusions leave CodPro where it was.
    EXPECT_EQ(ctx.company->text(QStringLiteral("CodPro")), QStringLiteral("000001"));
}

TEST_F(ProdutosTest, IncludeWritesTheProductItsPriceHistoryAndTheChangeNotices) {
    // Atualizacao holds, per computer and table, a string of ten-character slots of changed codes;
    // CAIXA2 already has 000009 noted.
    exec("INSERT INTO Atualizacao (Computador, Tabela, Atualizacoes) VALUES ('CAIXA1', 'Produtos', '')");
    exec("INSERT INTO Atualizacao (Computador, Tabela, Atualizacoes) VALUES ('CAIXA2', 'Produtos', '000009   "
         " ')");
    exec("INSERT INTO Atualizacao (Computador, Tabela, Atualizacoes) VALUES ('CAIXA1', 'Clientes', '')");
    auto m = open();
    m->btnNovo();
    // Entry 1 of psItems is the one stored as PS S.
    m->txtPS = Produtos::psItems()[1];
    m->txtCodigoBarra = QStringLiteral("7891234567895");
    m->leaveTxtCodigoBarra();
    classify(*m, QStringLiteral("troca de oleo"));
    m->txtQIU = QStringLiteral("12");
    m->leaveTxtQIU();
    m->txtPc = QStringLiteral("30");
    m->leaveTxtPc();
    // The unit price is cost over items per unit, 30 / 12 = 2,50, shown with a leading space.
    EXPECT_EQ(m->lblPu, QStringLiteral(" 2,50"));
    m->txtAcrescimo = QStringLiteral("10");
    m->leaveTxtAcrescimo();
    m->txtQuantInicial = QStringLiteral("4");
    // The initial quantity is never left; inclusion reads the field as it stands.
    m->btnIncluir();
    ASSERT_TRUE(prompter.shown().isEmpty()) << prompter.texts().join(u'|').toStdString();
    // After inclusion the form is cleared for the next product, with focus back on the code.
    EXPECT_EQ(m->focus, QStringLiteral("TxtCodigo"));
    EXPECT_TRUE(m->txtCodigo.isEmpty() && m->txtDescricao.isEmpty());

    const auto row = ctx.db().selectOne(QStringLiteral("SELECT * FROM Produtos"));
    ASSERT_TRUE(row);
    // A new product gets stock and listing on, no lot and Vendas as 240 blanks; Pv is 30 plus 10
    // %, 33.
    const QVariantMap want = {
        {"Codigo", "000001"},
        {"CodBarra", "7891234567895"},
        {"Descricao", "TROCA DE OLEO"},
        {"Unidade", "UN"},
        {"Grupo", "001"},
        {"SubGrupo", "001"},
        {"PS", "S"},
        {"Fornecedor", "000001"},
        {"NomeFornecedor", "DISTRIBUIDORA"},
        {"QIU", 12.0},
        {"Pc", 30.0},
        {"Pu", 2.5},
        {"Acrescimo", 10.0},
        {"Pv", 33.0},
        {"QuantInicial", 4.0},
        {"Quant", 0.0},
        {"Estoque", 1},
        {"Listar", 1},
        {"Lote", 0},
        {"Dpc", ""},
        {"UltimoPreco", 0.0},
        {"Vendas", QString(240, QLatin1Char(' '))},
        {"VendasAno", 0.0},
    };
    // Each column is compared by its text form.
    for (auto it = want.cbegin(); it != want.cend(); ++it)
        EXPECT_EQ(row->value(it.key()).toString(), it.value().toString()) << it.key().toStdString();

    // Inclusion also writes one purchase-price row: quantity 1 at the cost, dated the working date
    // as yyyyMMdd.
    const auto price = ctx.db().selectOne(
        QStringLiteral("SELECT CodPro, DataCompra, Quant, PrecoCompra, Fornecedor FROM PrecosCompra"));
    ASSERT_TRUE(price);
    EXPECT_EQ(price->value(0).toString(), QStringLiteral("000001"));
    EXPECT_EQ(price->value(1).toString(), QStringLiteral("20250315"));
    EXPECT_EQ(price->value(2).toDouble(), 1.0);
    EXPECT_EQ(price->value(3).toDouble(), 30.0);
    EXPECT_EQ(price->value(4).toString(), QStringLiteral("000001"));
    // CodPro moves past the code just stored.
    EXPECT_EQ(ctx.company->text(QStringLiteral("CodPro")), QStringLiteral("000002"));

    const auto notices = [&] {
        QStringList all;
        for (const QSqlRecord& r : ctx.db().select(QStringLiteral(
                 "SELECT Computador, Tabela, Atualizacoes FROM Atualizacao ORDER BY Tabela, Computador")))
            all << r.value(0).toString() + QLatin1Char('/') + r.value(1).toString() + QLatin1Char('/') +
                       r.value(2).toString();
        return all;
    };
    // The new code is appended to every Produtos row as a ten-character slot after any slots
    // already there; the Clientes row is untouched.
    const QStringList afterInclude = {QStringLiteral("CAIXA1/Clientes/"),
                                      QStringLiteral("CAIXA1/Produtos/000001    "),
                                      QStringLiteral("CAIXA2/Produtos/000009    000001    ")};
    EXPECT_EQ(notices(), afterInclude);

    // Altering records the code only where it is not noted yet.
    typeCode(*m, QStringLiteral("1"));
    m->txtDescricao = QStringLiteral("troca de filtro");
    m->btnAlterar();
    EXPECT_EQ(prompter.shown(), testing_support::OneMessage(QStringLiteral("Registro alterado com sucesso!"),
                                                            Prompter::Icon::Information));
    EXPECT_EQ(scalar("SELECT Descricao FROM Produtos").toString(), QStringLiteral("TROCA DE FILTRO"));
    // Altering with the cost unchanged adds no price row.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PrecosCompra").toInt(), 1);
    EXPECT_EQ(notices(), afterInclude);
    // The list row is refreshed in place with the new description.
    EXPECT_EQ(m->grdLst[0][1], QStringLiteral("TROCA DE FILTRO"));
}

// holds matches only a whole ten-character slot: in A000001 followed by spaces, 000001 starts one
// character in and is not found. A ten-character code fills its slot with no padding.
TEST(ChangeLogTest, CountsWholeSlotsOnly) {
    const struct {
        const char* notices;
        const char* code;
        bool held;
    } cases[] = {
        {"000001    ", "000001", true},
        {"000009    000001    ", "000001", true},
        {"A000001    XXXXXXXX", "000001", false}, // found only across a slot border
        {"", "1", false},
        {"ABCDEFGHIJ", "ABCDEFGHIJ", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(store::ChangeLog::holds(QString::fromLatin1(c.notices), QString::fromLatin1(c.code)),
                  c.held)
            << c.notices;
}

TEST_F(ProdutosTest, DeletionIsRefusedWhileStockRemains) {
    const struct {
        double quantInicial, quant;
        bool deleted;
    } cases[] = {{5, -5, true}, {5, -4, false}, {0.1 + 0.2, -0.3, true}, {0, 0, true}};
    auto m = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quant);
        exec("DELETE FROM Produtos");
        addProduct(QStringLiteral("000007"), 1, c.quantInicial, c.quant);
        prompter.clear();
        typeCode(*m, QStringLiteral("7"));
        // Answered No, the question is asked with No as default and nothing is deleted; the stock
        // message only appears after a Yes.
        prompter.answer(false);
        m->btnExcluir();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Produtos").toInt(), 1);
        ASSERT_EQ(prompter.asked().size(), 1);
        EXPECT_EQ(prompter.asked()[0].text, QStringLiteral("Tem certeza que deseja excluir este ítem?"));
        EXPECT_TRUE(prompter.asked()[0].defaultNo);
        prompter.answer(true);
        m->btnExcluir();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Produtos").toInt(), c.deleted ? 0 : 1);
        EXPECT_EQ(prompter.texts(), c.deleted
                                        ? QStringList{}
                                        : QStringList{QStringLiteral(
                                              "O produto possui itens em estoque, não pode ser excluído!")});
        // btnNovo clears the form before the next case loads the code again.
        m->btnNovo();
    }
}

TEST_F(ProdutosTest, KitCostIsTheSumOfItsComponents) {
    // With Casas2 at 3 the kit's cost field shows 3,000.
    ctx.company->update({{QStringLiteral("Casas2"), 3}});
    addProduct(QStringLiteral("000010"), 1.00);
    addProduct(QStringLiteral("000011"), 0.333);
    addProduct(QStringLiteral("000020"), 0);
    exec("UPDATE Produtos SET Acrescimo = 10 WHERE Codigo = '000020'");
    auto m = open();
    // The composition decimals typed here are saved to the CasasComposicao setting.
    m->composicao.txtCasas = QStringLiteral("2");
    m->composicao.leaveTxtCasas();
    typeCode(*m, QStringLiteral("20"));
    m->composicao.chkComposicao = true;
    // Ticking the box makes 000020 a kit before lines are added.
    m->composicao.clickChkComposicao();
    const struct {
        const char* code;
        const char* quant;
    } lines[] = {{"10", "2"}, {"11", "3"}};
    for (const auto& l : lines) {
        m->composicao.txtCodigo2 = QString::fromLatin1(l.code);
        m->composicao.leaveTxtCodigo2();
        m->composicao.enterTxtQuantidade2();
        m->composicao.txtQuantidade2 = QString::fromLatin1(l.quant);
        // Each stored line recomputes the kit cost: 1,00 × 2 + 0,333 × 3 = 2,999, rounded to the
        // two composition decimals as 3,00; the price follows the 10 % markup, 3,3.
        m->composicao.btnIncluir2();
    }
    ASSERT_TRUE(prompter.shown().isEmpty()) << prompter.texts().join(u'|').toStdString();
    EXPECT_EQ(scalar("SELECT Pc FROM Produtos WHERE Codigo = '000020'").toDouble(), 3.0);
    EXPECT_EQ(scalar("SELECT Pv FROM Produtos WHERE Codigo = '000020'").toDouble(), 3.3);
    EXPECT_EQ(m->composicao.lblCusto, QStringLiteral("3,00"));
    EXPECT_EQ(m->txtPc, QStringLiteral("3,000"));
    ASSERT_EQ(m->composicao.grdLst2.size(), 2);
    // 0,333 × 3 = 0,999 appears as 1,00 at two decimals.
    EXPECT_EQ(m->composicao.grdLst2[1].mid(1),
              (QStringList{QStringLiteral("000011"), QStringLiteral("ITEM 000011"), QStringLiteral("UN"),
                           QStringLiteral("3,00"), QStringLiteral("1,00"), QStringLiteral("1,00")}));
    // Each cost change adds a price-history row for the kit: two lines, two rows.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PrecosCompra WHERE CodPro = '000020'").toInt(), 2);
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("CasasComposicao")), QStringLiteral("2"));

    // A component gone from the catalogue costs nothing; removing a line recomputes the cost.
    exec("DELETE FROM Produtos WHERE Codigo = '000010'");
    // A component missing from Produtos costs zero, leaving 0,333 × 3 = 0,999 at three decimals.
    EXPECT_DOUBLE_EQ(ProductPricing::CustoComposicao(ctx.db(), QStringLiteral("000020"), 3), 0.999);
    m->btnNovo();
    typeCode(*m, QStringLiteral("20"));
    EXPECT_TRUE(m->composicao.chkComposicao);
    // The line of the deleted component stays and shows NÃO CADASTRADO as its description.
    EXPECT_EQ(m->composicao.grdLst2[0][2], QStringLiteral("NÃO CADASTRADO"));
    // Removing row 1, 000011, leaves only the missing component, so the cost drops to 0, the
    // markup stays 10 and a third price row is written.
    m->composicao.btnExcluir2(1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Composicao").toInt(), 1);
    EXPECT_EQ(scalar("SELECT Pc FROM Produtos WHERE Codigo = '000020'").toDouble(), 0.0);
    EXPECT_EQ(scalar("SELECT Acrescimo FROM Produtos WHERE Codigo = '000020'").toDouble(), 10.0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PrecosCompra WHERE CodPro = '000020'").toInt(), 3);
}

TEST_F(ProdutosTest, AKitCannotContainItself) {
    for (const char* code : {"000001", "000002", "000003", "000004"})
        addProduct(QString::fromLatin1(code), 1);
    // Stored lines: 000001 contains 000002, which contains 000003.
    exec("INSERT INTO Composicao (Codigo, CodComp, Quant) VALUES ('000001', '000002', 1)");
    exec("INSERT INTO Composicao (Codigo, CodComp, Quant) VALUES ('000002', '000003', 1)");
    // A component is refused when the kit can be reached from it through stored lines at any
    // depth: putting 000001 into 000003 would close 000001 → 000002 → 000003 → 000001.
    const struct {
        const char* kit;
        const char* component;
        bool refused;
    } cases[] = {
        {"1", "1", true}, // directly
        {"3", "1", true}, // through 000002
        {"2", "1", true},
        {"4", "1", false}, // a kit inside another kit is fine
    };
    auto m = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kit) + " <- " + c.component);
        prompter.clear();
        const int before = scalar("SELECT COUNT(*) FROM Composicao").toInt();
        m->btnNovo();
        typeCode(*m, QString::fromLatin1(c.kit));
        m->composicao.txtCodigo2 = QString::fromLatin1(c.component);
        m->composicao.txtQuantidade2 = QStringLiteral("1");
        m->composicao.btnIncluir2();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Composicao").toInt(), c.refused ? before : before + 1);
        EXPECT_EQ(prompter.texts(), c.refused
                                        ? QStringList{QStringLiteral("Um kit não pode conter a si mesmo!")}
                                        : QStringList{});
    }
}

TEST_F(ProdutosTest, CompositionLinesAreChecked) {
    addProduct(QStringLiteral("000001"), 1);
    addProduct(QStringLiteral("000002"), 1);
    // A line needs a code that exists and a valid quantity above zero; each refusal shows one
    // message and focuses the field at fault.
    const struct {
        const char* component;
        const char* quant;
        const char* message;
        const char* focus;
    } cases[] = {
        {"", "1", "Favor informar o código da matéria prima no campo correspondente!", "TxtCodigo2"},
        {"9", "1", "Código não cadastrado!", "TxtCodigo2"},
        {"2", "0", "Favor informar a quantidade da matéria prima no campo correspondente!", "TxtQuantidade2"},
        {"2", "1,x", "Valor inválido! Informe somente algarismos, com uma vírgula antes das decimais.",
         "TxtQuantidade2"},
    };
    auto m = open();
    typeCode(*m, QStringLiteral("1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        prompter.clear();
        m->composicao.txtCodigo2 = QString::fromLatin1(c.component);
        m->composicao.txtQuantidade2 = QString::fromLatin1(c.quant);
        m->composicao.btnIncluir2();
        EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(m->focus, QString::fromLatin1(c.focus));
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Composicao").toInt(), 0);

    prompter.clear();
    m->btnNovo(); // a product not yet stored has no composition
    m->composicao.txtCodigo2 = QStringLiteral("2");
    m->composicao.txtQuantidade2 = QStringLiteral("1");
    m->composicao.btnIncluir2();
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("Inclua o produto antes de informar a sua composição!")});
}

TEST_F(ProdutosTest, ABarcodeInUseOffersItsProduct) {
    addProduct(QStringLiteral("000001"), 1);
    // The update gives every product barcode 789; only 000001 exists here.
    exec("UPDATE Produtos SET CodBarra = '789'");
    auto m = open();
    for (const bool edit : {false, true}) {
        SCOPED_TRACE(edit);
        prompter.clear();
        m->btnNovo();
        EXPECT_EQ(m->txtCodigo, QStringLiteral("000002"));
        m->txtCodigoBarra = QStringLiteral("789");
        // The answer to the edit question picks the path: Yes loads 000001 for alteration and
        // moves to TxtGrupo, No keeps the new code 000002 and goes back to TxtCodigo.
        prompter.answer(edit);
        m->leaveTxtCodigoBarra();
        ASSERT_EQ(prompter.asked().size(), 1);
        EXPECT_EQ(prompter.asked()[0].text,
                  QStringLiteral("Código de barra já cadastrado!\nDeseja editar o registro?"));
        EXPECT_EQ(m->focus, edit ? QStringLiteral("TxtGrupo") : QStringLiteral("TxtCodigo"));
        EXPECT_EQ(m->txtCodigo, edit ? QStringLiteral("000001") : QStringLiteral("000002"));
        EXPECT_EQ(m->alterarEnabled, edit);
    }
    // Storing a second product with it is refused.
    m->btnNovo();
    typeCode(*m, QStringLiteral("5"));
    classify(*m, QStringLiteral("OUTRO"));
    m->txtCodigoBarra = QStringLiteral("789");
    prompter.clear();
    // Inclusion checks the barcode again and refuses a duplicate without asking.
    m->btnIncluir();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Código de barra já cadastrado!")});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Produtos").toInt(), 1);

    m->txtCodigoBarra.clear();
    m->btnRepete(); // the code becomes the barcode
    EXPECT_EQ(m->txtCodigoBarra, QStringLiteral("000005"));
    EXPECT_EQ(m->focus, QStringLiteral("TxtGrupo"));
}

TEST_F(ProdutosTest, FieldOrderChecksAndRepeatedFields) {
    const struct {
        // Each enter handler checks the field before it: subgroup needs a group, description a
        // subgroup and cost a supplier.
        void (Produtos::*enter)();
        const char* message;
        const char* focus;
    } checks[] = {
        {&Produtos::enterTxtSubGrupo, "Informe o grupo do produto!", "TxtGrupo"},
        {&Produtos::enterTxtDescricao, "Informe o Subgrupo do produto!", "TxtSubGrupo"},
        {&Produtos::enterTxtPc, "Favor informar o código do fornecedor!", "TxtFornecedor"},
    };
    auto m = open();
    m->btnNovo();
    for (const auto& c : checks) {
        prompter.clear();
        ((*m).*c.enter)();
        EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(m->focus, QString::fromLatin1(c.focus));
    }
    prompter.clear();
    // A QIU of zero is refused on entering the initial quantity, and focus goes back to it.
    m->txtQIU = QStringLiteral("0");
    m->enterTxtQuantInicial();
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("Quantidade de itens por unidade não pode ser zero!")});
    EXPECT_EQ(m->focus, QStringLiteral("TxtQIU"));

    m->chkRepetir = true;
    // Repetir is saved as a setting; with it on, entering an empty field after btnNovo fills it
    // from the product stored last.
    m->clickChkRepetir();
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("RepetirCampos")), QStringLiteral("1"));
    prompter.clear();
    m->btnNovo();
    classify(*m, QStringLiteral("agua"));
    m->txtUnidade = QStringLiteral("cx");
    m->leaveTxtUnidade();
    m->txtEstMin = QStringLiteral("3");
    m->btnIncluir();
    ASSERT_TRUE(prompter.shown().isEmpty()) << prompter.texts().join(u'|').toStdString();
    m->btnNovo();
    // Values come back as stored: CX upper-cased and 3 as 3,00.
    for (const char* control :
         {"TxtGrupo", "TxtSubGrupo", "TxtDescricao", "TxtUnidade", "TxtFornecedor", "TxtEstMin"})
        m->enter(QString::fromLatin1(control));
    EXPECT_EQ(m->txtGrupo, QStringLiteral("001 - BEBIDAS"));
    EXPECT_EQ(m->txtSubGrupo, QStringLiteral("001 - REFRIGERANTES"));
    EXPECT_EQ(m->txtDescricao, QStringLiteral("AGUA"));
    EXPECT_EQ(m->txtUnidade, QStringLiteral("CX"));
    EXPECT_EQ(m->txtFornecedor, QStringLiteral("000001"));
    EXPECT_EQ(m->txtEstMin, QStringLiteral("3,00"));
}

TEST_F(ProdutosTest, GuardedCommands) {
    // Stock shown is QuantInicial plus Quant: 2 + 3 = 5,00.
    addProduct(QStringLiteral("000001"), 1, 2, 3);
    auto m = open();
    typeCode(*m, QStringLiteral("1"));
    EXPECT_EQ(m->lblQuant, QStringLiteral("5,00"));

    // Without AcertosEstoque and Fornecedores permissions both commands only warn.
    m->btnAcerto();
    m->btnCadFor();
    EXPECT_EQ(prompter.texts(),
              (QStringList{QStringLiteral("Você não possui permissão para fazer acertos no estoque!"),
                           QStringLiteral("Permissão de acesso negada!")}));
    ctx.session.setPermission(QStringLiteral("AcertosEstoque"), 1);
    ctx.session.setPermission(QStringLiteral("Fornecedores"), 1);
    // After the adjustment screen the stock is read again: 2 + 8 = 10,00.
    exec("UPDATE Produtos SET Quant = 8"); // what the adjustment did
    m->btnAcerto();
    m->btnCadFor();
    EXPECT_EQ(navigator.opened(),
              (QStringList{QStringLiteral("AcertaEstoque"), QStringLiteral("Fornecedores")}));
    EXPECT_EQ(m->lblQuant, QStringLiteral("10,00"));

    // The supplier picker fills the supplier and its name; closed without a choice, nothing changes.
    exec("INSERT INTO Fornecedores (Codigo, Nome) VALUES ('000002', 'ATACADO')");
    navigator.answerScreen(QStringLiteral("ListaFornecedores"), QStringLiteral("000002"));
    m->btnListaFor();
    EXPECT_EQ(m->txtFornecedor, QStringLiteral("000002"));
    EXPECT_EQ(m->lblFornecedor, QStringLiteral("ATACADO"));
    // An empty answer from the picker keeps the previous supplier and puts focus on the field.
    navigator.answerScreen(QStringLiteral("ListaFornecedores"), QString());
    m->btnListaFor();
    EXPECT_EQ(m->lblFornecedor, QStringLiteral("ATACADO"));
    EXPECT_EQ(m->focus, QStringLiteral("TxtFornecedor"));

    prompter.clear();
    // Unlocking the initial quantity needs the Permissao screen to grant it, and a refusal keeps
    // it locked. Once it is granted a warning explains when to change it, and a third press locks
    // it again.
    navigator.answer(QStringLiteral("Permissao"), false);
    m->btnLock();
    EXPECT_TRUE(m->quantInicialLocked);
    navigator.answer(QStringLiteral("Permissao"), true);
    m->btnLock();
    EXPECT_FALSE(m->quantInicialLocked);
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("Atenção! Este campo só poderá ser alterado se na inclusão "
                                         "do produto\nhouve algum erro ao informar o estoque inicial!")});
    m->btnLock();
    EXPECT_TRUE(m->quantInicialLocked);

    prompter.clear();
    // The taxes panel opens only for a loaded product, titled code - description; on a blank form
    // it stays closed with a warning.
    m->btnImpostos();
    EXPECT_TRUE(m->impostosVisible);
    EXPECT_EQ(m->impostosTitle, QStringLiteral("000001 - ITEM 000001"));
    m->btnNovo();
    m->btnImpostos();
    EXPECT_FALSE(m->impostosVisible);
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral(
                                    "Favor informe os dados do produto ou edite as informações do mesmo!")});
}

TEST_F(ProdutosTest, OnlyPicturesThatExistAreTaken) {
    const QString picture = dir.filePath(QStringLiteral("foto.bmp"));
    // A real 4×4 BMP next to a text file named .jpg, so the extension alone cannot pass as a
    // picture.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    const QString text = dir.filePath(QStringLiteral("nota.jpg"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    auto m = open();
    m->btnNovo();
    // With no picture chosen, clicking the image returns false and says so.
    EXPECT_FALSE(m->clickImgImagem());
    EXPECT_EQ(prompter.shown(),
              testing_support::OneMessage(QStringLiteral("Não há imagem cadastrada para este produto!"),
                                          Prompter::Icon::Information));
    const struct {
        QString path;
        const char* message; // empty: taken
    } cases[] = {
        {dir.filePath(QStringLiteral("nada.jpg")), "Arquivo de imagem não encontrado!"},
        {text, "O arquivo escolhido não é uma imagem!"},
        {picture, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        prompter.clear();
        // A refused choice leaves txtImagem empty, and in each case the image shown mirrors
        // txtImagem.
        m->chooseImagem(c.path);
        EXPECT_EQ(prompter.texts(), *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
        EXPECT_EQ(m->txtImagem, *c.message ? QString() : picture);
        EXPECT_EQ(m->imgImagem, m->txtImagem);
    }
    // Typed by hand: a wrong path brings the accepted one back.
    m->txtImagem = dir.filePath(QStringLiteral("outra.gif"));
    m->leaveTxtImagem();
    EXPECT_EQ(m->txtImagem, picture);
    // Focus stays on the field, and the image click now succeeds because a picture is set.
    EXPECT_EQ(m->focus, QStringLiteral("TxtImagem"));
    EXPECT_TRUE(m->clickImgImagem());
}

} // namespace
