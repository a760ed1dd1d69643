/*
 * Keeps the one Empresa row in memory and writes changes back. load resets its state first, so a
 * failed or empty read leaves exists false and every value invalid; update checks each column
 * against the loaded row, sends one UPDATE with placeholders and reloads.
 */
#include "context/CompanyRecord.h"

#include "store/Database.h"

namespace context {

void CompanyRecord::load() {
    // Reset first, so a missing table or an empty one never leaves an earlier row in place.
    exists_ = false;
    row_ = QSqlRecord();
    if (!db_.tableExists(QStringLiteral("Empresa"))) return;
    if (auto row = db_.selectOne(QStringLiteral("SELECT * FROM Empresa"))) {
        row_ = *row;
        exists_ = true;
    }
}

QVariant CompanyRecord::value(const QString& column) const {
    const int index = row_.indexOf(column);
    // indexOf gives -1 for an unknown column or an empty record, giving an invalid value.
    return index < 0 ? QVariant() : row_.value(index);
}

bool CompanyRecord::numericCodes() const {
    return text(QStringLiteral("TipoCod"))
               .trimmed()
               .compare(QStringLiteral("Numérico"), Qt::CaseInsensitive) == 0;
}

void CompanyRecord::update(const QVariantMap& changes) {
    if (!exists_) throw store::DbError(QStringLiteral("O cadastro da empresa não foi encontrado."));
    // An empty map writes nothing but still needs the row to exist.
    if (changes.isEmpty()) return;
    QStringList assignments;
    QVariantList values;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        // Any unknown key throws before anything is written; known ones are quoted with the row's
        // own spelling.
        const int index = row_.indexOf(it.key());
        if (index < 0)
            throw store::DbError(QStringLiteral("Campo inexistente no cadastro da empresa: ") + it.key());
        assignments << db_.quote(row_.fieldName(index)) + QStringLiteral(" = ?");
        values << it.value();
    }
    // Empresa holds exactly one row, so the statement needs no key.
    db_.exec(QStringLiteral("UPDATE Empresa SET ") + assignments.join(QStringLiteral(", ")), values);
    // Reread so readers see what the database now holds.
    load();
}

} // namespace context
