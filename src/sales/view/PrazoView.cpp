/*
 * Builds the modal instalment dialog over a Prazo model: sale total, down payment with its payment
 * type, interest, term, number of instalments, first date, interval in days or monthly, and a grid
 * of the instalments the model computes. Labels and fields are bound to model members; typing in
 * the numeric boxes, finishing the date or clicking monthly runs the model's recompute, and
 * picking a term runs changeTxtPrazo. A custom refresh copies the model's rows into the grid and
 * flips which controls are live: the inputs with OK and Cancel before the model is recorded,
 * notes, booklet and Sair after. open reports nothing; the outcome stays in the model.
 */
#include "sales/view/PrazoView.h"

#include "sales/Prazo.h"
#include "widgets/ComboList.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"
#include "widgets/MoneyBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sales {

PrazoView::PrazoView(Prazo& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(Prazo::caption);
    setModal(true);

    // Value labels (total, amount to split, interest) are bold, and their captions are plain.
    const auto label = [this](const char* name, bool bold) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        if (bold) {
            QFont font = l->font();
            font.setBold(true);
            l->setFont(font);
        }
        return l;
    };
    auto* lblTotal = label("LblTotal", true);
    auto* lblEntradaCaption = label("LblEntradaCaption", false);
    auto* lblValorParcelarCaption = label("LblValorParcelarCaption", false);
    auto* lblValorParcelaCaption = label("LblValorParcelaCaption", false);
    auto* lblValorParcelar = label("LblValorParcelar", true);
    auto* lblJuros = label("LblJuros", true);

    auto* txtEntrada = new widgets::MoneyBox(this);
    txtEntrada->setObjectName(QStringLiteral("TxtEntrada"));
    auto* txtTipoPgto = new widgets::ComboList(this);
    txtTipoPgto->setObjectName(QStringLiteral("TxtTipoPgto"));
    txtTipoPgto->setItems(model_.tiposPgto);
    txtTipoPgto->setMinimumContentsLength(18);
    txtTipoPgto->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* txtJuros = new widgets::NumberBox(2, this);
    txtJuros->setObjectName(QStringLiteral("TxtJuros"));
    auto* txtPrazo = new widgets::ComboList(this);
    txtPrazo->setObjectName(QStringLiteral("TxtPrazo"));
    txtPrazo->setItems(model_.prazos);
    auto* txtParcelas = new QLineEdit(this);
    txtParcelas->setObjectName(QStringLiteral("TxtParcelas"));
    txtParcelas->setMaxLength(2);
    auto* txtValorParcela = new QLineEdit(this);
    txtValorParcela->setObjectName(QStringLiteral("TxtValorParcela"));
    txtValorParcela->setAlignment(Qt::AlignRight);
    txtValorParcela->setReadOnly(true);
    txtValorParcela->setFocusPolicy(Qt::NoFocus);
    auto* txtDataInicial = new widgets::DateBox(this);
    txtDataInicial->setObjectName(QStringLiteral("TxtDataInicial"));
    auto* txtVencimento = new QLineEdit(this);
    txtVencimento->setObjectName(QStringLiteral("TxtVencimento"));
    txtVencimento->setMaxLength(3);
    auto* chkMensal = new QCheckBox(QStringLiteral("Mensal"), this);
    chkMensal->setObjectName(QStringLiteral("ChkMensal"));

    // The narrow width fits five digits for the instalment count and the interval; the amount
    // width is shared by the down payment, interest and instalment value so they line up.
    const int narrow = txtParcelas->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16;
    const int amount = txtEntrada->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,00")) + 16;
    txtParcelas->setFixedWidth(narrow);
    txtVencimento->setFixedWidth(narrow);
    for (QLineEdit* box :
         {static_cast<QLineEdit*>(txtEntrada), static_cast<QLineEdit*>(txtJuros), txtValorParcela})
        box->setFixedWidth(amount);

    // Places widgets side by side with a trailing stretch, so they stay left-aligned as the dialog
    // widens.
    const auto row = [this](std::initializer_list<QWidget*> widgets) {
        auto* line = new QHBoxLayout;
        for (QWidget* w : widgets)
            line->addWidget(w);
        line->addStretch();
        return line;
    };
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Total da venda:"), lblTotal);
    form->addRow(lblEntradaCaption,
                 row({txtEntrada, new QLabel(QStringLiteral("Pagamento:"), this), txtTipoPgto}));
    form->addRow(lblValorParcelarCaption, lblValorParcelar);
    form->addRow(QStringLiteral("Juros (%):"), row({txtJuros, lblJuros}));
    form->addRow(QStringLiteral("Prazo:"), txtPrazo);
    form->addRow(QStringLiteral("Parcelas:"), txtParcelas);
    form->addRow(lblValorParcelaCaption, txtValorParcela);
    form->addRow(QStringLiteral("Data inicial:"), txtDataInicial);
    form->addRow(QStringLiteral("Vencimento a cada:"),
                 row({txtVencimento, new QLabel(QStringLiteral("dias"), this), chkMensal}));

    grdParcelas_ = new widgets::Grid(this);
    grdParcelas_->setObjectName(QStringLiteral("GrdParcelas"));
    grdParcelas_->setColumns(
        {QStringLiteral("Parcela"), QStringLiteral("Vencimento"), QStringLiteral("Valor")}, {8, 12, 0});
    // The value column is right-aligned, and the grid takes no focus, so Tab never enters it.
    grdParcelas_->alignRight(2);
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
    // Stretch factor 1 gives all spare height to the grid, and the form and buttons keep their own
    // height.
    layout->addWidget(grdParcelas_, 1);
    layout->addLayout(buttons);

    // The read-only instalment value and the grid are left out of the chain.
    chainTabOrder({txtEntrada, txtTipoPgto, txtJuros, txtPrazo, txtParcelas, txtDataInicial, txtVencimento,
                   chkMensal, btnOK, btnCancelar, btnNP, btnCarne, btnSair});

    using Refresh = Bindings<Prazo>::Refresh;
    bindings_.show(lblTotal, &Prazo::lblTotal);
    bindings_.show(lblEntradaCaption, &Prazo::lblEntradaCaption);
    bindings_.show(lblValorParcelarCaption, &Prazo::lblValorParcelarCaption);
    bindings_.show(lblValorParcelaCaption, &Prazo::lblValorParcelaCaption);
    bindings_.show(lblValorParcelar, &Prazo::lblValorParcelar);
    bindings_.show(lblJuros, &Prazo::lblJuros);
    bindings_.bind(txtEntrada, &Prazo::txtEntrada, Refresh::Quietly);
    bindings_.bind(txtTipoPgto, &Prazo::txtTipoPgto, Refresh::Silently);
    bindings_.bind(txtJuros, &Prazo::txtJuros, Refresh::Quietly);
    bindings_.bind(txtPrazo, &Prazo::txtPrazo, Refresh::Silently);
    bindings_.bind(txtParcelas, &Prazo::txtParcelas, Refresh::Quietly);
    bindings_.bind(txtValorParcela, &Prazo::txtValorParcela);
    bindings_.bind(txtDataInicial, &Prazo::txtDataInicial, Refresh::Quietly);
    bindings_.bind(txtVencimento, &Prazo::txtVencimento, Refresh::Quietly);
    bindings_.bind(chkMensal, &Prazo::chkMensal, Refresh::Silently);
    // The grid is rebuilt only when the model's rows differ from shownRows_, so a refresh with
    // unchanged rows, for example after editing a caption-only field, leaves the grid as it is.
    bindings_.custom({}, [=, this] {
        if (model_.grdParcelas != shownRows_) {
            shownRows_ = model_.grdParcelas;
            grdParcelas_->setRows(shownRows_);
        }
        // Once recorded, only the notes, the booklet and leaving remain.
        const bool open = !model_.recorded;
        // The two groups are always set opposite: each of these is enabled only while not
        // recorded, and each button below only once recorded.
        for (QWidget* input :
             std::initializer_list<QWidget*>{txtEntrada, txtTipoPgto, txtJuros, txtPrazo, txtParcelas,
                                             txtDataInicial, txtVencimento, chkMensal, btnOK, btnCancelar})
            input->setEnabled(open);
        for (QPushButton* button : {btnNP, btnCarne, btnSair})
            button->setEnabled(!open);
    });

    const auto recompute = [this] { bindings_.run([this] { model_.recompute(); }); };
    connect(txtPrazo, &widgets::ComboList::activated, this,
            [this] { bindings_.run([this] { model_.changeTxtPrazo(); }); });
    // textEdited fires on typing but not when the bindings set the text, so loading values from
    // the model does not start another recompute.
    for (QLineEdit* box :
         {static_cast<QLineEdit*>(txtEntrada), static_cast<QLineEdit*>(txtJuros), txtParcelas, txtVencimento})
        connect(box, &QLineEdit::textEdited, this, recompute);
    // The date recomputes only when editing ends, on Enter or leaving the box, so a date typed
    // halfway is never computed.
    connect(txtDataInicial, &QLineEdit::editingFinished, this, recompute);
    connect(chkMensal, &QCheckBox::clicked, this, recompute);
    // OK does not close the dialog; it runs btnOK and lets the custom refresh switch the controls
    // by model_.recorded.
    connect(btnOK, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnOK(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &PrazoView::reject);
    connect(btnNP, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnNP(); }); });
    connect(btnCarne, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnCarne(); }); });
    // Sair closes with accept and, unlike Cancel, calls nothing on the model.
    connect(btnSair, &QPushButton::clicked, this, &QDialog::accept);
    widgets::FormKeys::install(this, true);

    resize(560, 600);
    // Loaded after the custom refresh is registered, so the first refresh already fills the grid
    // and sets which controls are enabled.
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

// The model's btnCancelar runs before the dialog closes.
void PrazoView::reject() {
    model_.btnCancelar();
    widgets::ScreenDialog::reject();
}

// The exec result is dropped; callers read what happened from the model.
void PrazoView::open(Prazo& model, QWidget* parent) {
    PrazoView view(model, parent);
    view.exec();
}

} // namespace sales
