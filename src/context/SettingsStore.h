#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace context {

// The workstation's key/value settings, file Tolv.arq of the workstation folder.
//
// The file is a run of entries "#!" key "#@" value "#$" with keys and values passed through
// Scramble, in Windows-1252, nothing before, between or after them. A key or value never holds
// one of the three markers, which is what lets the file be read back as a sequence of entries
// and keys be matched whole ("Calendario" never finds the entry of "CalendarioLeft").
//
// Reads use a copy taken on the first read; every write reads the file again first, since
// another instance of the program may have written it meanwhile. A damaged file (cut short,
// garbled, or far too big) reads as the good entries before the damage; before it is first
// rewritten its bytes are kept as Tolv.arq.corrompido (then .corrompido.1, .2, ...: an
// earlier copy is never replaced), so a write never loses more than the damage already did.
// Every write holds the file's lock (FileLock) from its read to its rename. The file holds
// the MariaDB password, hence mode 0600.
class SettingsStore {
public:
    // A write waits up to `lockWaitMs` for another writer of the file to finish.
    explicit SettingsStore(const QString& filePath, int lockWaitMs = 10000);

    const QString& filePath() const { return path_; }

    // The value of the key, or an empty text when the key has no entry.
    QString GetSetting(const QString& key) const;
    // Replaces the key's entry or appends one. On failure nothing on disk changes, the reason is
    // in errorString() and false is returned.
    bool SaveSetting(const QString& key, const QString& value);
    QString errorString() const { return error_; }

    // Bytes read at most; a longer file is treated as damaged past this point.
    static constexpr qsizetype maxFileSize = 1024 * 1024;

private:
    struct Entry {
        qsizetype keyStart, keyEnd, valueStart, valueEnd;
    };
    struct Contents {
        QByteArray bytes;
        QList<Entry> entries;
        qsizetype validEnd = 0; // end of the last good entry
        bool damaged = false;
        bool readable = true; // false: the file exists but could not be read
    };

    static Contents load(const QString& path);
    static Contents parse(QByteArray bytes, bool tooLong);
    static const Entry* find(const Contents& contents, const QByteArray& scrambledKey);
    bool setAsideDamaged(const Contents& disk);

    QString path_;
    int lockWaitMs_;
    mutable Contents cache_;
    mutable bool loaded_ = false;
    QString error_;
};

} // namespace context
