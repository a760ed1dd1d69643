/*
 * Records every message and prompt and answers questions and input boxes from two queues. Plain
 * messages are only recorded; a question or input with nothing left in its queue throws.
 */
#include "support/ScriptedPrompter.h"

#include <stdexcept>

namespace testing_support {

void ScriptedPrompter::message(const QString& text, Icon icon, const QString& title) {
    shown_.append({text, icon, title});
}

// The question is recorded before the check, so asked() shows it even when the script is empty.
bool ScriptedPrompter::question(const QString& text, bool defaultNo, const QString&) {
    asked_.append({text, defaultNo});
    if (answers_.empty()) throw std::logic_error("unexpected question: " + text.toStdString());
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

std::optional<QString> ScriptedPrompter::input(const QString& prompt, const QString&, const QString&) {
    asked_.append({prompt, false});
    if (typed_.empty()) throw std::logic_error("unexpected input box: " + prompt.toStdString());
    auto text = typed_.front();
    typed_.pop_front();
    return text;
}

// Shares input's queue and records the prompt just as input does, so a password is scripted with
// type().
std::optional<QString> ScriptedPrompter::password(const QString& prompt, const QString& title) {
    return input(prompt, title);
}

QStringList ScriptedPrompter::texts() const {
    QStringList out;
    for (const Shown& s : shown_)
        out << s.text;
    return out;
}

// Also discards unused answers, so scriptDone() holds right after.
void ScriptedPrompter::clear() {
    shown_.clear();
    asked_.clear();
    answers_.clear();
    typed_.clear();
}

} // namespace testing_support
