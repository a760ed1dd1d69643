#pragma once

#include <QLineEdit>

namespace widgets {

// A date typed as dd/mm/yyyy; on leaving, what was typed is completed ("5/3/49" becomes
// "05/03/2049", an empty box today's date when `emptyIsToday`).
class DateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);
    QString date() const { return text(); }
    void setDate(const QString& ddmmyyyy) { setText(ddmmyyyy); }
    void setEmptyIsToday(bool on) { emptyIsToday_ = on; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool emptyIsToday_ = true;
};

} // namespace widgets
