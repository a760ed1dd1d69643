#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace reports {
class ReportCatalogue;
class UsrXRel;
struct ReportInputs;
} // namespace reports
namespace stock {

// Adds the stock reports to the catalogue.
void registerReports(reports::ReportCatalogue& catalogue);

// The group codes of a report's "grupos" param ("001,2 005" gives 001, 002, 005); empty
// for the general listing.
QStringList groupCodes(const QString& param);

// A report's period from its params "de".."ate" (dd/mm/yyyy as typed): by default from the
// first of the month of the last day to today.
struct ReportDates {
    QDate first, last;
    // "PERÍODO: 01/03/2024 A 31/03/2024"
    QString text() const;
};
ReportDates periodParams(const reports::ReportInputs& in);

// "KARDEX", the stock card of one product. Params: "codigo", "de" and "ate" (dd/mm/yyyy;
// default the first of the month and today), "ordem" ("data", the default, or
// "documento").
int kardex(reports::UsrXRel& x, const reports::ReportInputs& in);
// "RELESTOQUE": each stock-controlled product with its balance at the end of the day
// "data" (dd/mm/yyyy, default today), valued at its cost price.
int relEstoque(reports::UsrXRel& x, const reports::ReportInputs& in);
// "RELBALANCO": the sheet to count stock on, by group: each stock-controlled product with
// its stock now and a blank cell for the count. Param "grupos" (empty: every group).
int relBalanco(reports::UsrXRel& x, const reports::ReportInputs& in);
// "RELINVENTARIO": each stock-controlled product, by group, with its balance before the
// period, the period's entries and exits, its balance at the end and that balance at cost.
// Params "grupos", "de", "ate".
int relInventario(reports::UsrXRel& x, const reports::ReportInputs& in);
// "RELMOVENTRADA" and "RELMOVSAIDA": the entry or exit lines of the period "de".."ate",
// optionally only those of the movement type "tipo", with their total.
int relMovEntrada(reports::UsrXRel& x, const reports::ReportInputs& in);
int relMovSaida(reports::UsrXRel& x, const reports::ReportInputs& in);

} // namespace stock
