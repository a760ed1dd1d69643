#pragma once

#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace finance {

// Asks the period of a cheque report ("CHEQUES" in its forms "A VENCER", "BAIXADOS" and
// "POR CLIENTE", with the kinds to list) or of the purge of settled cheques. Each use is
// its own screen name, as the cheque menu opens it.
class PeriodoCheques {
public:
    // "RelChequesAVencer", "RelChequesBaixados", "RelChequeCli", "ExcluiBaixados".
    static const QStringList& screens();

    // `screen` is one of screens().
    PeriodoCheques(context::AppContext& ctx, const QString& screen);

    QString caption;
    QString forma; // the report's form; empty for the purge
    bool purge = false;
    QString txtDataInicial, txtDataFinal;
    bool chkReceber = true, chkPagar = true; // the reports only
    QString focus;
    QString result; // "OK" once done, "CANCELAR"

    // The working month.
    void load();
    // "Data inválida!" for a date that is none; otherwise shows the report, or asks and
    // deletes the cheques settled in the period.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

private:
    context::AppContext& ctx_;
};

} // namespace finance
