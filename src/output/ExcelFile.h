#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVariant>
#include <QVector>

#include <cstdint>

namespace output {

// Writes a one-sheet spreadsheet file in the old BIFF2 record format, which every spreadsheet
// program still opens, without any spreadsheet software. The file is a run of records: a
// 16-bit opcode, a 16-bit data length, then the data; every number in it is little-endian,
// numbers are IEEE doubles and texts are Windows-1252 bytes after a length byte.
//
// Rows and columns given to the calls count from 1 (the sheet's first cell is row 1,
// column 1); the file holds them counting from 0. Records go to the file in call order.
//
// Every call returns 0 when it worked, or an error code: one of QFileDevice::FileError when a
// file operation failed, or one of the codes below. A call that fails writes nothing, so a
// text that does not fit its length byte leaves the cell out rather than spoiling the file.
class ExcelFile {
public:
    // Error codes beyond the file's own (QFileDevice::FileError runs from 1 to 14).
    enum Error : int {
        NoError = 0,
        NotOpen = 100,     // no file open: CreateFile first
        TextTooLong = 101, // the text takes more than 255 bytes in Windows-1252
        OutOfRange = 102,  // a row, column, width, height, format or value the record cannot hold
        NotSupported = 103 // SetFilePassword: see there
    };

    // The value kinds of WriteValue, with the numbers callers know them by.
    enum class ValueKind { Integer = 0, Number = 1, Text = 2 };
    // Horizontal alignment of a cell.
    enum class Alignment { General = 0, Left = 1, Centre = 2, Right = 3 };
    // The margins, each written by its own record whose opcode is the value.
    enum class Margin : std::uint16_t { Left = 0x26, Right = 0x27, Top = 0x28, Bottom = 0x29 };

    // The protection bits of a cell's first attribute byte.
    static constexpr int Locked = 0x40;
    static constexpr int Hidden = 0x80;
    // The font choices of a cell: the first to the fourth font of the sheet.
    static constexpr int Font0 = 0, Font1 = 64, Font2 = 128, Font3 = 192;
    // What the format holds: rows 1 to 65,536 and columns 1 to 256.
    static constexpr int MaxRows = 65536;
    static constexpr int MaxColumns = 256;
    // The built-in number formats, by index (23 is the highest).
    static const QVector<QString>& DefaultFormats();

    ExcelFile() = default;
    ExcelFile(const ExcelFile&) = delete;
    ExcelFile& operator=(const ExcelFile&) = delete;
    // Closes a file still open, so it ends as a whole file.
    ~ExcelFile();

    // Replaces any file at the path with a new one holding the start record and the default
    // formats; a file still open in this object is closed first. The page breaks start empty.
    int CreateFile(const QString& path);
    // Writes the page breaks (when any, rows in ascending order, repeats kept) and the end
    // record, and closes the file. Does nothing when no file is open.
    int CloseFile();
    bool IsOpen() const { return file_.isOpen(); }

    // Adds a page break before the given row; they are written when the file is closed.
    int InsertHorizPageBreak(int row);

    // Writes one cell. kind Integer takes whole numbers; those from 0 to 65,535 go in the
    // short integer record, any other whole number in the number record, since the short
    // integer record holds no sign. fontChoice is 0, 64, 128 or 192; hiddenLocked is
    // Locked and/or Hidden or 0; format is an index of DefaultFormats(). A value that cannot
    // be read as its kind fails the call with OutOfRange. A character of a text with no
    // Windows-1252 byte is written as '?'.
    int WriteValue(ValueKind kind, int fontChoice, Alignment alignment, int hiddenLocked, int row, int column,
                   const QVariant& value, int format = 0);
    // The highest row that has a cell, 0 before the first: the rows written so far when the
    // rows are written in order.
    int RowCount() const { return rowCount_; }

    // Width in characters (0 to 255) of the columns first to last.
    int SetColumnWidth(int firstColumn, int lastColumn, int width);
    // Height in points (up to 3,276.75) and the font's attribute byte (bold, italic, ...).
    int SetFont(const QString& name, double height, int attributes);
    int SetHeader(const QString& text);
    int SetFooter(const QString& text);
    // Refused: the record would carry the password as plain text while the sheet stays
    // unencrypted, and readers that meet the record take the file as encrypted and cannot
    // open it. Returns NotSupported and writes nothing.
    int SetFilePassword(const QString& password);
    int PrintGridLines(bool print);
    int ProtectSpreadsheet(bool protect);
    // Margin in inches.
    int SetMargin(Margin margin, double inches);
    // Heights in points (up to 3,276.75).
    int SetDefaultRowHeight(double height);
    int SetRowHeight(int row, double height);

    // The format count and the 24 formats (CreateFile writes them).
    int WriteDefaultFormats();

    // The two little-endian bytes of a 16-bit value.
    static QByteArray MKI(std::int16_t value);

private:
    int writeRecord(std::uint16_t opcode, const QByteArray& data);
    int flush();

    QFile file_;
    QByteArray buffer_; // records not yet handed to the file
    QVector<int> pageBreaks_;
    int rowCount_ = 0;
};

} // namespace output
