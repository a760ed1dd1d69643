#pragma once

#include <QLineEdit>

#include <optional>

namespace widgets {

// A quantity or amount in the Brazilian form ("1.234,50"), right-aligned; on leaving the
// typed number is shown with the box's decimals. Text that is not a number is left as
// typed, never read as 0: the screen's model holds the text and refuses it with a message.
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(int decimals = 2, QWidget* parent = nullptr);
    void setDecimals(int decimals) { decimals_ = decimals; }
    int decimals() const { return decimals_; }
    // The number typed; none when the box is empty or its text is not a number.
    std::optional<double> value() const;
    void setValue(double value);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    int decimals_;
};

} // namespace widgets
