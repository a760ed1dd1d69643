/*
 * Reads and writes the workstation's fixed locator record. read starts from the default password.
 * A missing file gives the default path, which is written out when it fits; an unreadable file
 * sets error. Otherwise read takes the path, resolves a relative one against the workstation
 * folder and unscrambles any legacy password found in the field. write encodes the path as
 * Windows-1252, cuts or pads it to the path field, appends a blank password field and saves it
 * through PrivateFile.
 */
#include "context/Locator.h"
#include "store/FileProblem.h"
#include "store/ShownPath.h"

#include "context/PrivateFile.h"

#include "context/Scramble.h"
#include "store/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace context {

namespace {

// Blanks pad the fields; NULs turn up in files that were extended or zero-filled.
QString trimmed(const QString& text) {
    // Pads are stripped from both ends, so "abc  " followed by NULs gives "abc". Inner blanks
    // stay.
    auto pad = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0); };
    qsizetype begin = 0, end = text.size();
    while (begin < end && pad(text.at(begin)))
        ++begin;
    while (end > begin && pad(text.at(end - 1)))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

Locator::Locator(const QString& folder, const QString& defaultPassword)
    : folder_(folder), defaultPassword_(defaultPassword) {}

QString Locator::defaultAdminPassword() {
    const QString fromEnvironment = qEnvironmentVariable("TOLV_SENHA_ADM_PADRAO");
    return fromEnvironment.isEmpty() ? QStringLiteral("MORVA") : fromEnvironment;
}

// Only '/' counts as a separator: "a/b/c.db" gives "a/b", and "c.db" gives an empty text.
QString Locator::databaseFolder(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.first(slash);
}

QString Locator::filePath() const {
    return QDir(folder_).filePath(QStringLiteral("Estoque.ini"));
}

QString Locator::defaultPath() const {
    return QDir(folder_).filePath(QStringLiteral("Estoque.db"));
}

LocatorRecord Locator::read() {
    LocatorRecord record;
    record.adminPassword = defaultPassword_;
    QFile file(filePath());
    if (!file.exists()) {
        record.path = defaultPath();
        // A default path the record cannot hold whole is not written: the next start would read
        // it cut. Without a file every start takes the same default path anyway.
        bool ok = false;
        // The default is written only when every character encodes and the result fits in 100
        // bytes. write's result is not checked, and existed stays false either way.
        if (store::toCp1252(record.path, &ok).size() <= pathSize && ok) write(record.path);
        return record;
    }
    record.existed = true;
    // An unreadable file leaves path empty, sets error and marks existed true.
    if (!file.open(QIODevice::ReadOnly)) {
        record.error =
            QStringLiteral("Não foi possível ler o arquivo %1: %2")
                .arg(store::ShownPath(filePath()), store::FileProblem(filePath(), false, file.errorString()));
        return record;
    }
    const QByteArray bytes = file.read(recordSize);
    // An empty file gets the default path in memory only: nothing is written back, and existed is
    // true.
    if (bytes.isEmpty()) {
        record.path = defaultPath();
        return record;
    }
    // At most the first 100 bytes are read as the path; a shorter file gives what it holds.
    record.path = trimmed(store::fromCp1252(bytes.first(qMin<qsizetype>(bytes.size(), pathSize))));
    // A relative path names a file of the workstation folder, wherever the program was
    // started from.
    const bool server = record.path.startsWith(QStringLiteral("mysql://"), Qt::CaseInsensitive) ||
                        record.path.startsWith(QStringLiteral("mariadb://"), Qt::CaseInsensitive);
    // Server texts and an empty path are kept as read.
    if (!record.path.isEmpty() && !server && QDir::isRelativePath(record.path))
        record.path = QDir::cleanPath(QDir(folder_).filePath(record.path));

    // For a short file, mid gives fewer bytes or none. The blank check runs on the raw field, so a
    // field of blanks or NULs is never unscrambled.
    const QByteArray field = bytes.mid(pathSize, passwordSize);
    if (!trimmed(store::fromCp1252(field)).isEmpty()) {
        // The unscrambled text is trimmed again, and only a non-empty result replaces the default
        // password.
        record.legacyPassword = trimmed(store::fromCp1252(ScrambleBytes(field)));
        if (!record.legacyPassword.isEmpty()) record.adminPassword = record.legacyPassword;
    }
    return record;
}

bool Locator::write(const QString& path, QString* error) {
    bool ok = false;
    QByteArray bytes = store::toCp1252(path, &ok);
    if (!ok) {
        if (error) *error = QStringLiteral("O caminho contém caracteres que não podem ser gravados.");
        return false;
    }
    // The bytes are cut to 100, padded with blanks to 100, and 10 blanks are appended, so the
    // record is always 110 bytes: a 12-byte path gets 88 padding blanks and then the blank
    // password field.
    bytes.truncate(pathSize);
    bytes = bytes.leftJustified(pathSize, ' ') + QByteArray(passwordSize, ' ');
    return PrivateFile::write(filePath(), bytes, error);
}

} // namespace context
