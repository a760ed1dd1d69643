#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace stock {

// Asks the period of a report of the movements of one type: entries ("RELMOVENTRADA") by
// transfer, return or consignment, exits ("RELMOVSAIDA") by transfer, loss or
// consignment; of the sellers with their customers' cash or credit sales
// ("RELVENCLIVISTA", "RELVENCLIPRAZO"); of all the entries ("RELENTRADA") and of the
// purchases by supplier ("RELCOMPRAS"). Each kind is its own screen name, as the main
// window opens it.
class RelMovimentos {
public:
    // "RelEntTransf", "RelEntDev", "RelEntConsig", "RelSaiTransf", "RelSaiExtravio",
    // "RelSaiConsig", "RelVenCliVista", "RelVenCliPrazo", "RelEntraPro", "RelCompras".
    static const QStringList& screens();

    // `screen` is one of screens().
    RelMovimentos(context::AppContext& ctx, const QString& screen);

    QString caption; // as the menu names the report
    QString report;  // "RELMOVENTRADA", "RELMOVSAIDA", ...
    QString tipo;    // the movement type listed ("A VISTA" or "A PRAZO" for the sellers' report);
                     // empty when the report takes none
    QString txtDataInicial;
    QString txtDataFinal;
    QString focus;
    QString result; // "OK" once the report was shown, "CANCELAR"

    // The period from the first day of the working month to today.
    void load(const QDate& today = QDate::currentDate());
    // "Data inválida!" for a date that is none; otherwise shows the report.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

private:
    context::AppContext& ctx_;
};

} // namespace stock
