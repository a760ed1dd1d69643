/*
 * Checks a typed administrator password. The company record's SenhaADM comes first, as a hash or a
 * scrambled value; without one, the locator's copy or the built-in default is used. Clear-text
 * comparisons ignore case.
 */
#include "context/AdminPassword.h"

#include "context/AppContext.h"
#include "context/Locator.h"
#include "context/PasswordHash.h"
#include "context/Scramble.h"

namespace context {

bool AdminPassword::matches(AppContext& ctx, const QString& typed) {
    // No database open, or no Empresa row, leaves stored empty and falls through to the locator.
    const QString stored =
        ctx.company && ctx.company->exists() ? ctx.company->text(QStringLiteral("SenhaADM")) : QString();
    if (!stored.isEmpty()) {
        if (PasswordHash::isHash(stored)) return PasswordHash::verify(stored, typed);
        // A value not recognised as a hash is unscrambled and trimmed before the comparison.
        return Scramble(stored).trimmed().compare(typed, Qt::CaseInsensitive) == 0;
    }
    // Before the database is opened there is no locator record yet: the default applies,
    // never an empty password.
    const QString expected =
        ctx.locator.adminPassword.isEmpty() ? defaultPassword() : ctx.locator.adminPassword;
    return expected.compare(typed, Qt::CaseInsensitive) == 0;
}

QString AdminPassword::defaultPassword() {
    return Locator::defaultAdminPassword();
}

bool StoredPasswordMatches(const QString& stored, const QString& typed) {
    // Unlike matches, a clear value is compared as it stands, neither unscrambled nor trimmed.
    if (PasswordHash::isHash(stored)) return PasswordHash::verify(stored, typed);
    return stored.compare(typed, Qt::CaseInsensitive) == 0;
}

} // namespace context
