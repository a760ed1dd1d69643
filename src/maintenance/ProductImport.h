#pragma once

#include "maintenance/TabRecords.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace context {
struct AppContext;
}
namespace maintenance {

// The product import: reads the product text file (a heading line, then 17 TAB-ended
// fields per product) and adds to the catalogue every product whose code is not registered.
//
// Adding checks every row first and writes the good ones in one transaction, so an import
// is either applied whole or not at all:
//  - the code takes the "000000" mask (a numeric code gets six digits, others stay as
//    they are); a code already in the catalogue, or repeated in the file, is reported as
//    "Código já cadastrado: " + code and left out; the registered product is not changed;
//    so is a barcode that another product has (one barcode names one product);
//  - a numeric field that is not a number is reported with its line and heading and the
//    row left out; an empty numeric field is 0 (QIU 1; an empty unit price is the purchase
//    price over QIU, as the product screen computes it);
//  - numbers are read as typed in Brazil ("1.234,50"); "12.50" is 12.5 too (a single dot
//    not followed by three digits is a decimal point);
//  - a text longer than its column (code, barcode, group, subgroup, unit, place) is
//    reported and left out; description and reference are cut to 100 and 25 characters;
//  - the supplier field is a registered supplier's code (then `Fornecedor` takes the code
//    and `NomeFornecedor` the supplier's name) or else a name (kept in `NomeFornecedor`,
//    `Fornecedor` empty).
// New products start as the product screen starts them: stock kept and listed, kind "P",
// no sales, dates, pictures or taxes, quantity 0; their purchase price goes into the price
// history and the other workstations are told of the new codes.
class ProductImport {
public:
    // Steps done out of steps in all.
    using Progress = std::function<void(int done, int total)>;

    static constexpr int fieldCount = 17;
    static constexpr int descriptionWidth = 100;
    static constexpr int referenceWidth = 25;
    static inline const QString jaCadastrado = QStringLiteral("Código já cadastrado: ");

    using Problem = TabRecords::Problem;
    struct Result {
        bool ok = false; // false: the database failed and nothing was written
        QString error;   // why, when not ok
        int added = 0;
        QList<Problem> problems; // by line, in file order
    };

    // The grid's headings, one per field.
    static const QStringList& headings();
    // Reads the file's text: the records with description and reference cut.
    static TabRecords::Result read(const QByteArray& bytes);
    // A code as stored: the "000000" mask.
    static QString productCode(const QString& field);

    explicit ProductImport(context::AppContext& ctx);

    // Checks the records and adds the good ones (see above).
    Result add(const QList<TabRecords::Record>& records, const Progress& progress = {});
    // The same checks without writing anything: `added` counts what add would add now.
    Result check(const QList<TabRecords::Record>& records);

private:
    Result run(const QList<TabRecords::Record>& records, const Progress& progress, bool write);

    context::AppContext& ctx_;
};

} // namespace maintenance
