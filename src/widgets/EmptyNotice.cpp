/*
 * Label placed on a view's viewport that is visible only while the view has no model or no rows
 * and the notice text is non-empty. It filters the viewport's resize and show events to refit
 * itself, and follow does both the fitting and the visibility check.
 */
#include "widgets/EmptyNotice.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>

namespace widgets {

EmptyNotice::EmptyNotice(QAbstractItemView* view) : QLabel(view->viewport()), view_(view) {
    setObjectName(QStringLiteral("LblVazio"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    // Clicks pass through to the view beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setForegroundRole(QPalette::PlaceholderText);
    view->viewport()->installEventFilter(this);
    hide();
}

void EmptyNotice::setNotice(const QString& text) {
    notice_ = text;
    follow();
}

bool EmptyNotice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        follow();
    return QLabel::eventFilter(watched, event);
}

void EmptyNotice::follow() {
    const bool empty = !view_->model() || view_->model()->rowCount() == 0;
    setText(notice_);
    // The notice is inset 8 pixels on each side and is at most three text lines tall, measured
    // from the top.
    setGeometry(view_->viewport()
                    ->rect()
                    .adjusted(8, 0, -8, 0)
                    .intersected(QRect(0, 0, view_->viewport()->width(), fontMetrics().height() * 3)));
    setVisible(empty && !notice_.isEmpty());
}

} // namespace widgets
