/*
 * Builds the modal extras dialog over an IncluiExtras model, where a sale line is typed by hand:
 * description, quantity and unit, unit price, a read-only total, cost, sign and product/service
 * type, with OK and Cancel. Each field is bound to a model member through bindings_, and the three
 * amount captions are read from the model. Typing in the quantity or the unit price runs the
 * model's recompute inside bindings_. ask opens the dialog and reads the outcome from the model's
 * result string, not from exec; ok closes only when the model's btnOK agrees, and reject tells the
 * model before closing.
 */
#include "sales/view/IncluiExtrasView.h"

#include "sales/IncluiExtras.h"
#include "widgets/ComboList.h"
#include "widgets/FormKeys.h"
#include "widgets/NumberBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

namespace {

// Makes one of the four amount boxes (quantity, unit price, total, cost) with the same
// 16-character limit and a width measured on a sample like 000.000.000,00 plus a 16-pixel margin,
// so all of them line up at one width.
widgets::NumberBox* amount(const char* name, QWidget* parent) {
    auto* box = new widgets::NumberBox(2, parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(16);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,00")) + 16);
    return box;
}

} // namespace

IncluiExtrasView::IncluiExtrasView(IncluiExtras& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(IncluiExtras::caption);
    setModal(true);

    auto* txtDescricao = new QLineEdit(this);
    txtDescricao->setObjectName(QStringLiteral("TxtDescricao"));
    txtDescricao->setMaxLength(100);
    auto* txtQuant = amount("TxtQuant", this);
    auto* txtUnidade = new QLineEdit(this);
    txtUnidade->setObjectName(QStringLiteral("TxtUnidade"));
    txtUnidade->setMaxLength(3);
    txtUnidade->setFixedWidth(txtUnidade->fontMetrics().horizontalAdvance(QStringLiteral("NNNN")) + 16);
    auto* txtUnitario = amount("TxtUnitario", this);
    auto* txtTotal = amount("TxtTotal", this);
    // The total can be neither typed into nor focused, and it is also left out of the tab chain
    // below, so Tab goes from the unit price straight to the cost.
    txtTotal->setReadOnly(true);
    txtTotal->setFocusPolicy(Qt::NoFocus);
    auto* txtCusto = amount("TxtCusto", this);
    auto* cmbSinal = new QComboBox(this);
    cmbSinal->setObjectName(QStringLiteral("CmbSinal"));
    // The sign choices and the product/service types both come from lists the model holds, so the
    // view adds no options of its own.
    cmbSinal->addItems(model_.sinais);
    auto* txtPS = new widgets::ComboList(this);
    txtPS->setObjectName(QStringLiteral("TxtPS"));
    txtPS->setItems(model_.tiposPS);
    txtPS->setMinimumWidth(txtPS->fontMetrics().horizontalAdvance(QStringLiteral("S-Serviço")) + 48);

    auto* lblUnitario = new QLabel(this);
    lblUnitario->setObjectName(QStringLiteral("LblUnitario"));
    auto* lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("LblTotal"));
    auto* lblCusto = new QLabel(this);
    lblCusto->setObjectName(QStringLiteral("LblCusto"));
    auto* quantity = new QHBoxLayout;
    quantity->addWidget(txtQuant);
    quantity->addSpacing(12);
    quantity->addWidget(new QLabel(QStringLiteral("Unidade:"), this));
    quantity->addWidget(txtUnidade);
    quantity->addStretch();
    auto* kind = new QHBoxLayout;
    kind->addWidget(cmbSinal);
    kind->addSpacing(12);
    kind->addWidget(new QLabel(QStringLiteral("Tipo:"), this));
    kind->addWidget(txtPS);
    kind->addStretch();

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Descrição:"), txtDescricao);
    form->addRow(QStringLiteral("Quantidade:"), quantity);
    form->addRow(lblUnitario, txtUnitario);
    form->addRow(lblTotal, txtTotal);
    form->addRow(lblCusto, txtCusto);
    form->addRow(QStringLiteral("Sinal:"), kind);

    // OK is wired to ok() rather than straight to accept, so the model's btnOK decides whether the
    // dialog closes.
    const auto [btnOK, btnCancelar] = okCancel(&IncluiExtrasView::ok);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder(
        {txtDescricao, txtQuant, txtUnidade, txtUnitario, txtCusto, cmbSinal, txtPS, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    using Refresh = Bindings<IncluiExtras>::Refresh;
    bindings_.bind(txtDescricao, &IncluiExtras::txtDescricao);
    // The total follows the typing; the model's own changes are not typing.
    bindings_.bind(txtQuant, &IncluiExtras::txtQuant, Refresh::Quietly);
    bindings_.bind(txtUnidade, &IncluiExtras::txtUnidade);
    bindings_.bind(txtUnitario, &IncluiExtras::txtUnitario, Refresh::Quietly);
    bindings_.bind(txtTotal, &IncluiExtras::txtTotal);
    bindings_.bind(txtCusto, &IncluiExtras::txtCusto, Refresh::Quietly);
    bindings_.bind(cmbSinal, &IncluiExtras::cmbSinal);
    bindings_.bind(txtPS, &IncluiExtras::txtPS, Refresh::Silently);
    // Each amount caption is the model's current text with a colon added, so a model caption X
    // shows as "X:" and changes whenever the model changes it.
    bindings_.show(lblUnitario, [](IncluiExtras& m) { return m.lblUnitario + QLatin1Char(':'); });
    bindings_.show(lblTotal, [](IncluiExtras& m) { return m.lblTotal + QLatin1Char(':'); });
    bindings_.show(lblCusto, [](IncluiExtras& m) { return m.lblCusto + QLatin1Char(':'); });
    bindings_.selectOnFocus(); // a value the model refused is typed over

    // Only the quantity and the unit price trigger recompute, on every text change; the cost box
    // is bound but does not feed the total.
    for (QLineEdit* box : {static_cast<QLineEdit*>(txtQuant), static_cast<QLineEdit*>(txtUnitario)})
        connect(box, &QLineEdit::textChanged, this,
                [this] { bindings_.run([this] { model_.recompute(); }); });

    // Values are pushed to the widgets only after every binding and connection exists, and focus
    // goes wherever the model asks.
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

// The value exec returns is ignored: success means the model set its result to "OK", which ok() or
// reject() lead the model to decide.
bool IncluiExtrasView::ask(IncluiExtras& model, QWidget* parent) {
    IncluiExtrasView view(model, parent);
    view.exec();
    return model.result == QLatin1String("OK");
}

// done is captured by reference and set inside bindings_.run; when btnOK returns false the dialog
// stays open with the values as typed.
void IncluiExtrasView::ok() {
    bool done = false;
    bindings_.run([this, &done] { done = model_.btnOK(); });
    if (done) accept();
}

// The model hears of the cancel before the dialog closes.
void IncluiExtrasView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace sales
