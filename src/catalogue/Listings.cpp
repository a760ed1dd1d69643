/*
 * Builds the read-only register listings as reports::ListDocument values for the list screen.
 * Every listing starts from start, which sets the page, font, columns and colours. It is then
 * filled by fill, which runs one query and writes a row for each record, either through plain,
 * which copies the named fields, or through a row writer of its own. A database failure gives
 * std::nullopt, and show turns that into "ESC" without opening anything. byTable maps table names
 * to the listings that need no other argument, for ofTable and tables.
 */
#include "catalogue/Listings.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Lookups.h"
#include "store/Numbers.h"

#include <QHash>
#include <QSqlRecord>
#include <functional>

namespace catalogue {

namespace {

// The heading is the column title and the width its size in the list; field names the record
// column that plain copies, and is left empty where a custom writer fills the cells.
struct Column {
    const char* heading; // UTF-8
    int width;
    const char* field; // the table's column shown
};

// Every listing starts the same way: size 270, Tahoma 10, its columns, heading row 15
// high in the listings' colours.
reports::ListDocument start(const QString& titulo, std::initializer_list<Column> columns) {
    // The calls keep this order: start, font, columns, then colours, with the title set last.
    reports::ListDocument list;
    list.LstInicia(270);
    list.LstFonte(QStringLiteral("Tahoma"), 10);
    for (const Column& c : columns)
        list.LstColuna(QString::fromUtf8(c.heading), c.width);
    list.LstCores(15, reports::ListDocument::headingColour(), reports::ListDocument::rowColour(), Qt::white,
                  reports::ListDocument::gridColour());
    list.titulo = titulo;
    return list;
}

using RowWriter = std::function<void(reports::ListDocument&, const QSqlRecord&)>;

// Runs the listing's query and adds one row per record; a database failure is shown and
// gives no list.
std::optional<reports::ListDocument> fill(context::AppContext& ctx, reports::ListDocument list,
                                          const QString& sql, const QVariantList& params,
                                          const RowWriter& write) {
    // The list is a copy owned by this call: rows are added to it inside guarded and it is
    // returned only when the whole query succeeded, so a failure halfway never gives a partial
    // list.
    if (!context::guarded(ctx, [&] {
            for (const QSqlRecord& record : ctx.db().select(sql, params))
                write(list, record);
        }))
        return std::nullopt;
    return list;
}

// A listing whose cells are its columns' fields as stored.
std::optional<reports::ListDocument> plain(context::AppContext& ctx, const QString& titulo,
                                           std::initializer_list<Column> columns, const QString& sql,
                                           const QVariantList& params = {}) {
    // The field names are collected once and captured by reference; this is sound only because
    // fill runs the writer before plain returns.
    QStringList fields;
    for (const Column& c : columns)
        fields << QString::fromLatin1(c.field);
    return fill(ctx, start(titulo, columns), sql, params,
                [&fields](reports::ListDocument& list, const QSqlRecord& record) {
                    // The cells follow the order of the columns, so each field lands under its own
                    // heading.
                    for (const QString& field : fields)
                        list.LstCelula(record.value(field).toString(), reports::ListDocument::textColour());
                    list.LstFimLinha();
                });
}

// A description-and-code register (groups, payment forms, places, ...).
std::optional<reports::ListDocument> described(context::AppContext& ctx, const QString& titulo,
                                               const QString& table) {
    // The descriptions are sorted with the database dialect's ordered expression, and equal
    // descriptions are then sorted by code.
    return plain(ctx, titulo, {{"Descricao", 35, "Descricao"}, {"Código", 9, "Codigo"}},
                 QStringLiteral("SELECT * FROM %1 ORDER BY %2, Codigo")
                     .arg(table, ctx.db().dialect().ordered(QStringLiteral("Descricao"))));
}

// Entry documents are those of movement types below 20, exit documents those from 20 on.
std::optional<reports::ListDocument> documentos(context::AppContext& ctx, bool entrada, const QDate& de,
                                                const QDate& ate) {
    // The headings alone describe the columns here, since the writer below reads its own fields.
    reports::ListDocument list = start(entrada ? QStringLiteral("Listagem de Documentos de Entrada")
                                               : QStringLiteral("Listagem de Documentos de Saída"),
                                       {{"IdMov", 6, ""},
                                        {"Ordem", 6, ""},
                                        {"Documento", 15, ""},
                                        {"Vendedor", 7, ""},
                                        {"Data", 9, ""},
                                        {"Hora", 8, ""},
                                        {entrada ? "Fornecedor" : "Cliente", 20, ""},
                                        {"Valor", 14, ""}});
    list.fundo = reports::ListDocument::documentBackground();
    // Only the comparison operator changes between entry and exit; the limit 20 and the date range
    // are bound as parameters.
    const QString sql =
        QStringLiteral("SELECT * FROM IdMovimento WHERE TipoMov %1 ? AND DataEmissao >= ? AND "
                       "DataEmissao <= ? ORDER BY Numero")
            .arg(entrada ? QStringLiteral("<") : QStringLiteral(">="));
    // Both dates are inclusive bounds in the database's date form, so a range from one day to the
    // same day lists that day.
    const QVariantList params = {QStringLiteral("20"), store::DateToDb(de), store::DateToDb(ate)};
    return fill(ctx, std::move(list), sql, params, [](reports::ListDocument& list, const QSqlRecord& r) {
        // Cancelled documents are skipped in both listings, so the list can hold fewer rows than
        // the query returned.
        if (r.value(QStringLiteral("TipoVenda")).toString() == QLatin1String("CANCELADO")) return;
        // The Numero field fills the IdMov column as a six-place code.
        list.LstCelula(store::FormatCode(r.value(QStringLiteral("Numero")).toLongLong(), 6));
        list.LstCelula(r.value(QStringLiteral("Ordem")).toString());
        list.LstCelula(r.value(QStringLiteral("Documento")).toString());
        list.LstCelula(r.value(QStringLiteral("Vendedor")).toString());
        list.LstCelula(store::DateToDb(r.value(QStringLiteral("DataEmissao")).toString()));
        list.LstCelula(r.value(QStringLiteral("HoraEmissao")).toString());
        // The Cliente field fills the party column in both listings, under the Fornecedor heading
        // for entries and the Cliente heading for exits.
        list.LstCelula(r.value(QStringLiteral("Cliente")).toString());
        // The account value always shows two decimals, whatever the company's setting.
        list.LstCelula(store::FormatNumber(r.value(QStringLiteral("ValorConta")).toDouble(), 2));
        list.LstFimLinha();
    });
}

} // namespace

std::optional<reports::ListDocument> Listings::veiculos(context::AppContext& ctx, const QString& escopo) {
    // Any scope other than "GERAL" is used as a customer code for the filter, and the scope text
    // also ends the title.
    const bool geral = escopo == QLatin1String("GERAL");
    return plain(ctx, QStringLiteral("Listagem de Veículos - ") + escopo,
                 {{"Código", 9, "Codigo"},
                  {"Cliente", 9, "Cliente"},
                  {"Marca", 20, "Marca"},
                  {"Modelo", 30, "Modelo"},
                  {"Ano", 9, "Ano"},
                  {"Placa", 10, "Placa"}},
                 geral ? QStringLiteral("SELECT * FROM Veiculos ORDER BY Codigo")
                       : QStringLiteral("SELECT * FROM Veiculos WHERE Cliente = ? ORDER BY Codigo"),
                 geral ? QVariantList{} : QVariantList{escopo});
}

std::optional<reports::ListDocument> Listings::termosGarantia(context::AppContext& ctx) {
    return plain(ctx, QStringLiteral("Listagem de Termos de Garantia"),
                 {{"Código", 9, "Codigo"}, {"Nome", 50, "Nome"}},
                 QStringLiteral("SELECT * FROM TermoGarantia ORDER BY Codigo"));
}

std::optional<reports::ListDocument> Listings::grupos(context::AppContext& ctx) {
    return described(ctx, QStringLiteral("Listagem de Grupos de Produtos"), QStringLiteral("Grupos"));
}

std::optional<reports::ListDocument> Listings::subGrupos(context::AppContext& ctx) {
    // Each group code maps to its description, loaded once so that each sub-group row is resolved
    // without a query of its own.
    QHash<QString, QString> groups; // description by code
    bool none = false;              // no sub-group at all
    // The count is checked first, so an empty SubGrupos table gives its own message before the
    // groups are read.
    if (!context::guarded(ctx, [&] {
            none = ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SubGrupos")).toInt() == 0;
            if (none) return;
            for (const QSqlRecord& row :
                 ctx.db().select(QStringLiteral("SELECT Codigo, Descricao FROM Grupos")))
                groups.insert(row.value(0).toString(), row.value(1).toString());
        }))
        return std::nullopt;
    if (none) {
        ctx.prompter.info(QStringLiteral("Não há Sub-Grupos cadastrados!"));
        return std::nullopt;
    }
    // Sub-groups with no group at all are not listed and get a message instead.
    if (groups.isEmpty()) {
        ctx.prompter.info(QStringLiteral("Não há grupos cadastrados!"));
        return std::nullopt;
    }
    return fill(ctx,
                start(QStringLiteral("Listagem de SubGrupos de Produtos"),
                      {{"Grupo", 5, ""}, {"Descricao", 35, ""}, {"Código", 9, ""}}),
                QStringLiteral("SELECT * FROM SubGrupos ORDER BY Grupo, %1, Codigo")
                    .arg(ctx.db().dialect().ordered(QStringLiteral("Descricao"))),
                {}, [&groups](reports::ListDocument& list, const QSqlRecord& r) {
                    // A group code with no entry in the map shows the register's "not registered"
                    // text instead of an empty cell.
                    list.LstCelula(groups.value(r.value(QStringLiteral("Grupo")).toString(),
                                                store::Lookups::NaoCadastrado));
                    list.LstCelula(r.value(QStringLiteral("Descricao")).toString());
                    list.LstCelula(r.value(QStringLiteral("Codigo")).toString());
                    list.LstFimLinha();
                });
}

std::optional<reports::ListDocument> Listings::plano(context::AppContext& ctx) {
    // This listing writes its own cells, because Natureza is shown as text and not as stored.
    return fill(ctx,
                start(QStringLiteral("Listagem de contas do plano de contas"),
                      {{"Descricao", 25, ""}, {"Código", 9, ""}, {"Natureza", 10, ""}}),
                QStringLiteral("SELECT * FROM Plano ORDER BY Codigo"), {},
                [](reports::ListDocument& list, const QSqlRecord& r) {
                    list.LstCelula(r.value(QStringLiteral("Descricao")).toString());
                    list.LstCelula(r.value(QStringLiteral("Codigo")).toString());
                    // A yes/no column: true is an entry account.
                    list.LstCelula(r.value(QStringLiteral("Natureza")).toBool() ? QStringLiteral("Entrada")
                                                                                : QStringLiteral("Saída"));
                    list.LstFimLinha();
                });
}

std::optional<reports::ListDocument> Listings::vendedores(context::AppContext& ctx) {
    return plain(ctx, QStringLiteral("Listagem de Usuários/Vendedores"),
                 {{"Nome", 35, "Nome"}, {"Código", 9, "Codigo"}},
                 QStringLiteral("SELECT * FROM Vendedores ORDER BY %1, Codigo")
                     .arg(ctx.db().dialect().ordered(QStringLiteral("Nome"))));
}

std::optional<reports::ListDocument> Listings::formasPagamento(context::AppContext& ctx) {
    return described(ctx, QStringLiteral("Listagem de Formas de Pagamento"), QStringLiteral("FormaPgto"));
}

std::optional<reports::ListDocument> Listings::unidades(context::AppContext& ctx) {
    return plain(ctx, QStringLiteral("Listagem de Unidades"),
                 {{"Unidade", 15, "Descricao"}, {"Código", 9, "Codigo"}},
                 QStringLiteral("SELECT * FROM Unidades ORDER BY %1, Codigo")
                     .arg(ctx.db().dialect().ordered(QStringLiteral("Descricao"))));
}

std::optional<reports::ListDocument> Listings::segmentos(context::AppContext& ctx) {
    return described(ctx, QStringLiteral("Listagem de Grupos de Produtos"), QStringLiteral("Segmentos"));
}

std::optional<reports::ListDocument> Listings::divisoes(context::AppContext& ctx) {
    return described(ctx, QStringLiteral("Listagem de Grupos de Produtos"), QStringLiteral("Divisoes"));
}

std::optional<reports::ListDocument> Listings::locais(context::AppContext& ctx) {
    return described(ctx, QStringLiteral("Listagem de Locais"), QStringLiteral("Locais"));
}

std::optional<reports::ListDocument> Listings::transportadores(context::AppContext& ctx) {
    return plain(ctx, QStringLiteral("Listagem de Transportadores"),
                 {{"Nome", 70, "Nome"}, {"Código", 7, "Codigo"}},
                 QStringLiteral("SELECT * FROM Transportador ORDER BY %1, Codigo")
                     .arg(ctx.db().dialect().ordered(QStringLiteral("Nome"))));
}

std::optional<reports::ListDocument> Listings::documentosEntrada(context::AppContext& ctx, const QDate& de,
                                                                 const QDate& ate) {
    return documentos(ctx, true, de, ate);
}

std::optional<reports::ListDocument> Listings::documentosSaida(context::AppContext& ctx, const QDate& de,
                                                               const QDate& ate) {
    return documentos(ctx, false, de, ate);
}

std::optional<reports::ListDocument> Listings::cotacoes(context::AppContext& ctx) {
    // Only quotations with Ativo set to "S" are listed, in number order.
    return plain(ctx, QStringLiteral("Listagem de Cotações"),
                 {{"Número", 6, "Numero"}, {"Nome", 20, "Nome"}, {"Empresa", 20, "Empresa"}},
                 QStringLiteral("SELECT * FROM Cotacao WHERE Ativo = ? ORDER BY Numero"),
                 {QStringLiteral("S")});
}

namespace {

using Listing = std::optional<reports::ListDocument> (*)(context::AppContext&);

// The vehicle listing needs a scope, so this wrapper gives ofTable the full list.
std::optional<reports::ListDocument> todosVeiculos(context::AppContext& ctx) {
    return Listings::veiculos(ctx, QStringLiteral("GERAL"));
}

const QList<std::pair<QString, Listing>>& byTable() {
    // Only listings that need nothing but the context are in this table, so the document listings
    // are left out because they need dates; the order of the entries is the order of tables().
    static const QList<std::pair<QString, Listing>> table = {
        {QStringLiteral("Veiculos"), &todosVeiculos},
        {QStringLiteral("TermoGarantia"), &Listings::termosGarantia},
        {QStringLiteral("Grupos"), &Listings::grupos},
        {QStringLiteral("SubGrupos"), &Listings::subGrupos},
        {QStringLiteral("Plano"), &Listings::plano},
        {QStringLiteral("Vendedores"), &Listings::vendedores},
        {QStringLiteral("FormaPgto"), &Listings::formasPagamento},
        {QStringLiteral("Unidades"), &Listings::unidades},
        {QStringLiteral("Segmentos"), &Listings::segmentos},
        {QStringLiteral("Divisoes"), &Listings::divisoes},
        {QStringLiteral("Locais"), &Listings::locais},
        {QStringLiteral("Transportador"), &Listings::transportadores},
        {QStringLiteral("Cotacao"), &Listings::cotacoes},
    };
    return table;
}

} // namespace

std::optional<reports::ListDocument> Listings::ofTable(context::AppContext& ctx, const QString& table) {
    // The name must match exactly, with case counted, and the first match wins.
    for (const auto& [name, listing] : byTable())
        if (name == table) return listing(ctx);
    // An unknown table gives no list and shows no message.
    return std::nullopt;
}

QStringList Listings::tables() {
    QStringList names;
    for (const auto& entry : byTable())
        names << entry.first;
    return names;
}

// An absent list is returned as "ESC" and nothing opens, so the caller can treat a failed listing
// like a list closed with Escape; otherwise the answer is whatever the navigator's list screen
// returns.
QStringList Listings::show(context::AppContext& ctx, const std::optional<reports::ListDocument>& list) {
    if (!list) return {QStringLiteral("ESC")};
    return ctx.navigator.openList(*list);
}

} // namespace catalogue
