#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>

class QToolButton;

namespace finance {

class Confia;

// The menu screen of the credit ledger: the customer and the period on top, the commands as
// a grid of icons that the arrow keys walk; Enter or a click runs one.
class ConfiaView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ConfiaView(Confia& model, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Confia& model_;
    Bindings<Confia> bindings_;
    QList<QToolButton*> buttons_;
};

} // namespace finance
