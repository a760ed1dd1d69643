#pragma once

#include "widgets/ScreenDialog.h"

class QComboBox;
class QLineEdit;
class QProgressBar;

namespace catalogue {

class AtualizaPreco;

// The bulk price update, or its undo. Show it after AtualizaPreco::load().
class AtualizaPrecoView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit AtualizaPrecoView(AtualizaPreco& model, QWidget* parent = nullptr);

    void reject() override;

private:
    void atualizar();
    void showProgress();

    AtualizaPreco& model_;
    Bindings<AtualizaPreco> bindings_;
    QProgressBar* barra_;
};

} // namespace catalogue
