/*
 * Builds the modal settlement dialog over an InfoBaixa model. On top is a group of read-only
 * labels describing the account, below it a form of what is settled, then OK / Cancelar. Each
 * widget is tied to a model member through bindings_, and fromModel fills them at the end of the
 * constructor. User commands such as recompute, interest and OK run through bindings_.run. The
 * interest row is the single widget juros_, and a custom binding shows or hides its whole form row
 * from model_.jurosVisible.
 */
#include "finance/view/InfoBaixaView.h"

#include "finance/InfoBaixa.h"
#include "widgets/ComboList.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

namespace {

// Makes a read-only label the user can still select and copy with the mouse. bold is used for the
// key values; every label made here gets its text from a show binding.
QLabel* shown(const QString& name, QWidget* parent, bool bold = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// Makes a right-aligned money entry of at most 15 characters, sized to the text 000.000.000,00
// plus 16 pixels of margin. Callers may override both, as the percentage box does.
QLineEdit* amount(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setMaxLength(15);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,00")) + 16);
    return box;
}

} // namespace

InfoBaixaView::InfoBaixaView(InfoBaixa& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(InfoBaixa::caption);
    setModal(true);

    // The account settled.
    auto* account = new QGroupBox(QStringLiteral("Conta"), this);
    QLabel* lblSequencia = shown(QStringLiteral("LblSequencia"), account, true);
    QLabel* lblDocumento = shown(QStringLiteral("LblDocumento"), account);
    QLabel* lblCliFor = shown(QStringLiteral("LblCliFor"), account);
    QLabel* lblDescricao = shown(QStringLiteral("LblDescricao"), account);
    QLabel* lblEmissao = shown(QStringLiteral("LblEmissao"), account);
    QLabel* lblVencimento = shown(QStringLiteral("LblVencimento"), account);
    QLabel* lblValor = shown(QStringLiteral("LblValor"), account, true);
    // Its text is model.cliForCaption with a colon added, so the row's caption comes from the
    // model and is not fixed here.
    auto* cliForCaption = new QLabel(account);
    auto* accountGrid = new QGridLayout(account);
    accountGrid->addWidget(new QLabel(QStringLiteral("Sequência:"), account), 0, 0);
    accountGrid->addWidget(lblSequencia, 0, 1);
    accountGrid->addWidget(new QLabel(QStringLiteral("Documento:"), account), 0, 2);
    // Spans columns 3 to 5. Only column 5 stretches, so the long texts of rows 1 and 2, which span
    // columns 1 to 5, take the spare width.
    accountGrid->addWidget(lblDocumento, 0, 3, 1, 3);
    accountGrid->addWidget(cliForCaption, 1, 0);
    accountGrid->addWidget(lblCliFor, 1, 1, 1, 5);
    accountGrid->addWidget(new QLabel(QStringLiteral("Descrição:"), account), 2, 0);
    accountGrid->addWidget(lblDescricao, 2, 1, 1, 5);
    accountGrid->addWidget(new QLabel(QStringLiteral("Emissão:"), account), 3, 0);
    accountGrid->addWidget(lblEmissao, 3, 1);
    accountGrid->addWidget(new QLabel(QStringLiteral("Vencimento:"), account), 3, 2);
    accountGrid->addWidget(lblVencimento, 3, 3);
    accountGrid->addWidget(new QLabel(QStringLiteral("Valor:"), account), 3, 4);
    accountGrid->addWidget(lblValor, 3, 5);
    accountGrid->setColumnStretch(5, 1);

    // What is settled.
    txtDescricao_ = new QLineEdit(this);
    txtDescricao_->setObjectName(QStringLiteral("TxtDescricao"));
    txtDescricao_->setMaxLength(100);
    txtData_ = new widgets::DateBox(this);
    txtData_->setObjectName(QStringLiteral("TxtData"));
    txtData_->setFixedWidth(txtData_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    cmbPago_ = new QComboBox(this);
    cmbPago_->setObjectName(QStringLiteral("CmbPago"));
    cmbPago_->addItems(model_.pagoItems);
    txtTipoPgto_ = new widgets::ComboList(this);
    txtTipoPgto_->setObjectName(QStringLiteral("TxtTipoPgto"));
    txtTipoPgto_->setMinimumWidth(
        txtTipoPgto_->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('N'))));
    txtValor_ = amount(QStringLiteral("TxtValor"), this);
    txtJuros_ = amount(QStringLiteral("TxtJuros"), this);
    txtDesconto_ = amount(QStringLiteral("TxtDesconto"), this);

    // Holding the days, the percentage and the button in one widget lets form_->setRowVisible hide
    // that whole row through this widget.
    juros_ = new QWidget(this);
    txtPorcento_ = amount(QStringLiteral("TxtPorcento"), juros_);
    // Narrower than the amounts: at most 8 characters, and the width of 000,000 plus 16.
    txtPorcento_->setMaxLength(8);
    txtPorcento_->setFixedWidth(txtPorcento_->fontMetrics().horizontalAdvance(QStringLiteral("000,000")) +
                                16);
    auto* btnCalcularJuros = new QPushButton(QStringLiteral("&Calcular juros"), juros_);
    btnCalcularJuros->setObjectName(QStringLiteral("BtnCalcularJuros"));
    // Not auto-default, so giving it focus does not make it the button that Enter presses.
    btnCalcularJuros->setAutoDefault(false);
    QLabel* lblDias = shown(QStringLiteral("LblDias"), juros_, true);
    auto* jurosRow = new QHBoxLayout(juros_);
    jurosRow->setContentsMargins(0, 0, 0, 0);
    jurosRow->addWidget(lblDias);
    jurosRow->addSpacing(16);
    jurosRow->addWidget(new QLabel(QStringLiteral("Juros ao dia (%):"), juros_));
    jurosRow->addWidget(txtPorcento_);
    jurosRow->addWidget(btnCalcularJuros);
    jurosRow->addStretch();

    lblTotal_ = shown(QStringLiteral("LblTotal"), this, true);

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(txtData_);
    dateRow->addSpacing(16);
    dateRow->addWidget(new QLabel(QStringLiteral("Pago:"), this));
    dateRow->addWidget(cmbPago_);
    dateRow->addStretch();
    form_ = new QFormLayout;
    QFormLayout* form = form_;
    form->addRow(QStringLiteral("Descrição da baixa:"), txtDescricao_);
    form->addRow(QStringLiteral("Data da baixa:"), dateRow);
    form->addRow(QStringLiteral("Forma de pagamento:"), txtTipoPgto_);
    form->addRow(QStringLiteral("Valor a baixar:"), txtValor_);
    form->addRow(QStringLiteral("Dias em atraso:"), juros_);
    form->addRow(QStringLiteral("Juros:"), txtJuros_);
    form->addRow(QStringLiteral("Desconto:"), txtDesconto_);
    form->addRow(QStringLiteral("Total pago:"), lblTotal_);

    const auto [btnOK, btnCancelar] = okCancel(&InfoBaixaView::ok);
    auto* body = new QVBoxLayout;
    body->addWidget(account);
    body->addLayout(form);
    bodyAndButtons(body, {btnOK, btnCancelar});

    // The percentage and its button before the interest they fill in.
    chainTabOrder({txtDescricao_, txtData_, cmbPago_, txtTipoPgto_, txtValor_, txtPorcento_, btnCalcularJuros,
                   txtJuros_, txtDesconto_, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    using Refresh = Bindings<InfoBaixa>::Refresh;
    bindings_.show(lblSequencia, &InfoBaixa::lblSequencia);
    bindings_.show(lblDocumento, &InfoBaixa::lblDocumento);
    bindings_.show(cliForCaption, [](InfoBaixa& m) { return m.cliForCaption + QLatin1Char(':'); });
    bindings_.show(lblCliFor, &InfoBaixa::lblCliFor);
    bindings_.show(lblDescricao, &InfoBaixa::lblDescricao);
    bindings_.show(lblEmissao, &InfoBaixa::lblEmissao);
    bindings_.show(lblVencimento, &InfoBaixa::lblVencimento);
    bindings_.show(lblValor, &InfoBaixa::lblValor);
    bindings_.bind(txtDescricao_, &InfoBaixa::txtDescricao);
    bindings_.bind(txtData_, &InfoBaixa::txtData);
    bindings_.bind(cmbPago_, &InfoBaixa::cmbPago);
    bindings_.bind(txtTipoPgto_, &InfoBaixa::txtTipoPgto, Refresh::Silently);
    // The amounts recompute the total as they change; the model's own changes are not typing.
    bindings_.bind(txtValor_, &InfoBaixa::txtValor, Refresh::Quietly);
    bindings_.bind(txtJuros_, &InfoBaixa::txtJuros, Refresh::Quietly);
    bindings_.bind(txtDesconto_, &InfoBaixa::txtDesconto, Refresh::Quietly);
    bindings_.bind(txtPorcento_, &InfoBaixa::txtPorcento);
    bindings_.show(lblDias, &InfoBaixa::lblDias);
    bindings_.show(lblTotal_, &InfoBaixa::lblTotal);
    // Empty first argument: no widget is bound, only a refresh step that hides the interest row
    // whenever model_.jurosVisible is false.
    bindings_.custom({}, [this] { form_->setRowVisible(juros_, model_.jurosVisible); });
    bindings_.selectOnFocus(); // a value the model refused is typed over

    // textChanged also fires when the text is set from code. So a value the model writes into one
    // of these boxes recomputes the total too, not only typing.
    for (QLineEdit* box : {txtValor_, txtJuros_, txtDesconto_})
        connect(box, &QLineEdit::textChanged, this,
                [this] { bindings_.run([this] { model_.recompute(); }); });
    connect(btnCalcularJuros, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnCalcularJuros(); }); });

    // The payment forms are loaded into the list before fromModel writes the model's values into
    // the widgets.
    txtTipoPgto_->setItems(model_.formas);
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

// The view lives on the stack only for the exec call. The model outlives it and carries the
// answer, and any result other than exactly "OK" gives false.
bool InfoBaixaView::ask(InfoBaixa& model, QWidget* parent) {
    InfoBaixaView view(model, parent);
    view.exec();
    return model.result == QLatin1String("OK");
}

// Closes the dialog only when the model's btnOK returns true; otherwise the dialog stays open for
// correction.
void InfoBaixaView::ok() {
    bool done = false;
    bindings_.run([this, &done] { done = model_.btnOK(); });
    if (done) accept();
}

// QDialog also calls reject for Esc and when the window is closed, so the model hears btnCancelar
// on those paths before the dialog closes.
void InfoBaixaView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace finance
