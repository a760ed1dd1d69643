/*
 * Builds a modal dialog that asks a PeriodoCheques model for a period of cheques. When
 * model_.purge is set, the first date is labelled as the start of settled cheques and the two kind
 * checkboxes are never created. Otherwise both checkboxes are added and bound. ok closes only when
 * model_.btnOK returns true, and reject calls model_.btnCancelar before closing.
 */
#include "finance/view/PeriodoChequesView.h"

#include "finance/PeriodoCheques.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>

namespace finance {

PeriodoChequesView::PeriodoChequesView(PeriodoCheques& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(model_.caption);
    setModal(true);

    auto* txtDataInicial = new widgets::DateBox(this);
    txtDataInicial->setObjectName(QStringLiteral("TxtDataInicial"));
    auto* txtDataFinal = new widgets::DateBox(this);
    txtDataFinal->setObjectName(QStringLiteral("TxtDataFinal"));
    for (widgets::DateBox* box : {txtDataInicial, txtDataFinal})
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    const auto [btnOK, btnCancelar] = okCancel(&PeriodoChequesView::ok);

    auto* form = new QFormLayout;
    form->addRow(model_.purge ? QStringLiteral("Baixados de:") : QStringLiteral("De:"), txtDataInicial);
    form->addRow(QStringLiteral("Até:"), txtDataFinal);
    // Both stay null in purge mode, where no checkbox exists.
    QCheckBox* chkReceber = nullptr;
    QCheckBox* chkPagar = nullptr;
    if (!model_.purge) {
        chkReceber = new QCheckBox(QStringLiteral("Cheques a receber"), this);
        chkReceber->setObjectName(QStringLiteral("ChkReceber"));
        chkPagar = new QCheckBox(QStringLiteral("Cheques a pagar"), this);
        chkPagar->setObjectName(QStringLiteral("ChkPagar"));
        auto* kinds = new QHBoxLayout;
        kinds->addWidget(chkReceber);
        kinds->addWidget(chkPagar);
        form->addRow(kinds);
        bindings_.bind(chkReceber, &PeriodoCheques::chkReceber);
        bindings_.bind(chkPagar, &PeriodoCheques::chkPagar);
    }
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({txtDataInicial, txtDataFinal, chkReceber, chkPagar, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtDataInicial, &PeriodoCheques::txtDataInicial);
    bindings_.bind(txtDataFinal, &PeriodoCheques::txtDataFinal);
    bindings_.selectOnFocus(); // a date the model refused is typed over
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

// A false answer leaves the dialog open so the user can correct a date.
void PeriodoChequesView::ok() {
    bool done = false;
    bindings_.run([this, &done] { done = model_.btnOK(); });
    if (done) accept();
}

// Esc and closing the window also come here, so the model hears every cancel.
void PeriodoChequesView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace finance
