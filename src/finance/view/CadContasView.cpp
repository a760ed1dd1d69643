/*
 * Builds the modal accounts register over a CadContas model. It creates and lays out the form's
 * widgets, ties each one to a model field through bindings_, and hands each user event to the
 * matching model method inside bindings_.run. The model holds the state and the view mirrors it:
 * shownRows_ keeps the last rows given to the grid, so the grid is refilled only when they change.
 * The constructor creates the widgets, then registers the bindings, then calls fromModel and
 * focusAsAsked, in that order. eventFilter makes F1 in the customer or supplier code another way
 * to open its picker.
 */
#include "finance/view/CadContasView.h"

#include "finance/CadContas.h"
#include "widgets/ComboList.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"
#include "widgets/PickerButton.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

namespace {

QLineEdit* moneyEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setMaxLength(18);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0.000.000.000,00")) + 16);
    return edit;
}

} // namespace

CadContasView::CadContasView(CadContas& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    // The title comes from the model instance rather than a fixed caption, so the same view shows
    // whichever kind of account its model was made for.
    setWindowTitle(model_.caption);
    setModal(true);

    auto* lblSequencia = new QLabel(this);
    lblSequencia->setObjectName(QStringLiteral("TxtSequencia"));
    // Only the sequence label is bold; it shows a model value and is never edited or tabbed to.
    QFont bold = lblSequencia->font();
    bold.setBold(true);
    lblSequencia->setFont(bold);
    auto* txtTipoDoc = new widgets::ComboList(this);
    txtTipoDoc->setObjectName(QStringLiteral("TxtTipoDoc"));
    auto* txtNumDoc = new QLineEdit(this);
    txtNumDoc->setObjectName(QStringLiteral("TxtNumDoc"));
    txtNumDoc->setMaxLength(20);
    auto* txtCentroCustos = new widgets::ComboList(this);
    txtCentroCustos->setObjectName(QStringLiteral("TxtCentroCustos"));
    auto* txtRazaoSocial = new widgets::ComboList(this);
    txtRazaoSocial->setObjectName(QStringLiteral("TxtRazaoSocial"));
    auto* txtCliFor = new QLineEdit(this);
    txtCliFor->setObjectName(QStringLiteral("TxtCliFor"));
    txtCliFor->setMaxLength(6);
    // The box holds at most six characters but is sized for seven zeros plus 16 pixels, so a full
    // code never touches the border.
    txtCliFor->setFixedWidth(txtCliFor->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    txtCliFor->setToolTip(QStringLiteral("F1: lista"));
    auto* btnListaClientes = pushButton(QStringLiteral("BtnListaClientes"), QStringLiteral("..."));
    widgets::PickerButton::keepOutOfTheKeys(btnListaClientes);
    btnListaClientes->setMaximumWidth(32);
    auto* lblNome = new QLabel(this);
    lblNome->setObjectName(QStringLiteral("LblNome"));
    auto* txtDescricao = new QLineEdit(this);
    txtDescricao->setObjectName(QStringLiteral("TxtDescricao"));
    txtDescricao->setMaxLength(100);
    auto* txtValor = moneyEdit(this, "TxtValor");
    auto* txtImposto = moneyEdit(this, "TxtImposto");
    auto* txtValorLiquido = moneyEdit(this, "TxtValorLiquido");
    // Valor líquido can neither be typed in nor focused, and it is also left out of the tab chain,
    // so it only ever shows the model's txtValorLiquido.
    txtValorLiquido->setReadOnly(true);
    txtValorLiquido->setFocusPolicy(Qt::NoFocus);
    auto* txtEmissao = new widgets::DateBox(this);
    txtEmissao->setObjectName(QStringLiteral("TxtEmissao"));
    auto* txtVencimento = new widgets::DateBox(this);
    txtVencimento->setObjectName(QStringLiteral("TxtVencimento"));
    auto* txtParcelar = new widgets::ComboList(this);
    txtParcelar->setObjectName(QStringLiteral("TxtParcelar"));
    // Parcelar gets its items here, while the other lists are filled after the tab chain; every
    // list is filled before fromModel writes the model's values in.
    txtParcelar->setItems(model_.parcelarItems);

    auto* cliFor = new QHBoxLayout;
    cliFor->addWidget(txtCliFor);
    cliFor->addWidget(btnListaClientes);
    cliFor->addWidget(lblNome, 1);
    auto* values = new QHBoxLayout;
    values->addWidget(txtValor);
    values->addWidget(new QLabel(QStringLiteral("Imposto:"), this));
    values->addWidget(txtImposto);
    values->addWidget(new QLabel(QStringLiteral("Valor líquido:"), this));
    values->addWidget(txtValorLiquido);
    values->addStretch();
    auto* dates = new QHBoxLayout;
    dates->addWidget(txtEmissao);
    dates->addWidget(new QLabel(QStringLiteral("Vencimento:"), this));
    dates->addWidget(txtVencimento);
    dates->addWidget(new QLabel(QStringLiteral("Parcelar:"), this));
    dates->addWidget(txtParcelar);
    dates->addStretch();

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Sequência:"), lblSequencia);
    form->addRow(QStringLiteral("Tipo de documento:"), txtTipoDoc);
    form->addRow(QStringLiteral("Nº do documento:"), txtNumDoc);
    form->addRow(QStringLiteral("Centro de custos:"), txtCentroCustos);
    form->addRow(QStringLiteral("Responsável:"), txtRazaoSocial);
    // The model supplies the customer-or-supplier wording. The same text, without the colon, heads
    // column 3 of the grid below.
    form->addRow(model_.lblCliFor + QLatin1Char(':'), cliFor);
    form->addRow(QStringLiteral("Descrição:"), txtDescricao);
    form->addRow(QStringLiteral("Valor:"), values);
    form->addRow(QStringLiteral("Emissão:"), dates);

    auto* btnNovo = pushButton(QStringLiteral("BtnNovo"), QStringLiteral(" Novo"));
    auto* btnIncluir = pushButton(QStringLiteral("BtnIncluir"), QStringLiteral(" Incluir"));
    auto* btnAlterar = pushButton(QStringLiteral("BtnAlterar"), QStringLiteral(" Alterar"));
    auto* btnExcluir = pushButton(QStringLiteral("BtnExcluir"), QStringLiteral(" Excluir"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral(" Sair"));
    auto* chkBaixadas = new QCheckBox(QStringLiteral("Mostrar contas baixadas"), this);
    chkBaixadas->setObjectName(QStringLiteral("ChkBaixadas"));
    auto* chkDataVenc = new QCheckBox(QStringLiteral("Listar por data de vencimento"), this);
    chkDataVenc->setObjectName(QStringLiteral("ChkDataVenc"));
    auto* buttons = new QHBoxLayout;
    // Sair is set apart at the far right, after the two list filters and a stretch, away from the
    // record commands.
    for (QPushButton* button : {btnNovo, btnIncluir, btnAlterar, btnExcluir})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(chkBaixadas);
    buttons->addWidget(chkDataVenc);
    buttons->addStretch();
    buttons->addWidget(btnSair);

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    // One width per column, in the order of the headings. Counting from 0, Valor is column 8, the
    // one aligned right below.
    grdLst_->setColumns({QStringLiteral("Seq"), QStringLiteral("Empresa"), QStringLiteral("Documento"),
                         model_.lblCliFor, QStringLiteral("Descrição"), QStringLiteral("Emissão"),
                         QStringLiteral("Vencimento"), QStringLiteral("Baixa"), QStringLiteral("Valor")},
                        {6, 12, 18, 22, 0, 10, 10, 10, 12});
    grdLst_->alignRight(8);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(grdLst_, 1);

    // Tab goes from Parcelar to Incluir and only then to Novo, although Novo sits first on screen.
    // The sequence label and Valor líquido are not in the chain.
    chainTabOrder({txtTipoDoc, txtNumDoc, txtCentroCustos, txtRazaoSocial, txtCliFor, txtDescricao, txtValor,
                   txtImposto, txtEmissao, txtVencimento, txtParcelar, btnIncluir, btnNovo, btnAlterar,
                   btnExcluir, chkBaixadas, chkDataVenc, btnSair, grdLst_});

    txtTipoDoc->setItems(model_.tipoDocItems);
    txtCentroCustos->setItems(model_.centroItems);
    txtRazaoSocial->setItems(model_.razaoItems);

    using Refresh = Bindings<CadContas>::Refresh;
    // show ties the two labels to model text; the editable boxes and lists use bind.
    bindings_.show(lblSequencia, &CadContas::txtSequencia);
    bindings_.bind(txtTipoDoc, &CadContas::txtTipoDoc, Refresh::Silently);
    bindings_.bind(txtNumDoc, &CadContas::txtNumDoc);
    bindings_.bind(txtCentroCustos, &CadContas::txtCentroCustos, Refresh::Silently);
    bindings_.bind(txtRazaoSocial, &CadContas::txtRazaoSocial, Refresh::Silently);
    bindings_.bind(txtCliFor, &CadContas::txtCliFor, Refresh::Quietly);
    bindings_.show(lblNome, &CadContas::lblNome);
    bindings_.bind(txtDescricao, &CadContas::txtDescricao);
    bindings_.bind(txtValor, &CadContas::txtValor, Refresh::Quietly);
    bindings_.bind(txtImposto, &CadContas::txtImposto, Refresh::Quietly);
    bindings_.bind(txtValorLiquido, &CadContas::txtValorLiquido, Refresh::Quietly);
    bindings_.bind(txtEmissao, &CadContas::txtEmissao, Refresh::Quietly);
    bindings_.bind(txtVencimento, &CadContas::txtVencimento, Refresh::Quietly);
    bindings_.bind(txtParcelar, &CadContas::txtParcelar, Refresh::Silently);
    bindings_.bind(chkBaixadas, &CadContas::chkBaixadas, Refresh::Silently);
    bindings_.bind(chkDataVenc, &CadContas::chkDataVenc, Refresh::Silently);
    // Runs on every refresh. It sets the Alterar and Excluir buttons from the model's flags and
    // refills the grid only when model_.grdLst differs from shownRows_. For example, a refresh
    // that changes only the flags finds equal rows and skips setRows.
    bindings_.custom({}, [this, btnAlterar, btnExcluir] {
        btnAlterar->setEnabled(model_.btnAlterarEnabled);
        btnExcluir->setEnabled(model_.btnExcluirEnabled);
        if (model_.grdLst != shownRows_) {
            shownRows_ = model_.grdLst;
            grdLst_->setRows(shownRows_);
        }
    });

    // editingFinished fires on Enter or when the box loses focus, so the model looks up the typed
    // code either way.
    connect(txtCliFor, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtCliFor(); }); });
    connect(btnListaClientes, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnListaClientes(); }); });
    // The box is stored before the filter is installed, so eventFilter can tell this box from the
    // other watched objects.
    txtCliFor_ = txtCliFor;
    txtCliFor->installEventFilter(this);
    // textEdited fires only on typing, not on setText, so values that the bindings write into the
    // box do not call changeTxtValor again.
    connect(txtValor, &QLineEdit::textEdited, this,
            [this] { bindings_.run([this] { model_.changeTxtValor(); }); });
    connect(txtImposto, &QLineEdit::textEdited, this,
            [this] { bindings_.run([this] { model_.changeTxtImposto(); }); });
    // QCheckBox::clicked comes from user clicks, not from setChecked, so the bindings' own updates
    // of the boxes do not re-run the model's click handlers.
    connect(chkBaixadas, &QCheckBox::clicked, this,
            [this] { bindings_.run([this] { model_.clickChkBaixadas(); }); });
    connect(chkDataVenc, &QCheckBox::clicked, this,
            [this] { bindings_.run([this] { model_.clickChkDataVenc(); }); });
    connect(btnNovo, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnNovo(); }); });
    connect(btnIncluir, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnIncluir(); }); });
    connect(btnAlterar, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnAlterar(); }); });
    connect(btnExcluir, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnExcluir(); }); });
    connect(grdLst_, &widgets::Grid::rowChosen, this,
            [this](int row) { bindings_.run([this, row] { model_.clickGrdLst(row); }); });
    // Unlike the other commands, Sair calls the model directly, outside bindings_.run, and then
    // closes the dialog with reject.
    connect(btnSair, &QPushButton::clicked, this, [this] {
        model_.btnSair();
        reject();
    });
    widgets::FormKeys::install(this, true);

    // Fixed starting size, set before the first fill from the model.
    resize(1040, 640);
    // fromModel runs only after every binding is registered and every list has its items; focus is
    // placed last.
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

// On F1 in the code box it runs the same model_.btnListaClientes as the picker button, inside
// bindings_.run. Returning true keeps the key from reaching the box. Every other event goes to
// ScreenDialog's filter.
bool CadContasView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCliFor_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        bindings_.run([this] { model_.btnListaClientes(); });
        return true;
    }
    return widgets::ScreenDialog::eventFilter(watched, event);
}

} // namespace finance
