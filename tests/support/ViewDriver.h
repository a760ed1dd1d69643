#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace testing_support {

// Drives a shown view as its user would, by the object names of its controls (the names
// the screen model gives them). View tests mix it into their fixture (or call it as
// ViewDriver::click(...)) rather than keeping their own child/type/click helpers; the
// messages the screen shows are read from the ScriptedPrompter, compared as Shown values.
struct ViewDriver {
    // The named control; a missing one fails the test and gives null.
    template <typename T = QLineEdit> static T* child(QWidget* view, const char* name) {
        auto* widget = view->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    template <typename T = QLineEdit> static T* child(QWidget& view, const char* name) {
        return child<T>(&view, name);
    }

    // Types into the named box and leaves it, as Tab would (its editingFinished).
    static void type(QWidget* view, const char* name, const QString& text) {
        if (auto* box = child<QLineEdit>(view, name)) {
            box->setText(text);
            Q_EMIT box->editingFinished();
        }
    }
    static void type(QWidget& view, const char* name, const QString& text) { type(&view, name, text); }

    // Clicks the named button.
    static void click(QWidget* view, const char* name) {
        if (auto* button = child<QAbstractButton>(view, name)) button->click();
    }
    static void click(QWidget& view, const char* name) { click(&view, name); }

    // Presses a key on the named control.
    static void press(QWidget* view, const char* name, Qt::Key key,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (auto* widget = child<QWidget>(view, name)) QTest::keyClick(widget, key, modifiers);
    }
    static void press(QWidget& view, const char* name, Qt::Key key,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        press(&view, name, key, modifiers);
    }

    // Runs `user` on the next modal dialog of type T to open (a screen's own dialog opens
    // over it, so the screen is not taken for it), made the active window so the screen's
    // keys work; whatever the user left open is then closed. A dialog that never shows up
    // fails the test instead of hanging it.
    template <typename T> static void whenShown(const std::function<void(T*)>& user) {
        auto* timer = new QTimer;
        auto* clock = new QElapsedTimer;
        clock->start();
        QObject::connect(timer, &QTimer::timeout, [=] {
            T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!dialog && clock->elapsed() < 5000) return;
            timer->stop();
            timer->deleteLater();
            delete clock;
            if (!dialog) {
                ADD_FAILURE() << "no " << T::staticMetaObject.className() << " was shown";
                return;
            }
            QApplication::setActiveWindow(dialog);
            user(dialog);
            if (dialog->isVisible()) QTimer::singleShot(0, dialog, [dialog] { dialog->close(); });
        });
        timer->start(10);
    }

    // The named label's text; empty (and a failure) when there is no such label.
    static QString labelText(QWidget* view, const char* name) {
        auto* label = child<QLabel>(view, name);
        return label ? label->text() : QString();
    }
    static QString labelText(QWidget& view, const char* name) { return labelText(&view, name); }
};

} // namespace testing_support
