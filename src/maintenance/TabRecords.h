#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace maintenance {

// The tab-separated text files the import screen reads: a heading line, then one record per
// line, each field ended by a TAB (the last one too). Files from a Windows workstation
// (Windows-1252, CR LF) and from Linux (UTF-8, LF) read the same.
//
// Reading stops at the first line with fewer TAB-ended fields than a record has (a blank
// line, the end of the file, a short record); the records before it are kept. Text after
// the last field's TAB is ignored.
class TabRecords {
public:
    struct Record {
        int line = 0; // 1-based, as an editor shows it (the heading is line 1)
        QStringList fields;
    };
    // A line refused, and why.
    struct Problem {
        int line = 0;
        QString reason;
        bool operator==(const Problem&) const = default;
    };
    struct Result {
        QList<Record> records;
        // The short record that ended the reading when something other than blank lines
        // came after it (0: the file was read to its end).
        int stoppedAt = 0;
    };

    // The bytes as text: UTF-8 when they are valid UTF-8 and not plain ASCII (a BOM is
    // dropped), otherwise Windows-1252.
    static QString decode(const QByteArray& bytes);

    // Why the reading stopped at a short record, as the reports say it.
    static QString stoppedReason(int fieldCount) {
        return QStringLiteral(
                   "registro com menos de %1 campos terminados por TAB: a leitura parou nesta linha")
            .arg(fieldCount);
    }

    // The records of `fieldCount` fields each, the fields trimmed.
    static Result read(const QString& text, int fieldCount);
};

} // namespace maintenance
