/*
 * Lists the open accounts of one kind and either hands the selected one to AccountSettlement or
 * deletes the settled ones up to a typed date. The kind and the two dialogs are fixed at
 * construction. The dialogs are callables, so this class opens no windows itself. load rebuilds
 * grdLst together with listed_, a parallel list of sequences. Both actions reload afterwards so
 * the grid matches the database.
 */
#include "finance/BaixarContas.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "finance/AccountSettlement.h"
#include "finance/Accounts.h"
#include "finance/CashBook.h"
#include "store/Dates.h"
#include "store/Numbers.h"

namespace finance {

BaixarContas::BaixarContas(context::AppContext& ctx, const QString& tipo, SettlementDialog settlementDialog,
                           DateDialog dateDialog)
    : ctx_(ctx), tipo_(tipo), settlementDialog_(std::move(settlementDialog)),
      dateDialog_(std::move(dateDialog)) {
    // Only "P" selects the payable captions. Any other tipo gets the receivable captions and is
    // still passed unchanged to the queries.
    const bool payable = tipo == QLatin1String("P");
    caption =
        payable ? QStringLiteral("Baixa de contas a pagar") : QStringLiteral("Baixa de contas a receber");
    lblCliFor = payable ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente");
}

int BaixarContas::casas2() const {
    return catalogue::companyCasas2(ctx_.company.get());
}

QString BaixarContas::nameOf(const QString& emissor) {
    return Accounts::emissorName(ctx_.db(), tipo_, emissor);
}

void BaixarContas::load() {
    grdLst.clear();
    listed_.clear();
    grdLstRow = -1;
    AccountFilter openOnes; // the kind's open accounts
    openOnes.tipo = tipo_;
    // The ListarDataVenc setting, also read and written by CadContas, sets byDueDate only when the
    // stored value trims to exactly "1".
    openOnes.byDueDate =
        ctx_.settings.GetSetting(QStringLiteral("ListarDataVenc")).trimmed() == QLatin1String("1");
    context::guarded(ctx_, [&] {
        CashBook cash(ctx_.db());
        // A CashBook is created first because Accounts takes one alongside the database.
        for (const Accounts::Row& row : Accounts(ctx_.db(), cash).filtered(openOnes)) {
            grdLst << QStringList{store::FormatCode(row.sequencia, 5),
                                  row.documento(),
                                  nameOf(row.emissor),
                                  row.descricao,
                                  row.emissao,
                                  row.vencimento,
                                  store::FormatNumber(row.valor, casas2())};
            listed_ << row.sequencia;
        }
    });
    focus = QStringLiteral("GrdLst");
}

void BaixarContas::btnBaixar() {
    // Without a valid selected row, the user is warned and focus returns to the grid.
    if (grdLstRow < 0 || grdLstRow >= listed_.size()) {
        ctx_.prompter.warning(QStringLiteral("Selecione na listagem a conta a baixar!"));
        focus = QStringLiteral("GrdLst");
        return;
    }
    const AccountSettlement::Result settled =
        AccountSettlement(ctx_, settlementDialog_).settle(listed_[grdLstRow]);
    // Any result other than Cancelled reloads the list, since the account's state may have
    // changed.
    if (settled != AccountSettlement::Result::Cancelled) load();
}

void BaixarContas::btnExcluir() {
    // The date dialog returns nullopt when cancelled, and then nothing happens.
    const std::optional<QString> typed = dateDialog_();
    if (!typed) return;
    // The typed text is normalised before parsing, and the question shows the parsed date as
    // FormatDate renders it.
    const QDate date = store::ParseDateText(store::NormalizeDate(*typed));
    if (!date.isValid()) {
        ctx_.prompter.warning(QStringLiteral("Data inválida!"));
        return;
    }
    if (!ctx_.prompter.question(
            QStringLiteral("Tem certeza que deseja excluir todas as contas\rbaixadas até a data ") +
            store::FormatDate(date) + QStringLiteral("?")))
        return;
    context::guarded(ctx_, [&] {
        CashBook cash(ctx_.db());
        Accounts(ctx_.db(), cash).deleteSettled(tipo_, date);
        // The success message is inside the guarded call, so it appears only if deleteSettled
        // returned normally.
        ctx_.prompter.info(QStringLiteral("Registros excluídos com sucesso!"));
    });
    // Reloads even after a failed deletion, so the grid is rebuilt from the database.
    load();
}

} // namespace finance
