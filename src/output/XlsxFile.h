#pragma once

#include <QString>

#include <map>
#include <memory>
#include <utility>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace output {

// A spreadsheet in the .xlsx form (through libxlsxwriter): sheets of text and number cells,
// column widths, a frozen heading, bold cells.
//
// Rows and columns count from 0. Rows are kept on disk as they are left, so each sheet is
// written from top to bottom: once a row below has been started, a row above can no longer
// be written (a later cell of the same row can). The first call that fails is remembered and
// every later one does nothing; nothing is ever thrown.
//
// The workbook goes to a temporary file beside the target, renamed over it when close()
// succeeds; a file never closed, or that failed, leaves the target as it was.
class XlsxFile {
public:
    static constexpr int maxRows = 1048576;
    static constexpr int maxColumns = 16384;

    explicit XlsxFile(const QString& file);
    ~XlsxFile();
    XlsxFile(const XlsxFile&) = delete;
    XlsxFile& operator=(const XlsxFile&) = delete;

    const QString& file() const { return file_; }

    // A new sheet that the following calls write to. Names are cut to 31 characters and
    // the characters a sheet name cannot hold ([ ] : * ? / \) become "-"; an empty name
    // or one already used is an error.
    bool addSheet(const QString& name);
    // The width of a column of the current sheet, in characters of the default font.
    void setColumnWidth(int column, double characters);
    // The first `rows` rows of the current sheet stay in view when it scrolls.
    void freezeRows(int rows);
    void text(int row, int column, const QString& text, bool bold = false);
    // A number shown with `decimals` places and thousands grouped.
    void number(int row, int column, double value, int decimals, bool bold = false);

    // Writes the file; false, with error() saying why, when anything failed.
    bool close();
    // The first failure, in words for the user; empty while all went well.
    const QString& error() const { return error_; }
    bool ok() const { return error_.isEmpty(); }

private:
    bool writable(int row, int column);
    void fail(const QString& why);
    lxw_format* format(bool bold, int decimals);

    QString file_;
    QString temporary_;
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    int lastRow_ = 0; // the lowest row written on the current sheet
    std::map<std::pair<bool, int>, lxw_format*> formats_;
    bool closed_ = false;
    QString error_;
};

} // namespace output
