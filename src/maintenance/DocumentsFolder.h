#pragma once

#include <QString>

namespace maintenance {

// Where the save and open dialogs of the exports and backups start: the user's documents
// folder, or the home folder on a system without one (the dialog would otherwise start
// wherever the program was started from).
QString documentsFolder();

} // namespace maintenance
