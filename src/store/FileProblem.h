#pragma once

#include <QString>

namespace store {

// Why a file could not be read or written, in words a shop can act on, to follow the file's
// name in a message ("o arquivo não existe", "a pasta X não existe", "sem permissão para
// gravar na pasta X..."), found by looking at the path; the system's own text (in English)
// only when none of those fits.
QString FileProblem(const QString& path, bool writing, const QString& systemText);

} // namespace store
