#pragma once

#include "finance/AccountSettlement.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace finance {

// The customer query: one customer's open receivables, the ones he already paid, or what he
// bought; an open receivable can be settled from here as on the settlement screen, its cash
// rows marked "CONTAS RECEBIDAS".
class ConsultaCliente {
public:
    enum class Lista { Nenhuma, Abertas, Pagas, Compras };

    ConsultaCliente(context::AppContext& ctx, AccountSettlement::Dialog dialog);

    QString txtCodigo;
    QString lblNome;
    QString lblTitulo; // "Contas em aberto do cliente", "Contas já pagas pelo cliente", ...
    QStringList grdLstHeaders;
    QList<QStringList> grdLst;
    int grdLstRow = -1;
    QString lblTotal;
    QString focus;
    QString result; // "OK" when closed

    Lista lista() const { return lista_; }

    void load();
    void leaveTxtCodigo(); // padded per CodCliNum, the name shown
    void btnLocalizar();   // the customer picker
    void btnAbertas();
    void btnPagas();
    void btnCompras();
    void btnBaixar();
    void btnSair() { result = QStringLiteral("OK"); }

private:
    bool customerChosen();
    void listAccounts(Lista lista);
    void refresh();

    context::AppContext& ctx_;
    AccountSettlement::Dialog dialog_;
    Lista lista_ = Lista::Nenhuma;
    QString listedCode_;
    QList<qint64> listed_; // the sequence of each account row
};

} // namespace finance
