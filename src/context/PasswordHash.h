#pragma once

#include <QString>

namespace context {

// Passwords are kept only as Argon2id hashes of their upper-case text, since the program
// has always compared them without regard to case.
class PasswordHash {
public:
    static QString hash(const QString& password);
    static bool verify(const QString& stored, const QString& typed);
    // True for a text this class produced (as opposed to a legacy clear or scrambled one).
    static bool isHash(const QString& stored);
};

} // namespace context
