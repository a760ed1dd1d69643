#pragma once

#include "reports/UsrXRel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <utility>

namespace context {
class CompanyRecord;
}
namespace store {
class Database;
}

namespace reports {

// What a report is built from: the database, the shop's record, the caller's filter
// values by name, and the options of the report screen.
struct ReportInputs {
    ReportInputs(store::Database& database, const context::CompanyRecord* record, QVariantMap values = {})
        : db(database), company(record), params(std::move(values)) {}

    store::Database& db;
    const context::CompanyRecord* company = nullptr;
    QVariantMap params;
    QString saida = QStringLiteral("VIDEO"); // "VIDEO" or "IMPRESSORA"
    bool tarja = false;                      // shade the column headings
    int pagInicial = 1;                      // number printed on the first page
    QString date;                            // date shown in the header; empty = today

    QString param(const QString& name) const { return params.value(name).toString(); }
};

// The standard page header: logo (or the shop's name), title, an information line,
// "Pag.: " with the page number, and the column headings.
struct PageHeader {
    QString title;
    QString info; // empty: the date of issue
    struct Heading {
        QString text;
        int tam;
    };
    QList<Heading> headings;
    QStringList lines = {}; // more lines under the title (the shop's address, the filters)
};

// The colour numbers of a heading cell with and without the stripe.
constexpr qint64 stripeColour = 15132390; // RGB(230,230,230)

// Starts a document the usual way: margins of 300 twips, page length 14000.
void startDocument(UsrXRel& x, const ReportInputs& in);
// Writes the standard page header at the top of the current page.
void writePageHeader(UsrXRel& x, const ReportInputs& in, const PageHeader& header);
// Ends the current line of data and, when the page is full, starts the next page with
// the header again.
void endDataLine(UsrXRel& x, const ReportInputs& in, const PageHeader& header);

// A filter value a report takes, by name; a date is typed as in a date box.
struct ReportParam {
    QString name;
    bool date = false;

    static ReportParam text(const char* name) { return {QLatin1String(name)}; }
    static ReportParam typedDate(const char* name) { return {QLatin1String(name), true}; }
};

// Report codes and the functions that write them. Each writer builds the whole document on
// the given UsrXRel, from Config to FINALIZA, returns what FINALIZA gave (the number of
// pages) and throws store::DbError when its data cannot be read, ReportRefused when it has
// nothing to print.
//
// The engine knows no report of its own: each subsystem keeps the bodies of its reports
// and adds their codes in its registerReports function (stock/StockReports.cpp is the one
// to copy), and shell::allReports() gathers them all for the program and the command line.
class ReportCatalogue {
public:
    using Writer = std::function<int(UsrXRel&, const ReportInputs&)>;

    // `params` are the filter values the report reads; any other is refused by paramsError.
    void add(const QString& code, Writer writer, QList<ReportParam> params = {});
    bool contains(const QString& code) const { return writers_.count(code.toUpper()) > 0; }
    QStringList codes() const;
    // Why the given filter values do not fit the report (a name it does not take, listing
    // those it does; a date that is no date); empty when they fit.
    QString paramsError(const QString& code, const QVariantMap& values) const;
    // Builds the report `code` on `x`; returns the number of pages made, 0 when the code
    // is unknown or nothing could be written.
    int build(const QString& code, UsrXRel& x, const ReportInputs& in) const;

private:
    struct Entry {
        Writer writer;
        QList<ReportParam> params;
    };
    std::map<QString, Entry> writers_;
};

} // namespace reports
