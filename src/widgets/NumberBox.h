#pragma once

#include <QLineEdit>

namespace widgets {

// A quantity or amount in the Brazilian form ("1.234,50"), right-aligned; on leaving the
// typed number is shown with the box's decimals. Text that is not a number is left as
// typed so the screen's own check can name the problem.
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(int decimals = 2, QWidget* parent = nullptr);
    void setDecimals(int decimals) { decimals_ = decimals; }
    int decimals() const { return decimals_; }
    // 0 when empty or not a number.
    double value() const;
    void setValue(double value);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    int decimals_;
};

} // namespace widgets
