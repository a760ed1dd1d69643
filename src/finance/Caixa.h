#pragma once

#include "finance/CashBook.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace finance {

// The cash book screen: the entries of one register since its last opening with the
// running balance, a form to add an entry, and the opening, closing and withdrawal
// ("sangria") commands. Every entry goes through CashBook.
class Caixa {
public:
    static inline const QString caption = QStringLiteral("Fluxo de Caixa");
    static inline const QString aberto = QStringLiteral("CAIXA ABERTO");
    static inline const QString fechado = QStringLiteral("CAIXA FECHADO");

    explicit Caixa(context::AppContext& ctx);

    // The form.
    QString txtData;      // the working date
    QString txtConta;     // a `Plano` description
    QString txtDescricao; // locked for the opening and closing accounts
    QString txtTipoPgto;  // "DINHEIRO" unless chosen
    QString txtValor;     // as typed
    bool descricaoLocked = false;
    QStringList contas; // the chart's descriptions
    QStringList formas; // the payment forms, by description

    QString lblNumeroCaixa;
    QString lblSitCaixa;       // aberto or fechado
    QString lblSaldo;          // "Saldo do caixa R$:" and the balance
    QList<QStringList> grdLst; // Seq, Mov, Data, Descricao, Pagamento, Valor, Saldo
    QString focus;

    void load();
    // The account chosen: opening and closing fill the description, "VÁRIOS" and move on.
    void leaveTxtConta();
    // Adds the entry of the form; false when refused.
    bool btnIncluir();
    bool btnAbrirCaixa();
    bool btnFecharCaixa();
    // Takes the balance out and leaves the register open.
    bool btnSangria();
    // Another register, after the administrator's password.
    void btnMudarCaixa();
    // "Relatório de fechamento": the closing report of the register shown. An open register
    // is warned about and reported all the same.
    void btnRelFecha();
    // The Delete key on a row; only a super user may.
    void deleteGrdLst(int row);

    double saldo() const { return saldo_; }
    const QString& numero() const { return numero_; }

private:
    bool add(const QString& conta, const QString& descricao, const QString& tipoPgto, double valor);
    void refresh();

    context::AppContext& ctx_;
    CashBook book_;
    QString numero_;
    double saldo_ = 0;
    QList<qint64> listed_; // Sequencia of each grid row
};

} // namespace finance
