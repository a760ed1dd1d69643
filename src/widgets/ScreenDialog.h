#pragma once

#include <QDialog>
#include <QList>
#include <QPushButton>
#include <QSignalBlocker>
#include <QString>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

class QEvent;
class QHBoxLayout;
class QLayout;
class QVBoxLayout;

namespace widgets {

// The base of every screen's view. The rule every view keeps (VendedoresView is the one to
// copy):
// - each field is tied to its model member once, in a Bindings table the view owns
//   (`bindings_.bind(txtNome_, &Model::txtNome)`); what no binding covers (grids, lists,
//   enabled buttons) is added to the same table as a copy of its own;
// - every model event goes through Bindings::run: the fields are copied into the model,
//   the event runs, the model is copied back to the fields and the focus moves to the
//   control the model's `focus` names;
// - a field's entering or leaving is handed to the model only when movedByUser() says the
//   user did it: focus given back by a closing message box or a popup is not, or leaving
//   a field would be handled twice around a message.
// While a screen is torn down its fields lose the focus and report "editing finished";
// that is not the user leaving them, so before the children go every connection from them
// to the screen is cut.
class ScreenDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScreenDialog(QWidget* parent = nullptr) : QDialog(parent) {}
    ~ScreenDialog() override;

    template <class Model> class Bindings;

    // True for a FocusIn or FocusOut the user caused; false for any other event, and for the
    // focus a closing message box gives back (or an opening one takes) or a popup's.
    static bool movedByUser(const QEvent* event);
    // A FocusIn the user caused.
    static bool userEntered(const QEvent* event);
    // Moves the focus to the control of `screen` that `focus` names, if any, and clears the
    // request; the control is returned (null when none was named or found).
    static QWidget* moveFocus(QWidget* screen, QString& focus, bool selectText = false);

protected:
    // A button named as the screen's control; Enter presses the focused one, so none is default.
    QPushButton* pushButton(const QString& name, const QString& caption);
    // The OK / Cancelar pair: OK calls the view's `ok`, Cancelar rejects.
    template <class View> std::pair<QPushButton*, QPushButton*> okCancel(void (View::*ok)());
    // A row of buttons pushed to the right.
    QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);
    // The screen's own layout: the body above a right-aligned row of buttons.
    QVBoxLayout* bodyAndButtons(QLayout* body, std::initializer_list<QPushButton*> buttons);
    // Tab order through the widgets in turn; null ones (fields a screen leaves out) are passed over.
    void chainTabOrder(const QList<QWidget*>& widgets);
    // Moves the focus to the control the model named, if any, and clears the request.
    QWidget* focusAsAsked(QString& focus);

    // On first showing: every one-line field is widened to show as many characters as its
    // column holds (up to a sensible limit, and never past a width the screen set itself),
    // and the screen grows until its title fits, so neither shows a text cut short.
    void showEvent(QShowEvent* event) override;
    static constexpr int widestFieldChars = 40;

private:
    void fitTexts();
    bool fitted_ = false;
};

template <class View> std::pair<QPushButton*, QPushButton*> ScreenDialog::okCancel(void (View::*ok)()) {
    QPushButton* btnOK = pushButton(QStringLiteral("BtnOK"), QStringLiteral("OK"));
    QPushButton* btnCancelar = pushButton(QStringLiteral("BtnCancelar"), QStringLiteral("Cancelar"));
    connect(btnOK, &QPushButton::clicked, static_cast<View*>(this), ok);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    return {btnOK, btnCancelar};
}

// A view's table of fields tied to members of its model (or to anything the model holds,
// through a function returning a reference to it), and the event sequence over them.
// The screen given is where the model's `focus` is looked for; it needs not be a
// ScreenDialog (a panel or a frame on the desk keeps the same rule).
template <class Model> class ScreenDialog::Bindings {
public:
    // How a field is refreshed from the model: Always sets it, which also puts the cursor at
    // its end; WhenChanged only when the model's value differs from what the field shows, so
    // a selection is left alone; Silently with the field's signals blocked, so no handler of
    // its own changes hears it; Quietly both.
    enum Refresh : unsigned { Always = 0, WhenChanged = 1, Silently = 2, Quietly = WhenChanged | Silently };

    Bindings(Model& model, QWidget* screen) : model_(&model), screen_(screen) {}
    Bindings(const Bindings&) = delete;
    Bindings& operator=(const Bindings&) = delete;

    // Two ways, by the member's type: bool for check boxes and radio buttons; QString for
    // line edits, ComboLists and plain-text edits (those always refreshed only when changed,
    // as setting one loses its cursor and undo), and for a plain QComboBox, whose entry of
    // that text is chosen.
    template <class Widget, class Access>
    void bind(Widget* widget, Access access, Refresh refresh = Refresh::Always);
    // A yes/no pair of radio buttons for one bool.
    template <class Access> void bind(QAbstractButton* yes, QAbstractButton* no, Access access);
    // One way: a label shows the member.
    template <class Label, class Access> void show(Label* label, Access access);
    // Anything else: its copy into the model and back (either may be empty).
    void custom(std::function<void()> toModel, std::function<void()> fromModel) {
        copies_.push_back({std::move(toModel), std::move(fromModel)});
    }

    // The field the model moves the focus to has its text selected, so typing replaces it.
    void selectOnFocus(bool select = true) { selectOnFocus_ = select; }

    void toModel() const {
        for (const Copy& c : copies_)
            if (c.toModel) c.toModel();
    }
    void fromModel() const {
        for (const Copy& c : copies_)
            if (c.fromModel) c.fromModel();
    }
    // Moves the focus where the model asked, if it has a `focus` and named a control.
    QWidget* focusAsAsked() const {
        if constexpr (requires(Model & m) { m.focus; })
            return ScreenDialog::moveFocus(screen_, model_->focus, selectOnFocus_);
        else
            return nullptr;
    }
    // Fields into the model, the event, the model back into the fields, then the focus.
    template <class Event> void run(Event&& event) const {
        toModel();
        std::forward<Event>(event)();
        fromModel();
        focusAsAsked();
    }
    // run(), ignoring an event that comes while an earlier one is still running (a message it
    // shows lets the user press keys): the fields are never taken in the middle of an event.
    template <class Event> void runAlone(Event&& event) const {
        if (running_) return;
        running_ = true;
        toModel();
        std::forward<Event>(event)();
        fromModel();
        running_ = false;
        focusAsAsked();
    }

private:
    struct Copy {
        std::function<void()> toModel, fromModel;
    };
    Model* model_;
    QWidget* screen_;
    std::vector<Copy> copies_;
    bool selectOnFocus_ = false;
    mutable bool running_ = false;
};

template <class Model>
template <class Widget, class Access>
void ScreenDialog::Bindings<Model>::bind(Widget* widget, Access access, Refresh refresh) {
    Model* model = model_;
    using Value = std::remove_cvref_t<std::invoke_result_t<Access&, Model&>>;
    // Whether the field is to be set, and with its signals blocked meanwhile.
    const auto refreshes = [refresh](const auto& shown, const auto& value) {
        return !(refresh & WhenChanged) || shown != value;
    };
    const auto silence = [refresh, widget] { return QSignalBlocker(refresh & Silently ? widget : nullptr); };
    if constexpr (std::is_same_v<Value, bool>) {
        custom([=] { std::invoke(access, *model) = widget->isChecked(); },
               [=] {
                   const bool value = std::invoke(access, *model);
                   if (!refreshes(widget->isChecked(), value)) return;
                   const QSignalBlocker quiet = silence();
                   widget->setChecked(value);
               });
    } else if constexpr (requires { widget->toPlainText(); }) {
        custom([=] { std::invoke(access, *model) = widget->toPlainText(); },
               [=] {
                   const QString& value = std::invoke(access, *model);
                   if (widget->toPlainText() == value) return;
                   const QSignalBlocker quiet = silence();
                   widget->setPlainText(value);
               });
    } else if constexpr (requires { widget->text(); }) {
        custom([=] { std::invoke(access, *model) = widget->text(); },
               [=] {
                   const QString& value = std::invoke(access, *model);
                   if (!refreshes(widget->text(), value)) return;
                   const QSignalBlocker quiet = silence();
                   widget->setText(value);
               });
    } else {
        custom([=] { std::invoke(access, *model) = widget->currentText(); },
               [=] {
                   const QString& value = std::invoke(access, *model);
                   if (!refreshes(widget->currentText(), value)) return;
                   const QSignalBlocker quiet = silence();
                   widget->setCurrentIndex(widget->findText(value));
               });
    }
}

template <class Model>
template <class Access>
void ScreenDialog::Bindings<Model>::bind(QAbstractButton* yes, QAbstractButton* no, Access access) {
    Model* model = model_;
    custom([=] { std::invoke(access, *model) = yes->isChecked(); },
           [=] { (std::invoke(access, *model) ? yes : no)->setChecked(true); });
}

template <class Model>
template <class Label, class Access>
void ScreenDialog::Bindings<Model>::show(Label* label, Access access) {
    Model* model = model_;
    custom({}, [=] { label->setText(std::invoke(access, *model)); });
}

} // namespace widgets
