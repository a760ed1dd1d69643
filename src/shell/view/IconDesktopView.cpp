/*
 * Draws the desk icons held by the IconDesktop model and turns mouse, keyboard and context-menu
 * input into calls on it. Positions are stored in twips: px converts them to pixels for drawing
 * and hit tests, and a drag converts back to twips. The widget covers its parent, follows the
 * parent's resizes through an event filter and lies beneath its siblings. Opening an icon asks the
 * model for a command and emits iconOpened with it.
 */
#include "shell/view/IconDesktopView.h"

#include "shell/IconDesktop.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace shell {

namespace {

// Integer division truncates, so a position between two pixels rounds down; mouseMoveEvent
// multiplies back by twipsPerPixel.
constexpr int px(int twips) {
    return twips / IconDesktop::twipsPerPixel;
}

// The same flags measure captions in captionRect and draw them in paintEvent, so the hit area
// matches the drawn text.
constexpr int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// Standard pictures of the style, one per icon, close enough to what each one opens.
const QStyle::StandardPixmap pictureOf[IconDesktop::iconCount] = {
    QStyle::SP_ComputerIcon,           // company
    QStyle::SP_DirHomeIcon,            // users
    QStyle::SP_FileDialogContentsView, // customers
    QStyle::SP_FileDialogDetailedView, // suppliers
    QStyle::SP_FileDialogListView,     // products
    QStyle::SP_ArrowDown,              // stock in
    QStyle::SP_ArrowUp,                // stock out
    QStyle::SP_DialogApplyButton,      // counter sale
    QStyle::SP_DriveHDIcon,            // cash book
    QStyle::SP_FileIcon,               // quote
    QStyle::SP_FileDialogInfoView,     // payables and receivables
    QStyle::SP_FileDialogNewFolder,    // purchase orders
    QStyle::SP_DialogSaveButton,       // cheques
    QStyle::SP_DirOpenIcon,            // telephone book
    QStyle::SP_DesktopIcon,            // calculator
    QStyle::SP_DriveNetIcon,           // checkout front
    QStyle::SP_MessageBoxInformation,  // customer's situation
    QStyle::SP_MessageBoxWarning,      // credit module
    QStyle::SP_FileDialogDetailedView, // cost prices
    QStyle::SP_FileDialogContentsView, // stock card
    QStyle::SP_FileDialogStart,        // product search
    QStyle::SP_BrowserReload,          // consignment
    QStyle::SP_FileDialogInfoView,     // payables and receivables report
    QStyle::SP_FileDialogListView,     // general settings
    QStyle::SP_DirClosedIcon,          // appointments
    QStyle::SP_DialogResetButton,      // service order
};

} // namespace

IconDesktopView::IconDesktopView(IconDesktop& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("IconDesktop"));
    setFocusPolicy(Qt::StrongFocus);
    // pictures_ is indexed like model_.icons, so pictureOf needs one entry per icon, in the
    // model's order.
    for (QStyle::StandardPixmap p : pictureOf)
        pictures_ << style()->standardIcon(p);
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
    lower(); // the calendar and the notes lie on top of the icons
    refresh();
}

void IconDesktopView::refresh() {
    // A hidden widget gets no clicks or keys, so switching chkIcones off also stops all desk-icon
    // input.
    setVisible(model_.chkIcones);
    update();
}

void IconDesktopView::setIconsShown(bool shown) {
    // The new value is set before clickChkIcones runs, so the model's handler sees it.
    model_.chkIcones = shown;
    model_.clickChkIcones();
    refresh();
}

void IconDesktopView::lblBloquear() {
    model_.lblBloquear();
}

void IconDesktopView::lblLiberar() {
    model_.lblLiberar();
}

void IconDesktopView::lblRedefinir() {
    model_.lblRedefinir();
}

QRect IconDesktopView::iconRect(int index) const {
    const IconDesktop::Position& p = model_.icons.at(index).position;
    return {px(p.iconLeft), px(p.iconTop), px(IconDesktop::iconSize), px(IconDesktop::iconSize)};
}

QRect IconDesktopView::captionRect(int index) const {
    const IconDesktop::Position& p = model_.icons.at(index).position;
    // The 1000-pixel height only gives the word wrap room. The returned rectangle keeps the room's
    // width and takes the measured height, so a two-line caption is exactly two lines tall.
    const QRect room(px(p.captionLeft), px(p.captionTop), px(IconDesktop::captionWidth), 1000);
    const QRect used = fontMetrics().boundingRect(room, textFlags, model_.icons.at(index).caption);
    return {room.left(), room.top(), room.width(), used.height()};
}

int IconDesktopView::iconAt(const QPoint& point) const {
    // The last drawn lies on top.
    for (int i = IconDesktop::iconCount - 1; i >= 0; --i)
        if (iconRect(i).contains(point) || captionRect(i).contains(point)) return i;
    // A press on empty desk gets this -1, and mousePressEvent passes it to the model's select
    // unchanged.
    return -1;
}

bool IconDesktopView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void IconDesktopView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < IconDesktop::iconCount; ++i) {
        const bool selected = i == model_.selected;
        const bool available = model_.icons.at(i).available;
        const QRect caption = captionRect(i);
        // Some standard pictures only come small; they are drawn at the icon's size all the same.
        const QRect place = iconRect(i);
        // Unavailability wins over selection, so a selected icon that is unavailable is drawn in
        // Disabled mode.
        const QPixmap picture = pictures_.at(i).pixmap(place.size(), devicePixelRatioF(),
                                                       !available ? QIcon::Disabled
                                                       : selected ? QIcon::Selected
                                                                  : QIcon::Normal);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(place, picture);
        // Selection highlights only the caption, whose text takes the highlighted colour, from the
        // Disabled group when the icon is unavailable.
        if (selected) {
            painter.fillRect(caption, palette().highlight());
            painter.setPen(palette().color(available ? QPalette::Active : QPalette::Disabled,
                                           QPalette::HighlightedText));
        } else {
            painter.setPen(
                palette().color(available ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        }
        painter.drawText(caption, textFlags, model_.icons.at(i).caption);
    }
}

void IconDesktopView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    // The press point and the icon's corner are kept only when an icon was hit; a drag measures
    // from them.
    pressed_ = iconAt(event->position().toPoint());
    dragging_ = false;
    model_.select(pressed_);
    if (pressed_ >= 0) {
        pressPoint_ = event->position().toPoint();
        pressIconTopLeft_ = iconRect(pressed_).topLeft();
    }
    update();
}

void IconDesktopView::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ < 0 || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint moved = event->position().toPoint() - pressPoint_;
    // Until the pointer has travelled the platform's drag distance the press is still a click.
    // Once dragging starts, it goes on even if the pointer comes back within that distance.
    if (!dragging_ && moved.manhattanLength() < QApplication::startDragDistance()) return;
    dragging_ = true;
    // The new corner is the corner at press time plus the pointer's travel, converted to twips;
    // the view repaints only when the model accepts the move.
    const QPoint target = pressIconTopLeft_ + moved;
    if (model_.moveIcon(pressed_, target.x() * IconDesktop::twipsPerPixel,
                        target.y() * IconDesktop::twipsPerPixel))
        update();
}

void IconDesktopView::mouseReleaseEvent(QMouseEvent*) {
    pressed_ = -1;
    dragging_ = false;
}

void IconDesktopView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int index = iconAt(event->position().toPoint());
    if (index >= 0) open(index);
}

void IconDesktopView::keyPressEvent(QKeyEvent* event) {
    int index = model_.selected;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (index >= 0) open(index);
        return;
    case Qt::Key_Up:
        index -= 1;
        break;
    case Qt::Key_Down:
        index += 1;
        break;
    case Qt::Key_Left:
        // Icons fill columns of rowsPerColumn, so Left and Right jump a whole column: from index
        // 2, Right goes to 2 + rowsPerColumn.
        index -= IconDesktop::rowsPerColumn;
        break;
    case Qt::Key_Right:
        index += IconDesktop::rowsPerColumn;
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    // With nothing selected any arrow picks the first icon; otherwise the index is clamped, so
    // moving past either end stays on the first or last icon.
    if (model_.selected < 0) index = 0;
    model_.select(std::clamp(index, 0, IconDesktop::iconCount - 1));
    update();
}

void IconDesktopView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // Blocking is offered only while movement is free and releasing only while it is blocked;
    // reset is always offered.
    menu.addAction(QStringLiteral("Bloquear movimentação dos ícones"), this, &IconDesktopView::lblBloquear)
        ->setEnabled(!model_.bloquearIcones);
    menu.addAction(QStringLiteral("Liberar movimentação dos ícones"), this, &IconDesktopView::lblLiberar)
        ->setEnabled(model_.bloquearIcones);
    menu.addAction(QStringLiteral("Redefinir posição dos ícones"), this, &IconDesktopView::lblRedefinir);
    menu.exec(event->globalPos());
}

void IconDesktopView::open(int index) {
    // Repaints whether or not the model returned a command; an empty command emits nothing.
    const QString command = model_.open(index);
    update();
    if (!command.isEmpty()) Q_EMIT iconOpened(command);
}

} // namespace shell
