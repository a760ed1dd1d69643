#pragma once

#include "widgets/ScreenDialog.h"

#include <QFrame>
#include <QList>
#include <QPoint>

class QLabel;
class QLineEdit;
class QToolButton;

namespace office {

class Calendario;
class MoonPicture;

// The desk calendar: a framed panel on the main window's desk, dragged by its frame. It shows
// the month with its holidays marked and listed, and the moon phase of the chosen day.
class CalendarioView : public QFrame {
    Q_OBJECT
public:
    CalendarioView(Calendario& model, QWidget* parent);
    ~CalendarioView() override;

public Q_SLOTS:
    // Shows the model's state: place, visibility, month (after model.load()).
    void refresh();
    // BtnCalendario of the main window: shown again at its stored place.
    void btnCalendario();

Q_SIGNALS:
    void closed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The month's days, holidays and moon, as the model has them.
    void showMonth();
    void run(void (Calendario::*event)());

    Calendario& model_;
    widgets::ScreenDialog::Bindings<Calendario> bindings_;
    QLineEdit* txtAno_;
    QLineEdit* txtMes_;
    QList<QToolButton*> days_; // 6 weeks of 7 days
    QLabel* lstFeriados_;
    QLabel* lblLua_;
    MoonPicture* moon_;
    QPoint grab_; // where in the frame the mouse took it, while dragging
    bool dragging_ = false;
};

} // namespace office
