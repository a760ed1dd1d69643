#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

class QIODevice;

namespace store {

// Reads a delimited text file (CSV) record by record, straight from the device, so a file
// of any size is read in bounded memory and a file that is not one is refused after a few
// kilobytes.
//
// Quoting is the usual one (RFC 4180): a field in double quotes may hold the separator,
// line breaks and quotes written twice (""). Spaces around a quoted field are dropped; a
// quote inside an unquoted field is an ordinary character. The separator is "," or ";",
// whichever the first line uses more outside quotes (";" on a tie, as Brazilian
// spreadsheets write it). Empty lines are skipped; CRLF and LF both end a line.
//
// The text is UTF-8 (a BOM is skipped) or, from the first record that is not valid
// UTF-8 on, Windows-1252, as a spreadsheet on a Windows workstation saves it.
//
// Reading stops with an error on a NUL byte (not a text file), a first line without a
// separator, a record longer than the cap (a quoted field left open swallows the rest of
// the file, so it ends up here too) and a read failure.
class CsvReader {
public:
    enum class Error { None, Unreadable, NotText, NoSeparator, TooLong, OpenQuote };

    // Bytes a record may hold; far more than any line of the files the program imports.
    static constexpr qsizetype defaultMaxRecord = 8 * 1024;

    explicit CsvReader(QIODevice& device, qsizetype maxRecord = defaultMaxRecord);

    // The next record's fields; false at the end of the input or on an error.
    bool next(QStringList& fields);

    // The line (1-based) on which the record last read begins.
    int line() const { return recordLine_; }
    // "," or ";" once the first record is read.
    QChar separator() const { return separator_; }
    // Bytes taken from the device so far, for a progress bar.
    qint64 bytesRead() const { return deviceRead_ - (buffer_.size() - at_); }

    Error error() const { return error_; }
    int errorLine() const { return errorLine_; }
    // The error for the user, with its line number.
    QString errorText() const;

private:
    bool start();
    bool skipBlankLines();
    bool ensure(qsizetype count);
    bool fail(Error error, int line);
    QString decode(const QByteArray& bytes);

    QIODevice& device_;
    const qsizetype maxRecord_;
    QByteArray buffer_;
    qsizetype at_ = 0;
    qint64 deviceRead_ = 0;
    bool atEnd_ = false;
    QChar separator_;
    int line_ = 1;
    int recordLine_ = 0;
    bool cp1252_ = false;
    QStringDecoder utf8_;
    Error error_ = Error::None;
    int errorLine_ = 0;
    QString deviceError_;
};

} // namespace store
