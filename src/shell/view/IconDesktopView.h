#pragma once

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace shell {

class IconDesktop;

// The icons of the main window's desk, drawn at their places over the whole of the parent it
// is given (it follows the parent's size). A click selects an icon, a double click or Enter
// opens it (iconOpened with the command to run), a drag moves it with its caption unless the
// icons are blocked; the context menu blocks, releases or resets the places. The arrow keys
// move the selection.
class IconDesktopView : public QWidget {
    Q_OBJECT
public:
    IconDesktopView(IconDesktop& model, QWidget* parent);

    // Where icon n and its caption are drawn, in pixels.
    QRect iconRect(int index) const;
    QRect captionRect(int index) const;
    // The icon under a point, or -1.
    int iconAt(const QPoint& point) const;

public Q_SLOTS:
    // Shows the model's state again (after model.load()).
    void refresh();
    // The ChkIcones check box: shows or hides the icons and stores the choice.
    void setIconsShown(bool shown);
    void lblBloquear();
    void lblLiberar();
    void lblRedefinir();

Q_SIGNALS:
    void iconOpened(const QString& command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void open(int index);

    IconDesktop& model_;
    QList<QIcon> pictures_;
    int pressed_ = -1;
    QPoint pressPoint_, pressIconTopLeft_;
    bool dragging_ = false;
};

} // namespace shell
