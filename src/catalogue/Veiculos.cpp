/*
 * Runs the vehicle register in one of two modes, chosen by the customer code passed to the
 * constructor. With no code it is the general register: Cliente is an editable field and every
 * vehicle is listed. With a code, the Cliente field is left out and only that customer's vehicles
 * are listed. The title then carries the customer's name, and fixedColumns writes the code into
 * each stored row. The Cliente field is checked and picked from the customer list, and including a
 * vehicle requires a customer, a brand and a model.
 */
#include "catalogue/Veiculos.h"

#include "catalogue/Listings.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "store/Numbers.h"

namespace catalogue {

namespace {

Register layout(bool general) {
    Register r;
    r.title = QStringLiteral("Cadastro de veículos - GERAL");
    r.table = QStringLiteral("Veiculos");
    r.keyWidth = 6;
    // The Cliente field comes first, and only in the general mode; the grid shows a Cliente column
    // in both modes.
    if (general)
        r.fields << RegisterField{QStringLiteral("Cliente"), QStringLiteral("TxtCliente"),
                                  QStringLiteral("Cliente:"), 10};
    r.fields
        << RegisterField{QStringLiteral("Marca"), QStringLiteral("TxtMarca"), QStringLiteral("Marca:"), 20}
        << RegisterField{QStringLiteral("Modelo"), QStringLiteral("TxtModelo"), QStringLiteral("Modelo:"), 30}
        << RegisterField{QStringLiteral("Ano"), QStringLiteral("TxtAno"), QStringLiteral("Ano:"), 9}
        << RegisterField{QStringLiteral("Placa"), QStringLiteral("TxtPlaca"), QStringLiteral("Placa:"), 10};
    r.gridHeaders = {QStringLiteral("Código"), QStringLiteral("Cliente"), QStringLiteral("Marca"),
                     QStringLiteral("Modelo"), QStringLiteral("Ano"),     QStringLiteral("Placa")};
    r.gridWidths = {7, 8, 12, 0, 6, 9};
    r.gridColumns = {QStringLiteral("Codigo"), QStringLiteral("Cliente"), QStringLiteral("Marca"),
                     QStringLiteral("Modelo"), QStringLiteral("Ano"),     QStringLiteral("Placa")};
    // No required field is set, so canInclude carries out all the checks for inclusion.
    return r;
}

} // namespace

Veiculos::Veiculos(context::AppContext& ctx, const QString& cliente)
    : Cadastro(ctx, layout(cliente.isEmpty())), cliente_(cliente) {}

void Veiculos::load() {
    if (!cliente_.isEmpty()) {
        context::guarded(ctx_, [&] {
            // If the query fails, the general title from layout stays.
            title = QStringLiteral("Cadastro de veículos - ") +
                    ctx_.db()
                        .scalar(QStringLiteral("SELECT Nome FROM Clientes WHERE Codigo = ?"), {cliente_})
                        .toString();
        });
    }
    Cadastro::load();
}

QString Veiculos::gridQuery(QVariantList& params) const {
    if (cliente_.isEmpty()) return Cadastro::gridQuery(params);
    // Binds the customer to the one placeholder, so the grid holds that customer's vehicles alone.
    params << cliente_;
    return QStringLiteral("SELECT * FROM Veiculos WHERE Cliente = ? ORDER BY Codigo");
}

void Veiculos::fixedColumns(store::Database::ColumnValues& values) const {
    // Only the per-customer mode adds the column here; the general mode stores Cliente from its
    // own field.
    if (!cliente_.isEmpty()) values.append({QStringLiteral("Cliente"), cliente_});
}

bool Veiculos::checkField(int index) {
    // Only the Cliente field is checked; every other field passes.
    if (index != indexOf(QStringLiteral("Cliente"))) return true;
    QString& code = fields[index];
    if (code.isEmpty()) return true;
    // With numeric customer codes, the field itself is padded to six digits before the lookup, so
    // a typed "42" is kept as "000042".
    if (ctx_.company && ctx_.company->integer(QStringLiteral("CodCliNum")) == 1)
        code = store::FormatCode(code, 6);
    bool known = false;
    // A failed query fails the check without the "Cliente não cadastrado!" warning.
    if (!context::guarded(ctx_, [&] {
            known = ctx_.db()
                        .selectOne(QStringLiteral("SELECT Codigo FROM Clientes WHERE Codigo = ?"), {code})
                        .has_value();
        }))
        return false;
    if (!known) {
        ctx_.prompter.warning(QStringLiteral("Cliente não cadastrado!"));
        focus = QStringLiteral("TxtCliente");
    }
    return known;
}

bool Veiculos::pickField(int index) {
    // A negative index is rejected first, so it can never match the Cliente lookup in a layout
    // that lacks that field.
    if (index < 0 || index != indexOf(QStringLiteral("Cliente"))) return false;
    const QString code = ctx_.navigator.openScreen(QStringLiteral("ListaClientes"));
    // An empty code means the list closed without a choice. Focus then stays on TxtCliente, and
    // the event still counts as handled.
    if (!code.isEmpty()) {
        fields[index] = code;
        focus = QStringLiteral("TxtMarca");
    } else {
        focus = QStringLiteral("TxtCliente");
    }
    return true;
}

bool Veiculos::canInclude() {
    const int cliente = indexOf(QStringLiteral("Cliente"));
    // Only the general mode has this field to check. Cadastro::canInclude is not called, so these
    // are the only checks before inclusion.
    if (cliente >= 0 && fields[cliente].isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Cliente não cadastrado!"));
        focus = QStringLiteral("TxtCliente");
        return false;
    }
    if (field(QStringLiteral("Marca")).isEmpty() || field(QStringLiteral("Modelo")).isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informar a marca e modelo do veículo!"));
        focus = QStringLiteral("TxtMarca");
        return false;
    }
    return true;
}

// Per customer, the listing shows that customer's vehicles only.
std::optional<reports::ListDocument> Veiculos::listing() {
    // The general register lists every vehicle under "GERAL"; the per-customer one passes that
    // customer's code.
    return catalogue::Listings::veiculos(ctx_, cliente_.isEmpty() ? QStringLiteral("GERAL") : cliente_);
}

} // namespace catalogue
