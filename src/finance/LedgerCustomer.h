#pragma once

#include <QString>

namespace context {
struct AppContext;
}
namespace finance {

// The customer box of the credit ledger's screens: a code typed ("42" becomes "000042")
// or chosen on the customer list, shown with the customer's name.
class LedgerCustomer {
public:
    // The typed code, formatted and looked up: true with the name in `nome`; false with
    // "Cliente não cadastrado!" for an unknown code, or quietly for an empty box.
    static bool leave(context::AppContext& ctx, QString& codigo, QString& nome);
    // The customer list ("ListaClientes"): true when a customer was chosen and shown.
    static bool pick(context::AppContext& ctx, QString& codigo, QString& nome);
    // Whether this program has the customer list to pick from.
    static bool canPick(context::AppContext& ctx);
};

} // namespace finance
