#include "app/CommandLine.h"
#include "shell/AppContext.h"
#include "shell/ConfGeral.h"
#include "shell/Config.h"
#include "shell/DatabaseUpgrade.h"
#include "shell/Identifica.h"
#include "shell/MsgSenha.h"
#include "shell/Workstation.h"
#include "shell/view/ConfigView.h"
#include "shell/view/EstoqueView.h"
#include "shell/view/IdentificaView.h"
#include "shell/view/MsgSenhaView.h"
#include "shell/view/QtNavigator.h"
#include "store/Log.h"
#include "widgets/QtPrompter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStyleFactory>

namespace {

int runWindowed(int argc, char** argv, const app::CommandLine::Options& options) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("TOLV"));
    QApplication::setApplicationVersion(QStringLiteral(TOLV_VERSION));

    widgets::QtPrompter prompter;
    const shell::Workstation workstation(options.home.isEmpty() ? shell::Workstation::defaultFolder()
                                                                : options.home);
    QString error;
    if (!workstation.ensureExists(&error)) {
        prompter.critical(error);
        return 1;
    }
    store::Log::setFolder(workstation.folder());
    // The navigator needs the context and the context the navigator: the navigator is
    // created first and handed the context right after.
    shell::QtNavigator navigator;
    shell::AppContext ctx(workstation, prompter, navigator);
    navigator.setContext(ctx);
    shell::ConfGeral::firstRunDefaults(ctx.settings);

    // Login: it reads the locator and opens the database (creating the workstation's own
    // database on its first run). A database that cannot be opened sends the user to the
    // database configuration, and the program ends; the new path counts from the next start.
    shell::Identifica login(ctx);
    if (!login.load(options.banco)) {
        shell::Config config(ctx);
        config.load();
        shell::ConfigView(config).exec();
        return 1;
    }
    shell::IdentificaView loginView(login);
    if (loginView.exec() != QDialog::Accepted || login.result != QLatin1String("OK")) return 0;

    // Declining leaves an old database as it is and the program goes on, as it always has.
    shell::DatabaseUpgrade(ctx).run();

    shell::EstoqueView window;
    prompter.setParent(&window);
    navigator.setParent(&window);
    window.show();
    if (shell::MsgSenha::wanted(ctx)) {
        shell::MsgSenha notice(ctx);
        shell::MsgSenhaView(notice, &window).exec();
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto options = app::CommandLine::parse(arguments);
    if (app::CommandLine::wanted(options)) {
        QCoreApplication application(argc, argv);
        return app::CommandLine::run(options);
    }
    return runWindowed(argc, argv, options);
}
