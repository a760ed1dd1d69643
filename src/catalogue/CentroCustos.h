#pragma once

#include "catalogue/Cadastro.h"

namespace catalogue {

// Cost centres, numbered by the database. Centres 1 and 2 are the system's own.
class CentroCustos : public Cadastro {
public:
    explicit CentroCustos(context::AppContext& ctx);

protected:
    bool canAlter() override;
    bool canDelete() override;
};

} // namespace catalogue
