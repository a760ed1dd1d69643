#include "sales/OverdueCheck.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/Accounts.h"
#include "finance/CashBook.h"
#include "store/Numbers.h"

namespace sales {

bool OverdueCheck::allows(context::AppContext& ctx, const QString& cliente) {
    return allows(ctx, cliente, QDate::currentDate());
}

bool OverdueCheck::allows(context::AppContext& ctx, const QString& cliente, const QDate& today) {
    if (ctx.settings.GetSetting(QStringLiteral("AvisarInadimplente")).trimmed() != QLatin1String("1"))
        return true;
    const auto total = context::guarded(ctx, [&] {
        finance::CashBook cash(ctx.db());
        return finance::Accounts(ctx.db(), cash).overdueTotal(cliente, today);
    });
    // The receivables could not be read (the failure was shown): no release without them.
    if (!total) return false;
    if (*total == 0) return true;
    const int casas2 = catalogue::companyCasas2(ctx.company.get());
    if (!ctx.prompter.question(QStringLiteral("Este cliente possui conta(s) vencidas, total R$ ") +
                                   store::FormatNumber(*total, casas2) +
                                   QStringLiteral("\nDeseja liberar compras mesmo assim?"),
                               true))
        return false;
    // The identification screen logs the user it identifies in; whoever releases the sale
    // must not stay logged in at this workstation, so the session is put back afterwards.
    const context::Session seller = ctx.session;
    const bool identified = ctx.navigator.openScreen(QStringLiteral("Identifica2")) == QLatin1String("OK");
    const bool mayRelease = identified && ctx.session.can(QStringLiteral("LiberarCompras"));
    ctx.session = seller;
    if (!identified) return false;
    if (!mayRelease) {
        ctx.prompter.warning(QStringLiteral("Você não possui permissão para liberar compras!"));
        return false;
    }
    return true;
}

} // namespace sales
