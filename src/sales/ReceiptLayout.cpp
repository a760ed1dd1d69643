/*
 * Reads and writes the receipt layout as one fixed-size binary record: eight little-endian 16-bit
 * numbers, the message in CP1252 padded with blanks, then two more numbers and the condensed flag.
 * `read` falls back to the defaults when the file cannot be opened or is empty. `write` keeps
 * whatever follows the record in the old file, so only the record itself is replaced.
 */
#include "sales/ReceiptLayout.h"

#include "context/PrivateFile.h"
#include "context/Workstation.h"
#include "store/Cp1252.h"

#include <QFile>
#include <QtEndian>

namespace sales {

namespace {

constexpr int messageOffset = 16;
constexpr int afterMessage = messageOffset + ReceiptLayout::messageSize; // 116

qint16 int16At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

void putInt16(QByteArray& bytes, int offset, qint16 value) {
    qToLittleEndian<qint16>(value, bytes.data() + offset);
}

} // namespace

ReceiptLayout ReceiptLayout::restored() {
    ReceiptLayout layout;
    layout.p = {25, 20, 21, 49, 22, 6, 4, 8, 5, 1};
    layout.message = defaultMessage;
    layout.condensado = 1;
    return layout;
}

QString ReceiptLayout::filePath(const context::Workstation& workstation) {
    return workstation.file(fileName);
}

ReceiptLayout ReceiptLayout::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return defaults();
    const QByteArray record = file.read(recordSize);
    return record.isEmpty() ? defaults() : fromBytes(record);
}

ReceiptLayout ReceiptLayout::fromBytes(const QByteArray& bytes) {
    QByteArray record = bytes.left(recordSize);
    // A short record is completed with zeros so every field below stays in bounds: a 10-byte file
    // gives p[0] to p[4] from the file and zeros for the rest, the message empty.
    record.append(QByteArray(recordSize - record.size(), '\0'));
    ReceiptLayout layout;
    for (int i = 0; i < 8; ++i)
        layout.p[i] = int16At(record, 2 * i);
    // Blanks pad the message; a record completed with zeros has zeros there.
    QByteArray message = record.mid(messageOffset, messageSize);
    // Trailing blanks and zeros are stripped before decoding, so the padding never reaches the
    // text.
    while (!message.isEmpty() && (message.back() == ' ' || message.back() == '\0'))
        message.chop(1);
    layout.message = store::fromCp1252(message).trimmed();
    layout.p[8] = int16At(record, afterMessage);
    layout.p[9] = int16At(record, afterMessage + 2);
    layout.condensado = int16At(record, afterMessage + 4);
    return layout;
}

QByteArray ReceiptLayout::toBytes() const {
    QByteArray record(recordSize, '\0');
    for (int i = 0; i < 8; ++i)
        putInt16(record, 2 * i, p[i]);
    // The message is cut to messageSize bytes after encoding and padded with blanks, which
    // `fromBytes` strips again.
    const QByteArray text = store::toCp1252(message.trimmed()).left(messageSize);
    record.replace(messageOffset, messageSize, text.leftJustified(messageSize, ' '));
    putInt16(record, afterMessage, p[8]);
    putInt16(record, afterMessage + 2, p[9]);
    putInt16(record, afterMessage + 4, condensado);
    return record;
}

bool ReceiptLayout::write(const QString& path, QString* error) const {
    QByteArray rest;
    QFile old(path);
    // At most 1 MiB of what follows the record in the old file is read, and it is written back
    // after the new record.
    if (old.open(QIODevice::ReadOnly) && old.size() > recordSize && old.seek(recordSize))
        rest = old.read(1024 * 1024);
    old.close();
    return context::PrivateFile::write(path, toBytes() + rest, error);
}

} // namespace sales
