/*
 * Checks the catalogue listings: each call returns an optional ListDocument with a title, headed
 * columns of set widths, rows read from its table, and a fixed font and colours. Tests fill the
 * fixture's database with raw SQL through run and read rows back as plain text through rows. They
 * then check what the fixture's scripted prompter and navigator recorded. ofTable finds a listing
 * by its table's name and tables names every listing it can find. show opens a document in the
 * viewer and returns the chosen row's texts, or "ESC" when nothing is chosen or there is nothing
 * to show.
 */
#include "catalogue/Listings.h"
#include "context/AppContext.h"
#include "support/ContextFixture.h"

#include <functional>
#include <gtest/gtest.h>

using catalogue::Listings;
using reports::ListDocument;
using Icon = context::Prompter::Icon;

namespace {

using Listing = std::function<std::optional<ListDocument>(context::AppContext&)>;

// The period covers March 2024 with both ends included: documents dated 01/03 and 31/03 are listed
// and one dated 01/04 is not.
const QDate from(2024, 3, 1);
const QDate to(2024, 3, 31);

class ListingsTest : public testing_support::ContextFixture {
protected:
    // Statements run in order and their results go unchecked, so a failed insert shows up only as
    // a wrong row list.
    void run(const QStringList& statements) {
        for (const QString& sql : statements)
            ctx.db().exec(sql);
    }

    // Turns each row into its cell texts so whole listings compare with a single EXPECT_EQ.
    static QList<QStringList> rows(const ListDocument& list) {
        QList<QStringList> all;
        for (int i = 0; i < list.rows().size(); ++i)
            all << list.texts(i);
        return all;
    }
};

} // namespace

// Every listing, run on empty tables, must still return a document with its title, headings and
// widths, no rows, Tahoma at 10, size 270 and a heading height of 15. Segmentos and Divisoes carry
// the same title as Grupos, and some headings are spelt "Descricao" without the accent.
TEST_F(ListingsTest, EveryListingOfAnEmptyTableHasItsTitleHeadingsAndNoRows) {
    const struct {
        const char* name;
        Listing listing;
        QString titulo;
        QStringList headings;
        QList<int> widths;
    } cases[] = {
        {"Veiculos",
         [](auto& c) { return Listings::veiculos(c, QStringLiteral("GERAL")); },
         QStringLiteral("Listagem de Veículos - GERAL"),
         {QStringLiteral("Código"), QStringLiteral("Cliente"), QStringLiteral("Marca"),
          QStringLiteral("Modelo"), QStringLiteral("Ano"), QStringLiteral("Placa")},
         {9, 9, 20, 30, 9, 10}},
        {"TermoGarantia",
         &Listings::termosGarantia,
         QStringLiteral("Listagem de Termos de Garantia"),
         {QStringLiteral("Código"), QStringLiteral("Nome")},
         {9, 50}},
        {"Grupos",
         &Listings::grupos,
         QStringLiteral("Listagem de Grupos de Produtos"),
         {QStringLiteral("Descricao"), QStringLiteral("Código")},
         {35, 9}},
        {"Plano",
         &Listings::plano,
         QStringLiteral("Listagem de contas do plano de contas"),
         {QStringLiteral("Descricao"), QStringLiteral("Código"), QStringLiteral("Natureza")},
         {25, 9, 10}},
        {"Vendedores",
         &Listings::vendedores,
         QStringLiteral("Listagem de Usuários/Vendedores"),
         {QStringLiteral("Nome"), QStringLiteral("Código")},
         {35, 9}},
        {"FormaPgto",
         &Listings::formasPagamento,
         QStringLiteral("Listagem de Formas de Pagamento"),
         {QStringLiteral("Descricao"), QStringLiteral("Código")},
         {35, 9}},
        {"Unidades",
         &Listings::unidades,
         QStringLiteral("Listagem de Unidades"),
         {QStringLiteral("Unidade"), QStringLiteral("Código")},
         {15, 9}},
        {"Segmentos",
         &Listings::segmentos,
         QStringLiteral("Listagem de Grupos de Produtos"),
         {QStringLiteral("Descricao"), QStringLiteral("Código")},
         {35, 9}},
        {"Divisoes",
         &Listings::divisoes,
         QStringLiteral("Listagem de Grupos de Produtos"),
         {QStringLiteral("Descricao"), QStringLiteral("Código")},
         {35, 9}},
        {"Locais",
         &Listings::locais,
         QStringLiteral("Listagem de Locais"),
         {QStringLiteral("Descricao"), QStringLiteral("Código")},
         {35, 9}},
        {"Transportador",
         &Listings::transportadores,
         QStringLiteral("Listagem de Transportadores"),
         {QStringLiteral("Nome"), QStringLiteral("Código")},
         {70, 7}},
        {"Cotacao",
         &Listings::cotacoes,
         QStringLiteral("Listagem de Cotações"),
         {QStringLiteral("Número"), QStringLiteral("Nome"), QStringLiteral("Empresa")},
         {6, 20, 20}},
        {"Entrada",
         [](auto& c) { return Listings::documentosEntrada(c, from, to); },
         QStringLiteral("Listagem de Documentos de Entrada"),
         {QStringLiteral("IdMov"), QStringLiteral("Ordem"), QStringLiteral("Documento"),
          QStringLiteral("Vendedor"), QStringLiteral("Data"), QStringLiteral("Hora"),
          QStringLiteral("Fornecedor"), QStringLiteral("Valor")},
         {6, 6, 15, 7, 9, 8, 20, 14}},
        {"Saida",
         [](auto& c) { return Listings::documentosSaida(c, from, to); },
         QStringLiteral("Listagem de Documentos de Saída"),
         {QStringLiteral("IdMov"), QStringLiteral("Ordem"), QStringLiteral("Documento"),
          QStringLiteral("Vendedor"), QStringLiteral("Data"), QStringLiteral("Hora"),
          QStringLiteral("Cliente"), QStringLiteral("Valor")},
         {6, 6, 15, 7, 9, 8, 20, 14}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ListDocument> list = c.listing(ctx);
        // An empty table must still give a document; the ASSERT ends the whole test at the first
        // listing that gives none.
        ASSERT_TRUE(list);
        EXPECT_EQ(list->titulo, c.titulo);
        QStringList headings;
        QList<int> widths;
        for (const ListDocument::Column& column : list->columns()) {
            headings << column.heading;
            widths << column.width;
        }
        EXPECT_EQ(headings, c.headings);
        EXPECT_EQ(widths, c.widths);
        EXPECT_TRUE(list->rows().isEmpty());
        EXPECT_EQ(list->fontName(), QStringLiteral("Tahoma"));
        EXPECT_EQ(list->fontSize(), 10);
        EXPECT_EQ(list->size(), 270);
        EXPECT_EQ(list->headingHeight(), 15);
        EXPECT_EQ(list->heading(), ListDocument::headingColour());
        EXPECT_EQ(list->row2(), QColor(Qt::white));
        // Only the two document listings, Entrada and Saida, use the document background; every
        // other listing uses the row colour.
        const bool document = QByteArray(c.name) == "Entrada" || QByteArray(c.name) == "Saida";
        EXPECT_EQ(list->fundo, document ? ListDocument::documentBackground() : ListDocument::rowColour());
    }
    // Empty tables raise no message for these listings.
    EXPECT_TRUE(prompter.texts().isEmpty());
}

// Each of the twelve table names must lead ofTable to the same listing as the direct call,
// compared by title and column count. tables() must name exactly those twelve plus SubGrupos.
TEST_F(ListingsTest, ARegistersListingIsFoundByItsTablesName) {
    const std::pair<const char*, Listing> cases[] = {
        {"Veiculos", [](auto& c) { return Listings::veiculos(c, QStringLiteral("GERAL")); }},
        {"TermoGarantia", &Listings::termosGarantia},
        {"Grupos", &Listings::grupos},
        {"Plano", &Listings::plano},
        {"Vendedores", &Listings::vendedores},
        {"FormaPgto", &Listings::formasPagamento},
        {"Unidades", &Listings::unidades},
        {"Segmentos", &Listings::segmentos},
        {"Divisoes", &Listings::divisoes},
        {"Locais", &Listings::locais},
        {"Transportador", &Listings::transportadores},
        {"Cotacao", &Listings::cotacoes},
    };
    // SubGrupos is listed by tables() but left out of the loop, since with an empty table ofTable
    // would give no document for it.
    QStringList tables = {QStringLiteral("SubGrupos")}; // empty here: it shows a message instead
    for (const auto& [table, listing] : cases) {
        tables << QString::fromLatin1(table);
        const std::optional<ListDocument> found = Listings::ofTable(ctx, QString::fromLatin1(table));
        ASSERT_TRUE(found) << table;
        EXPECT_EQ(found->titulo, listing(ctx)->titulo) << table;
        EXPECT_EQ(found->columns().size(), listing(ctx)->columns().size()) << table;
    }
    tables.sort();
    QStringList known = Listings::tables();
    known.sort();
    EXPECT_EQ(known, tables);
    // A table with no registered listing gives an empty optional.
    EXPECT_FALSE(Listings::ofTable(ctx, QStringLiteral("Produtos")));
    EXPECT_TRUE(prompter.texts().isEmpty());
}

// With no sub-groups, subGrupos shows the first message and returns nothing. After one sub-group
// is inserted it still returns nothing, now because no groups exist. Both messages are recorded in
// that order, with the information icon.
TEST_F(ListingsTest, SubGroupsNeedSubGroupsAndGroupsToBeListed) {
    EXPECT_FALSE(Listings::subGrupos(ctx));
    run({QStringLiteral("INSERT INTO SubGrupos (Codigo, Grupo, Descricao) VALUES ('001', '001', 'LATAS')")});
    EXPECT_FALSE(Listings::subGrupos(ctx));
    const QList<testing_support::ScriptedPrompter::Shown> expected = {
        {QStringLiteral("Não há Sub-Grupos cadastrados!"), Icon::Information, {}},
        {QStringLiteral("Não há grupos cadastrados!"), Icon::Information, {}}};
    EXPECT_EQ(prompter.shown(), expected);
    // Nothing to show opens no viewer.
    EXPECT_EQ(Listings::show(ctx, std::nullopt), QStringList{QStringLiteral("ESC")});
    EXPECT_TRUE(navigator.opened().isEmpty());
}

// Cases share one database and their inserts accumulate. The sub-groups case names its groups from
// the Grupos rows inserted by the case before it. The entry-documents case has no inserts of its
// own and reads the movements inserted by the exit case.
TEST_F(ListingsTest, ListingsReadTheirRecordsInTheirOrder) {
    // Sub-groups are ordered by group name and then description, and group 009, which doesn't
    // exist, shows as "NÃO CADASTRADO". Accounts are ordered by code, with Natureza 0 shown as
    // "Saída" and 1 as "Entrada". Vehicles are limited to customer 000010.
    const struct {
        const char* name;
        QStringList inserts;
        Listing listing;
        QList<QStringList> rows;
    } cases[] = {
        {"groups by description",
         {QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('001', 'CARNES')"),
          QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('002', 'BEBIDAS')"),
          QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('003', 'LIMPEZA')")},
         &Listings::grupos,
         {{QStringLiteral("BEBIDAS"), QStringLiteral("002")},
          {QStringLiteral("CARNES"), QStringLiteral("001")},
          {QStringLiteral("LIMPEZA"), QStringLiteral("003")}}},
        {"sub-groups by group and description, with the group's name",
         {QStringLiteral("INSERT INTO SubGrupos (Codigo, Grupo, Descricao) VALUES ('001', '002', 'VINHOS')"),
          QStringLiteral("INSERT INTO SubGrupos (Codigo, Grupo, Descricao) VALUES ('002', '002', 'SUCOS')"),
          QStringLiteral(
              "INSERT INTO SubGrupos (Codigo, Grupo, Descricao) VALUES ('003', '009', 'AVULSOS')")},
         &Listings::subGrupos,
         {{QStringLiteral("BEBIDAS"), QStringLiteral("SUCOS"), QStringLiteral("002")},
          {QStringLiteral("BEBIDAS"), QStringLiteral("VINHOS"), QStringLiteral("001")},
          {QStringLiteral("NÃO CADASTRADO"), QStringLiteral("AVULSOS"), QStringLiteral("003")}}},
        {"accounts by code with their nature",
         {QStringLiteral("INSERT INTO Plano (Codigo, Descricao, Natureza) VALUES ('002', 'VENDAS', 1)"),
          QStringLiteral("INSERT INTO Plano (Codigo, Descricao, Natureza) VALUES ('001', 'ALUGUEL', 0)")},
         &Listings::plano,
         {{QStringLiteral("ALUGUEL"), QStringLiteral("001"), QStringLiteral("Saída")},
          {QStringLiteral("VENDAS"), QStringLiteral("002"), QStringLiteral("Entrada")}}},
        {"one customer's vehicles",
         {QStringLiteral("INSERT INTO Veiculos (Codigo, Cliente, Marca, Modelo, Ano, Placa) VALUES "
                         "('000002', '000010', 'FIAT', 'UNO', '2010', 'ABC1234')"),
          QStringLiteral("INSERT INTO Veiculos (Codigo, Cliente, Marca, Modelo, Ano, Placa) VALUES "
                         "('000001', '000011', 'VW', 'GOL', '2012', 'XYZ9876')"),
          QStringLiteral("INSERT INTO Veiculos (Codigo, Cliente, Marca, Modelo, Ano, Placa) VALUES "
                         "('000003', '000010', 'FORD', 'KA', '2015', 'DEF5555')")},
         [](auto& c) { return Listings::veiculos(c, QStringLiteral("000010")); },
         {{QStringLiteral("000002"), QStringLiteral("000010"), QStringLiteral("FIAT"), QStringLiteral("UNO"),
           QStringLiteral("2010"), QStringLiteral("ABC1234")},
          {QStringLiteral("000003"), QStringLiteral("000010"), QStringLiteral("FORD"), QStringLiteral("KA"),
           QStringLiteral("2015"), QStringLiteral("DEF5555")}}},
        {"exit documents of the period, cancelled ones left out",
         {QStringLiteral(
              "INSERT INTO IdMovimento (Numero, TipoMov, Documento, Vendedor, Cliente, DataEmissao, "
              "HoraEmissao, ValorConta, TipoVenda, Ordem) VALUES "
              "(1, '20', 'CUPOM', '0001', '000010', '20240305', '10:00:00', 50, 'CANCELADO', 1)"),
          QStringLiteral(
              "INSERT INTO IdMovimento (Numero, TipoMov, Documento, Vendedor, Cliente, DataEmissao, "
              "HoraEmissao, ValorConta, TipoVenda, Ordem) VALUES "
              "(2, '20', 'CUPOM', '0001', '000010', '20240301', '11:30:00', 1234.5, 'A VISTA', 2)"),
          QStringLiteral(
              "INSERT INTO IdMovimento (Numero, TipoMov, Documento, Vendedor, Cliente, DataEmissao, "
              "HoraEmissao, ValorConta, TipoVenda, Ordem) VALUES "
              "(3, '10', 'NF 77', '0002', '000005', '20240310', '09:00:00', 80, '', 1)"),
          QStringLiteral(
              "INSERT INTO IdMovimento (Numero, TipoMov, Documento, Vendedor, Cliente, DataEmissao, "
              "HoraEmissao, ValorConta, TipoVenda, Ordem) VALUES "
              "(4, '21', 'NOTA', '0002', '000011', '20240401', '08:00:00', 10, 'PRAZO', 3)"),
          QStringLiteral(
              "INSERT INTO IdMovimento (Numero, TipoMov, Documento, Vendedor, Cliente, DataEmissao, "
              "HoraEmissao, ValorConta, TipoVenda, Ordem) VALUES "
              "(5, '22', 'NOTA', '0002', '000012', '20240331', '18:00:00', 0.5, NULL, 4)")},
         [](auto& c) { return Listings::documentosSaida(c, from, to); },
         {{QStringLiteral("000002"), QStringLiteral("2"), QStringLiteral("CUPOM"), QStringLiteral("0001"),
           QStringLiteral("01/03/2024"), QStringLiteral("11:30:00"), QStringLiteral("000010"),
           QStringLiteral("1.234,50")},
          {QStringLiteral("000005"), QStringLiteral("4"), QStringLiteral("NOTA"), QStringLiteral("0002"),
           QStringLiteral("31/03/2024"), QStringLiteral("18:00:00"), QStringLiteral("000012"),
           QStringLiteral("0,50")}}},
        {"entry documents of the same period",
         {},
         [](auto& c) { return Listings::documentosEntrada(c, from, to); },
         {{QStringLiteral("000003"), QStringLiteral("1"), QStringLiteral("NF 77"), QStringLiteral("0002"),
           QStringLiteral("10/03/2024"), QStringLiteral("09:00:00"), QStringLiteral("000005"),
           QStringLiteral("80,00")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the exit case, the CANCELADO sale is left out, the 01/04 note falls after the period,
        // and the row with a NULL TipoVenda is still listed. TipoMov '10' is listed only among
        // entry documents.
        run(c.inserts);
        const std::optional<ListDocument> list = c.listing(ctx);
        ASSERT_TRUE(list);
        // Numero is padded to six digits and yyyyMMdd becomes dd/MM/yyyy. Values use a dot for
        // thousands and a comma for decimals, so 1234.5 gives "1.234,50".
        EXPECT_EQ(rows(*list), c.rows);
        // Every cell of every listed row carries the text colour.
        for (const ListDocument::Row& row : list->rows())
            for (const ListDocument::Cell& cell : row)
                EXPECT_EQ(cell.colour, ListDocument::textColour());
    }
    EXPECT_TRUE(prompter.texts().isEmpty());
}

// The queued choice of row 1 serves the first show, which returns that row's texts. The second
// show has no choice queued and returns "ESC". Both openings are recorded as "LstRel:" followed by
// the title.
TEST_F(ListingsTest, TheViewerHandsBackTheChosenRowOrEsc) {
    run({QStringLiteral("INSERT INTO FormaPgto (Codigo, Descricao) VALUES ('001', 'DINHEIRO')"),
         QStringLiteral("INSERT INTO FormaPgto (Codigo, Descricao) VALUES ('002', 'CARTAO')")});
    navigator.chooseListRow(1);
    EXPECT_EQ(Listings::show(ctx, Listings::ofTable(ctx, QStringLiteral("FormaPgto"))),
              (QStringList{QStringLiteral("DINHEIRO"), QStringLiteral("001")}));
    EXPECT_EQ(Listings::show(ctx, Listings::formasPagamento(ctx)), QStringList{QStringLiteral("ESC")});
    EXPECT_EQ(navigator.opened(), QStringList(2, QStringLiteral("LstRel:Listagem de Formas de Pagamento")));
}

// Dropping Locais makes the query fail, so locais returns nothing and exactly one message is
// shown, with the critical icon.
TEST_F(ListingsTest, ADatabaseFailureIsShownAndGivesNoList) {
    ctx.db().exec(QStringLiteral("DROP TABLE Locais"));
    EXPECT_FALSE(Listings::locais(ctx));
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown().front().icon, Icon::Critical);
}
