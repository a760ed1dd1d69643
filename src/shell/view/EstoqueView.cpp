/*
 * Builds the main window from the command table and keeps it in step with the Estoque model. The
 * constructor restores the saved placement and builds the menu tree and the toolbar, each entry an
 * action kept in actions_ under its command name. It then lays out the desk and the status bar and
 * starts a one-second clock. Every triggered action goes through runCommand, which either passes
 * desk commands out through windowCommand or runs them on the model and then calls refresh, so
 * captions, visibility and greying follow the model after each command. Closing saves the
 * placement and ends the model once.
 */
#include "shell/view/EstoqueView.h"

#include "shell/Commands.h"
#include "shell/Estoque.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace shell {

EstoqueView::EstoqueView(Estoque& model, QWidget* parent) : QMainWindow(parent), model_(model) {
    setObjectName(QStringLiteral("Estoque"));
    setWindowTitle(QStringLiteral("TOLV"));
    // This default size holds only when no placement was saved, since restorePlacement resizes and
    // moves the window otherwise.
    resize(1024, 700);
    restorePlacement();

    // A null menu and an empty submenu name start the recursion at the top-level entries, which go
    // on the menu bar.
    buildMenu(nullptr, QString());

    auto* toolbar = toolbar_ = new QToolBar(QStringLiteral("Barra de ferramentas"), this);
    toolbar->setObjectName(QStringLiteral("Toolbar"));
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addToolBar(Qt::LeftToolBarArea, toolbar);
    // Toolbar buttons are actions made like menu entries and registered under their own names;
    // refresh keeps the text of any action whose name starts with Btn, so a button's caption stays
    // as built here.
    for (const Command& button : Commands::toolbar()) {
        QAction* action = commandAction(button.name, button.caption, toolbar);
        // The button says what the menu entry it stands for says.
        if (const Command* target = Commands::find(button.runs)) action->setToolTip(target->caption);
        toolbar->addAction(action);
    }

    desktop_ = new QWidget(this);
    desktop_->setObjectName(QStringLiteral("Desktop"));
    desktop_->setAutoFillBackground(true);
    QPalette palette = desktop_->palette();
    palette.setColor(QPalette::Window, QColor(0x3a, 0x6e, 0xa5));
    desktop_->setPalette(palette);
    imgLogo_ = new QLabel(desktop_);
    imgLogo_->setObjectName(QStringLiteral("ImgLogo"));
    imgLogo_->setAlignment(Qt::AlignCenter);
    auto* layout = new QGridLayout(desktop_);
    layout->addWidget(imgLogo_, 0, 0, Qt::AlignCenter);
    setCentralWidget(desktop_);

    lblUsuario_ = new QLabel(this);
    lblUsuario_->setObjectName(QStringLiteral("LblUsuario"));
    lblData_ = new QLabel(this);
    lblData_->setObjectName(QStringLiteral("LblData"));
    lblVersao_ = new QLabel(this);
    lblVersao_->setObjectName(QStringLiteral("LblVersao"));
    lblHorario_ = new QLabel(this);
    lblHorario_->setObjectName(QStringLiteral("LblHorario"));
    statusBar()->addWidget(lblUsuario_, 1);
    statusBar()->addPermanentWidget(lblData_);
    statusBar()->addPermanentWidget(lblVersao_);
    statusBar()->addPermanentWidget(lblHorario_);

    // Each tick copies only the date and time labels after the model's tick, not a full refresh.
    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, [this] {
        model_.tick();
        lblData_->setText(model_.lblData);
        lblHorario_->setText(model_.lblHorario);
    });
    clock_->start();

    // This runs last, once actions_ and menus_ are filled, so the first display already matches
    // the model.
    refresh();
}

namespace {

// Alt + a letter opens a menu of the menu bar; the letters differ, so one key is one menu.
QString withMnemonic(const QString& command, const QString& caption) {
    // The number is the index of the caption's character that receives the '&': with 1, a caption
    // "Abc" becomes "A&bc" and Alt+B opens it. A command missing from the table gets no mnemonic,
    // because value returns -1.
    static const QHash<QString, int> letters = {
        {QStringLiteral("MenuArquivo"), 0},    {QStringLiteral("MenuCadastros"), 0},
        {QStringLiteral("MenuMovimentos"), 0}, {QStringLiteral("MenuRotDiv"), 0},
        {QStringLiteral("MenuConsultas"), 1},  {QStringLiteral("MenuRel"), 4},
        {QStringLiteral("MenuModulos"), 2},    {QStringLiteral("MenuAjuda"), 1},
    };
    const int at = letters.value(command, -1);
    if (at < 0) return caption;
    return caption.left(at) + QLatin1Char('&') + caption.mid(at);
}

} // namespace

// Walks the command table depth-first. Each submenu becomes a QMenu, stored in menus_ under its
// name so refresh can grey it, and is then filled from the entries listed under that name. Only
// top-level submenus get a mnemonic.
void EstoqueView::buildMenu(QMenu* menu, const QString& submenu) {
    for (const Command* command : Commands::entries(submenu)) {
        if (command->kind == Command::Kind::Submenu) {
            QMenu* child = menu ? menu->addMenu(command->caption)
                                : menuBar()->addMenu(withMnemonic(command->name, command->caption));
            child->setObjectName(command->name);
            child->menuAction()->setObjectName(command->name);
            menus_.insert(command->name, child);
            buildMenu(child, command->name);
        } else {
            menu->addAction(commandAction(command->name, command->caption, menu));
        }
    }
}

// Every menu entry and toolbar button is made here, so actions_ holds each one by command name,
// and a click calls runCommand with that name. The given parent owns the action.
QAction* EstoqueView::commandAction(const QString& command, const QString& caption, QObject* parent) {
    auto* action = new QAction(caption, parent);
    action->setObjectName(command);
    connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
    actions_.insert(command, action);
    return action;
}

void EstoqueView::runCommand(const QString& command) {
    const Command* found = Commands::find(command);
    // Commands of kind Window do not reach the model: they are only signalled for the desk to
    // handle, and no refresh follows.
    if (found && found->kind == Command::Kind::Window) {
        Q_EMIT windowCommand(command);
        return;
    }
    model_.runCommand(command);
    // A document the model asks to open is taken and cleared first, so it is opened only once. If
    // the system cannot open it, the model is told the path.
    if (!model_.documentToOpen.isEmpty()) {
        const QString path = model_.documentToOpen;
        model_.documentToOpen.clear();
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) model_.documentNotOpened(path);
    }
    // Refresh comes before close so the model's new state is shown; close runs closeEvent, which
    // saves and exits.
    refresh();
    if (model_.quit) close();
}

// Copies the model's labels, then updates each action's caption (except names starting with Btn),
// its visibility, and either its enabled state (when it has no toolbar button) or, for a toolbar
// button, a greyed look and a tooltip.
void EstoqueView::refresh() {
    lblUsuario_->setText(model_.lblUsuario);
    lblData_->setText(model_.lblData);
    lblVersao_->setText(model_.lblVersao);
    lblHorario_->setText(model_.lblHorario);
    showLogo();
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        QAction* action = it.value();
        action->setText(it.key().startsWith(QLatin1String("Btn")) ? action->text()
                                                                  : model_.caption(it.key()));
        action->setVisible(model_.visible(it.key()));
        QWidget* button = toolbar_->widgetForAction(action);
        if (!button) {
            action->setEnabled(model_.enabled(it.key()));
            continue;
        }
        // A toolbar button of a command that cannot run here looks disabled like its menu
        // entry, yet a click still reaches the model, which says why.
        const QString reason = model_.unavailableReason(it.key());
        // Starting from the toolbar's own palette each time lets a button that becomes available
        // again lose the grey colours.
        QPalette look = toolbar_->palette();
        if (!reason.isEmpty())
            for (const auto role : {QPalette::ButtonText, QPalette::WindowText}) {
                // Active and Inactive take the Disabled colours, so the button looks disabled
                // while it stays enabled and clickable.
                look.setColor(QPalette::Active, role, look.color(QPalette::Disabled, role));
                look.setColor(QPalette::Inactive, role, look.color(QPalette::Disabled, role));
            }
        button->setPalette(look);
        button->setProperty("available", reason.isEmpty());
        // With no reason, the tooltip is the action's own, set in the constructor from the caption
        // of the command it runs; otherwise it is the reason.
        button->setToolTip(reason.isEmpty() ? action->toolTip() : reason);
    }
    // An empty submenu is greyed too.
    for (auto it = menus_.cbegin(); it != menus_.cend(); ++it)
        it.value()->menuAction()->setEnabled(model_.enabled(it.key()));
    Q_EMIT refreshed();
}

void EstoqueView::showLogo() {
    // The cached path lets refresh, which runs after every command, skip reloading an unchanged
    // image.
    if (model_.imgLogo == logoShown_) return;
    logoShown_ = model_.imgLogo;
    // A logo that cannot be read (moved, or a path from another computer) leaves the centre empty.
    const QPixmap logo(logoShown_);
    if (logo.isNull()) {
        imgLogo_->clear();
        return;
    }
    // Only larger images shrink, keeping the aspect ratio within 600x400: 1200x600 becomes
    // 600x300, while 500x300 is shown as it is.
    imgLogo_->setPixmap(logo.width() > 600 || logo.height() > 400
                            ? logo.scaled(600, 400, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                            : logo);
}

void EstoqueView::restorePlacement() {
    const auto placement = model_.savedPlacement();
    if (!placement) return;
    // A place on a screen no longer attached comes back on the primary screen.
    QRect normal = placement->normal;
    const QScreen* screen = QGuiApplication::screenAt(normal.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        // The saved size is cut to the screen's free area, and the window is centred there if its
        // centre falls outside: 1600x1000 on a 1280x800 area becomes 1280x800.
        normal.setSize(normal.size().boundedTo(room.size()));
        if (!room.contains(normal.center())) normal.moveCenter(room.center());
    }
    resize(normal.size());
    move(normal.topLeft());
    // Maximizing after the move keeps the normal geometry, so leaving the maximized state returns
    // to the saved place.
    if (placement->maximized) setWindowState(windowState() | Qt::WindowMaximized);
}

void EstoqueView::closeEvent(QCloseEvent* event) {
    // exited_ makes the save and the model's exit happen once, even if a close is asked for again.
    if (!exited_) {
        exited_ = true;
        // When maximized, normalGeometry is stored as the place to return to, together with the
        // flag that maximizes again.
        model_.savePlacement({isMaximized() ? normalGeometry() : geometry(), isMaximized()});
        clock_->stop();
        // The signal goes out before model_.exit(), so the desk can still save its icons and
        // notes.
        Q_EMIT aboutToExit();
        model_.exit();
    }
    event->accept();
}

} // namespace shell
