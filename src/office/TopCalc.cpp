/*
 * Digits and the comma build entry_ in C form, and showEntry mirrors it into lblVisor, in
 * Brazilian form, and into value_. An operation key saves value_ as accumulator_ and the operation
 * as pending_. The pending operation is worked out only once fresh_ shows a new operand was keyed
 * since: by the next operation, by "=", or by a memory key. "=" keeps the operation in lastOp_ and
 * lastOperand_ so it can be repeated. apply reports division by zero and oversized results through
 * showError, and while error_ holds, most keys are ignored or call btnC first.
 */
#include "office/TopCalc.h"

#include "store/Numbers.h"
#include "store/Rounding.h"

#include <QChar>
#include <algorithm>
#include <cmath>

namespace office {

namespace {

// Also the most digits that digit() lets a typed number have.
constexpr int maxDigits = 15;     // what a double carries exactly
constexpr double tooLarge = 1e15; // results from here on cannot be shown exactly

// The Unicode minus, times and division signs: lblConta shows them, and key() takes them as well
// as the ASCII keys.
const QChar plus(u'+'), minus(u'−'), times(u'×'), divide(u'÷');

// "1234567" -> "1.234.567"
QString grouped(const QString& digits) {
    // Expects digits only; a dot goes before every digit that has a multiple of three digits after
    // it: for "1234567", before "2" (6 after) and before "5" (3 after).
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char('.');
        out += digits[i];
    }
    return out;
}

// The decimals a result keeps: at most 15 significant digits, and at most 10 decimals.
int decimalsOf(double x) {
    const double magnitude = std::fabs(x);
    // Whole digits of the number, taken as 1 below one so log10 never sees zero: 1234.5 has 4 and
    // keeps min(15 − 4, 10) = 10 decimals, while 1e14 has 15 and keeps none.
    const int whole = magnitude < 1 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
    return std::clamp(maxDigits - whole, 0, 10);
}

// A result as shown, without trailing zeros.
QString display(double x) {
    QString text = store::FormatNumber(x, decimalsOf(x));
    // Zeros are cut only after a decimal comma, so those of 100 stay: "12,5000" becomes "12,5" and
    // "3,000" becomes "3".
    if (text.contains(QLatin1Char(','))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char(','))) text.chop(1);
    }
    return text;
}

} // namespace

TopCalc::TopCalc() {
    // Starts with zero shown; the labels stay empty until refreshLabels runs.
    show(0);
}

void TopCalc::digit(int d) {
    if (d < 0 || d > 9) return;
    if (error_) btnC();
    // The first digit after a result or an operation starts a new number instead of extending the
    // one shown.
    if (!entering_) {
        entry_ = QStringLiteral("0");
        entering_ = true;
    }
    // Digits are counted without the point; past 15, further digits are ignored.
    const qsizetype digits = entry_.size() - (entry_.contains(QLatin1Char('.')) ? 1 : 0);
    if (digits >= maxDigits) return;
    // A lone zero is replaced, so 0 then 5 gives "5"; "0." is kept, so 5 then gives "0.5".
    if (entry_ == QLatin1String("0"))
        entry_ = QString::number(d);
    else
        entry_ += QString::number(d);
    showEntry();
}

void TopCalc::btnVirgula() {
    if (error_) btnC();
    if (!entering_) {
        entry_ = QStringLiteral("0");
        entering_ = true;
    }
    // A second comma in the same number is ignored.
    if (!entry_.contains(QLatin1Char('.'))) entry_ += QLatin1Char('.');
    showEntry();
}

void TopCalc::btnVolta() {
    if (!entering_ || error_) return;
    entry_.chop(1);
    // Erasing the only digit leaves "0"; the point is erased like a digit, so "12." becomes "12".
    if (entry_.isEmpty()) entry_ = QStringLiteral("0");
    showEntry();
}

void TopCalc::btnSoma() {
    operation(plus);
}

void TopCalc::btnSubtrai() {
    operation(minus);
}

void TopCalc::btnMultiplica() {
    operation(times);
}

void TopCalc::btnDivide() {
    operation(divide);
}

void TopCalc::operation(QChar op) {
    if (error_) return;
    // Only with a new operand: "2 + 3 ×" works out 5 and waits to multiply, while "2 + ×" just
    // swaps + for ×.
    if (!pending_.isNull() && fresh_) {
        // Left to right: what is pending is worked out before the next operation.
        const double result = apply(accumulator_, pending_, value_);
        // apply has already shown the error and cleared the pending state.
        if (error_) return;
        show(result);
    }
    // Without a new number the operation only replaces the pending one.
    accumulator_ = value_;
    pending_ = op;
    lastOp_ = QChar();
    entering_ = false;
    fresh_ = false;
    refreshLabels();
}

void TopCalc::btnIgual() {
    if (error_) return;
    double result;
    if (!pending_.isNull()) {
        // "5 + =" adds the number to itself, as pocket calculators do.
        lastOp_ = pending_;
        lastOperand_ = value_;
        pending_ = QChar();
        result = apply(accumulator_, lastOp_, lastOperand_);
    } else if (!lastOp_.isNull()) {
        // The repeat works on the number now shown, so a number typed before "=" takes the place
        // of the last result.
        result = apply(value_, lastOp_, lastOperand_);
    } else {
        // With nothing to work out, "=" only ends the typing.
        entering_ = false;
        fresh_ = false;
        return;
    }
    if (error_) return;
    show(result);
    refreshLabels();
}

void TopCalc::btnPorcento() {
    if (error_) return;
    // The shown number is the percentage; with nothing pending, the result is just that over 100
    // (10 % gives 0,1).
    const double percent = value_;
    double result = percent / 100;
    // With division pending, 50 ÷ 200 % gives 50 ÷ 200 × 100 = 25.
    if (pending_ == plus)
        result = accumulator_ + accumulator_ * percent / 100;
    else if (pending_ == minus)
        result = accumulator_ - accumulator_ * percent / 100;
    else if (pending_ == times)
        result = accumulator_ * percent / 100;
    else if (pending_ == divide)
        result = apply(accumulator_, divide, percent) * 100; // what part of `percent` the first is
    // The percentage ends the calculation, so a following "=" has nothing to apply or repeat.
    pending_ = QChar();
    lastOp_ = QChar();
    if (error_) return;
    show(result);
    refreshLabels();
}

void TopCalc::btnC() {
    // The error goes first; memory_ is left as it is.
    error_ = false;
    accumulator_ = 0;
    pending_ = QChar();
    lastOp_ = QChar();
    lastOperand_ = 0;
    show(0);
    refreshLabels();
}

void TopCalc::btnCE() {
    // In an error, CE clears everything, as C does.
    if (error_) {
        btnC();
        return;
    }
    show(0);
    // A zero typed in place of the number, so a pending operation takes it.
    fresh_ = !pending_.isNull();
}

void TopCalc::finish() {
    // Lets "5 + 3 M+" add 8 to the memory instead of 3.
    if (!pending_.isNull() && fresh_) btnIgual();
}

void TopCalc::btnMMais() {
    if (error_) return;
    finish();
    // Completing the pending operation can end in an error, which leaves the memory unchanged.
    if (error_) return;
    memory_ += value_;
    entering_ = false;
    fresh_ = false;
    refreshLabels();
}

void TopCalc::btnMMenos() {
    if (error_) return;
    finish();
    if (error_) return;
    memory_ -= value_;
    entering_ = false;
    fresh_ = false;
    refreshLabels();
}

void TopCalc::btnMR() {
    // A recall clears an error first, and the recalled value counts as a new operand, so "5 + MR
    // =" adds the memory to 5.
    if (error_) btnC();
    show(memory_);
    fresh_ = true;
}

void TopCalc::btnMC() {
    memory_ = 0;
    refreshLabels();
}

bool TopCalc::key(QChar c) {
    // True for every known key, even one the calculator then ignores; C, CE and the memory keys
    // have no character here.
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        digit(c.digitValue());
    } else if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
        btnVirgula();
    } else if (c == QLatin1Char('+')) {
        btnSoma();
    } else if (c == QLatin1Char('-') || c == minus) {
        btnSubtrai();
    } else if (c == QLatin1Char('*') || c == QLatin1Char('x') || c == QLatin1Char('X') || c == times) {
        btnMultiplica();
    } else if (c == QLatin1Char('/') || c == divide) {
        btnDivide();
    } else if (c == QLatin1Char('=')) {
        btnIgual();
    } else if (c == QLatin1Char('%')) {
        btnPorcento();
    } else {
        return false;
    }
    return true;
}

void TopCalc::press(const QString& keys) {
    // key()'s result is not checked, so characters it does not know are skipped.
    for (QChar c : keys)
        key(c);
}

double TopCalc::apply(double a, QChar op, double b) {
    double result = 0;
    if (op == plus)
        result = a + b;
    else if (op == minus)
        result = a - b;
    else if (op == times)
        result = a * b;
    else if (op == divide) {
        // On an error the returned 0 means nothing; callers check error_ right after the call.
        if (b == 0) {
            showError(QStringLiteral("Erro: divisão por zero"));
            return 0;
        }
        result = a / b;
    }
    // Infinity and NaN are caught here too; from 1e15 up, decimalsOf keeps no decimals and the
    // digits are no longer exact.
    if (!std::isfinite(result) || std::fabs(result) >= tooLarge) {
        showError(QStringLiteral("Erro: número muito grande"));
        return 0;
    }
    return result;
}

void TopCalc::show(double x) {
    // Tiny remainders of binary arithmetic (0.1 + 0.2) are not shown or carried on.
    value_ = store::Round(x, decimalsOf(x));
    lblVisor = display(value_);
    entering_ = false;
    fresh_ = false;
}

void TopCalc::showEntry() {
    // "1234.5" shows as "1.234,5"; a trailing point shows as a trailing comma while typing
    // ("12,").
    const qsizetype point = entry_.indexOf(QLatin1Char('.'));
    lblVisor = grouped(point < 0 ? entry_ : entry_.left(point));
    if (point >= 0) lblVisor += QLatin1Char(',') + entry_.mid(point + 1);
    value_ = entry_.toDouble();
    // Whatever is being typed is a new operand for the pending operation.
    fresh_ = true;
}

void TopCalc::showError(const QString& text) {
    // Clears everything but memory_ and lblMemoria, so no later key carries on a part of the
    // failed calculation.
    error_ = true;
    lblVisor = text;
    value_ = 0;
    accumulator_ = 0;
    pending_ = QChar();
    lastOp_ = QChar();
    entering_ = false;
    fresh_ = false;
    lblConta.clear();
}

void TopCalc::refreshLabels() {
    // With 12 pending for addition, lblConta reads "12 +".
    lblConta = pending_.isNull() ? QString() : display(accumulator_) + QLatin1Char(' ') + pending_;
    lblMemoria = memory_ != 0 ? QStringLiteral("M") : QString();
}

} // namespace office
