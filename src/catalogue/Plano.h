#pragma once

#include "catalogue/Cadastro.h"

namespace catalogue {

// The chart of cash accounts: each account is an entry or an exit. The first four accounts
// are the cash book's own and stay.
class Plano : public Cadastro {
public:
    explicit Plano(context::AppContext& ctx);

protected:
    bool canDelete() override;
    QStringList gridRow(const QSqlRecord& row) override;
};

} // namespace catalogue
