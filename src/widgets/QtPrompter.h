#pragma once

#include "context/Prompter.h"

class QWidget;

namespace widgets {

// The windowed program's prompter: Qt message boxes with the icon each message asks for,
// Yes/No questions ("Sim"/"Não") with the default button the caller chose.
class QtPrompter : public context::Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(const QString& text, Icon icon, const QString& title = {}) override;
    bool question(const QString& text, bool defaultNo = false, const QString& title = {}) override;
    std::optional<QString> input(const QString& prompt, const QString& title = {},
                                 const QString& initial = {}) override;
    std::optional<QString> password(const QString& prompt, const QString& title = {}) override;

private:
    QWidget* parent_;
};

} // namespace widgets
