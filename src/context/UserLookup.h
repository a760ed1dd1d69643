#pragma once

#include <QSqlRecord>
#include <QString>
#include <optional>

namespace context {

struct AppContext;

// Finding the user behind a typed code, as the login, the re-login and the administrator
// guard all do: the code takes the "0000" mask, "0000" is the administrator, an unknown
// code says so and sends the cursor back to the code.
class UserLookup {
public:
    static inline const QString administratorCode = QStringLiteral("0000");

    // Names the user in `lblNome` (after `prefix`) and keeps his row in `user` (none for the
    // administrator). False, with the message shown, the code cleared and `focus` on the
    // code, when there is no such user or the database fails.
    static bool find(AppContext& ctx, QString& txtCodigo, QString& lblNome, QString& focus,
                     std::optional<QSqlRecord>& user, const QString& prefix = {});
};

} // namespace context
