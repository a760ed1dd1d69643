// The screens that ask for the product reports, and the panel of products running out.
#include "catalogue/Esgotando.h"
#include "catalogue/InfoListagem.h"
#include "catalogue/RelEstoqueMinimo.h"
#include "support/LoginFixture.h"

using catalogue::Esgotando;
using catalogue::InfoListagem;
using catalogue::RelEstoqueMaximo;
using catalogue::RelEstoqueMinimo;
using testing_support::OneMessage;

namespace {

// Adds helpers that write groups and products straight into the tables the report screens read.
class ProductRequestsTest : public testing_support::LoginFixture {
protected:
    void addGroups() {
        // Groups go in out of code order, so the list a screen builds has to come back sorted by
        // code.
        for (const auto& [code, name] : {std::pair{"002", "LIMPEZA"}, {"001", "BEBIDAS"}, {"003", "FRIOS"}})
            ctx.db().exec(QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES (?, ?)"),
                          {QLatin1String(code), QLatin1String(name)});
    }
    // A product with its stock; null quantities are written as NULL, as an old row may hold.
    void addProduct(const char* codigo, const char* descricao, const QVariant& inicial, const QVariant& quant,
                    const QVariant& estMin) {
        // Unidade is always UN, the unit the panel's third column then shows.
        ctx.db().exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Unidade, Imagem, QuantInicial, "
                           "Quant, EstMin) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {QLatin1String(codigo), QLatin1String(descricao), QStringLiteral("UN"), QString(), inicial, quant,
             estMin});
    }
};

} // namespace

TEST_F(ProductRequestsTest, PriceListAsksOrderAndTier) {
    // Tier 3 gets an empty name; the loaded options show it as PREÇO 3, a numbered fallback
    // caption.
    ctx.company->update({{QStringLiteral("NomePv1"), QStringLiteral("VAREJO")},
                         {QStringLiteral("NomePv2"), QStringLiteral("ATACADO")},
                         {QStringLiteral("NomePv3"), QStringLiteral("")},
                         {QStringLiteral("NomePv4"), QStringLiteral("CARTAO")}});
    // Each case picks order and tier and states what reaches the report; sent differs from preco
    // only in the last case, where tier 0 goes out as 1.
    const struct {
        bool alfabetica;
        int preco;
        const char* ordem;
        int sent;
    } cases[] = {{false, 1, "codigo", 1},
                 {true, 3, "alfabetica", 3},
                 {false, 4, "codigo", 4},
                 {true, 0, "alfabetica", 1}};
    // A new model each time, so every load starts from the stored company options and not from the
    // previous case's choices.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preco);
        InfoListagem s(ctx);
        s.load();
        EXPECT_EQ(s.optPreco, (QStringList{QStringLiteral("VAREJO"), QStringLiteral("ATACADO"),
                                           QStringLiteral("PREÇO 3"), QStringLiteral("CARTAO")}));
        // The two order flags are set as a pair, as the radio buttons would leave them.
        s.optCodigo = !c.alfabetica;
        s.optAlfabetica = c.alfabetica;
        s.preco = c.preco;
        s.btnOK();
        EXPECT_EQ(s.result, QStringLiteral("OK"));
        EXPECT_EQ(navigator.opened().last(), QStringLiteral("Relatorios:RELTABPRE"));
        EXPECT_EQ(navigator.lastReportParams(),
                  (QVariantMap{{QStringLiteral("ordem"), QLatin1String(c.ordem)},
                               {QStringLiteral("preco"), c.sent}}));
    }

    // Cancelling opens no report and shows no message; only result tells the caller the user
    // backed out.
    InfoListagem cancelled(ctx);
    cancelled.load();
    const qsizetype before = navigator.opened().size();
    cancelled.btnCancelar();
    EXPECT_EQ(cancelled.result, QStringLiteral("CANCELAR"));
    EXPECT_EQ(navigator.opened().size(), before);
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(ProductRequestsTest, StockReportAsksAGroupRange) {
    addGroups();
    RelEstoqueMinimo minimo(ctx);
    minimo.load();
    // Groups come back ordered by code and written as code-dash-description, whatever order they
    // were inserted in.
    EXPECT_EQ(minimo.caption, QStringLiteral("Estoque mínimo"));
    EXPECT_EQ(minimo.grupos, (QStringList{QStringLiteral("001-BEBIDAS"), QStringLiteral("002-LIMPEZA"),
                                          QStringLiteral("003-FRIOS")}));
    // The whole list, first to last, until the user narrows it.
    EXPECT_EQ(minimo.txtGrupoDe, QStringLiteral("001-BEBIDAS"));
    EXPECT_EQ(minimo.txtGrupoAte, QStringLiteral("003-FRIOS"));
    // The maximum screen differs from the minimum one here only by its caption and, below, by the
    // tipo it sends.
    EXPECT_EQ(RelEstoqueMaximo(ctx).caption, QStringLiteral("Estoque máximo"));

    const QString incomplete = QStringLiteral("Favor informar o intervalo de grupos!");
    const QString reversed = QStringLiteral("O grupo inicial não pode ser maior que o grupo final!");
    // A case with an empty tipo is refused and names the warning and the field to focus. The
    // accepted ones show that typed text may be a full combo entry, a bare number or a number with
    // spaces: ' 1 ' is sent as 001 and '3' as 003.
    const struct {
        bool maximo;
        const char* de;
        const char* ate;
        const char* tipo; // empty: refused
        const char* sentDe;
        const char* sentAte;
        QString message;
        const char* focus;
    } cases[] = {
        {false, "001-BEBIDAS", "003-FRIOS", "minimo", "001", "003", {}, ""},
        {true, "2", "002-LIMPEZA", "maximo", "002", "002", {}, ""},
        {true, " 1 ", "3", "maximo", "001", "003", {}, ""},
        {false, "", "003-FRIOS", "", "", "", incomplete, "TxtGrupoDe"},
        {true, "001-BEBIDAS", "  ", "", "", "", incomplete, "TxtGrupoAte"},
        {false, "003-FRIOS", "001", "", "", "", reversed, "TxtGrupoDe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.de) + ".." + c.ate);
        // Held through a RelEstoqueMinimo pointer, which works because RelEstoqueMaximo derives
        // from it; btnOK still sends the tipo of the object made.
        std::unique_ptr<RelEstoqueMinimo> s =
            c.maximo ? std::make_unique<RelEstoqueMaximo>(ctx) : std::make_unique<RelEstoqueMinimo>(ctx);
        s->load();
        // Focus is cleared first, so an accepted case can be checked for leaving it empty.
        s->focus.clear();
        s->txtGrupoDe = QLatin1String(c.de);
        s->txtGrupoAte = QLatin1String(c.ate);
        prompter.clear();
        const qsizetype before = navigator.opened().size();
        // btnOK returns whether the report was opened.
        const bool shown = s->btnOK();
        // An empty tipo string marks a case that must be refused.
        EXPECT_EQ(shown, *c.tipo != 0);
        EXPECT_EQ(s->focus, QLatin1String(c.focus));
        if (shown) {
            EXPECT_TRUE(prompter.shown().isEmpty());
            EXPECT_EQ(s->result, QStringLiteral("OK"));
            // Both screens open the same ESTOQUEMINIMO report; only the tipo parameter chooses
            // minimum or maximum.
            EXPECT_EQ(navigator.opened().mid(before),
                      QStringList{QStringLiteral("Relatorios:ESTOQUEMINIMO")});
            EXPECT_EQ(navigator.lastReportParams(),
                      (QVariantMap{{QStringLiteral("tipo"), QLatin1String(c.tipo)},
                                   {QStringLiteral("grupoDe"), QLatin1String(c.sentDe)},
                                   {QStringLiteral("grupoAte"), QLatin1String(c.sentAte)}}));
        } else {
            // A refusal shows exactly one warning, opens no report and leaves result empty.
            EXPECT_EQ(prompter.shown(), OneMessage(c.message, context::Prompter::Icon::Warning));
            EXPECT_EQ(navigator.opened().size(), before);
            EXPECT_TRUE(s->result.isEmpty());
        }
    }
}

// The stock compared is QuantInicial plus Quant, with a null counted as 0. A product exactly at
// its minimum, or with no minimum at all, is left out.
TEST_F(ProductRequestsTest, PanelListsProductsBelowTheirMinimumByCode) {
    addProduct("000003", "AGUA", 2, 1, 5);      // 3 < 5
    addProduct("000001", "QUEIJO", 1, 0.25, 2); // 1,25 < 2
    addProduct("000002", "SABAO", 5, 0, 5);     // at the minimum: not yet
    addProduct("000004", "SUCO", 10, -8.5, 2);  // 1,5 < 2 after sales
    addProduct("000005", "COPO", {}, {}, 1);    // nothing moved yet: 0 < 1
    addProduct("000006", "PRATO", 0, 0, {});    // no minimum
    Esgotando panel(ctx);
    panel.load();
    // Rows are ordered by code, not by insertion, and quantities use a decimal comma with no
    // trailing zeros: 1 plus 0,25 shows as 1,25.
    EXPECT_EQ(panel.grdLst, (QList<QStringList>{
                                {QStringLiteral("000001"), QStringLiteral("QUEIJO"), QStringLiteral("UN"),
                                 QStringLiteral("1,25"), QStringLiteral("2")},
                                {QStringLiteral("000003"), QStringLiteral("AGUA"), QStringLiteral("UN"),
                                 QStringLiteral("3"), QStringLiteral("5")},
                                {QStringLiteral("000004"), QStringLiteral("SUCO"), QStringLiteral("UN"),
                                 QStringLiteral("1,5"), QStringLiteral("2")},
                                {QStringLiteral("000005"), QStringLiteral("COPO"), QStringLiteral("UN"),
                                 QStringLiteral("0"), QStringLiteral("1")},
                            }));
    // The total counts the rows listed, four of the six products.
    EXPECT_EQ(panel.lblTotal, QStringLiteral("4 produto(s) abaixo do estoque mínimo"));
    panel.btnFechaPicEstMin();
    EXPECT_EQ(panel.result, QStringLiteral("OK"));
    EXPECT_TRUE(prompter.shown().isEmpty());
}
