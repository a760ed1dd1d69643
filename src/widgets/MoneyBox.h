#pragma once

#include "widgets/NumberBox.h"

namespace widgets {

// An amount of money: a number box with two decimals unless the shop chose others.
class MoneyBox : public NumberBox {
    Q_OBJECT
public:
    explicit MoneyBox(QWidget* parent = nullptr) : NumberBox(2, parent) {}
};

} // namespace widgets
