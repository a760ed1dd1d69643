#pragma once

#include "context/Prompter.h"

#include <QList>
#include <QStringList>
#include <deque>

namespace testing_support {

// The prompter of the tests: records every message with its icon and answers questions
// and input boxes from a script. A prompt nobody scripted throws, so a test fails on any
// question it did not expect.
class ScriptedPrompter : public context::Prompter {
public:
    struct Shown {
        QString text;
        Icon icon;
        QString title;
        bool operator==(const Shown&) const = default;
    };
    struct Asked {
        QString text;
        bool defaultNo;
    };

    void message(const QString& text, Icon icon, const QString& title = {}) override;
    bool question(const QString& text, bool defaultNo = false, const QString& title = {}) override;
    std::optional<QString> input(const QString& prompt, const QString& title = {},
                                 const QString& initial = {}) override;
    std::optional<QString> password(const QString& prompt, const QString& title = {}) override;

    // Script: the answers to the next questions and inputs, in order.
    void answer(bool yes) { answers_.push_back(yes); }
    void type(const std::optional<QString>& text) { typed_.push_back(text); }

    const QList<Shown>& shown() const { return shown_; }
    const QList<Asked>& asked() const { return asked_; }
    // Texts of the messages shown, in order.
    QStringList texts() const;
    QString lastText() const { return shown_.isEmpty() ? QString() : shown_.back().text; }
    void clear();
    // True when every scripted answer was used.
    bool scriptDone() const { return answers_.empty() && typed_.empty(); }

private:
    QList<Shown> shown_;
    QList<Asked> asked_;
    std::deque<bool> answers_;
    std::deque<std::optional<QString>> typed_;
};

// What the prompter shows when an event says exactly one thing. Compare messages as
// Shown values (text, icon and title at once), not their texts and icons one by one.
inline QList<ScriptedPrompter::Shown>
OneMessage(const QString& text, context::Prompter::Icon icon = context::Prompter::Icon::Critical) {
    return {ScriptedPrompter::Shown{text, icon, {}}};
}

} // namespace testing_support
