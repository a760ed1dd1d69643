#pragma once

#include "office/view/LembreteView.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace office {

class Lembretes;

// The notes of the desk: one LembreteView per shown slot, on the desk widget it is given.
class LembretesView : public QObject {
    Q_OBJECT
public:
    LembretesView(Lembretes& model, QWidget* desk);

    // The note of a slot, or null when it is not on the desk.
    LembreteView* note(int slot) const;

public Q_SLOTS:
    // Puts the shown notes of the model on the desk (after model.load()).
    void refresh();
    // A new note, shown with its text box ready for typing.
    void btnLembrete();

private:
    LembreteView* place(int slot);

    Lembretes& model_;
    QWidget* desk_;
    QList<QPointer<LembreteView>> notes_;
};

} // namespace office
