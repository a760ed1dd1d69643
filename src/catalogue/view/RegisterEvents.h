#pragma once

#include "widgets/ScreenDialog.h"

#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>

namespace catalogue {

// The event sequence of a register screen whose model takes `enter(control)` and
// `leave(control)` by the control's name (the customer and supplier registers): the user
// entering or leaving a watched field is handed to the model after the focus change has
// settled, every event runs through the screen's bindings, and the focus goes where the
// model asked without that move counting as the user's. An event the user causes while a
// message box is open runs after the one that opened it.
template <class Model> class RegisterEvents : public QObject {
public:
    using Event = std::function<void()>;

    RegisterEvents(Model& model, widgets::ScreenDialog::Bindings<Model>& bindings, QWidget* screen)
        : QObject(screen), model_(model), bindings_(bindings), screen_(screen) {}

    void watch(QWidget* field) {
        watched_.insert(field, field->objectName());
        field->installEventFilter(this);
    }

    void run(const Event& event) {
        if (closing_) return;
        busy_ = true;
        bindings_.toModel();
        event();
        bindings_.fromModel();
        busy_ = false;
        moveFocusAsAsked();
        const QList<std::pair<int, Event>> pending = std::exchange(deferred_, {});
        for (const auto& [generation, next] : pending)
            if (generation == generation_) run(next);
    }

    // The screen is closing: nothing more reaches the model.
    void close() { closing_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (closing_ || moving_ || !widgets::ScreenDialog::movedByUser(event)) return false;
        const auto it = watched_.constFind(watched);
        if (it == watched_.cend()) return false;
        const QString control = it.value();
        if (event->type() == QEvent::FocusIn) {
            post([this, control] { model_.enter(control); });
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, edit, &QLineEdit::selectAll); // a proposed value is typed over
        } else {
            post([this, control] { model_.leave(control); });
        }
        return false;
    }

private:
    void post(const Event& event) {
        const int generation = generation_;
        QTimer::singleShot(0, this, [this, generation, event] {
            if (closing_ || generation != generation_) return;
            if (busy_)
                deferred_ << std::make_pair(generation, event);
            else
                run(event);
        });
    }

    void moveFocusAsAsked() {
        if (model_.focus.isEmpty()) return;
        const QWidget* target = screen_->findChild<QWidget*>(model_.focus);
        if (!target || !target->isVisible() || !target->isEnabled()) {
            model_.focus.clear();
            return;
        }
        // The events posted before the move belong to fields the model has moved away from.
        ++generation_;
        moving_ = true;
        if (QWidget* moved = bindings_.focusAsAsked())
            if (auto* edit = qobject_cast<QLineEdit*>(moved)) edit->selectAll();
        moving_ = false;
    }

    Model& model_;
    widgets::ScreenDialog::Bindings<Model>& bindings_;
    QWidget* screen_;
    QHash<QObject*, QString> watched_;
    QList<std::pair<int, Event>> deferred_;
    int generation_ = 0;
    bool busy_ = false, moving_ = false, closing_ = false;
};

} // namespace catalogue
