/*
 * Maps each byte b to 255 - b, either on raw bytes or on text passed through Windows-1252.
 */
#include "context/Scramble.h"

#include "store/Cp1252.h"

namespace context {

QString Scramble(const QString& text) {
    return store::fromCp1252(ScrambleBytes(store::toCp1252(text)));
}

QByteArray ScrambleBytes(const QByteArray& bytes) {
    QByteArray out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = char(255 - static_cast<unsigned char>(bytes.at(i)));
    return out;
}

} // namespace context
