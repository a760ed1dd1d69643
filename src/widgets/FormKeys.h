#pragma once

#include <QObject>

class QWidget;

namespace widgets {

// Keyboard-first data entry on a screen: Enter moves to the next field and presses the
// button that has the focus, Down and Up move to the next and previous field, and Esc
// closes the screen when the screen allows it.
class FormKeys : public QObject {
    Q_OBJECT
public:
    static FormKeys* install(QWidget* screen, bool escapeCloses);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FormKeys(QWidget* screen, bool escapeCloses);
    QWidget* screen_;
    bool escapeCloses_;
};

} // namespace widgets
