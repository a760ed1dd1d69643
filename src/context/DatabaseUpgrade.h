#pragma once

#include "store/UpgradeContext.h"

#include <QString>
#include <functional>

namespace store {
class Database;
}

namespace context {

struct AppContext;

// The schema upgrade as the program runs it: the question below level 98, the progress
// texts, the one-time conversion of legacy passwords into hashes, and the two maintenance
// commands of the administrator menu.
class DatabaseUpgrade {
public:
    using Progress = std::function<void(const QString&)>;

    explicit DatabaseUpgrade(AppContext& ctx) : ctx_(ctx) {}

    // Run at every start after login. False when the user declined or the upgrade failed
    // (the reason already shown); true when the database is at the current level.
    bool run(const Progress& progress = {}, bool ask = true);

    // "Refazer atualizações no Banco de Dados". True when the level was lowered and the
    // program must now end so that the steps run again at the next start.
    bool MenuRefazAtuBD();
    // "Atualizar Banco de dados MySQL".
    void MenuAtuBDMySQL();

    // A new, empty database gets the initial tables and is upgraded to the current level.
    static void initialise(store::Database& db, const store::UpgradeInputs& inputs);
    // Legacy passwords become hashes: a scrambled administrator password in Empresa and the
    // clear passwords of Vendedores.
    static void convertPasswords(store::Database& db);
    // A database whose company has no name yet gets its working month, start date and the
    // cash-book accounts, in one transaction; throws store::DbError when that fails.
    static void prepareFirstUse(AppContext& ctx);

private:
    store::UpgradeInputs inputs(const Progress& progress) const;

    AppContext& ctx_;
};

} // namespace context
