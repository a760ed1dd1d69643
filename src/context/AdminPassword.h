#pragma once

#include <QString>

namespace context {

struct AppContext;

// The administrator's password (code "0000"). The company record holds it as a hash in
// SenhaADM; a database not yet upgraded may still hold it scrambled, and one that has no
// SenhaADM at all leaves the locator's copy or the built-in default in force.
class AdminPassword {
public:
    static bool matches(AppContext& ctx, const QString& typed);
    // The built-in password of a new installation (TOLV_SENHA_ADM_PADRAO, else "MORVA").
    static QString defaultPassword();
};

// A user's stored password against what was typed, without regard to case: a hash is
// verified, a legacy clear value compared as text; an empty stored password accepts only
// an empty typed one.
bool StoredPasswordMatches(const QString& stored, const QString& typed);

} // namespace context
