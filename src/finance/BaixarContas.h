#pragma once

#include "finance/AccountSettlement.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace context {
struct AppContext;
}
namespace finance {

// Settling the open accounts of one kind ("P" payable, "R" receivable): the list of the
// open ones, the settlement dialog for the chosen one, the cash book when it was paid; and
// the clean-up of the settled ones up to a date.
class BaixarContas {
public:
    using SettlementDialog = AccountSettlement::Dialog;
    // Asks for the date of the clean-up (dd/mm/yyyy); nullopt when cancelled.
    using DateDialog = std::function<std::optional<QString>()>;

    BaixarContas(context::AppContext& ctx, const QString& tipo, SettlementDialog settlementDialog,
                 DateDialog dateDialog);

    QString caption;   // "Baixa de contas a receber" or "Baixa de contas a pagar"
    QString lblCliFor; // "Cliente" or "Fornecedor"
    // Seq, Documento, Cliente/Fornecedor, Descrição, Emissão, Vencimento, Valor
    QList<QStringList> grdLst;
    int grdLstRow = -1;
    QString focus;
    QString result; // "CANCELAR" when closed

    void load();
    void btnBaixar();
    void btnExcluir();
    void btnSair() { result = QStringLiteral("CANCELAR"); }

private:
    QString nameOf(const QString& emissor);
    int casas2() const;

    context::AppContext& ctx_;
    QString tipo_;
    SettlementDialog settlementDialog_;
    DateDialog dateDialog_;
    QList<qint64> listed_;
};

} // namespace finance
