#pragma once

#include "maintenance/TabRecords.h"
#include "sales/ImportedLine.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace maintenance {

// The sale-lines file of the import screen: a heading line, then per line five TAB-ended
// fields: date (dd/mm/yyyy), product code, description, quantity and unit price, with the
// encodings and line endings of the product file. Codes take the "000000" mask. A line
// whose date or numbers cannot be read is refused with its line number; an empty price
// is 0, the quantity must be a number other than 0.
class SaleLineFile {
public:
    static constexpr int fieldCount = 5;

    struct Result {
        QList<sales::ImportedLine> lines;
        QList<TabRecords::Problem> problems;
        int stoppedAt = 0; // as TabRecords::Result
    };

    // The grid's headings.
    static const QStringList& headings();
    static Result read(const QByteArray& bytes);
    // A line as the grid shows it, under headings().
    static QStringList cells(const sales::ImportedLine& line);
};

} // namespace maintenance
