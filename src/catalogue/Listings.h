#pragma once

#include "reports/ListDocument.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace context {
struct AppContext;
}
namespace catalogue {

// The listings of the simple registers and of the documents: each reads its table in its
// order and builds the list document the viewer shows. A listing that cannot be shown
// (a database failure, or, for sub-groups, nothing to list) has already told the user why
// and gives nullopt, so the caller opens no viewer.
class Listings {
public:
    // "GERAL" lists every vehicle; any other scope is a customer's code.
    static std::optional<reports::ListDocument> veiculos(context::AppContext& ctx, const QString& escopo);
    static std::optional<reports::ListDocument> termosGarantia(context::AppContext& ctx);
    static std::optional<reports::ListDocument> grupos(context::AppContext& ctx);
    static std::optional<reports::ListDocument> subGrupos(context::AppContext& ctx);
    static std::optional<reports::ListDocument> plano(context::AppContext& ctx);
    static std::optional<reports::ListDocument> vendedores(context::AppContext& ctx);
    static std::optional<reports::ListDocument> formasPagamento(context::AppContext& ctx);
    static std::optional<reports::ListDocument> unidades(context::AppContext& ctx);
    static std::optional<reports::ListDocument> segmentos(context::AppContext& ctx);
    static std::optional<reports::ListDocument> divisoes(context::AppContext& ctx);
    static std::optional<reports::ListDocument> locais(context::AppContext& ctx);
    static std::optional<reports::ListDocument> transportadores(context::AppContext& ctx);
    // Documents issued from `de` to `ate`, both included; cancelled sales are left out.
    static std::optional<reports::ListDocument> documentosEntrada(context::AppContext& ctx, const QDate& de,
                                                                  const QDate& ate);
    static std::optional<reports::ListDocument> documentosSaida(context::AppContext& ctx, const QDate& de,
                                                                const QDate& ate);
    static std::optional<reports::ListDocument> cotacoes(context::AppContext& ctx);

    // The listing of a register by its table's name ("Grupos", "FormaPgto", "Veiculos"
    // for every vehicle, ...), for the registers' list buttons; nullopt, without a
    // message, for a table that has no listing of its own here.
    static std::optional<reports::ListDocument> ofTable(context::AppContext& ctx, const QString& table);
    // The tables ofTable knows.
    static QStringList tables();

    // Shows a listing in the viewer: the chosen row's texts, or {"ESC"} when nothing was
    // chosen or there was nothing to show.
    static QStringList show(context::AppContext& ctx, const std::optional<reports::ListDocument>& list);
};

} // namespace catalogue
