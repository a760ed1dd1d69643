// Portuguese alphabetical order and accent-free searching, and both engines agreeing on them.
#include "store/Collation.h"
#include "store/Database.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>
#include <algorithm>
#include <gtest/gtest.h>

using store::Collation;
using testing_support::TestDatabase;

namespace {

// Words a shop's price table holds, in the order a Brazilian reader expects.
const QStringList portugueseOrder = {
    QStringLiteral("  "),           // blank (trailing spaces do not count)
    QStringLiteral("-5% DESCONTO"), // signs before digits, in MariaDB's order
    QStringLiteral("(BRINDE) CANETA"),
    QStringLiteral("10 PARAFUSOS"), // digits before letters
    QStringLiteral("2 PORCAS"),
    QStringLiteral("ABRAÇADEIRA"),
    QStringLiteral("ÁGUA SANITÁRIA"), // Á with A
    QStringLiteral("agua tônica"),    // case aside
    QStringLiteral("AGULHA"),
    QStringLiteral("CAL"),
    QStringLiteral("CAL VIRGEM"), // a shorter word first
    QStringLiteral("ÇAPATA"),     // Ç with C
    QStringLiteral("COLA"),
    QStringLiteral("FACA"),
    QStringLiteral("FACÃO"), // Ã with A
    QStringLiteral("FACÃO 18\""),
    QStringLiteral("Nº 10 ARRUELA"), // º is an O; a space before any letter
    QStringLiteral("NOZ"),
    QStringLiteral("ÓCULOS DE PROTEÇÃO"), // Ó with O, not after Z
    QStringLiteral("PÁ DE BICO"),
    QStringLiteral("VÁLVULA"), // Á with A, before E
    QStringLiteral("VERNIZ"),
    QStringLiteral("ZARCÃO"),
};

} // namespace

TEST(Collation, PortugueseOrderIgnoresAccentsCaseAndTrailingSpaces) {
    for (qsizetype i = 0; i + 1 < portugueseOrder.size(); ++i) {
        SCOPED_TRACE(portugueseOrder[i].toStdString() + " | " + portugueseOrder[i + 1].toStdString());
        EXPECT_LT(Collation::compare(portugueseOrder[i], portugueseOrder[i + 1]), 0);
        EXPECT_GT(Collation::compare(portugueseOrder[i + 1], portugueseOrder[i]), 0);
    }
    const struct {
        const char* a;
        const char* b;
    } equal[] = {
        {"ÓCULOS", "oculos"}, {"FACÃO", "facao"}, {"AÇÃO ", "acao"}, {"", "   "}, {"Nº", "NO"}, {"ß", "SS"},
    };
    for (const auto& e : equal)
        EXPECT_EQ(Collation::compare(QString::fromUtf8(e.a), QString::fromUtf8(e.b)), 0) << e.a << " " << e.b;

    EXPECT_EQ(Collation::fold(QStringLiteral("Facão nº 2 Über")), QStringLiteral("FACAO NO 2 UBER"));
    EXPECT_TRUE(Collation::startsWith(QStringLiteral("ÓCULOS DE PROTEÇÃO"), QStringLiteral("ocu")));
    EXPECT_TRUE(Collation::startsWith(QStringLiteral("AGUA"), QStringLiteral("Águ")));
    EXPECT_FALSE(Collation::startsWith(QStringLiteral("AGUA"), QStringLiteral("AGUAS")));
    EXPECT_TRUE(Collation::startsWith(QStringLiteral("AGUA"), QString()));
}

TEST(Collation, BothEnginesSortAndSearchAlike) {
    TestDatabase t;
    store::Database& db = t.db();
    db.execJet(QStringLiteral("CREATE TABLE Palavras (Codigo VARCHAR(6) NOT NULL, Descricao VARCHAR(40))"));
    // Stored in reverse, so an order that merely kept the insertion order would show.
    for (qsizetype i = portugueseOrder.size() - 1; i >= 0; --i)
        db.exec(QStringLiteral("INSERT INTO Palavras (Codigo, Descricao) VALUES (?, ?)"),
                {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), portugueseOrder[i]});
    db.exec(QStringLiteral("INSERT INTO Palavras (Codigo, Descricao) VALUES ('999999', NULL)"));

    QStringList sorted;
    for (const QSqlRecord& row :
         db.select(QStringLiteral("SELECT Descricao FROM Palavras WHERE Descricao IS NOT NULL ORDER BY ") +
                   db.dialect().ordered(QStringLiteral("Descricao")) + QStringLiteral(", Codigo")))
        sorted << row.value(0).toString();
    EXPECT_EQ(sorted, portugueseOrder);

    // The program's own order agrees with the engine's, so a typed prefix lands where the
    // list has it.
    QStringList mine = portugueseOrder;
    std::stable_sort(mine.begin(), mine.end(),
                     [](const QString& a, const QString& b) { return Collation::compare(a, b) < 0; });
    EXPECT_EQ(mine, portugueseOrder);

    const struct {
        const char* typed;
        QStringList found;
    } searches[] = {
        {"facao", {QStringLiteral("FACÃO"), QStringLiteral("FACÃO 18\"")}},
        {"FACÃO", {QStringLiteral("FACÃO"), QStringLiteral("FACÃO 18\"")}},
        {"agua", {QStringLiteral("ÁGUA SANITÁRIA"), QStringLiteral("agua tônica")}},
        {"tonica", {QStringLiteral("agua tônica")}},
        {"PROTECAO", {QStringLiteral("ÓCULOS DE PROTEÇÃO")}},
        {"5%", {QStringLiteral("-5% DESCONTO")}}, // % typed is itself
        {"_", {}},
        {"18\"", {QStringLiteral("FACÃO 18\"")}},
        {"xyz", {}},
    };
    for (const auto& s : searches) {
        QStringList found;
        for (const QSqlRecord& row : db.select(
                 QStringLiteral("SELECT Descricao FROM Palavras WHERE ") +
                     db.dialect().containsFolded(QStringLiteral("Descricao")) + QStringLiteral(" ORDER BY ") +
                     db.dialect().ordered(QStringLiteral("Descricao")) + QStringLiteral(", Codigo"),
                 {store::Dialect::likeFolded(QString::fromUtf8(s.typed))}))
            found << row.value(0).toString();
        EXPECT_EQ(found, s.found) << s.typed;
    }
}
