#pragma once

#include <QLineEdit>

namespace widgets {

// A numeric code: digits only, shown with its mask ("0000" for width 4) on leaving.
class CodeBox : public QLineEdit {
    Q_OBJECT
public:
    explicit CodeBox(int width = 4, QWidget* parent = nullptr);
    int width() const { return width_; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    int width_;
};

} // namespace widgets
