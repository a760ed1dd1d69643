/*
 * Opens the working database into the application context. It reads the locator into ctx.locator,
 * picks the path, parses it and fills a blank MariaDB password from the settings. It then decides
 * whether the default file may be created, opens the database and initialises a newly made file.
 * Finally it loads the company record, and only then stores the company and the database in the
 * context. Any store::DbError is shown through report and gives false.
 */
#include "context/OpenDatabase.h"

#include "context/AppContext.h"
#include "context/DatabaseUpgrade.h"
#include "context/Prompter.h"

#include <QFile>
#include <QFileInfo>

namespace context {

bool OpenDatabase(AppContext& ctx, const OpenDatabaseOptions& options) {
    Locator locator(ctx.workstation.folder(), Locator::defaultAdminPassword());
    ctx.locator = locator.read();
    // A path chosen for this run takes precedence, but the locator is read anyway, so ctx.locator
    // is always filled.
    const QString path = options.path.isEmpty() ? ctx.locator.path : options.path;

    const auto report = [&](const QString& reason) {
        ctx.prompter.critical(QStringLiteral("Erro na conexão com o banco de dados!\n") + reason);
        return false;
    };

    auto dbInfo = store::ConnectionInfo::parse(path);
    // parse gives an empty result for text it cannot read as a connection.
    if (!dbInfo) return report(QStringLiteral("Endereço de servidor inválido: ") + path);
    if (dbInfo->isMariaDb() && dbInfo->password.isEmpty())
        dbInfo->password = ctx.settings.GetSetting(QStringLiteral("SenhaMySQL"));
    // A file may be created only when createDefault is set and the path is the workstation's
    // default database. A MariaDB server or any other path must already exist.
    const bool isDefault = !dbInfo->isMariaDb() && dbInfo->path == ctx.workstation.defaultDatabasePath();
    const auto mode = options.createDefault && isDefault ? store::Database::OpenMode::CreateIfMissing
                                                         : store::Database::OpenMode::ExistingOnly;
    try {
        // Checked before open, because opening in create mode makes the file exist.
        const bool isNew =
            mode == store::Database::OpenMode::CreateIfMissing && !QFileInfo::exists(dbInfo->path);
        auto db = store::Database::open(*dbInfo, mode);
        if (isNew) {
            // The workstation's own new database starts at the current schema level; a
            // creation that fails leaves no half-made file behind.
            store::UpgradeInputs inputs;
            inputs.workstationFolder = ctx.workstation.folder();
            try {
                DatabaseUpgrade::initialise(*db, inputs);
            } catch (const store::DbError&) {
                // The connection is closed before the file is removed, and the error is rethrown
                // to the outer catch, which reports it.
                db.reset();
                store::Database::removeFile(dbInfo->path);
                throw;
            }
        }
        auto company = std::make_unique<CompanyRecord>(*db);
        company->load();
        // ctx.company and ctx.database change only after the company loads, so a failure leaves
        // the previous ones in place.
        ctx.company = std::move(company);
        ctx.database = std::move(db);
        return true;
    } catch (const store::DbError& e) {
        return report(e.text());
    }
}

} // namespace context
