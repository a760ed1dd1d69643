#include "app/CommandLine.h"
#include "app/HeadlessNavigator.h"
#include "shell/AppContext.h"
#include "shell/DatabaseUpgrade.h"
#include "shell/Navigator.h"
#include "shell/OpenDatabase.h"
#include "shell/Workstation.h"
#include "shell/view/EstoqueView.h"
#include "store/Log.h"
#include "widgets/QtPrompter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStyleFactory>
#include <memory>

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
    app::HeadlessNavigator navigator;
    shell::AppContext ctx(workstation, prompter, navigator);
    if (!shell::OpenDatabase(ctx, {options.banco, true})) return 1;

    shell::EstoqueView window;
    prompter.setParent(&window);
    window.show();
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
