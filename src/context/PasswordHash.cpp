/*
 * Hashes and checks passwords in libsodium's Argon2id string form. The text is upper-cased before
 * hashing and before checking, so verify matches it regardless of case. isHash tells such strings
 * from other stored forms before any libsodium call is made.
 */
#include "context/PasswordHash.h"

#include <sodium.h>
#include <stdexcept>

namespace context {

namespace {

void ensureInitialised() {
    // The function-local static runs sodium_init once, on the first call from hash or verify. A
    // failure is remembered, and every later call throws as well.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not be initialised");
}

} // namespace

QString PasswordHash::hash(const QString& password) {
    ensureInitialised();
    const QByteArray text = password.toUpper().toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // The output is a NUL-terminated text holding the parameters, the salt and the hash, and
    // fromLatin1 reads it up to the NUL.
    if (crypto_pwhash_str(out, text.constData(), static_cast<unsigned long long>(text.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool PasswordHash::verify(const QString& stored, const QString& typed) {
    // A text without the Argon2id prefix is rejected before libsodium is reached, so a legacy
    // stored form never verifies here.
    if (!isHash(stored)) return false;
    ensureInitialised();
    const QByteArray hashText = stored.toLatin1();
    const QByteArray text = typed.toUpper().toUtf8();
    return crypto_pwhash_str_verify(hashText.constData(), text.constData(),
                                    static_cast<unsigned long long>(text.size())) == 0;
}

bool PasswordHash::isHash(const QString& stored) {
    return stored.startsWith(QLatin1String("$argon2id$"));
}

} // namespace context
