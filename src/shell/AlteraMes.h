#pragma once

#include <QString>

namespace context {
struct AppContext;
}
namespace shell {

// Changing the working month (UltMes of Empresa) by hand: the month the sales statistics
// of the products count in, which the month change moves forward.
class AlteraMes {
public:
    static inline const QString caption = QStringLiteral("Alterar mês de trabalho");

    explicit AlteraMes(context::AppContext& ctx) : ctx_(ctx) {}

    QString txtMes; // mm/yyyy
    QString focus;
    QString result; // "OK" once written, "CANCELAR" when closed without it

    // The working month now in UltMes.
    void load();
    // Writes the typed month; true (result "OK") when written.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

    // "3/2024", "03/2024" or "032024" as yyyymm ("202403"); empty when it is not a month.
    static QString toUltMes(const QString& typed);

private:
    context::AppContext& ctx_;
};

} // namespace shell
