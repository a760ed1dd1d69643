#pragma once

#include <QLabel>

class QAbstractItemView;

namespace widgets {

// A line over an empty list or grid saying why it is empty ("Nenhum registro encontrado"),
// so a search that found nothing does not look like one that did not run. It shows while
// its text is set and the view has no rows, and follows the view's size.
class EmptyNotice : public QLabel {
    Q_OBJECT
public:
    explicit EmptyNotice(QAbstractItemView* view);
    // The text to show while the view is empty; empty: nothing is shown.
    void setNotice(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QAbstractItemView* view_;
    QString notice_;
};

} // namespace widgets
