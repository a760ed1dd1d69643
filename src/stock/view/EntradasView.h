#pragma once

#include "widgets/ScreenDialog.h"

class QLineEdit;
class QTimer;

namespace widgets {
class ColumnList;
}

namespace stock {

class Entradas;

// The entry screen: the product line (code with F1 for the picker, quantity, cost, expiry
// and place, references), the list of lines entered (Ctrl+Delete removes one), the totals,
// and the document's commands (F9 closes it, F11 the calculator). It closes only when the
// document was closed, deleted or, having no value, cancelled.
class EntradasView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit EntradasView(Entradas& model, QWidget* parent = nullptr);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void run(const std::function<void()>& event);
    void showList();
    int chosenRow() const;

    Entradas& model_;
    Bindings<Entradas> bindings_;
    QLineEdit* txtCodigo_;
    QLineEdit* txtQuant_;
    widgets::ColumnList* lstEntradas_;
    QTimer* scanned_;
    bool running_ = false;
    bool closing_ = false;
};

} // namespace stock
