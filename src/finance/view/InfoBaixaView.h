#pragma once

#include "widgets/ScreenDialog.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace widgets {
class ComboList;
class DateBox;
} // namespace widgets

namespace finance {

class InfoBaixa;

// The settlement dialog: the account on top, what is settled below it, the interest of the
// days late only for a late account, and the total paid as it is typed.
class InfoBaixaView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit InfoBaixaView(InfoBaixa& model, QWidget* parent = nullptr);

    // Shows the loaded dialog over `parent` and waits; true when it answered "OK".
    static bool ask(InfoBaixa& model, QWidget* parent);

    void ok();
    void reject() override;

private:
    InfoBaixa& model_;
    Bindings<InfoBaixa> bindings_;
    QLineEdit* txtDescricao_;
    widgets::DateBox* txtData_;
    QComboBox* cmbPago_;
    widgets::ComboList* txtTipoPgto_;
    QLineEdit* txtValor_;
    QLineEdit* txtJuros_;
    QLineEdit* txtDesconto_;
    QLineEdit* txtPorcento_;
    QFormLayout* form_;
    QWidget* juros_; // the days late, the percentage and its button: one row of form_
    QLabel* lblTotal_;
};

} // namespace finance
