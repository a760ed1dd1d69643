#pragma once

#include "widgets/ScreenDialog.h"

class QLineEdit;

namespace stock {

class InfoEntrada;

// The header of a stock entry: date, document number, supplier (F1 or "..." opens the
// picker), type and freight; "OK" opens the entry screen, "Alterar" reopens a document by
// its number.
class InfoEntradaView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit InfoEntradaView(InfoEntrada& model, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const std::function<void()>& event);

    InfoEntrada& model_;
    Bindings<InfoEntrada> bindings_;
    QLineEdit* txtFornecedor_;
};

} // namespace stock
