#pragma once

#include <QLineEdit>

namespace context {
class Prompter;
}
namespace widgets {

// A date typed as dd/mm/yyyy; on leaving, what was typed is completed ("5/3/49" becomes
// "05/03/2049", an empty box today's date when `emptyIsToday`). A date that does not exist
// (32/13/2026, 29/02/2025) is refused there and then with "Data inválida!", and the cursor
// stays in the box, so no screen ever takes it.
class DateBox : public QLineEdit {
    Q_OBJECT
public:
    static inline const QString invalid = QStringLiteral("Data inválida!");

    explicit DateBox(QWidget* parent = nullptr);
    QString date() const { return text(); }
    void setDate(const QString& ddmmyyyy) { setText(ddmmyyyy); }
    void setEmptyIsToday(bool on) { emptyIsToday_ = on; }
    // Whether the text is a date that exists, or an empty box that may stay empty.
    bool acceptable() const;

    // Where every date box says "Data inválida!" (the program's prompter); none set: a
    // message box of its own.
    static void setPrompter(context::Prompter* prompter);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool emptyIsToday_ = true;
    bool refusing_ = false;
};

} // namespace widgets
