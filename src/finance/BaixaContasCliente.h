#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace finance {

// Settling a customer's debits one by one on the credit ledger. A settled debit is marked,
// and nothing else: the customer's balance moves only with payments.
class BaixaContasCliente {
public:
    static inline const QString caption = QStringLiteral("CONFIA - Baixar contas do cliente");

    explicit BaixaContasCliente(context::AppContext& ctx) : ctx_(ctx) {}

    QString txtCodigo; // the customer, "000000"
    QString lblNome;
    bool btnListaClientesEnabled = true; // the customer list is there to pick from
    // Seq., Data venda, Data venc., Descrição, Valor, Baixado
    QList<QStringList> grdLst;
    int grdLstRow = -1;
    QString focus;
    QString result;

    // The customer's debits (none without a customer).
    void load(const QString& cliente = {});
    void leaveTxtCodigo();
    void btnListaClientes();
    // After the question, settles the debit of the chosen row.
    void btnBaixar();
    void btnSair() { result = QStringLiteral("OK"); }

private:
    void refresh();

    context::AppContext& ctx_;
    QList<qint64> listed_;
};

} // namespace finance
