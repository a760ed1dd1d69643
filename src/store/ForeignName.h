#pragma once

#include <QString>

namespace store {

// A table or column name read from another database (an Access file names its tables
// "Order Details" or "Umsätze"): any printable text of up to 64 characters without quote
// characters, brackets or blanks at its ends. Such a name is written "Name" on both
// engines; Jet statements write it in brackets, "CREATE TABLE [Order Details] (...)".
bool isForeignName(const QString& name);
// The quoted name; throws DbError for a name isForeignName() refuses.
QString quoteForeignName(const QString& name);

} // namespace store
