#pragma once

#include "shell/CompanyRecord.h"
#include "shell/Locator.h"
#include "shell/Session.h"
#include "shell/SettingsStore.h"
#include "shell/Workstation.h"
#include "store/Database.h"

#include <memory>

namespace shell {

class Prompter;
class Navigator;

// What every screen model is handed: the workstation and its settings, the prompter and
// navigator of the running program, the login values, and, once it is open, the database
// with its company record.
struct AppContext {
    AppContext(const Workstation& workstation, Prompter& prompter, Navigator& navigator);

    Workstation workstation;
    SettingsStore settings;
    Prompter& prompter;
    Navigator& navigator;
    Session session;
    LocatorRecord locator; // as read when the database was opened
    std::unique_ptr<store::Database> database;
    std::unique_ptr<CompanyRecord> company;

    store::Database& db() { return *database; }
};

} // namespace shell
