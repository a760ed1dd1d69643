#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace finance {

// A customer's statement on the credit ledger: every debit ("+") and payment ("-") in
// order, with the running balance; printed as the customer's report up to today.
class ContasCliente {
public:
    static inline const QString caption = QStringLiteral("CONFIA - Contas do cliente");

    explicit ContasCliente(context::AppContext& ctx) : ctx_(ctx) {}

    QString txtCodigo; // the customer, "000000"
    QString lblNome;
    bool btnListaClientesEnabled = true; // the customer list is there to pick from
    // Seq., Data Venc. ou Pgto., Descrição, Valor ("+ 100,00" / "- 50,00"), Saldo
    QList<QStringList> grdLst;
    QString lblSaldo; // the customer's balance; empty without a customer
    QString focus;
    QString result;

    void load(const QString& cliente = {});
    void leaveTxtCodigo();
    void btnListaClientes();
    // The report "CONTASCLIENTE" of the customer, up to the working date.
    void btnImprimir();
    void btnSair() { result = QStringLiteral("OK"); }

private:
    void refresh();

    context::AppContext& ctx_;
};

} // namespace finance
