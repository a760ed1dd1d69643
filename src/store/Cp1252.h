#pragma once

#include <QByteArray>
#include <QString>

namespace store {

// Windows-1252, the single-byte code page of the workstation files (Estoque.ini, Tolv.arq and the
// other fixed-record files), so files written on a Windows workstation read the same here.
// Our own table rather than QStringConverter: the system's converters differ on the five bytes
// Windows leaves undefined, and these files must round-trip every byte.
//
// The five undefined bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to U+0081, U+008D, U+008F, U+0090
// and U+009D and back, which makes the code page a one-to-one map of the 256 bytes.

// A character with no Windows-1252 byte becomes '?' and *ok is set to false (true otherwise).
QByteArray toCp1252(const QString& text, bool* ok = nullptr);
QString fromCp1252(const QByteArray& bytes);

} // namespace store
