/*
 * Builds the modal instalment screen over a Parcelas model. A form holds the amount, term, count,
 * instalment value, first date and interval, above a grid of instalments and the command buttons.
 * User edits call model_.recompute or changeTxtPrazo through bindings_.run. One custom binding
 * refills the grid and switches the widgets between the editable state and the recorded state,
 * where only the notes, the booklet and Sair work. OK records through the model without closing
 * the dialog; Cancelar and Sair close it.
 */
#include "finance/view/ParcelasView.h"

#include "finance/Parcelas.h"
#include "widgets/ComboList.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

ParcelasView::ParcelasView(Parcelas& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(Parcelas::caption);
    setModal(true);

    auto* lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("LblTotal"));
    QFont bold = lblTotal->font();
    bold.setBold(true);
    lblTotal->setFont(bold);
    auto* txtPrazo = new widgets::ComboList(this);
    txtPrazo->setObjectName(QStringLiteral("TxtPrazo"));
    txtPrazo->setItems(model_.prazos);
    auto* txtParcelas = new QLineEdit(this);
    txtParcelas->setObjectName(QStringLiteral("TxtParcelas"));
    txtParcelas->setMaxLength(2);
    auto* txtValorParcela = new QLineEdit(this);
    txtValorParcela->setObjectName(QStringLiteral("TxtValorParcela"));
    txtValorParcela->setAlignment(Qt::AlignRight);
    // The instalment value is computed by the model, so it can be neither typed into nor reached
    // with Tab.
    txtValorParcela->setReadOnly(true);
    txtValorParcela->setFocusPolicy(Qt::NoFocus);
    auto* txtDataInicial = new widgets::DateBox(this);
    txtDataInicial->setObjectName(QStringLiteral("TxtDataInicial"));
    auto* txtVencimento = new QLineEdit(this);
    txtVencimento->setObjectName(QStringLiteral("TxtVencimento"));
    txtVencimento->setMaxLength(3);
    auto* chkMensal = new QCheckBox(QStringLiteral("Mensal"), this);
    chkMensal->setObjectName(QStringLiteral("ChkMensal"));
    // One width for the two short numbers, sized to five zeros plus 16 pixels.
    const int narrow = txtParcelas->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16;
    txtParcelas->setFixedWidth(narrow);
    txtVencimento->setFixedWidth(narrow);
    txtValorParcela->setFixedWidth(
        txtValorParcela->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,00")) + 16);

    auto* interval = new QHBoxLayout;
    interval->addWidget(txtVencimento);
    interval->addWidget(new QLabel(QStringLiteral("dias"), this));
    interval->addWidget(chkMensal);
    interval->addStretch();

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Valor a parcelar:"), lblTotal);
    form->addRow(QStringLiteral("Prazo:"), txtPrazo);
    form->addRow(QStringLiteral("Parcelas:"), txtParcelas);
    form->addRow(QStringLiteral("Valor da parcela:"), txtValorParcela);
    form->addRow(QStringLiteral("Data inicial:"), txtDataInicial);
    form->addRow(QStringLiteral("Vencimento a cada:"), interval);

    grdParcelas_ = new widgets::Grid(this);
    grdParcelas_->setObjectName(QStringLiteral("GrdParcelas"));
    grdParcelas_->setColumns(
        {QStringLiteral("Parcela"), QStringLiteral("Vencimento"), QStringLiteral("Valor")}, {8, 12, 0});
    grdParcelas_->alignRight(2);
    // The grid only shows the instalments: it takes no focus and is not in the tab order.
    grdParcelas_->setFocusPolicy(Qt::NoFocus);

    auto* btnOK = pushButton(QStringLiteral("BtnOK"), QStringLiteral("OK"));
    auto* btnCancelar = pushButton(QStringLiteral("BtnCancelar"), QStringLiteral("Cancelar"));
    auto* btnNP = pushButton(QStringLiteral("BtnNP"), QStringLiteral("Notas promissórias"));
    auto* btnCarne = pushButton(QStringLiteral("BtnCarne"), QStringLiteral("Carnê"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral(" Sair"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnNP, btnCarne})
        buttons->addWidget(button);
    buttons->addStretch();
    for (QPushButton* button : {btnOK, btnCancelar, btnSair})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(grdParcelas_, 1);
    layout->addLayout(buttons);

    chainTabOrder({txtPrazo, txtParcelas, txtDataInicial, txtVencimento, chkMensal, btnOK, btnCancelar, btnNP,
                   btnCarne, btnSair});

    using Refresh = Bindings<Parcelas>::Refresh;
    bindings_.show(lblTotal, &Parcelas::lblTotal);
    bindings_.bind(txtPrazo, &Parcelas::txtPrazo, Refresh::Silently);
    bindings_.bind(txtParcelas, &Parcelas::txtParcelas, Refresh::Quietly);
    bindings_.bind(txtValorParcela, &Parcelas::txtValorParcela);
    bindings_.bind(txtDataInicial, &Parcelas::txtDataInicial, Refresh::Quietly);
    bindings_.bind(txtVencimento, &Parcelas::txtVencimento, Refresh::Quietly);
    bindings_.bind(chkMensal, &Parcelas::chkMensal, Refresh::Silently);
    // Captures the local widget pointers by copy, since the locals end with the constructor.
    bindings_.custom({}, [=, this] {
        // Refills the grid only when the model's list differs from the copy last shown.
        if (model_.grdParcelas != shownRows_) {
            shownRows_ = model_.grdParcelas;
            grdParcelas_->setRows(shownRows_);
        }
        // Once written, only the notes, the booklet and leaving remain.
        const bool open = !model_.recorded;
        for (QWidget* input : std::initializer_list<QWidget*>{txtPrazo, txtParcelas, txtDataInicial,
                                                              txtVencimento, chkMensal, btnOK, btnCancelar})
            input->setEnabled(open);
        btnNP->setEnabled(model_.btnNPEnabled);
        // The booklet follows the same flag as the notes.
        btnCarne->setEnabled(model_.btnNPEnabled);
        // Sair is enabled only after recording, and OK and Cancelar only before it. Before
        // recording the dialog is left by Cancelar; after it, by Sair.
        btnSair->setEnabled(!open);
    });

    const auto recompute = [this] { bindings_.run([this] { model_.recompute(); }); };
    connect(txtPrazo, &widgets::ComboList::activated, this,
            [this] { bindings_.run([this] { model_.changeTxtPrazo(); }); });
    // textEdited fires only on user edits, not when the model's values are written back, so the
    // recompute does not trigger itself.
    connect(txtParcelas, &QLineEdit::textEdited, this, recompute);
    connect(txtVencimento, &QLineEdit::textEdited, this, recompute);
    // The start date recomputes only when editing ends, not on each keystroke.
    connect(txtDataInicial, &QLineEdit::editingFinished, this, recompute);
    // clicked, unlike toggled, does not fire when the box is set from code.
    connect(chkMensal, &QCheckBox::clicked, this, recompute);
    // OK does not close the dialog; the refresh locks the inputs once the model reports recorded.
    connect(btnOK, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnOK(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        model_.btnCancelar();
        // Tells the model first, then closes the dialog as rejected.
        reject();
    });
    connect(btnNP, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnNP(); }); });
    connect(btnCarne, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnCarne(); }); });
    // Sair accepts the dialog without calling the model.
    connect(btnSair, &QPushButton::clicked, this, &QDialog::accept);
    widgets::FormKeys::install(this, true);

    resize(520, 520);
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

} // namespace finance
