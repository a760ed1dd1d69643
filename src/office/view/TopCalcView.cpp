/*
 * Modal calculator dialog: three labels (memory mark, running sum and display) above a grid of
 * buttons. Each button click and each handled key calls one TopCalc method inside bindings_.run.
 * The labels are tied to the model fields lblVisor, lblConta and lblMemoria with bindings_.show
 * and filled once by fromModel() at the end of construction. Keys are handled in order: Ctrl
 * shortcuts first, then Enter, Backspace, Delete and Esc, then any single typed character offered
 * to model_.key(), with everything left over passed to QDialog.
 */
#include "office/view/TopCalcView.h"

#include "office/TopCalc.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace office {

TopCalcView::TopCalcView(TopCalc& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(TopCalc::caption);
    setModal(true);

    lblConta_ = new QLabel(this);
    lblConta_->setObjectName(QStringLiteral("LblConta"));
    lblConta_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblMemoria_ = new QLabel(this);
    lblMemoria_->setObjectName(QStringLiteral("LblMemoria"));
    // Reserves the width of "MM", so the top row does not shift when the memory mark appears or
    // goes away.
    lblMemoria_->setMinimumWidth(lblMemoria_->fontMetrics().horizontalAdvance(QStringLiteral("MM")));
    lblVisor_ = new QLabel(this);
    lblVisor_->setObjectName(QStringLiteral("LblVisor"));
    lblVisor_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVisor_->setFrameShape(QFrame::StyledPanel);
    lblVisor_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont big = lblVisor_->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    lblVisor_->setFont(big);
    // Room for one line of the enlarged font plus 12 pixels of padding.
    lblVisor_->setMinimumHeight(lblVisor_->fontMetrics().height() + 12);

    auto* top = new QHBoxLayout;
    top->addWidget(lblMemoria_);
    top->addWidget(lblConta_, 1);

    auto* keys = new QGridLayout;
    // event is a pointer to a TopCalc member function taking no arguments; it is captured by
    // value, so each button calls its own method.
    const auto button = [this, keys](const char* name, const QString& caption, const QString& tip, int row,
                                     int column, auto event) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        // The keyboard stays with the window, so every key reaches the calculator.
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(48, 36);
        keys->addWidget(b, row, column);
        connect(b, &QPushButton::clicked, this,
                [this, event] { bindings_.run([this, event] { (model_.*event)(); }); });
    };
    button("BtnMC", QStringLiteral("MC"), QStringLiteral("Limpa a memória (Ctrl+L)"), 0, 0, &TopCalc::btnMC);
    button("BtnMR", QStringLiteral("MR"), QStringLiteral("Mostra a memória (Ctrl+R)"), 0, 1, &TopCalc::btnMR);
    button("BtnMMais", QStringLiteral("M+"), QStringLiteral("Soma à memória (Ctrl+P)"), 0, 2,
           &TopCalc::btnMMais);
    button("BtnMMenos", QStringLiteral("M−"), QStringLiteral("Subtrai da memória (Ctrl+Q)"), 0, 3,
           &TopCalc::btnMMenos);
    button("BtnC", QStringLiteral("C"), QStringLiteral("Limpa tudo (Esc)"), 1, 0, &TopCalc::btnC);
    button("BtnCE", QStringLiteral("CE"), QStringLiteral("Limpa o número (Delete)"), 1, 1, &TopCalc::btnCE);
    button("BtnVolta", QStringLiteral("←"), QStringLiteral("Apaga o último dígito (Backspace)"), 1, 2,
           &TopCalc::btnVolta);
    button("BtnDivide", QStringLiteral("÷"), QStringLiteral("Divide (/)"), 1, 3, &TopCalc::btnDivide);
    button("BtnMultiplica", QStringLiteral("×"), QStringLiteral("Multiplica (*)"), 2, 3,
           &TopCalc::btnMultiplica);
    button("BtnSubtrai", QStringLiteral("−"), QStringLiteral("Subtrai (-)"), 3, 3, &TopCalc::btnSubtrai);
    button("BtnSoma", QStringLiteral("+"), QStringLiteral("Soma (+)"), 4, 3, &TopCalc::btnSoma);
    button("BtnPorcento", QStringLiteral("%"), QStringLiteral("Porcentagem (%)"), 5, 0,
           &TopCalc::btnPorcento);
    button("BtnVirgula", QStringLiteral(","), QStringLiteral("Vírgula (, ou .)"), 5, 2, &TopCalc::btnVirgula);
    button("BtnIgual", QStringLiteral("="), QStringLiteral("Resultado (Enter)"), 5, 3, &TopCalc::btnIgual);
    // Keypad layout: digit d from 1 to 9 goes to row 4 − (d − 1) / 3 and column (d − 1) % 3, so 1
    // is at (4, 0), 3 at (4, 2) and 7 at (2, 0), and 0 sits alone at (5, 1) between % and the
    // comma.
    for (int d = 0; d <= 9; ++d) {
        auto* b = new QPushButton(QString::number(d), this);
        b->setObjectName(QStringLiteral("Btn%1").arg(d));
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(48, 36);
        if (d == 0)
            keys->addWidget(b, 5, 1);
        else
            keys->addWidget(b, 4 - (d - 1) / 3, (d - 1) % 3);
        connect(b, &QPushButton::clicked, this, [this, d] { bindings_.run([this, d] { model_.digit(d); }); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblVisor_);
    layout->addLayout(keys);
    setFixedWidth(320);
    // The bindings are set before fromModel(), so the first fill reaches all three labels.
    bindings_.show(lblVisor_, &TopCalc::lblVisor);
    bindings_.show(lblConta_, &TopCalc::lblConta);
    bindings_.show(lblMemoria_, &TopCalc::lblMemoria);
    bindings_.fromModel();
}

void TopCalcView::keyPressEvent(QKeyEvent* event) {
    // Ctrl combinations are checked first, so Ctrl+P and the other shortcuts are never taken as
    // typed letters. Any other Ctrl key goes to QDialog.
    if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_P:
            bindings_.run([this] { model_.btnMMais(); });
            return;
        case Qt::Key_Q:
            bindings_.run([this] { model_.btnMMenos(); });
            return;
        case Qt::Key_R:
            bindings_.run([this] { model_.btnMR(); });
            return;
        case Qt::Key_L:
            bindings_.run([this] { model_.btnMC(); });
            return;
        default:
            QDialog::keyPressEvent(event);
            return;
        }
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        bindings_.run([this] { model_.btnIgual(); });
        return;
    case Qt::Key_Backspace:
        bindings_.run([this] { model_.btnVolta(); });
        return;
    case Qt::Key_Delete:
        bindings_.run([this] { model_.btnCE(); });
        return;
    // Handling Esc here replaces QDialog's own behaviour of closing at once.
    case Qt::Key_Escape:
        // A calculator already clear closes; otherwise Esc clears it first.
        if (model_.lblVisor == QLatin1String("0") && model_.lblConta.isEmpty())
            QDialog::reject();
        else
            bindings_.run([this] { model_.btnC(); });
        return;
    default:
        break;
    }
    // Only a key that produces exactly one character goes to the model. handled is read just after
    // run returns, so this relies on run calling the function before it returns.
    const QString text = event->text();
    if (text.size() == 1) {
        bool handled = false;
        bindings_.run([&] { handled = model_.key(text.front()); });
        if (handled) return;
    }
    // Keys the model rejects, and keys with no text, get QDialog's default handling.
    QDialog::keyPressEvent(event);
}

} // namespace office
