#pragma once

#include "finance/Accounts.h"

#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace finance {

// The settlement dialog: what is settled of an account, when, whether it was paid, the
// interest of the days late and a discount. Its answer is `settlement` when `result` is
// "OK"; "CANCELAR" otherwise.
class InfoBaixa {
public:
    static inline const QString caption = QStringLiteral("Baixa de conta");

    // The account settled, as the settling screen shows it.
    InfoBaixa(context::AppContext& ctx, const Accounts::Row& account, const QString& cliFor);

    QString lblSequencia, lblDocumento, lblCliFor, lblDescricao, lblEmissao, lblVencimento, lblValor;
    QString cliForCaption; // "Cliente" or "Fornecedor", by the account's kind
    QString txtDescricao;
    QString txtData;
    QString cmbPago = QStringLiteral("SIM");
    const QStringList pagoItems{QStringLiteral("SIM"), QStringLiteral("NÃO")};
    QString txtTipoPgto = QStringLiteral("DINHEIRO");
    QStringList formas;
    QString txtValor, txtJuros, txtDesconto;
    QString txtPorcento; // interest per day late, %
    int diasAtraso = 0;
    bool jurosVisible = false; // the days, the percentage and the interest button: only when late
    QString lblDias;
    QString lblTotal;
    QString focus;
    QString result;

    Accounts::Settlement settlement;

    void load();
    // The total again, after any change of the amount, interest or discount; called while
    // the user types, it leaves the focus where it is (an amount that is no number yet
    // keeps the last total).
    void recompute();
    void btnCalcularJuros();
    bool btnOK();
    void btnCancelar();

private:
    // The three amounts (empty as 0); the control of the first that is no number, if any.
    const char* wrongAmount(double& valor, double& juros, double& desconto) const;
    int casas2() const;
    void keepPercentage();

    context::AppContext& ctx_;
    Accounts::Row account_;
};

} // namespace finance
