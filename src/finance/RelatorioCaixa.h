#pragma once

#include <QDate>
#include <QString>

namespace context {
struct AppContext;
}
namespace finance {

// "Fluxo de Caixa": asks for a register and a period and shows the cash flow report
// ("RELCAIXA"). A user who is not a super user sees only his own register.
class RelatorioCaixa {
public:
    static inline const QString caption = QStringLiteral("Fluxo de Caixa");

    explicit RelatorioCaixa(context::AppContext& ctx) : ctx_(ctx) {}

    QString txtNumero; // the register, "000"
    QString txtDataInicial;
    QString txtDataFinal;
    QString focus;
    QString result; // "OK" once the report was shown, "CANCELAR"

    // The user's register and the working month up to today.
    void load(const QDate& today = QDate::currentDate());
    void leaveTxtNumero();
    // Refuses a register that is not the user's (unless a super user), none, a date that
    // is none and a period without entries; otherwise shows the report.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

private:
    context::AppContext& ctx_;
};

} // namespace finance
