/*
 * Builds the modal dialog for the cash flow report's register number and period, binds its three
 * fields to the RelatorioCaixa model and sends every model call through bindings_.run. Leaving the
 * number field calls the model's leaveTxtNumero. OK closes the dialog only when the model's btnOK
 * returns true. Cancelling tells the model before the dialog closes.
 */
#include "finance/view/RelatorioCaixaView.h"

#include "finance/RelatorioCaixa.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>
#include <QLineEdit>

namespace finance {

RelatorioCaixaView::RelatorioCaixaView(RelatorioCaixa& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(RelatorioCaixa::caption);
    setModal(true);

    txtNumero_ = new QLineEdit(this);
    txtNumero_->setObjectName(QStringLiteral("TxtNumero"));
    txtNumero_->setMaxLength(3);
    // Sized for five digits plus 16 pixels of margin, so the three-character entry is never
    // clipped.
    txtNumero_->setFixedWidth(txtNumero_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    txtDataInicial_ = new widgets::DateBox(this);
    txtDataInicial_->setObjectName(QStringLiteral("TxtDataInicial"));
    txtDataFinal_ = new widgets::DateBox(this);
    txtDataFinal_->setObjectName(QStringLiteral("TxtDataFinal"));
    for (widgets::DateBox* box : {txtDataInicial_, txtDataFinal_})
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    const auto [btnOK, btnCancelar] = okCancel(&RelatorioCaixaView::ok);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Caixa:"), txtNumero_);
    form->addRow(QStringLiteral("Data inicial:"), txtDataInicial_);
    form->addRow(QStringLiteral("Data final:"), txtDataFinal_);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({txtNumero_, txtDataInicial_, txtDataFinal_, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtNumero_, &RelatorioCaixa::txtNumero);
    bindings_.bind(txtDataInicial_, &RelatorioCaixa::txtDataInicial);
    bindings_.bind(txtDataFinal_, &RelatorioCaixa::txtDataFinal);
    bindings_.selectOnFocus(); // a value the model refused is typed over
    connect(txtNumero_, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtNumero(); }); });
    // Runs after every bind, so the fields show the model's values from the start.
    bindings_.fromModel();
    txtNumero_->setFocus();
    model_.focus.clear();
}

void RelatorioCaixaView::ok() {
    bool shown = false;
    // shown stays false unless btnOK returns true, and then the dialog stays open for a
    // correction.
    bindings_.run([this, &shown] { shown = model_.btnOK(); });
    if (shown) accept();
}

void RelatorioCaixaView::reject() {
    // The model hears of the cancel before the dialog closes.
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace finance
