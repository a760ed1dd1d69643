#pragma once

#include <QList>
#include <QString>

class QSqlDatabase;

namespace store {

// Portuguese alphabetical order and accent-free searching, the same on both engines.
//
// Accents and letter case do not count ("ÓCULOS" sorts with OCULOS, between NOZ and PÁ;
// "facao" finds FACÃO), trailing spaces do not count, and signs come before digits and digits
// before letters, as MariaDB's utf8mb4_unicode_ci sorts. Texts that differ only in accents or
// case are equal here; queries order such ties by their next column (usually the code).
//
// SQLite learns the order and the folding through a collation and a function registered on
// each connection; MariaDB has its own Unicode collation, asked for per query, so the stored
// columns keep their binary comparison (codes, keys and equality stay exact).
class Collation {
public:
    // The SQLite names of the collation and of the folding function.
    static inline const QString sqliteCollation = QStringLiteral("PORTUGUES");
    static inline const QString sqliteFold = QStringLiteral("tolv_sem_acento");
    static inline const QString mariaDbCollation = QStringLiteral("utf8mb4_unicode_ci");

    // The text without accents, in capitals: "Facão nº 2" -> "FACAO NO 2".
    static QString fold(const QString& text);
    // <0, 0 or >0 as a sorts before, with or after b.
    static int compare(const QString& a, const QString& b);
    // Whether the text starts with the prefix in this order's sense (accents and case aside).
    static bool startsWith(const QString& text, const QString& prefix);

    // Registers the collation and the folding function on an open SQLite connection; false
    // when the driver gives no handle to register them on.
    static bool install(const QSqlDatabase& connection);

private:
    static QList<int> weights(const QString& text);
};

} // namespace store
