#pragma once

#include <QRadioButton>
#include <QStringList>
#include <QWidget>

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

} // namespace testing_support
