#pragma once

#include "context/Prompter.h"

namespace app {

// The prompter of the command line: messages go to the terminal (problems to stderr),
// questions are asked there when someone is at the keyboard and are otherwise answered No.
class ConsolePrompter : public context::Prompter {
public:
    void message(const QString& text, Icon icon, const QString& title = {}) override;
    bool question(const QString& text, bool defaultNo = false, const QString& title = {}) override;
    std::optional<QString> input(const QString& prompt, const QString& title = {},
                                 const QString& initial = {}) override;
    std::optional<QString> password(const QString& prompt, const QString& title = {}) override;
};

} // namespace app
