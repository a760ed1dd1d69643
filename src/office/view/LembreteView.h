#pragma once

#include <QFrame>
#include <QPoint>

class QPlainTextEdit;

namespace office {

class Lembretes;

// One reminder note on the main window's desk: a yellow frame, dragged by its edge, with its
// text box (TxtLembrete) and close button (BtnFecha). What is typed goes to the model at once.
class LembreteView : public QFrame {
    Q_OBJECT
public:
    LembreteView(Lembretes& model, int slot, QWidget* parent);
    ~LembreteView() override;

    int slot() const { return slot_; }
    QPlainTextEdit* textBox() const { return text_; }

public Q_SLOTS:
    // Shows the slot's text, place and visibility again.
    void refresh();

Q_SIGNALS:
    void closed(int slot);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Lembretes& model_;
    int slot_;
    QPlainTextEdit* text_;
    QPoint grab_;
    bool dragging_ = false;
};

} // namespace office
