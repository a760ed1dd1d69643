// Statements with values are prepared once per connection and run again with new values:
// what each run stores and reads must be exactly what a fresh statement would give.
#include "store/Database.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using store::Database;
using testing_support::TestDatabase;

TEST(KeptStatements, EachRunTakesItsOwnValuesAndSeesTheTableAsItIsNow) {
    TestDatabase t;
    Database& db = t.db();
    db.execJet(QStringLiteral("CREATE TABLE Amostra (Codigo VARCHAR(10), Valor DOUBLE, Texto VARCHAR(10))"));
    const QString insert = QStringLiteral("INSERT INTO Amostra (Codigo, Valor, Texto) VALUES (?, ?, ?)");
    // Values repeated from the run before, changed, of another type, empty and null.
    const struct {
        QVariant codigo, valor, texto;
        double storedValor;
        QString storedTexto;
    } rows[] = {
        {QStringLiteral("A"), 1, QStringLiteral("x"), 1, QStringLiteral("x")},
        {QStringLiteral("B"), 1, QStringLiteral("x"), 1, QStringLiteral("x")},
        {QStringLiteral("C"), 2.5, QString(), 2.5, QString()},
        {QStringLiteral("D"), 2.5, QStringLiteral("7"), 2.5, QStringLiteral("7")},
        {QStringLiteral("E"), 0.0, 7, 0, QStringLiteral("7")},
        {QStringLiteral("F"), 0, QStringLiteral(""), 0, QString()},
    };
    for (const auto& row : rows)
        db.exec(insert, {row.codigo, row.valor, row.texto});
    const QString read = QStringLiteral("SELECT * FROM Amostra WHERE Codigo = ?");
    for (const auto& row : rows) {
        const auto stored = db.selectOne(read, {row.codigo});
        ASSERT_TRUE(stored) << row.codigo.toString().toStdString();
        EXPECT_DOUBLE_EQ(stored->value(QStringLiteral("Valor")).toDouble(), row.storedValor);
        EXPECT_EQ(stored->value(QStringLiteral("Texto")).toString(), row.storedTexto);
        EXPECT_FALSE(stored->value(QStringLiteral("Texto")).isNull()) << "empty text, never null";
    }

    // A column added since the read was first run is in its rows.
    db.execJet(QStringLiteral("ALTER TABLE Amostra ADD Extra VARCHAR(5)"));
    db.exec(QStringLiteral("UPDATE Amostra SET Extra = ? WHERE Codigo = ?"),
            {QStringLiteral("novo"), QStringLiteral("A")});
    const auto widened = db.selectOne(read, {QStringLiteral("A")});
    ASSERT_TRUE(widened);
    EXPECT_EQ(widened->value(QStringLiteral("Extra")).toString(), QStringLiteral("novo"));

    // A read leaves nothing open behind it: another workstation's change is seen at once.
    const QString valor = QStringLiteral("SELECT Valor FROM Amostra WHERE Codigo = ?");
    EXPECT_DOUBLE_EQ(db.scalar(valor, {QStringLiteral("A")}).toDouble(), 1);
    auto other = t.openAnother();
    other->exec(QStringLiteral("UPDATE Amostra SET Valor = ? WHERE Codigo = ?"), {5, QStringLiteral("A")});
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT Valor FROM Amostra WHERE Codigo = ? AND Valor > ?"),
                               {QStringLiteral("A"), 0})
                         .toDouble(),
                     5);
}
