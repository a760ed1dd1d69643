/*
 * Builds the dialog that closes a purchase entry: the total, the payment option buttons, the
 * payment type and details, the cash-book check and the instalment fields. Each widget is bound to
 * an FechaCompras member with a refresh mode. A custom step sets which inputs are enabled from the
 * model's state. Typing in the down payment, interest or instalment count, and clicks on Mensal,
 * call model_.recompute, and choosing an option calls changeOption. OK and F9 go through run,
 * which accepts once the model's result is no longer cancelar. Cancelar and Esc go through reject,
 * which tells the model at most once.
 */
#include "stock/view/FechaComprasView.h"

#include "stock/FechaCompras.h"
#include "widgets/ComboList.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"
#include "widgets/NumberBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace stock {

FechaComprasView::FechaComprasView(FechaCompras& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(FechaCompras::caption);
    setModal(true);
    const auto named = [](QWidget* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    auto* lblTotal = new QLabel(this);
    named(lblTotal, "LblTotal");
    QFont big = lblTotal->font();
    big.setBold(true);
    // pointSizeF is -1 for a font sized in pixels, so the total is enlarged only when a point size
    // is known: 10 points become 16.
    if (big.pointSizeF() > 0) big.setPointSizeF(big.pointSizeF() * 1.6);
    lblTotal->setFont(big);
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* opcAVista = new QRadioButton(QStringLiteral("À vista"), this);
    named(opcAVista, "OpcAVista");
    auto* opcAPrazo = new QRadioButton(QStringLiteral("A prazo"), this);
    named(opcAPrazo, "OpcAPrazo");
    // The third option has no fixed text; its caption comes from the model through the show
    // binding on opcEntradaCaption.
    auto* opcEntrada = new QRadioButton(this);
    named(opcEntrada, "OpcEntrada");
    auto* options = new QHBoxLayout;
    for (QRadioButton* option : {opcAVista, opcAPrazo, opcEntrada})
        options->addWidget(option);
    options->addStretch();

    auto* txtTipoPgto = new widgets::ComboList(this);
    named(txtTipoPgto, "TxtTipoPgto");
    txtTipoPgto->setItems(model_.tiposPgto);
    auto* txtDadosPgto = new QLineEdit(this);
    named(txtDadosPgto, "TxtDadosPgto");
    auto* chkCaixa = new QCheckBox(QStringLiteral("Lançar no caixa"), this);
    named(chkCaixa, "ChkCaixa");

    // The down payment uses the model's number of decimals, while interest and instalment value
    // always use two.
    const int casas2 = model_.casas2();
    // Both captions start empty and are filled in by the bindings below.
    auto* lblEntradaCaption = new QLabel(this);
    auto* txtEntrada = new widgets::NumberBox(casas2, this);
    named(txtEntrada, "TxtEntrada");
    auto* txtJuros = new widgets::NumberBox(2, this);
    named(txtJuros, "TxtJuros");
    auto* txtParcelas = new QLineEdit(this);
    named(txtParcelas, "TxtParcelas");
    // Two characters allow up to 99 instalments; the day interval below allows up to 999.
    txtParcelas->setMaxLength(2);
    auto* lblValorParcelaCaption = new QLabel(this);
    auto* txtValorParcela = new widgets::NumberBox(2, this);
    named(txtValorParcela, "TxtValorParcela");
    auto* txtDataInicial = new widgets::DateBox(this);
    named(txtDataInicial, "TxtDataInicial");
    auto* chkMensal = new QCheckBox(QStringLiteral("Mensal"), this);
    named(chkMensal, "ChkMensal");
    auto* txtVencimento = new QLineEdit(this);
    named(txtVencimento, "TxtVencimento");
    txtVencimento->setMaxLength(3);
    auto* lblValorParcelar = new QLabel(this);
    named(lblValorParcelar, "LblValorParcelar");
    auto* lblJuros = new QLabel(this);
    named(lblJuros, "LblJuros");
    const int narrow = fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16;
    txtParcelas->setFixedWidth(narrow);
    txtVencimento->setFixedWidth(narrow);
    const int amount = fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,00")) + 16;
    // The casts give the braced list a single element type so the three number boxes can be sized
    // in one loop.
    for (QLineEdit* box : {static_cast<QLineEdit*>(txtEntrada), static_cast<QLineEdit*>(txtJuros),
                           static_cast<QLineEdit*>(txtValorParcela)})
        box->setFixedWidth(amount);

    auto* payment = new QFormLayout;
    payment->addRow(QStringLiteral("Total:"), lblTotal);
    payment->addRow(QStringLiteral("Tipo de pagamento:"), txtTipoPgto);
    payment->addRow(QStringLiteral("Dados do pagamento:"), txtDadosPgto);
    payment->addRow(QString(), chkCaixa);

    auto* interval = new QHBoxLayout;
    interval->addWidget(txtVencimento);
    interval->addWidget(new QLabel(QStringLiteral("dias"), this));
    interval->addWidget(chkMensal);
    interval->addStretch();
    auto* terms = new QGroupBox(QStringLiteral("Parcelamento"), this);
    auto* termsForm = new QFormLayout(terms);
    termsForm->addRow(lblEntradaCaption, txtEntrada);
    termsForm->addRow(QStringLiteral("Valor a parcelar:"), lblValorParcelar);
    termsForm->addRow(QStringLiteral("Juros (%):"), txtJuros);
    termsForm->addRow(QStringLiteral("Valor com juros:"), lblJuros);
    termsForm->addRow(QStringLiteral("Parcelas:"), txtParcelas);
    termsForm->addRow(lblValorParcelaCaption, txtValorParcela);
    termsForm->addRow(QStringLiteral("Data inicial:"), txtDataInicial);
    termsForm->addRow(QStringLiteral("Vencimento a cada:"), interval);

    auto* btnEtiquetas = pushButton(QStringLiteral("BtnEtiquetas"), QStringLiteral("Etiquetas"));
    auto* btnOK = pushButton(QStringLiteral("BtnOK"), QStringLiteral("OK (F9)"));
    auto* btnCancelar = pushButton(QStringLiteral("BtnCancelar"), QStringLiteral("Cancelar"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnEtiquetas);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(payment);
    layout->addWidget(terms);
    layout->addStretch();
    layout->addLayout(buttons);

    // The tab order differs from the layout: the day interval comes before Mensal, and Etiquetas,
    // first on its row, comes last.
    chainTabOrder({opcAVista, opcAPrazo, opcEntrada, txtTipoPgto, txtDadosPgto, chkCaixa, txtEntrada,
                   txtJuros, txtParcelas, txtValorParcela, txtDataInicial, txtVencimento, chkMensal, btnOK,
                   btnCancelar, btnEtiquetas});

    using Refresh = Bindings<FechaCompras>::Refresh;
    bindings_.show(lblTotal, &FechaCompras::lblTotal);
    bindings_.bind(opcAVista, &FechaCompras::opcAVista, Refresh::Quietly);
    bindings_.bind(opcAPrazo, &FechaCompras::opcAPrazo, Refresh::Quietly);
    bindings_.bind(opcEntrada, &FechaCompras::opcEntrada, Refresh::Quietly);
    bindings_.bind(txtTipoPgto, &FechaCompras::txtTipoPgto, Refresh::Silently);
    bindings_.bind(txtDadosPgto, &FechaCompras::txtDadosPgto, Refresh::Quietly);
    bindings_.bind(chkCaixa, &FechaCompras::chkCaixa, Refresh::Silently);
    bindings_.show(lblEntradaCaption, &FechaCompras::lblEntradaCaption);
    bindings_.bind(txtEntrada, &FechaCompras::txtEntrada, Refresh::Quietly);
    bindings_.bind(txtJuros, &FechaCompras::txtJuros, Refresh::Quietly);
    bindings_.bind(txtParcelas, &FechaCompras::txtParcelas, Refresh::Quietly);
    bindings_.show(lblValorParcelaCaption, &FechaCompras::lblValorParcelaCaption);
    bindings_.bind(txtValorParcela, &FechaCompras::txtValorParcela, Refresh::Quietly);
    bindings_.bind(txtDataInicial, &FechaCompras::txtDataInicial, Refresh::Quietly);
    bindings_.bind(chkMensal, &FechaCompras::chkMensal, Refresh::Silently);
    bindings_.bind(txtVencimento, &FechaCompras::txtVencimento, Refresh::Quietly);
    bindings_.show(lblValorParcelar, &FechaCompras::lblValorParcelar);
    bindings_.show(lblJuros, &FechaCompras::lblJuros);
    bindings_.show(opcEntrada, &FechaCompras::opcEntradaCaption);
    // When the document is reopened, in cash and on terms cannot be chosen. The day interval is
    // editable only when the terms apply and Mensal is off.
    bindings_.custom({}, [=, this] {
        const bool reopened = model_.reopened();
        opcAVista->setEnabled(!reopened);
        opcAPrazo->setEnabled(!reopened);
        chkCaixa->setEnabled(model_.chkCaixaEnabled);
        txtEntrada->setEnabled(model_.entradaEnabled());
        for (QWidget* input : std::initializer_list<QWidget*>{txtJuros, txtParcelas, txtValorParcela,
                                                              txtDataInicial, chkMensal})
            input->setEnabled(model_.termsEnabled());
        txtVencimento->setEnabled(model_.termsEnabled() && !model_.chkMensal);
        btnEtiquetas->setEnabled(model_.btnEtiquetasEnabled);
    });
    bindings_.selectOnFocus();

    const auto recompute = [this] { bindings_.run([this] { model_.recompute(); }); };
    // toggled fires for the button turned off as well as the one turned on; reacting only to on
    // runs changeOption once per switch.
    for (QRadioButton* option : {opcAVista, opcAPrazo, opcEntrada})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on) bindings_.run([this] { model_.changeOption(); });
        });
    // textEdited fires only for user typing, so values the bindings write back do not recompute
    // again; instalment value, start date and interval do not trigger it.
    for (QLineEdit* box :
         {static_cast<QLineEdit*>(txtEntrada), static_cast<QLineEdit*>(txtJuros), txtParcelas})
        connect(box, &QLineEdit::textEdited, this, recompute);
    // clicked, unlike toggled, is not sent when the bindings set the box, so only the user's click
    // recomputes.
    connect(chkMensal, &QCheckBox::clicked, this, recompute);
    connect(btnEtiquetas, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnEtiquetas(); }); });
    // The refresh after changeTxtDadosPgto may rewrite the text and move the cursor; restoring the
    // saved position lets typing continue where it was.
    connect(txtDadosPgto, &QLineEdit::textEdited, this, [this, txtDadosPgto] {
        const int cursor = txtDadosPgto->cursorPosition();
        bindings_.run([this] { model_.changeTxtDadosPgto(); });
        txtDadosPgto->setCursorPosition(cursor);
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { run([this] { model_.btnOK(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &FechaComprasView::reject);
    widgets::FormKeys::install(this, true);

    resize(520, 520);
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

// After an answer, finished_ ignores further events. Any result other than cancelar counts as an
// answer, so a btnOK that leaves the result at cancelar keeps the dialog open.
void FechaComprasView::run(const std::function<void()>& event) {
    if (finished_) return;
    bindings_.run(event);
    if (model_.result != FechaCompras::cancelar) {
        finished_ = true;
        accept();
    }
}

// finished_ keeps btnCancelar from being called after an accepted close or called twice; the
// dialog closes in either case.
void FechaComprasView::reject() {
    if (!finished_) {
        finished_ = true;
        model_.btnCancelar();
    }
    widgets::ScreenDialog::reject();
}

void FechaComprasView::keyPressEvent(QKeyEvent* event) {
    // Only a bare F9 answers; with a modifier the key goes on to the base class.
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F9) {
        run([this] { model_.btnOK(); });
        return;
    }
    widgets::ScreenDialog::keyPressEvent(event);
}

// The dialog lives on the stack and exec blocks until it closes, so the model must outlive this
// call.
void FechaComprasView::open(FechaCompras& model, QWidget* parent) {
    FechaComprasView view(model, parent);
    view.exec();
}

} // namespace stock
