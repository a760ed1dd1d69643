/*
 * Reads and writes the framed key/value file. load reads at most maxFileSize bytes, parse records
 * each entry's byte offsets, and find matches a scrambled key against them. GetSetting answers
 * from a cache filled on its first call. SaveSetting takes the lock, reloads the file into the
 * cache, splices in or appends the entry, sets a damaged file aside and writes through
 * PrivateFile.
 */
#include "context/SettingsStore.h"

#include "context/FileLock.h"
#include "context/PrivateFile.h"

#include "context/Scramble.h"
#include "store/Cp1252.h"
#include "store/Log.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace context {

namespace {

constexpr QByteArrayView startMark("#!");
constexpr QByteArrayView keyMark("#@");
constexpr QByteArrayView endMark("#$");

// Any of the three markers inside a key or value would break the framing, so parse and SaveSetting
// both refuse it.
bool holdsMarker(QByteArrayView text) {
    return text.contains(startMark) || text.contains(keyMark) || text.contains(endMark);
}

} // namespace

SettingsStore::SettingsStore(const QString& filePath, int lockWaitMs)
    : path_(filePath), lockWaitMs_(lockWaitMs) {}

// Parsing stops at the first byte that does not start a complete entry free of markers. Example:
// "#!ab#@cd#$#!x" yields one entry (key 2..4, value 6..8) with validEnd 10. Since 10 is less than
// the size of 13, the contents count as damaged.
SettingsStore::Contents SettingsStore::parse(QByteArray bytes, bool tooLong) {
    Contents c;
    const QByteArrayView all(bytes);
    qsizetype pos = 0;
    while (pos < all.size()) {
        if (!all.sliced(pos).startsWith(startMark)) break;
        const qsizetype keyStart = pos + startMark.size();
        const qsizetype keyEnd = all.indexOf(keyMark, keyStart);
        if (keyEnd < 0) break;
        const qsizetype valueStart = keyEnd + keyMark.size();
        const qsizetype valueEnd = all.indexOf(endMark, valueStart);
        if (valueEnd < 0) break;
        // A key slice can still hold "#!" or "#$", and a value slice can still hold "#!" or "#@";
        // either one ends the good part.
        if (holdsMarker(all.sliced(keyStart, keyEnd - keyStart)) ||
            holdsMarker(all.sliced(valueStart, valueEnd - valueStart)))
            break;
        c.entries.append({keyStart, keyEnd, valueStart, valueEnd});
        pos = valueEnd + endMark.size();
    }
    c.validEnd = pos;
    // An empty file gives no entries, validEnd 0 and no damage. A file cut at maxFileSize counts
    // as damaged even when it parses to its end.
    c.damaged = tooLong || pos < all.size();
    c.bytes = std::move(bytes);
    return c;
}

SettingsStore::Contents SettingsStore::load(const QString& path) {
    QFile file(path);
    // A missing file reads as empty and readable, so the first save simply creates it.
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) {
        Contents c;
        c.readable = false;
        return c;
    }
    // One byte past the limit tells a file of exactly the limit from a longer one.
    QByteArray bytes = file.read(maxFileSize + 1);
    const bool tooLong = bytes.size() > maxFileSize;
    if (tooLong) bytes.truncate(maxFileSize);
    return parse(std::move(bytes), tooLong);
}

// Compares whole key slices, so a key that is only a prefix of another never matches it; the first
// equal entry wins.
const SettingsStore::Entry* SettingsStore::find(const Contents& contents, const QByteArray& scrambledKey) {
    const QByteArrayView all(contents.bytes);
    for (const Entry& e : contents.entries)
        if (all.sliced(e.keyStart, e.keyEnd - e.keyStart) == QByteArrayView(scrambledKey)) return &e;
    return nullptr;
}

QString SettingsStore::GetSetting(const QString& key) const {
    // The cache is refreshed only by SaveSetting, so a change made by another instance stays
    // unseen until this instance writes.
    if (!loaded_) {
        cache_ = load(path_);
        loaded_ = true;
    }
    bool ok = false;
    const QByteArray scrambledKey = ScrambleBytes(store::toCp1252(key, &ok));
    // A key with a character outside Windows-1252 could never have been saved, so it has no entry.
    if (!ok) return {};
    const Entry* e = find(cache_, scrambledKey);
    if (!e) return {};
    return store::fromCp1252(ScrambleBytes(cache_.bytes.sliced(e->valueStart, e->valueEnd - e->valueStart)));
}

bool SettingsStore::setAsideDamaged(const Contents& disk) {
    // Each damaged file gets a copy of its own: an earlier one may be what support needs.
    QString copy = path_ + QStringLiteral(".corrompido");
    // Takes the first free name from .corrompido through .corrompido.999. A dangling link counts
    // as taken, because exists() follows links.
    for (int n = 1; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n) {
        if (n > 999) {
            error_ = QStringLiteral("Há cópias demais do arquivo de configurações danificado em %1.")
                         .arg(QDir::toNativeSeparators(QFileInfo(path_).absolutePath()));
            return false;
        }
        copy = path_ + QStringLiteral(".corrompido.%1").arg(n);
    }
    // QFile::copy never replaces an existing file.
    if (!QFile::copy(path_, copy)) {
        error_ =
            QStringLiteral("Não foi possível guardar uma cópia do arquivo de configurações danificado em %1.")
                .arg(QDir::toNativeSeparators(copy));
        return false;
    }
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    store::Log::write(QStringLiteral("Tolv.arq"),
                      QStringLiteral("arquivo danificado a partir do byte %1 de %2; as configurações "
                                     "anteriores foram mantidas e o original foi guardado em %3")
                          .arg(disk.validEnd)
                          .arg(QFileInfo(path_).size())
                          .arg(QDir::toNativeSeparators(copy)));
    return true;
}

bool SettingsStore::SaveSetting(const QString& key, const QString& value) {
    error_.clear();
    bool keyOk = false, valueOk = false;
    const QByteArray scrambledKey = ScrambleBytes(store::toCp1252(key, &keyOk));
    const QByteArray scrambledValue = ScrambleBytes(store::toCp1252(value, &valueOk));
    // A text that would carry a marker once scrambled ("Ü" followed by "Þ", "¿" or "Û") could
    // not be told from the entry's frame.
    if (!keyOk || !valueOk || holdsMarker(scrambledKey) || holdsMarker(scrambledValue)) {
        error_ = QStringLiteral("O texto contém caracteres que não podem ser gravados.");
        return false;
    }

    // Read, change and write under one lock: another instance writing meanwhile would
    // otherwise lose its key or ours.
    const FileLock lock(path_, lockWaitMs_);
    if (!lock.locked()) {
        error_ = lock.errorString();
        return false;
    }
    // The disk copy replaces the cache even if this save then fails, so later reads match the
    // file.
    Contents disk = load(path_);
    cache_ = disk;
    loaded_ = true;
    if (!disk.readable) {
        // Rewriting a file we cannot read would throw its settings away.
        error_ = QStringLiteral("Não foi possível ler o arquivo de configurações %1.")
                     .arg(QDir::toNativeSeparators(path_));
        return false;
    }

    QByteArray out;
    // Every other byte stays in place and anything past validEnd is dropped: bytes before the
    // value, then the new value, then from the old value's end up to validEnd.
    if (const Entry* e = find(disk, scrambledKey)) {
        out = disk.bytes.first(e->valueStart) + scrambledValue +
              disk.bytes.sliced(e->valueEnd, disk.validEnd - e->valueEnd);
    } else {
        out = disk.bytes.first(disk.validEnd) + startMark.toByteArray() + scrambledKey +
              keyMark.toByteArray() + scrambledValue + endMark.toByteArray();
    }
    // Checked before anything touches the disk, the damaged-file copy included.
    if (out.size() > maxFileSize) {
        error_ = QStringLiteral("O arquivo de configurações ficaria grande demais.");
        return false;
    }
    // The damaged original is copied aside only once a write is about to happen; if the copy
    // fails, the file stays untouched.
    if (disk.damaged && !setAsideDamaged(disk)) return false;
    if (!PrivateFile::write(path_, out, &error_)) return false;
    // Reparsing the written bytes gives the cache the offsets it needs for the next read.
    cache_ = parse(std::move(out), false);
    return true;
}

} // namespace context
