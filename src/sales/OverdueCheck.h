#pragma once

#include <QDate>
#include <QString>

namespace context {
struct AppContext;
}
namespace sales {

// Before selling to a customer: when the workstation asks to be warned and the customer has
// open receivables past their due date, the sale goes on only when someone who may release
// it says so.
class OverdueCheck {
public:
    // Whether selling to `cliente` may go on. With overdue receivables (and the warning on)
    // it asks "Deseja liberar compras mesmo assim?"; Yes shows the user identification
    // screen, and the user identified there must have `LiberarCompras`. That user only
    // releases the sale: the session is the same afterwards.
    static bool allows(context::AppContext& ctx, const QString& cliente);
    static bool allows(context::AppContext& ctx, const QString& cliente, const QDate& today);
};

} // namespace sales
