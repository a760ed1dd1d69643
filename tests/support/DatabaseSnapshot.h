#pragma once

#include "store/Database.h"
#include "store/SchemaUpgrade.h"

#include <QSqlField>
#include <QStringList>
#include <algorithm>

namespace testing_support {

// Every table with its columns and rows as sorted text, to compare a database before and
// after something that must change nothing.
inline QStringList databaseSnapshot(store::Database& db) {
    QStringList out;
    QStringList tables = db.tables();
    // Indexes change no data; the engine lays out the product text index as it sees fit.
    tables.removeIf(&store::SchemaUpgrade::isIndexTable);
    std::sort(tables.begin(), tables.end());
    for (const QString& table : tables) {
        QStringList columns = db.columns(table);
        out << table + QStringLiteral(": ") + columns.join(QLatin1Char(' '));
        QStringList rows;
        for (const QSqlRecord& row : db.select(QStringLiteral("SELECT * FROM ") + db.quote(table))) {
            QStringList values;
            for (int i = 0; i < row.count(); ++i)
                values << row.fieldName(i) + QLatin1Char('=') +
                              (row.value(i).isNull() ? QStringLiteral("<null>") : row.value(i).toString());
            rows << values.join(QLatin1Char('|'));
        }
        std::sort(rows.begin(), rows.end());
        for (const QString& row : rows)
            out << QStringLiteral("  ") + row;
    }
    return out;
}

} // namespace testing_support
