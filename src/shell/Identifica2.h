#pragma once

#include "shell/Identifica.h"

namespace shell {

// The re-login after logging out: the login screen's rules, but cancelling answers
// "CANCELADO" and keeps whoever was logged in.
class Identifica2 : public Identifica {
public:
    explicit Identifica2(context::AppContext& ctx);
};

} // namespace shell
