#pragma once

#include "widgets/ScreenDialog.h"

class QLineEdit;

namespace stock {

class AcertaEstoque;

// The stock adjustment: product code (F1 or "..." opens the picker), its description,
// the quantity counted, "Acertar" and "Sair".
class AcertaEstoqueView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit AcertaEstoqueView(AcertaEstoque& model, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const std::function<void()>& event);

    AcertaEstoque& model_;
    Bindings<AcertaEstoque> bindings_;
    QLineEdit* txtCodigo_;
};

} // namespace stock
