#pragma once

#include "widgets/ScreenDialog.h"

#include <functional>

namespace stock {

class FechaCompras;

// The closing dialog of an entry document: the total on top, the three options (in cash,
// on terms, on terms with a down payment, or "Somente alteração" for a reopened document),
// the payment type and details, the cash-book choice, and the terms' figures, enabled only
// for the options that use them. F9 answers as OK does, Esc gives up and the document
// stays open.
class FechaComprasView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit FechaComprasView(FechaCompras& model, QWidget* parent = nullptr);

    // Shows a loaded dialog modally over `parent` and waits: the entry screen's closing.
    static void open(FechaCompras& model, QWidget* parent);

public Q_SLOTS:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Fields into the model, the event, the model back; the dialog closes once answered.
    void run(const std::function<void()>& event);

    FechaCompras& model_;
    Bindings<FechaCompras> bindings_;
    bool finished_ = false;
};

} // namespace stock
