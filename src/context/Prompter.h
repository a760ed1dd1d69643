#pragma once

#include <QString>
#include <optional>

namespace context {

// Every message box, question and input box of the program goes through here, so that
// screen models never touch widgets: the windowed program shows real dialogs, tests
// answer from a script, the command line writes to the terminal.
class Prompter {
public:
    enum class Icon { None, Information, Warning, Critical, Question };

    virtual ~Prompter() = default;

    virtual void message(const QString& text, Icon icon, const QString& title = {}) = 0;
    // Yes/No question; defaultNo makes No the default button.
    virtual bool question(const QString& text, bool defaultNo = false, const QString& title = {}) = 0;
    // A text typed by the user, or nullopt when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title = {},
                                         const QString& initial = {}) = 0;
    // Like input, with the typing hidden.
    virtual std::optional<QString> password(const QString& prompt, const QString& title = {}) = 0;

    void info(const QString& text, const QString& title = {}) { message(text, Icon::Information, title); }
    void warning(const QString& text, const QString& title = {}) { message(text, Icon::Warning, title); }
    void critical(const QString& text, const QString& title = {}) { message(text, Icon::Critical, title); }
};

} // namespace context
