/*
 * Builds the context; settings open from the workstation's file, while database and company start
 * empty.
 */
#include "context/AppContext.h"

namespace context {

AppContext::AppContext(const Workstation& workstation, Prompter& prompter, Navigator& navigator)
    : workstation(workstation), settings(workstation.settingsFile()), prompter(prompter),
      navigator(navigator) {}

} // namespace context
