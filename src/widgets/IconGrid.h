#pragma once

#include <QList>
#include <QSize>
#include <QStyle>
#include <QWidget>
#include <functional>

class QGridLayout;
class QToolButton;

namespace widgets {

// The commands of a menu screen as a grid of icons with their captions under them: the
// arrow keys walk the enabled ones (the edge stops the walk), Enter or a click runs one.
class IconGrid : public QWidget {
    Q_OBJECT
public:
    IconGrid(int columns, QSize buttonSize, QWidget* parent = nullptr);

    // Adds a command after the others, its button named `name` as the screen's control.
    QToolButton* add(const QString& name, const QString& caption, QStyle::StandardPixmap picture,
                     bool enabled, std::function<void()> run);
    const QList<QToolButton*>& buttons() const { return buttons_; }
    // The buttons in their order, for the screen's tab chain.
    QList<QWidget*> tabOrder() const;
    // Puts the focus on the first command that can run.
    void focusFirst();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int columns_;
    QSize buttonSize_;
    QGridLayout* grid_;
    QList<QToolButton*> buttons_;
};

} // namespace widgets
