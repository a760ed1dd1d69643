#pragma once

#include <QHash>
#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

namespace shell {

class Estoque;

// The program's main window: the menu bar and the toolbar built from the command table,
// the desk in the centre with the shop's logo, and the status area (user, date, version,
// clock). The desk's own items (icons, calendar, notes) are put on desktop().
class EstoqueView : public QMainWindow {
    Q_OBJECT
public:
    explicit EstoqueView(Estoque& model, QWidget* parent = nullptr);

    // The centre of the window, parent of the desk's icons, calendar and notes.
    QWidget* desktop() const { return desktop_; }
    // The menu entry or toolbar button of a command.
    QAction* action(const QString& command) const { return actions_.value(command); }

public Q_SLOTS:
    // Runs a command as the menu does (also the desk icons' double click).
    void runCommand(const QString& command);
    // Shows the model's state again: status area, logo, captions, hidden and greyed entries.
    void refresh();

Q_SIGNALS:
    // A command the desk handles (BtnCalendario, BtnLembrete).
    void windowCommand(const QString& command);
    // The window is closing: the desk saves its icons and notes before the program ends.
    void aboutToExit();
    // The model's state was shown again (the user or the company's settings may have changed
    // which commands can run); the desk's icons follow.
    void refreshed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu(QMenu* menu, const QString& submenu);
    QAction* commandAction(const QString& command, const QString& caption, QObject* parent);
    void showLogo();
    // The size and place the window had when it last closed, maximized again if it was.
    void restorePlacement();

    Estoque& model_;
    QWidget* desktop_;
    QLabel* imgLogo_;
    QLabel *lblUsuario_, *lblData_, *lblVersao_, *lblHorario_;
    QTimer* clock_;
    QHash<QString, QAction*> actions_;
    QToolBar* toolbar_;
    QHash<QString, QMenu*> menus_;
    QString logoShown_;
    bool exited_ = false;
};

} // namespace shell
