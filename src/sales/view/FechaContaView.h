#pragma once

#include "widgets/ScreenDialog.h"

class QLineEdit;

namespace sales {

class FechaConta;

// The closing screen of the checkout front: the total and the cupom large on top, the two
// payment forms with their amounts and the change, the customer and the seller, the
// printer type when the workstation may choose it. Worked from the keyboard: Enter goes
// from field to field and presses the focused button, F9 closes in cash, F7 on terms, Esc
// gives up and returns to the sale.
class FechaContaView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit FechaContaView(FechaConta& model, QWidget* parent = nullptr);

    // Shows a loaded screen modally over `parent` and waits: the till's closing dialog.
    static void open(FechaConta& model, QWidget* parent);

public Q_SLOTS:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fields into the model, the event, the model back; the screen closes once it has a result.
    void run(const std::function<void()>& event);

    FechaConta& model_;
    Bindings<FechaConta> bindings_;
    QLineEdit* txtCliente_;
    bool finished_ = false;
};

} // namespace sales
