#pragma once

#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace store {
class Database;
}

namespace context {

// The single Empresa row: the shop-wide settings every screen reads. The row is read
// once and kept in memory; a change is written straight back and the row read again,
// so every reader sees what the database holds.
class CompanyRecord {
public:
    explicit CompanyRecord(store::Database& db) : db_(db) {}

    // Reads the first row of Empresa. A missing table or an empty one leaves exists() false.
    void load();
    bool exists() const { return exists_; }

    // A column's value; invalid when there is no row or no such column.
    QVariant value(const QString& column) const;
    QString text(const QString& column) const { return value(column).toString(); }
    int integer(const QString& column) const { return value(column).toInt(); }
    double number(const QString& column) const { return value(column).toDouble(); }
    // Check-box columns: anything but 0 (or empty) is on.
    bool flag(const QString& column) const { return integer(column) != 0; }

    // Whether the shop's product codes are numbers (TipoCod "Numérico", in any case), typed
    // without their zeros and stored padded. Use this, not a local reading of TipoCod.
    bool numericCodes() const;

    // Writes the given columns into the row and reads it again. Throws store::DbError
    // when there is no row or a column is not one of Empresa's.
    void update(const QVariantMap& changes);

private:
    store::Database& db_;
    QSqlRecord row_;
    bool exists_ = false;
};

} // namespace context
