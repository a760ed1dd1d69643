#pragma once

#include "context/CompanyRecord.h"
#include "context/Locator.h"
#include "context/Session.h"
#include "context/SettingsStore.h"
#include "context/Workstation.h"
#include "store/Database.h"

#include <memory>

namespace context {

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

} // namespace context
