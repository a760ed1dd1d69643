#pragma once

#include "finance/CreditLedger.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace finance {

// The credit ledger's entry screens: `Lancamentos` writes the goods a customer takes on
// trust (debits, with their due date), `Pagamentos` what the customer pays (with the date
// received, the customer's balance, and the payment offered to the cash book). Both list
// every entry of their kind; a click on one loads it to change or delete.
class Lancamentos {
public:
    enum class Tipo { Debitos, Pagamentos };

    explicit Lancamentos(context::AppContext& ctx, Tipo tipo = Tipo::Debitos);

    const Tipo tipo;
    const QString caption;
    const QString txtDataName; // the date box: "TxtDataVenc" (due) or "TxtDataRec" (received)
    const QString lblData;     // its caption

    QString txtCodigo; // the customer, "000000"
    QString lblNome;
    bool btnListaClientesEnabled = true; // the customer list is there to pick from
    QString txtData;                     // dd/mm/yyyy
    QString txtDescricao;
    QString txtValor;
    QString lblSaldo; // payments: the customer's balance; empty without a customer
    // Seq., Cliente, Nome cliente, Data Venda, Data Venc., Descrição, Valor
    QList<QStringList> grdLst;
    bool btnAlterarEnabled = false, btnExcluirEnabled = false;
    QString focus;
    QString result;

    // The list, a new entry, and the customer given (when one is).
    void load(const QString& cliente = {});
    void leaveTxtCodigo();
    void btnListaClientes();
    // A new entry: the customer stays, the rest starts again.
    void btnNovo();
    bool btnIncluir();
    void clickGrdLst(int row);
    bool btnAlterar();
    bool btnExcluir();
    void btnSair() { result = QStringLiteral("OK"); }

    bool payments() const { return tipo == Tipo::Pagamentos; }

private:
    // The form as an entry; false (message shown, focus set) when it cannot be one.
    bool typed(CreditLedger::NewEntry& entry);
    void refresh();
    void showSaldo();

    context::AppContext& ctx_;
    QList<qint64> listed_;
    qint64 chosen_ = 0;
};

class Pagamentos : public Lancamentos {
public:
    explicit Pagamentos(context::AppContext& ctx) : Lancamentos(ctx, Tipo::Pagamentos) {}
};

} // namespace finance
