#include "app/CommandLine.h"
#include "context/AppContext.h"
#include "context/Workstation.h"
#include "office/Calendario.h"
#include "office/Lembretes.h"
#include "office/view/CalendarioView.h"
#include "office/view/LembretesView.h"
#include "shell/Config.h"
#include "shell/Estoque.h"
#include "shell/IconDesktop.h"
#include "shell/Identifica.h"
#include "shell/MsgAtuBD.h"
#include "shell/view/ConfigView.h"
#include "shell/view/EstoqueView.h"
#include "shell/view/IconDesktopView.h"
#include "shell/view/IdentificaView.h"
#include "shell/view/MsgAtuBDView.h"
#include "shell/view/QtNavigator.h"
#include "store/Log.h"
#include "widgets/DateBox.h"
#include "widgets/QtPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdio>
#include <memory>

namespace {

int runWindowed(int argc, char** argv, const app::CommandLine::Options& options) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("TOLV"));
    QApplication::setApplicationVersion(QStringLiteral(TOLV_VERSION));
    // Qt's own dialogs (printer, files, calendars, standard buttons) speak Portuguese, with
    // Portuguese month and day names, whatever the computer's own language.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    widgets::QtPrompter prompter;
    widgets::DateBox::setPrompter(&prompter);
    const context::Workstation workstation(options.home.isEmpty() ? context::Workstation::defaultFolder()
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
    context::AppContext ctx(workstation, prompter, navigator);
    navigator.setContext(ctx);

    shell::Estoque estoque(ctx);
    // The desk: icon positions and the calendar come from this workstation's files and
    // settings before the login, as they always have; the notes after it.
    shell::IconDesktop icons(ctx);
    icons.load();
    office::Calendario calendario(ctx);
    calendario.load();
    estoque.beforeLogin();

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

    // The upgrade's window appears with its first step and goes when the upgrade is done.
    shell::MsgAtuBD upgrade;
    std::unique_ptr<shell::MsgAtuBDView> upgradeView;
    const auto progress = [&](const QString& text) {
        if (!upgradeView) {
            upgradeView = std::make_unique<shell::MsgAtuBDView>(upgrade);
            upgradeView->show();
        }
        upgradeView->step(text);
    };
    const bool mainWindow = estoque.afterLogin(progress);
    upgradeView.reset();
    if (!mainWindow) return 0;

    office::Lembretes lembretes(ctx);
    lembretes.load();

    shell::EstoqueView window(estoque);
    auto* iconView = new shell::IconDesktopView(icons, window.desktop());
    auto* calendarView = new office::CalendarioView(calendario, window.desktop());
    auto* notesView = new office::LembretesView(lembretes, window.desktop());
    QObject::connect(iconView, &shell::IconDesktopView::iconOpened, &window, &shell::EstoqueView::runCommand);
    const auto followCommands = [&icons, &estoque, iconView] {
        icons.followCommands(estoque);
        iconView->update();
    };
    followCommands();
    QObject::connect(&window, &shell::EstoqueView::refreshed, iconView, followCommands);
    QObject::connect(&window, &shell::EstoqueView::windowCommand, &window, [=](const QString& command) {
        if (command == QLatin1String("BtnCalendario"))
            calendarView->btnCalendario();
        else if (command == QLatin1String("BtnLembrete"))
            notesView->btnLembrete();
    });
    QObject::connect(&window, &shell::EstoqueView::aboutToExit, &window, [&] {
        icons.save();
        lembretes.save();
    });
    auto* chkIcones = new QCheckBox(QStringLiteral("Mostrar ícones"), &window);
    chkIcones->setObjectName(QStringLiteral("ChkIcones"));
    chkIcones->setChecked(icons.chkIcones);
    window.statusBar()->addPermanentWidget(chkIcones);
    QObject::connect(chkIcones, &QCheckBox::toggled, iconView, &shell::IconDesktopView::setIconsShown);

    prompter.setParent(&window);
    navigator.setParent(&window);
    window.show();
    return QApplication::exec();
}

// On the command line Qt's own notices ("XDG_RUNTIME_DIR not set", font warnings) are
// English noise between the program's messages: they go to the log, where support finds
// them. A fatal one still reaches the terminal.
void qtNoticesToLog(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return;
    }
    store::Log::write(QStringLiteral("Qt"), text);
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto options = app::CommandLine::parse(arguments);
    if (app::CommandLine::wanted(options)) {
        qInstallMessageHandler(qtNoticesToLog);
        if (app::CommandLine::needsFonts(options)) {
            // Reports measure and draw text, which takes a GUI application; the command
            // shows no window, so it runs on the offscreen platform unless told otherwise.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
            QGuiApplication application(argc, argv);
            return app::CommandLine::run(options);
        }
        QCoreApplication application(argc, argv);
        return app::CommandLine::run(options);
    }
    return runWindowed(argc, argv, options);
}
