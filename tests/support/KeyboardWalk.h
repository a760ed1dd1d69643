#pragma once

#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

// The fields Tab (and so Enter, which the screens turn into Tab) visits from `from` onwards,
// by object name, as Qt walks the focus chain: visible, enabled widgets that take the focus
// from the keyboard. Stops when the chain comes back round or after `steps` fields. Every option
// counts, as the screens' keys put back in the chain the options Qt takes out of it.
inline QStringList tabWalk(QWidget* from, int steps = 64) {
    QStringList names;
    QWidget* window = from->window();
    for (QWidget* w = from->nextInFocusChain(); w && w != from && names.size() < steps;
         w = w->nextInFocusChain()) {
        const bool tabStop = (w->focusPolicy() & Qt::TabFocus) || qobject_cast<QRadioButton*>(w);
        if (w->window() != window || !tabStop || !w->isEnabled() || !w->isVisibleTo(window) ||
            w->focusProxy())
            continue;
        names << w->objectName();
    }
    return names;
}

// A screen of a walk table: how to open it, where the walk starts, every stop after it
// round to the first again, and whether Esc closes it.
struct WalkedScreen {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> open;
    const char* first;
    QStringList walk;
    bool escCloses = true;
};

// "A B C" as a list of names.
inline QStringList names(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Opens each screen, checks its walk and what Esc does.
inline void expectWalks(const QList<WalkedScreen>& screens) {
    for (const WalkedScreen& screen : screens) {
        SCOPED_TRACE(screen.name);
        std::unique_ptr<QDialog> view = screen.open();
        view->show();
        auto* first = view->findChild<QWidget*>(QString::fromLatin1(screen.first));
        ASSERT_TRUE(first) << screen.first;
        const QStringList walk = tabWalk(first, 200);
        EXPECT_EQ(walk, screen.walk) << walk.join(QLatin1Char(' ')).toStdString();
        QApplication::setActiveWindow(view.get());
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Escape);
        EXPECT_EQ(view->isVisible(), !screen.escCloses) << "Esc closes only where closing is allowed";
    }
}

} // namespace testing_support
