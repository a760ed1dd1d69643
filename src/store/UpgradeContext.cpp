/*
 * Carries out the small operations of one upgrade step, turning each database failure into a log
 * line tagged with the step number instead of an exception.
 */
#include "store/UpgradeContext.h"

#include "store/Database.h"
#include "store/Log.h"

namespace store {

void UpgradeContext::progress(const QString& text) const {
    if (inputs.progress) inputs.progress(text);
}

void UpgradeContext::log(const QString& text) const {
    Log::write(QStringLiteral("Atualização do banco de dados"),
               QStringLiteral("passo %1: ").arg(step) + text);
}

int UpgradeContext::exec(const QString& sql, const QVariantList& params) {
    try {
        return db.exec(sql, params);
    } catch (const DbError& e) {
        log(e.text().replace(QLatin1Char('\n'), QLatin1Char(' ')) + QStringLiteral(" | ") + sql);
        return -1;
    }
}

// Each column gets its own UPDATE, so a missing column fails alone and the other columns are still
// filled.
void UpgradeContext::init(const QString& table, const Values& values) {
    for (const auto& [column, value] : values)
        exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 IS NULL").arg(db.quote(table), db.quote(column)),
             {value});
}

} // namespace store
