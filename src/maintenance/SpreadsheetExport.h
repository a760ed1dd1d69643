#pragma once

#include "output/SheetWriter.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace store {
class Database;
}
namespace maintenance {

// The five tables exported as spreadsheets: stock, products, customers, open receivables and
// open payables. Each export knows its columns and reads its rows once, in code order (the
// accounts in the order they were entered); the rows go to whichever SheetWriter the file
// name asks for.
class SpreadsheetExport {
public:
    enum class Kind { Estoque, Produtos, Clientes, ContasRec, ContasPag };

    enum class Status {
        Written,     // the file holds the heading and every row
        Empty,       // no row to export: no file written
        TooManyRows, // more rows than the format holds: no file written
        Unsupported, // a file format this program does not write: no file written
        Failed,      // the file could not be written (error says why)
    };
    struct Result {
        Status status = Status::Failed;
        int rows = 0;     // the records written (the heading row not counted)
        int needed = 0;   // for TooManyRows: the rows the file would need, the heading included
        int limit = 0;    // for TooManyRows: the rows the format holds
        int textsCut = 0; // texts shortened to fit a cell
        QString error;
    };
    // Records written so far, out of all.
    using Progress = std::function<void(int done, int total)>;

    // "ESTOQUE", "PRODUTOS", "CLIENTES", "CONTASREC", "CONTASPAG" (any case).
    static std::optional<Kind> kindNamed(const QString& name);
    static QString name(Kind kind);
    // The file name offered in the save dialog: "estoque.xls", ...
    static QString defaultFileName(Kind kind);
    static QList<output::SheetColumn> columns(Kind kind);

    explicit SpreadsheetExport(store::Database& db) : db_(db) {}

    // Writes the table to the file, by its extension's writer.
    Result write(Kind kind, const QString& path, const Progress& progress = {});
    // The same through the given writer.
    Result write(Kind kind, const QString& path, output::SheetWriter& writer, const Progress& progress = {});

    // For tests: the rows a file holds in place of the format's own limit (0: the format's).
    int rowLimit = 0;

private:
    int count(Kind kind);

    store::Database& db_;
};

} // namespace maintenance
