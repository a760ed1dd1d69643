#pragma once

#include <QString>

namespace office {

// The desk calculator, worked from the keyboard as a simple pocket calculator: operations
// run left to right as they are keyed (2 + 3 × 4 = gives 20), "=" again repeats the last
// operation, "%" works on the pending operation (200 + 10 % gives 220, 200 × 10 % gives
// 20), and one memory keeps a running total. Numbers show in the Brazilian way
// ("1.234,5"). An impossible result (a division by zero, a number too large to show)
// shows an error until the next number or C.
class TopCalc {
public:
    static inline const QString caption = QStringLiteral("Calculadora");

    TopCalc();

    QString lblVisor;   // the number shown, or the error
    QString lblConta;   // the pending operation ("12 +"), empty when there is none
    QString lblMemoria; // "M" while the memory holds a value
    double value() const { return value_; }
    double memory() const { return memory_; }
    bool error() const { return error_; }

    void digit(int d);
    void btnVirgula();
    void btnVolta(); // erases the last digit typed
    void btnSoma();
    void btnSubtrai();
    void btnMultiplica();
    void btnDivide();
    void btnIgual();
    void btnPorcento();
    void btnC();  // clears everything but the memory
    void btnCE(); // clears the number being typed
    void btnMMais();
    void btnMMenos();
    void btnMR();
    void btnMC();

    // One key as typed: a digit, "," or ".", "+", "-", "*" or "x", "/", "=", "%"; false
    // for any other.
    bool key(QChar c);
    // Every key of a text, in turn (e.g. "2+3*4=").
    void press(const QString& keys);

private:
    void operation(QChar op);
    double apply(double a, QChar op, double b);
    void show(double x);
    void showEntry();
    void showError(const QString& text);
    void finish(); // completes a pending operation before a memory key
    void refreshLabels();

    double value_ = 0;
    double accumulator_ = 0;
    QChar pending_; // the operation waiting for its second number
    QChar lastOp_;  // repeated by another "="
    double lastOperand_ = 0;
    QString entry_;         // the number being typed, C form ("12.5")
    bool entering_ = false; // digits go on the number being typed
    bool fresh_ = false;    // the number shown is a new operand, not yet used
    double memory_ = 0;
    bool error_ = false;
};

} // namespace office
