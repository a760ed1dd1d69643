#include "store/ChangeLog.h"

#include "store/Database.h"
#include "store/Transaction.h"

#include <QSet>

namespace store {

QString ChangeLog::slot(const QString& code) {
    return code.leftJustified(slotWidth, QLatin1Char(' '), true);
}

bool ChangeLog::holds(const QString& notices, const QString& code) {
    const QString wanted = slot(code);
    // Only whole slots count: a code must not be found across the border of two others.
    for (qsizetype at = 0; at + slotWidth <= notices.size(); at += slotWidth)
        if (QStringView(notices).mid(at, slotWidth) == wanted) return true;
    return false;
}

void ChangeLog::record(Database& db, const QString& table, const QString& code) {
    Transaction tx(db);
    // Read and rewrite under the write lock, so two workstations recording at once both land.
    const QList<QSqlRecord> rows =
        db.select(QStringLiteral("SELECT Computador, Atualizacoes FROM Atualizacao WHERE Tabela = ?") +
                      db.dialect().forUpdate(),
                  {table});
    for (const QSqlRecord& row : rows) {
        const QString notices = row.value(1).toString();
        if (holds(notices, code)) continue;
        // The old text is part of the key: rows of the same workstation (there should be one)
        // each get the code once.
        db.exec(QStringLiteral("UPDATE Atualizacao SET Atualizacoes = ? WHERE Tabela = ? AND Computador = ? "
                               "AND COALESCE(Atualizacoes, '') = ?"),
                {notices + slot(code), table, row.value(0).toString(), notices});
    }
    tx.commit();
}

void ChangeLog::recordAll(Database& db, const QString& table, const QStringList& codes) {
    if (codes.isEmpty()) return;
    Transaction tx(db);
    const QList<QSqlRecord> rows =
        db.select(QStringLiteral("SELECT Computador, Atualizacoes FROM Atualizacao WHERE Tabela = ?") +
                      db.dialect().forUpdate(),
                  {table});
    for (const QSqlRecord& row : rows) {
        const QString notices = row.value(1).toString();
        QSet<QString> held;
        for (qsizetype at = 0; at + slotWidth <= notices.size(); at += slotWidth)
            held.insert(notices.mid(at, slotWidth));
        QString added;
        for (const QString& code : codes) {
            const QString s = slot(code);
            if (held.contains(s)) continue;
            held.insert(s);
            added += s;
        }
        if (added.isEmpty()) continue;
        db.exec(QStringLiteral("UPDATE Atualizacao SET Atualizacoes = ? WHERE Tabela = ? AND Computador = ? "
                               "AND COALESCE(Atualizacoes, '') = ?"),
                {notices + added, table, row.value(0).toString(), notices});
    }
    tx.commit();
}

} // namespace store
