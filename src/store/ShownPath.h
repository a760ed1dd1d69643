#pragma once

#include <QString>

namespace store {

// A path as it goes into a message or the log: native separators, and control bytes
// (a newline, an escape sequence in a hostile file name) written as \xNN so that what the
// user reads is the name as it is, on one line.
QString ShownPath(const QString& path);

} // namespace store
