#include "maintenance/ExchangeFile.h"

#include "store/DbError.h"
#include "store/ShownPath.h"

#include <QFile>
#include <sqlite3.h>
#include <unistd.h>

namespace maintenance {

ExchangeFile::ExchangeFile(const QString& path) : path_(path) {
    const QByteArray name = QFile::encodeName(path);
    try {
        if (sqlite3_open_v2(name.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            fail(QStringLiteral("Não foi possível criar o arquivo ") + store::ShownPath(path));
        // Nobody reads the file before it is complete, and a failure deletes it: no journal,
        // no syncing on the way; close() writes it through once.
        exec(QStringLiteral("PRAGMA journal_mode = OFF"));
        exec(QStringLiteral("PRAGMA synchronous = OFF"));
    } catch (...) {
        // No destructor runs for a constructor that throws.
        sqlite3_close_v2(db_);
        throw;
    }
}

ExchangeFile::~ExchangeFile() {
    sqlite3_finalize(insert_);
    sqlite3_close_v2(db_);
}

void ExchangeFile::fail(const QString& what) {
    const QString engine = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
    throw store::DbError(what, engine, db_ ? QString::number(sqlite3_extended_errcode(db_)) : QString());
}

void ExchangeFile::check(int code) {
    // The message is built only for a failure: this runs for every value written.
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW)
        fail(QStringLiteral("Erro ao gravar o arquivo ") + store::ShownPath(path_));
}

void ExchangeFile::exec(const QString& sql) {
    check(sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr));
}

void ExchangeFile::prepare(const QString& insert) {
    sqlite3_finalize(insert_);
    insert_ = nullptr;
    const QByteArray sql = insert.toUtf8();
    check(sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &insert_, nullptr));
}

void ExchangeFile::bindText(int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // Never a null pointer, which the engine would store as NULL: an empty text stays text.
    check(sqlite3_bind_text(insert_, index, utf8.isNull() ? "" : utf8.constData(), int(utf8.size()),
                            SQLITE_TRANSIENT));
}

void ExchangeFile::bindNumber(int index, double value) {
    sqlite3_bind_double(insert_, index, value);
}

void ExchangeFile::bindInteger(int index, qint64 value) {
    sqlite3_bind_int64(insert_, index, value);
}

void ExchangeFile::bindNull(int index) {
    sqlite3_bind_null(insert_, index);
}

void ExchangeFile::insertRow() {
    const int code = sqlite3_step(insert_);
    sqlite3_reset(insert_);
    check(code);
}

void ExchangeFile::close() {
    sqlite3_finalize(insert_);
    insert_ = nullptr;
    if (sqlite3_close(db_) != SQLITE_OK)
        fail(QStringLiteral("Erro ao fechar o arquivo ") + store::ShownPath(path_));
    db_ = nullptr;
    QFile file(path_);
    if (!file.open(QIODevice::ReadWrite) || ::fsync(file.handle()) != 0)
        throw store::DbError(QStringLiteral("Erro ao gravar no disco o arquivo ") + store::ShownPath(path_),
                             file.errorString());
}

} // namespace maintenance
