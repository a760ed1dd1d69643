#pragma once

#include "sales/ClosedSales.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace sales {

// The closed receipts browser: the closed sales of the last days, of one receipt number, of
// one customer or of one day, cancelled receipts left out. The chosen sale's number is the
// screen's answer, for a reprint.
class CuponsFechados {
public:
    static inline const QString caption = QStringLiteral("Cupons Fechados");
    static inline const QString lblDias = QStringLiteral("Quantidade de dias a listar");
    static inline const QString hintDias =
        QStringLiteral("Define a data inicial da listagem dos documentos.\n"
                       "Isso é útil para tornar a listagem mais rápida nas próximas chamadas.");
    // The workstation preference that keeps the number of days between openings.
    static inline const QString daysKey = QStringLiteral("QuantDiasListar");
    // The days listed when none are given.
    static constexpr int defaultDays = 30;
    // The seller column for a code found in no register.
    static inline const QString sellerUnknown = QStringLiteral("NAO CADASTRADO");

    // The list's columns and their widths in characters.
    static const QStringList& headings();
    static const QList<int>& widths();

    explicit CuponsFechados(context::AppContext& ctx);

    QString txtDias;           // days to list back from today; empty for defaultDays
    QString txtCupom;          // a cupom number
    QString txtCliente;        // a customer's code
    QString txtData;           // a day, dd/mm/yyyy
    QList<QStringList> grdLst; // the columns of headings()
    int current = -1;          // the row chosen so far; the newest sale after a listing
    QString focus;
    QString result; // the chosen sale's `Numero`, or "CANCELAR"
    QDate today = QDate::currentDate();

    // The days from the workstation preference, and the sales of those days.
    void load();
    // The sales issued after today less the days.
    void btnListar();
    void btnLocCupom();
    void btnLocCliente();
    // The customer list chooses the customer, whose sales are listed.
    void btnBuscaCliente();
    void btnLocData();
    // The customer's code as typed, padded to six digits.
    void leaveTxtCliente();
    void leaveTxtData();

    void clickGrdLst(int row);
    // A double click (or Enter) on a row: chooses it.
    bool chooseGrdLst(int row);
    // Chooses the current row; false when none is.
    bool btnOK();
    void btnCancelar();

    // Opens the browser by name and prints the chosen sale's receipt again; false when
    // none was chosen or it did not go out (the reason already shown).
    static bool reprint(context::AppContext& ctx);

private:
    void show(const ClosedSales::Filter& filter);
    void leave();

    context::AppContext& ctx_;
    QList<qint64> numbers_;
};

} // namespace sales
