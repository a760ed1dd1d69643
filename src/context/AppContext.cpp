#include "shell/AppContext.h"

namespace shell {

AppContext::AppContext(const Workstation& workstation, Prompter& prompter, Navigator& navigator)
    : workstation(workstation), settings(workstation.settingsFile()), prompter(prompter),
      navigator(navigator) {}

} // namespace shell
