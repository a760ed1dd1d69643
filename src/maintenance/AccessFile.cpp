/*
 * Opens an Access file with libmdb and reads its catalog once into a list of user tables, with
 * their columns mapped to the program's own types. Each table's definition is kept in a private
 * Handle, index for index with that list. readRows finds a table's definition by name and binds
 * one buffer per readable column. It then turns each fetched row into a list of QVariants, reading
 * dates and binary values straight from the library's page buffer. The Handle frees the
 * definitions and closes the file when the AccessFile goes.
 */
#include "maintenance/AccessFile.h"

#include "store/DbError.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimeZone>
#include <cmath>
#include <vector>

#include <mdbtools.h>

namespace maintenance {

namespace {

// Each bound value gets a buffer this large; a longer memo is cut and reported.
constexpr size_t bindSize = 256 * 1024;

using Type = AccessFile::Column::Type;

// Any type code not listed here becomes Unreadable. readRows leaves such a column unbound and
// yields null for it.
Type typeOf(int fileType) {
    switch (fileType) {
    case MDB_TEXT:
        return Type::Text;
    case MDB_MEMO:
        return Type::Memo;
    case MDB_BOOL:
        return Type::YesNo;
    case MDB_BYTE:
        return Type::Byte;
    case MDB_INT:
        return Type::Short;
    case MDB_LONGINT:
        return Type::Long;
    case MDB_MONEY:
        return Type::Money;
    case MDB_FLOAT:
        return Type::Single;
    case MDB_DOUBLE:
        return Type::Double;
    case MDB_NUMERIC:
        return Type::Decimal;
    case MDB_DATETIME:
        return Type::DateTime;
    case MDB_BINARY:
        return Type::Binary;
    case MDB_OLE:
        return Type::Ole;
    case MDB_REPID:
        return Type::Guid;
    default:
        return Type::Unreadable;
    }
}

// A Jet date: days since 30/12/1899, the fraction the time of day. Before that day the
// whole part counts back and the fraction still counts forward (-1.25 is 29/12/1899 06:00).
QDateTime jetDate(double value) {
    // trunc, not floor: the whole part moves the date from 30/12/1899 and the fraction is a
    // positive offset into that day. For example, 2.5 gives 2 days and 43200 seconds, which is
    // 01/01/1900 12:00.
    const double days = std::trunc(value);
    qint64 seconds = std::llround(std::fabs(value - days) * 86400.0);
    QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(days));
    // Rounding can reach a full day: 0.999999999 gives llround(86399.99991) = 86400, which becomes
    // 31/12/1899 00:00 rather than an invalid time.
    if (seconds >= 86400) {
        date = date.addDays(1);
        seconds -= 86400;
    }
    return QDateTime(date, QTime(0, 0).addSecs(static_cast<int>(seconds)), QTimeZone::utc());
}

// Numbers the library prints through printf, whose decimal point follows the locale.
QString plainNumber(const char* text, int length) {
    return QString::fromLatin1(text, length).trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
}

} // namespace

// definitions is indexed like tables_, with a null kept for a table whose definition failed, so
// readRows can use a table's position in tables_ directly.
struct AccessFile::Handle {
    MdbHandle* mdb = nullptr;
    std::vector<MdbTableDef*> definitions; // one per entry of tables_, null when unreadable
    ~Handle() {
        for (MdbTableDef* table : definitions)
            if (table) mdb_free_tabledef(table);
        if (mdb) mdb_close(mdb);
    }
};

AccessFile::AccessFile(const QString& path) : handle_(std::make_unique<Handle>()) {
    // Checked first, so a missing path gets its own message rather than the generic one below.
    if (!QFileInfo(path).isFile()) throw store::DbError(QStringLiteral("Arquivo não encontrado: ") + path);
    handle_->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!handle_->mdb || !mdb_read_catalog(handle_->mdb, MDB_TABLE))
        throw store::DbError(QStringLiteral("O arquivo não é um banco de dados do Access (.mdb): ") + path);
    MdbHandle* mdb = handle_->mdb;
    // Matches the buffers readRows allocates for each column, which hold bindSize plus one byte.
    mdb_set_bind_size(mdb, bindSize);
    // Booleans come out as digits, which readRows tests against '0'.
    mdb_set_boolean_fmt_numbers(mdb);

    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        // Only user tables are kept; other catalog objects and system tables are skipped.
        if (entry->object_type != MDB_TABLE || !mdb_is_user_table(entry)) continue;
        Table table;
        table.name = QString::fromUtf8(entry->object_name);
        MdbTableDef* definition = mdb_read_table(entry);
        // A table whose definition or columns cannot be read is still listed, with the reason in
        // problem and no columns, so callers see it and readRows refuses it.
        if (!definition || !mdb_read_columns(definition)) {
            table.problem = QStringLiteral("a definição da tabela não pôde ser lida");
        } else {
            table.rows = definition->num_rows;
            for (unsigned c = 0; c < definition->num_cols; ++c) {
                auto* col = static_cast<MdbColumn*>(g_ptr_array_index(definition->columns, c));
                Column column;
                column.name = QString::fromUtf8(col->name);
                column.fileType = col->col_type;
                column.type = typeOf(col->col_type);
                column.counter = col->is_long_auto != 0;
                const char* required = mdb_col_get_prop(col, "Required");
                column.required = required && qstrcmp(required, "yes") == 0;
                // Only texts get a width. A Jet 4 column of 100 bytes gives 50 characters.
                if (column.type == Type::Text)
                    // Jet 4 keeps texts in UTF-16: the width it gives is in bytes.
                    column.width = mdb->f->jet_version == MDB_VER_JET3 ? col->col_size : col->col_size / 2;
                table.columns << column;
            }
        }
        // Pushed even when null, to keep definitions aligned with tables_.
        handle_->definitions.push_back(definition);
        tables_ << table;
    }
}

AccessFile::~AccessFile() = default;

QString AccessFile::version() const {
    switch (handle_->mdb->f->jet_version) {
    case MDB_VER_JET3:
        return QStringLiteral("Jet 3");
    case MDB_VER_JET4:
        return QStringLiteral("Jet 4");
    default:
        return QStringLiteral("Access 2007 ou posterior");
    }
}

// The table is looked up by name, so a Table copied from tables() works. Its columns come from the
// stored entry, not from the argument. Throws when no entry matches or its definition was null.
qint64 AccessFile::readRows(const Table& wanted, const RowSink& row, QStringList* problems) {
    qsizetype index = -1;
    for (qsizetype i = 0; i < tables_.size(); ++i)
        if (tables_[i].name == wanted.name) index = i;
    MdbTableDef* table = index >= 0 ? handle_->definitions[size_t(index)] : nullptr;
    if (!table) throw store::DbError(QStringLiteral("A tabela não pôde ser lida: ") + wanted.name);
    const Table& known = tables_[index];
    MdbHandle* mdb = handle_->mdb;

    const int count = int(table->num_cols);
    // One buffer per column; lengths receives each bound value's length on every fetch.
    std::vector<std::vector<char>> buffers(size_t(count), std::vector<char>(bindSize + 1));
    std::vector<int> lengths(size_t(count), 0);
    std::vector<MdbColumn*> columns(static_cast<size_t>(count), nullptr);
    for (int c = 0; c < count; ++c) {
        columns[size_t(c)] = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
        // Unreadable columns are left unbound: their buffers stay unused and their values come out
        // null.
        if (known.columns[c].type != Type::Unreadable)
            mdb_bind_column(table, c + 1, buffers[size_t(c)].data(), &lengths[size_t(c)]);
    }
    // Rewinding makes every call start from the first row, so a table can be read more than once.
    mdb_rewind_table(table);

    qint64 read = 0;
    QVariantList values;
    values.reserve(count);
    // values is cleared and refilled for each row. row gets it by const reference only for the
    // length of the call.
    while (mdb_fetch_row(table)) {
        values.clear();
        for (int c = 0; c < count; ++c) {
            const Column& column = known.columns[c];
            MdbColumn* col = columns[size_t(c)];
            const char* text = buffers[size_t(c)].data();
            const int length = lengths[size_t(c)];
            if (column.type == Type::Unreadable) {
                values << QVariant();
                continue;
            }
            // Tested before the empty check, so an empty yes/no yields 0 rather than null.
            if (column.type == Type::YesNo) {
                values << (length > 0 && text[0] != '0' ? 1 : 0);
                continue;
            }
            // An empty text of a required column becomes "" and every other empty value becomes
            // null.
            if (length <= 0) {
                const bool text_ = column.type == Type::Text || column.type == Type::Memo;
                values << (text_ && column.required ? QVariant(QString()) : QVariant());
                continue;
            }
            switch (column.type) {
            case Type::Text:
            case Type::Memo:
            case Type::Guid:
                // A value that filled the buffer, 262143 bytes or more, is taken as cut short and
                // reported with its table and column.
                if (size_t(length) >= bindSize - 1 && problems)
                    *problems << QStringLiteral("%1.%2: um texto longo demais foi cortado em %3 KB")
                                     .arg(known.name, column.name)
                                     .arg(bindSize / 1024);
                values << QString::fromUtf8(text, length);
                break;
            case Type::Byte:
            case Type::Short:
            case Type::Long:
                values << plainNumber(text, length).toLongLong();
                break;
            case Type::Money:
            case Type::Single:
            case Type::Double:
            case Type::Decimal:
                values << plainNumber(text, length).toDouble();
                break;
            case Type::DateTime:
                // The date is read as the raw double at the value's start in the current page
                // buffer, not from the printed text.
                values << jetDate(mdb_get_double(mdb->pg_buf, col->cur_value_start));
                break;
            case Type::Ole: {
                size_t size = 0;
                // The full OLE value is fetched separately, copied into a QByteArray and then
                // freed. A null result gives a null value.
                void* data = mdb_ole_read_full(mdb, col, &size);
                values << (data ? QByteArray(static_cast<const char*>(data), qsizetype(size)) : QVariant());
                free(data);
                break;
            }
            case Type::Binary:
                values << QByteArray(reinterpret_cast<const char*>(mdb->pg_buf) + col->cur_value_start,
                                     col->cur_value_len);
                break;
            case Type::YesNo:
            case Type::Unreadable:
                break;
            }
        }
        row(values);
        ++read;
    }
    // The rows actually fetched; the migration compares this with the header's count.
    return read;
}

} // namespace maintenance
