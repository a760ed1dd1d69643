#pragma once

#include "reports/ListDocument.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace shell {
struct AppContext;
}

namespace reports {

// The listings of the simple registers and of the documents: each reads its table in its
// order and builds the list document the viewer shows. A listing that cannot be shown
// (a database failure, or, for sub-groups, nothing to list) has already told the user why
// and gives nullopt, so the caller opens no viewer.
class Listings {
public:
    // "GERAL" lists every vehicle; any other scope is a customer's code.
    static std::optional<ListDocument> veiculos(shell::AppContext& ctx, const QString& escopo);
    static std::optional<ListDocument> termosGarantia(shell::AppContext& ctx);
    static std::optional<ListDocument> grupos(shell::AppContext& ctx);
    static std::optional<ListDocument> subGrupos(shell::AppContext& ctx);
    static std::optional<ListDocument> plano(shell::AppContext& ctx);
    static std::optional<ListDocument> vendedores(shell::AppContext& ctx);
    static std::optional<ListDocument> formasPagamento(shell::AppContext& ctx);
    static std::optional<ListDocument> unidades(shell::AppContext& ctx);
    static std::optional<ListDocument> segmentos(shell::AppContext& ctx);
    static std::optional<ListDocument> divisoes(shell::AppContext& ctx);
    static std::optional<ListDocument> locais(shell::AppContext& ctx);
    static std::optional<ListDocument> transportadores(shell::AppContext& ctx);
    // Documents issued from `de` to `ate`, both included; cancelled sales are left out.
    static std::optional<ListDocument> documentosEntrada(shell::AppContext& ctx, const QDate& de,
                                                         const QDate& ate);
    static std::optional<ListDocument> documentosSaida(shell::AppContext& ctx, const QDate& de,
                                                       const QDate& ate);
    static std::optional<ListDocument> cotacoes(shell::AppContext& ctx);

    // The listing of a register by its table's name ("Grupos", "FormaPgto", "Veiculos"
    // for every vehicle, ...), for the registers' list buttons; nullopt, without a
    // message, for a table that has no listing of its own here.
    static std::optional<ListDocument> ofTable(shell::AppContext& ctx, const QString& table);
    // The tables ofTable knows.
    static QStringList tables();

    // Shows a listing in the viewer: the chosen row's texts, or {"ESC"} when nothing was
    // chosen or there was nothing to show.
    static QStringList show(shell::AppContext& ctx, const std::optional<ListDocument>& list);
};

} // namespace reports
