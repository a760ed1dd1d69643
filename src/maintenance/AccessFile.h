#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace maintenance {

// A shop's old Access (Jet 3 or Jet 4) database file, read through libmdb: its user tables,
// their columns and their rows, read-only. Texts come out in UTF-8 (Jet 3 files keep them
// in Windows-1252, which the library converts).
class AccessFile {
public:
    struct Column {
        enum class Type {
            Text,
            Memo,
            YesNo,
            Byte,
            Short,
            Long,
            Money,
            Single,
            Double,
            Decimal,
            DateTime,
            Binary,
            Ole,
            Guid,
            Unreadable
        };
        QString name;
        Type type = Type::Unreadable;
        int width = 0;         // texts: the width in characters
        bool counter = false;  // an automatic number
        bool required = false; // the file refuses an empty value
        int fileType = 0;      // the type code the file gives, for the messages
    };
    struct Table {
        QString name;
        QList<Column> columns;
        qint64 rows = 0; // as the table's header counts them
        QString problem; // why the table cannot be read; empty when it can
    };

    // Opens the file; throws store::DbError (our words) when it is not an Access database.
    explicit AccessFile(const QString& path);
    ~AccessFile();
    AccessFile(const AccessFile&) = delete;
    AccessFile& operator=(const AccessFile&) = delete;

    // "Jet 3", "Jet 4" or "Access 2007" and later.
    QString version() const;
    // The user tables, in the order the file lists them (system tables left out).
    const QList<Table>& tables() const { return tables_; }

    // Reads every row of a table: `row` gets the values in the table's column order. Texts,
    // memos and GUIDs are QString; yes/no is 1 or 0; whole numbers are qint64; currency and
    // the other numbers are double; a date is a QDateTime in UTC (no time zone moves it); a
    // picture or other binary value is QByteArray; an empty value is a null QVariant (an
    // empty text of a required column is ""), and so is every column of type Unreadable.
    // Returns the rows read. Throws store::DbError when the table cannot be read; `problem`
    // gets a text for each value the reader had to cut short (a memo over 1 MB).
    using RowSink = std::function<void(const QVariantList& row)>;
    qint64 readRows(const Table& table, const RowSink& row, QStringList* problems = nullptr);

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    QList<Table> tables_;
};

} // namespace maintenance
