/*
 * Keeps the note views on the desk, one per visible model slot, in a list of guarded pointers. A
 * note that is closed deletes itself later and its pointer turns null, so note() and refresh()
 * skip it. refresh() rebuilds every view from the model, and btnLembrete() asks the model for a
 * new slot and places a view for it.
 */
#include "office/view/LembretesView.h"

#include "office/Lembretes.h"
#include "office/view/LembreteView.h"

#include <QPlainTextEdit>

namespace office {

LembretesView::LembretesView(Lembretes& model, QWidget* desk) : QObject(desk), model_(model), desk_(desk) {
    refresh();
}

LembreteView* LembretesView::note(int slot) const {
    for (const QPointer<LembreteView>& view : notes_)
        if (view && view->slot() == slot) return view;
    return nullptr;
}

void LembretesView::refresh() {
    for (const QPointer<LembreteView>& view : notes_)
        delete view.data();
    notes_.clear();
    for (int slot = 0; slot < model_.notes.size(); ++slot)
        if (model_.notes.at(slot).visible) place(slot);
}

void LembretesView::btnLembrete() {
    // The model hands back the slot of the new note.
    LembreteView* view = place(model_.btnLembrete());
    view->raise();
    view->textBox()->setFocus();
}

LembreteView* LembretesView::place(int slot) {
    auto* view = new LembreteView(model_, slot, desk_);
    // A closed note is of no more use on the desk; its slot stays in the model.
    connect(view, &LembreteView::closed, view, &QObject::deleteLater);
    notes_ << view;
    return view;
}

} // namespace office
