/*
 * Builds the cheque register screen over a CadCheques model: one cheque's fields at the top, the
 * action buttons, and a grid of cheques below. Two helpers make named line edits and date boxes
 * with widths fitted to sample text. Each field is bound to a model member, and each button calls
 * its model member through bindings_.run. After every event, Alterar and Excluir follow the
 * model's flags and the grid is refilled when the model's list changed. Choosing a grid row passes
 * its index to clickGrdLst, and Sair calls btnSair and closes.
 */
#include "finance/view/CadChequesView.h"

#include "finance/CadCheques.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"
#include "widgets/PickerButton.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

namespace {

// With a sample, the width fits that text plus 16 pixels. With no sample, the box keeps the width
// the layout gives it.
QLineEdit* edit(QWidget* parent, const char* name, int maxLength, const QString& widest = {}) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    if (!widest.isEmpty()) box->setFixedWidth(box->fontMetrics().horizontalAdvance(widest) + 16);
    return box;
}

widgets::DateBox* dateBox(QWidget* parent, const char* name) {
    auto* box = new widgets::DateBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEmptyIsToday(false); // a cheque may have no such date
    // The width fits "00/00/00000" plus 16 pixels.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return box;
}

} // namespace

CadChequesView::CadChequesView(CadCheques& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(model_.caption);
    setModal(true);

    auto* lblSequencia = new QLabel(this);
    // The sequence is shown as a bold label, but it carries the name TxtSequencia, the name of the
    // model member it displays.
    lblSequencia->setObjectName(QStringLiteral("TxtSequencia"));
    QFont bold = lblSequencia->font();
    bold.setBold(true);
    lblSequencia->setFont(bold);
    auto* txtNumero = edit(this, "TxtNumero", 20, QStringLiteral("00000000000000"));
    auto* txtBanco = edit(this, "TxtBanco", 7, QStringLiteral("0000000"));
    auto* txtAgencia = edit(this, "TxtAgencia", 10, QStringLiteral("0000000000"));
    auto* txtConta = edit(this, "TxtConta", 10, QStringLiteral("00000000000"));
    auto* txtCliente = edit(this, "TxtCliente", 6, QStringLiteral("0000000"));
    // The button text comes from the model's caption. For example, "Cliente" gives "Lista de
    // clientes (F1)".
    auto* btnCliente = new widgets::PickerButton(
        QStringLiteral("BtnCliente"),
        QStringLiteral("Lista de ") + model_.lblCliente.toLower() + QStringLiteral("s (F1)"), this);
    widgets::PickerButton::openWithF1(txtCliente, btnCliente);
    auto* lblNomeCliente = new QLabel(this);
    lblNomeCliente->setObjectName(QStringLiteral("LblNomeCliente"));
    auto* txtNome = edit(this, "TxtNome", 40);
    auto* txtValor = edit(this, "TxtValor", 18, QStringLiteral("0.000.000.000,00"));
    txtValor->setAlignment(Qt::AlignRight);
    auto* txtDataVencimento = dateBox(this, "TxtDataVencimento");
    auto* txtBomPara = dateBox(this, "TxtBomPara");

    // Puts the widgets on one line, each preceded by the label at the same position. A null label
    // adds no caption, a widget with no label left gets none, and extra labels are ignored. In the
    // calls below, the first label is null because the form row already carries that widget's
    // caption.
    const auto row = [this](std::initializer_list<QWidget*> widgets,
                            std::initializer_list<const char*> labels) {
        auto* line = new QHBoxLayout;
        auto label = labels.begin();
        for (QWidget* widget : widgets) {
            if (label != labels.end()) {
                if (*label) line->addWidget(new QLabel(QString::fromUtf8(*label), this));
                ++label;
            }
            line->addWidget(widget);
        }
        line->addStretch();
        return line;
    };
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(txtCliente);
    cliente->addWidget(btnCliente);
    // The customer's name takes the spare width of the line.
    cliente->addWidget(lblNomeCliente, 1);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Sequência:"), lblSequencia);
    form->addRow(QStringLiteral("Número:"),
                 row({txtNumero, txtBanco, txtAgencia, txtConta}, {nullptr, "Banco:", "Agência:", "Conta:"}));
    // The row caption is the model's lblCliente followed by a colon, for example "Cliente:".
    form->addRow(model_.lblCliente + QLatin1Char(':'), cliente);
    form->addRow(QStringLiteral("Nome de referência:"), txtNome);
    form->addRow(QStringLiteral("Valor:"), row({txtValor, txtDataVencimento, txtBomPara},
                                               {nullptr, "Data de vencimento:", "Bom para:"}));

    auto* btnNovo = pushButton(QStringLiteral("BtnNovo"), QStringLiteral(" Novo"));
    auto* btnIncluir = pushButton(QStringLiteral("BtnIncluir"), QStringLiteral(" Incluir"));
    auto* btnAlterar = pushButton(QStringLiteral("BtnAlterar"), QStringLiteral(" Alterar"));
    auto* btnExcluir = pushButton(QStringLiteral("BtnExcluir"), QStringLiteral(" Excluir"));
    auto* btnRepetir = pushButton(QStringLiteral("BtnRepetir"), QStringLiteral(" Repetir"));
    btnRepetir->setToolTip(QStringLiteral("Repete o último cheque, com o número seguinte"));
    auto* btnLeitura = pushButton(QStringLiteral("BtnLeitura"), QStringLiteral(" Leitura óptica"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral(" Sair"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnNovo, btnIncluir, btnAlterar, btnExcluir, btnRepetir, btnLeitura})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnSair);

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    // Column 2's heading is the model's lblCliente. Column 5 is Valor, aligned right.
    grdLst_->setColumns({QStringLiteral("Seq"), QStringLiteral("Número"), model_.lblCliente,
                         QStringLiteral("Data Venc"), QStringLiteral("Bom para"), QStringLiteral("Valor")},
                        {6, 14, 0, 11, 11, 13});
    grdLst_->alignRight(5);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(grdLst_, 1);

    // The tab order is not the on-screen order: Incluir comes right after the last field, before
    // Novo, and the grid comes last.
    chainTabOrder({txtNumero, txtBanco, txtAgencia, txtConta, txtCliente, txtNome, txtValor,
                   txtDataVencimento, txtBomPara, btnIncluir, btnNovo, btnRepetir, btnLeitura, btnAlterar,
                   btnExcluir, btnSair, grdLst_});

    using Refresh = Bindings<CadCheques>::Refresh;
    bindings_.show(lblSequencia, &CadCheques::txtSequencia);
    bindings_.bind(txtNumero, &CadCheques::txtNumero, Refresh::Quietly);
    bindings_.bind(txtBanco, &CadCheques::txtBanco, Refresh::Quietly);
    bindings_.bind(txtAgencia, &CadCheques::txtAgencia, Refresh::Quietly);
    bindings_.bind(txtConta, &CadCheques::txtConta, Refresh::Quietly);
    bindings_.bind(txtCliente, &CadCheques::txtCliente, Refresh::Quietly);
    bindings_.show(lblNomeCliente, &CadCheques::lblNomeCliente);
    bindings_.bind(txtNome, &CadCheques::txtNome, Refresh::Quietly);
    bindings_.bind(txtValor, &CadCheques::txtValor, Refresh::Quietly);
    bindings_.bind(txtDataVencimento, &CadCheques::txtDataVencimento, Refresh::Quietly);
    bindings_.bind(txtBomPara, &CadCheques::txtBomPara, Refresh::Quietly);
    // This binding only refreshes: the two buttons follow the model's flags, and the rows are
    // replaced only when the model's list differs from the one shown.
    bindings_.custom({}, [this, btnAlterar, btnExcluir] {
        btnAlterar->setEnabled(model_.btnAlterarEnabled);
        btnExcluir->setEnabled(model_.btnExcluirEnabled);
        if (model_.grdLst != shownRows_) {
            shownRows_ = model_.grdLst;
            grdLst_->setRows(shownRows_);
        }
    });

    connect(txtCliente, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also fires when the field loses focus. While the dialog is not visible,
        // leaveTxtCliente is not called.
        if (!isVisible()) return;
        bindings_.run([this] { model_.leaveTxtCliente(); });
    });
    // Connects a button to a CadCheques member function. The pointer is copied into both lambdas,
    // so it stays valid after on returns.
    const auto on = [this](QPushButton* button, auto event) {
        connect(button, &QPushButton::clicked, this,
                [this, event] { bindings_.run([this, event] { (model_.*event)(); }); });
    };
    on(btnCliente, &CadCheques::btnCliente);
    on(btnLeitura, &CadCheques::btnLeitura);
    on(btnRepetir, &CadCheques::btnRepetir);
    on(btnNovo, &CadCheques::btnNovo);
    on(btnIncluir, &CadCheques::btnIncluir);
    on(btnAlterar, &CadCheques::btnAlterar);
    on(btnExcluir, &CadCheques::btnExcluir);
    // The grid's rowChosen passes the row index on to the model's clickGrdLst.
    connect(grdLst_, &widgets::Grid::rowChosen, this,
            [this](int row) { bindings_.run([this, row] { model_.clickGrdLst(row); }); });
    // Sair calls the model directly and then closes the dialog with accept.
    connect(btnSair, &QPushButton::clicked, this, [this] {
        model_.btnSair();
        accept();
    });
    widgets::FormKeys::install(this, true);

    resize(900, 560);
    // The widgets are filled from the model first, then the focus goes where the model asks.
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

} // namespace finance
