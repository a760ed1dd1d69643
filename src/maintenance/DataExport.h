#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace store {
class Database;
}
namespace maintenance {

// Writes customers, products or the movement lines of a period from the shop database into a
// new SQLite file of their own, with the column names of the exchange layout, for another
// program or another installation to read. The file holds only the chosen table.
//
// The shop database is only read, with one query per export (and a count before it when the
// progress is shown). The file is built under a
// temporary name in the chosen folder, in one transaction, and renamed to the chosen name only
// once complete: an existing file of that name is replaced whole, and a failure leaves nothing
// behind. Column types: TEXT for codes and names, REAL for quantities and prices, INTEGER for
// the line and document numbers, and DATE for the birth date and the movement date, holding
// the ISO text yyyy-mm-dd (SQLite has no date type of its own; readers that go by the declared
// type, such as Python's sqlite3 with PARSE_DECLTYPES, read it as a date). An empty date is
// NULL.
class DataExport {
public:
    enum class Table { Clientes, Produtos, Movimentos };
    // Which movement lines: all, entries (NatMov "E") or exits (NatMov "S").
    enum class Natureza { Todos, Entradas, Saidas };

    struct Period {
        QDate de, ate; // both included
        Natureza natureza = Natureza::Todos;
    };
    struct Result {
        bool ok = false;
        int rows = 0;  // rows written
        QString error; // why the file could not be written, when not ok
    };
    // Rows written so far, out of all (0 while the count is not known).
    using Progress = std::function<void(int done, int total)>;

    // "clientes", "produtos", "movimentos" (any case).
    static std::optional<Table> tableNamed(const QString& name);
    // The exchange table's name: "Clientes", "Produtos", "Movimentos".
    static QString name(Table table);

    explicit DataExport(store::Database& db) : db_(db) {}

    // Writes the table into the file at `path` (the period only for movements). Database
    // failures of the shop database throw DbError; a file that cannot be written comes back
    // as a Result with its message.
    Result write(Table table, const QString& path, const Period& period, const Progress& progress = {});
    // Customers or products.
    Result write(Table table, const QString& path);

private:
    store::Database& db_;
};

} // namespace maintenance
