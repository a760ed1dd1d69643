/*
 * Runs one settlement end to end for a screen. It reads the account again in a guarded step and
 * stops on a missing or already settled one. It then runs InfoBaixa through the injected callback,
 * asks for confirmation and may build a cash posting. Accounts::settle runs in a second guarded
 * step, and each outcome maps to a Result reported through ctx_.prompter.
 */
#include "finance/AccountSettlement.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "finance/Accounts.h"
#include "finance/CashBook.h"
#include "finance/InfoBaixa.h"
#include "store/Numbers.h"

namespace finance {

AccountSettlement::AccountSettlement(context::AppContext& ctx, Dialog dialog, Options options)
    : ctx_(ctx), dialog_(std::move(dialog)), options_(std::move(options)) {}

AccountSettlement::Result AccountSettlement::settle(qint64 sequencia) {
    std::optional<Accounts::Row> account;
    QString name;
    // A failed guarded read returns Refused with no message of its own here.
    if (!context::guarded(ctx_, [&] {
            CashBook cash(ctx_.db());
            account = Accounts(ctx_.db(), cash).find(sequencia);
            if (account) name = Accounts::emissorName(ctx_.db(), account->tipo, account->emissor);
        }))
        return Result::Refused;
    if (!account) {
        ctx_.prompter.warning(QStringLiteral("Erro: Sequência não encontrada: %1").arg(sequencia));
        return Result::Gone;
    }
    // Pago starting with "S", case ignored, also counts as settled here, while Accounts::settle
    // checks only Situacao again under its row lock.
    if (account->situacao.trimmed() == QLatin1String("B") ||
        account->pago.trimmed().startsWith(QLatin1Char('S'), Qt::CaseInsensitive)) {
        ctx_.prompter.warning(QStringLiteral("Esta conta já foi baixada!"));
        return Result::Refused;
    }
    InfoBaixa dialog(ctx_, *account, name);
    dialog.load();
    if (!dialog_(dialog) || dialog.result != QLatin1String("OK")) {
        if (!options_.cancelledText.isEmpty()) ctx_.prompter.info(options_.cancelledText);
        return Result::Cancelled;
    }
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja baixar a conta de sequência ") +
                                store::FormatCode(sequencia, 5) + QStringLiteral("?"))) {
        ctx_.prompter.info(QStringLiteral("CANCELADO - A conta não será baixada!"));
        return Result::Cancelled;
    }
    const QString workingDate = ctx_.session.workingDateOrToday();
    std::optional<Accounts::CashPosting> posting;
    if (dialog.settlement.pago.startsWith(QLatin1Char('S'), Qt::CaseInsensitive)) {
        // With no company or LancarCaixa unset, a paid settlement always posts to the cash book;
        // with it set, only when the user agrees.
        const bool ask = ctx_.company && ctx_.company->flag(QStringLiteral("LancarCaixa"));
        if (!ask ||
            ctx_.prompter.question(QStringLiteral("Deseja que o valor baixado seja lançado no caixa?")))
            posting = Accounts::CashPosting{CashBook::registerNumber(ctx_.session.caixa()), workingDate,
                                            options_.tipoPgto};
    }
    // Stays Refused when the guarded block fails or settle refuses; settle's own refusal text is
    // shown as critical.
    Result result = Result::Refused;
    context::guarded(ctx_, [&] {
        CashBook cash(ctx_.db());
        const auto settled = Accounts(ctx_.db(), cash)
                                 .settle(sequencia, dialog.settlement, workingDate,
                                         catalogue::companyCasas2(ctx_.company.get()), posting);
        if (!settled) {
            ctx_.prompter.critical(settled.message);
            return;
        }
        ctx_.prompter.info(*settled == Accounts::Settled::Full
                               ? QStringLiteral("Conta baixada com sucesso!")
                               : QStringLiteral("Baixa parcial efetuada com sucesso!"));
        result = Result::Settled;
    });
    return result;
}

} // namespace finance
