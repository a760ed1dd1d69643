#pragma once

#include <QByteArray>
#include <QString>

namespace context {

// The workstation files' light disguise of keys, values and the legacy administrator password:
// every character becomes the one whose Windows-1252 byte is 255 minus its own. Applying it
// twice gives the text back. It hides nothing from anyone who looks; it is kept for the layout.

// A character with no Windows-1252 byte is taken as '?', as it would be stored.
QString Scramble(const QString& text);
QByteArray ScrambleBytes(const QByteArray& bytes);

} // namespace context
