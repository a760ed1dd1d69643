#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace output {

// One column of an exported table: its heading, its width in characters, and whether its
// cells are numbers (right-aligned) or texts (left-aligned).
struct SheetColumn {
    QString heading;
    int width = 10;
    bool number = false;
};

// Writes a table to a spreadsheet file: the heading row, then one row per record. The table's
// rows come from elsewhere (maintenance::SpreadsheetExport) and are produced once; each file
// format has its own writer, chosen by the file name's extension (forFile).
class SheetWriter {
public:
    virtual ~SheetWriter() = default;

    // The writer for a file name by its extension (".xls"); null for a format this program
    // does not write.
    static std::unique_ptr<SheetWriter> forFile(const QString& path);

    // The most rows a file of this format holds, the heading row included.
    virtual int maxRows() const = 0;
    // Creates the file (replacing one of that name) and writes the heading row. Returns an
    // error text, empty when it worked.
    virtual QString begin(const QString& path, const QList<SheetColumn>& columns) = 0;
    // Writes the next row: one value per column, a text for a text column and a double for a
    // number column; a null value leaves its cell empty. Returns an error text, empty when
    // it worked.
    virtual QString row(const QVariantList& cells) = 0;
    // Ends and closes the file. Returns an error text, empty when it worked.
    virtual QString finish() = 0;
    // The texts written shortened so far, because the format holds no longer text in a cell.
    virtual int textsCut() const { return 0; }
};

} // namespace output
