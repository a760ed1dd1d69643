#pragma once

#include <QString>

namespace context {

struct LocatorRecord {
    QString path;           // database path (a relative one resolved against the workstation folder)
                            // or mysql:// text; empty when the field is blank
    QString legacyPassword; // administrator password kept by an old locator, in clear; empty when none
    QString adminPassword;  // legacyPassword, or the default password when the locator holds none
    bool existed = false;   // false: there was no file, and it has just been created with the default path
    QString error;          // set when the file exists but could not be read
};

// The workstation's database locator, Estoque.ini of the workstation folder: despite the name a
// fixed record of 110 Windows-1252 bytes, the database path left-aligned and blank padded in
// bytes 0-99, and in bytes 100-109 a password field.
//
// Old locators kept the administrator password there, padded to 10 and scrambled, which is as
// good as clear text. We never write it: the field is written as 10 blanks, and a password still
// found in it is handed over once (legacyPassword) so it can be turned into a hash. Mode 0600.
class Locator {
public:
    static constexpr int recordSize = 110;
    static constexpr int pathSize = 100;
    static constexpr int passwordSize = 10;

    Locator(const QString& folder, const QString& defaultPassword);

    // TOLV_SENHA_ADM_PADRAO when set, else "MORVA".
    static QString defaultAdminPassword();
    // The path up to, not including, its last "/"; empty when it has none.
    static QString databaseFolder(const QString& path);

    QString filePath() const;
    QString defaultPath() const; // <folder>/Estoque.db

    // Never fails on the file's content: a short file is read as far as it goes, a long one only
    // up to the record's end.
    LocatorRecord read();
    // The path is cut at 100 characters; one with a character Windows-1252 lacks is refused.
    bool write(const QString& path, QString* error = nullptr);

private:
    QString folder_;
    QString defaultPassword_;
};

} // namespace context
