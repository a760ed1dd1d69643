/*
 * Builds the customer register screen for Clientes. Three helper lambdas create the line, number
 * and list fields, bind each to its model member and register it with RegisterEvents, which also
 * runs every user action through run(). The screen holds a form, a customer grid, an account group
 * with its grid and an open total, and the command buttons. A custom binding copies the account
 * grid's current row into the model, and on the other side refreshes the combos, both grids and
 * the button states, each only when its source changed. The vehicles button opens a nested vehicle
 * register for the code the model leaves in veiculosDe. done() closes the events and calls btnSair
 * unless the model already holds a result.
 */
#include "catalogue/view/ClientesView.h"

#include "catalogue/Clientes.h"
#include "catalogue/Veiculos.h"
#include "catalogue/view/CadastroView.h"
#include "widgets/ComboList.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"
#include "widgets/NumberBox.h"
#include "widgets/PickerButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace catalogue {

ClientesView::ClientesView(Clientes& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(QStringLiteral("Cadastro de Clientes"));
    setModal(true);
    // events_ must exist before the helper lambdas below, because each of them registers its
    // widget with it.
    events_ = new RegisterEvents<Clientes>(model, bindings_, this);

    // Creates a one-line text field with its length limit, binds it and watches it, returning it
    // so the layout can place it.
    const auto line = [this](const char* name, QString Clientes::*member, int maxLength) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(maxLength);
        // Two fields share a row: none grows past its half of the form.
        edit->setMaximumWidth(300);
        bindings_.bind(edit, member, Bindings<Clientes>::WhenChanged);
        events_->watch(edit);
        return edit;
    };
    const auto number = [this](const char* name, QString Clientes::*member) {
        auto* box = new widgets::NumberBox(2, this);
        box->setObjectName(QString::fromLatin1(name));
        box->setMaxLength(15);
        box->setMaximumWidth(140);
        bindings_.bind(box, member, Bindings<Clientes>::WhenChanged);
        events_->watch(box);
        return box;
    };
    const auto list = [this](const char* name, QString Clientes::*member) {
        auto* box = new widgets::ComboList(this);
        box->setObjectName(QString::fromLatin1(name));
        bindings_.bind(box, member, Bindings<Clientes>::Quietly);
        events_->watch(box);
        return box;
    };

    // The code allows up to 10 characters and also gets the F1 filter installed further down.
    QLineEdit* txtCodigo = line("TxtCodigo", &Clientes::txtCodigo, 10);
    // Kept as a member so eventFilter can recognise the code box.
    txtCodigo_ = txtCodigo;
    auto* btnListaCod = new widgets::PickerButton(QStringLiteral("BtnListaCod"),
                                                  QStringLiteral("Lista de clientes (F1)"), this);
    auto* optFisica = new QRadioButton(QStringLiteral("Pessoa física"), this);
    optFisica->setObjectName(QStringLiteral("OptFisica"));
    auto* optJuridica = new QRadioButton(QStringLiteral("Pessoa jurídica"), this);
    optJuridica->setObjectName(QStringLiteral("OptJuridica"));
    QLineEdit* txtNome = line("TxtNome", &Clientes::txtNome, 70);
    // Name spans three grid columns, so the 300-pixel cap set by line() is lifted.
    txtNome->setMaximumWidth(QWIDGETSIZE_MAX);
    QLineEdit* txtSexo = line("TxtSexo", &Clientes::txtSexo, 1);
    txtSexo->setMaximumWidth(40);
    QLineEdit* txtNasc = line("TxtNasc", &Clientes::txtNasc, 10);
    txtNasc->setMaximumWidth(110);
    QLineEdit* txtCGC = line("TxtCGC", &Clientes::txtCGC, 20);
    QLineEdit* txtInsc = line("TxtInsc", &Clientes::txtInsc, 20);
    QLineEdit* txtInscMuni = line("TxtInscMuni", &Clientes::txtInscMuni, 20);
    QLineEdit* txtEndereco = line("TxtEndereco", &Clientes::txtEndereco, 60);
    txtEndereco->setMaximumWidth(QWIDGETSIZE_MAX);
    QLineEdit* txtNumero = line("TxtNumero", &Clientes::txtNumero, 7);
    txtNumero->setMaximumWidth(80);
    QLineEdit* txtComplemento = line("TxtComplemento", &Clientes::txtComplemento, 30);
    QLineEdit* txtBairro = line("TxtBairro", &Clientes::txtBairro, 50);
    txtUF_ = list("TxtUF", &Clientes::txtUF);
    txtUF_->setMaximumWidth(70);
    txtCidade_ = list("TxtCidade", &Clientes::txtCidade);
    QLineEdit* txtCEP = line("TxtCEP", &Clientes::txtCEP, 11);
    txtCEP->setMinimumWidth(100);
    txtCEP->setMaximumWidth(110);
    QLineEdit* txtCodMun = line("TxtCodMun", &Clientes::txtCodMun, 7);
    txtCodMun->setMaximumWidth(90);
    QLineEdit* txtCodPais = line("TxtCodPais", &Clientes::txtCodPais, 4);
    txtCodPais->setMaximumWidth(60);
    QLineEdit* txtNomePais = line("TxtNomePais", &Clientes::txtNomePais, 20);
    QLineEdit* txtFone = line("TxtFone", &Clientes::txtFone, 50);
    QLineEdit* txtContato = line("TxtContato", &Clientes::txtContato, 50);
    QLineEdit* txtEmail = line("TxtEmail", &Clientes::txtEmail, 50);
    QLineEdit* txtURL = line("TxtURL", &Clientes::txtURL, 50);
    widgets::NumberBox* txtDesconto = number("TxtDesconto", &Clientes::txtDesconto);
    widgets::NumberBox* txtLimite = number("TxtLimite", &Clientes::txtLimite);
    QLineEdit* txtVendedor = line("TxtVendedor", &Clientes::txtVendedor, 5);
    txtVendedor->setMaximumWidth(70);
    auto* lblVendedor = new QLabel(this);
    lblVendedor->setObjectName(QStringLiteral("LblVendedor"));
    auto* txtObs = new QPlainTextEdit(this);
    txtObs->setObjectName(QStringLiteral("TxtObs"));
    txtObs->setTabChangesFocus(true);
    txtObs->setMaximumHeight(60);
    bindings_.bind(txtObs, &Clientes::txtObs);
    lblLimite_ = new QLabel(this);

    // Label and field pairs, two to a row where they are short.
    auto* form = new QGridLayout;
    // pair() places a label in a column and its field in the next one. A row advances only with
    // row++, so a left pair written with plain row shares its row with the following right pair:
    // Insc. estadual in columns 0 and 1, then Insc. municipal in columns 2 and 3.
    int row = 0;
    const auto label = [this](const QString& text) { return new QLabel(text, this); };
    const auto pair = [&](int r, int column, const QString& text, QWidget* field, int span = 1) {
        form->addWidget(label(text), r, column);
        form->addWidget(field, r, column + 1, 1, span);
    };
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(txtCodigo);
    codeRow->addWidget(btnListaCod);
    codeRow->addStretch(1);
    form->addWidget(label(QStringLiteral("Código:")), row, 0);
    // The code and its picker button span columns 1 to 3, and the stretch keeps them at the left.
    form->addLayout(codeRow, row++, 1, 1, 3);
    pair(row++, 0, QStringLiteral("Nome:"), txtNome, 3);
    auto* personRow = new QHBoxLayout;
    personRow->addWidget(txtSexo);
    personRow->addSpacing(12);
    personRow->addWidget(label(QStringLiteral("Nascimento:")));
    personRow->addWidget(txtNasc);
    personRow->addSpacing(12);
    personRow->addWidget(optFisica);
    personRow->addWidget(optJuridica);
    personRow->addStretch(1);
    form->addWidget(label(QStringLiteral("Sexo:")), row, 0);
    // The sex, birth date and person-type row fills only column 1, leaving columns 2 and 3 on the
    // same row for CPF/CNPJ.
    form->addLayout(personRow, row, 1);
    pair(row++, 2, QStringLiteral("CPF/CNPJ:"), txtCGC);
    pair(row, 0, QStringLiteral("Insc. estadual:"), txtInsc);
    pair(row++, 2, QStringLiteral("Insc. municipal:"), txtInscMuni);
    pair(row++, 0, QStringLiteral("Endereço:"), txtEndereco, 3);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(txtNumero);
    numberRow->addWidget(label(QStringLiteral("Complemento:")));
    numberRow->addWidget(txtComplemento, 1);
    form->addWidget(label(QStringLiteral("Número:")), row, 0);
    form->addLayout(numberRow, row, 1);
    pair(row++, 2, QStringLiteral("Bairro:"), txtBairro);
    auto* ufRow = new QHBoxLayout;
    ufRow->addWidget(txtUF_);
    ufRow->addWidget(label(QStringLiteral("Cidade:")));
    ufRow->addWidget(txtCidade_, 1);
    form->addWidget(label(QStringLiteral("UF:")), row, 0);
    form->addLayout(ufRow, row, 1);
    auto* cepRow = new QHBoxLayout;
    cepRow->addWidget(txtCEP);
    cepRow->addWidget(label(QStringLiteral("Cód. IBGE:")));
    cepRow->addWidget(txtCodMun);
    cepRow->addStretch(1);
    // UF and city fill the left half of this row, and the CEP label and its row fill columns 2 and
    // 3.
    form->addWidget(label(QStringLiteral("CEP:")), row, 2);
    form->addLayout(cepRow, row++, 3);
    auto* countryRow = new QHBoxLayout;
    countryRow->addWidget(txtCodPais);
    countryRow->addWidget(txtNomePais);
    countryRow->addStretch(1);
    form->addWidget(label(QStringLiteral("País:")), row, 0);
    form->addLayout(countryRow, row, 1);
    pair(row++, 2, QStringLiteral("Fone:"), txtFone);
    pair(row, 0, QStringLiteral("Contato:"), txtContato);
    pair(row++, 2, QStringLiteral("E-mail:"), txtEmail);
    pair(row, 0, QStringLiteral("Site:"), txtURL);
    pair(row++, 2, QStringLiteral("Desconto %:"), txtDesconto);
    // This label's text comes from the model, with a colon appended by its binding.
    form->addWidget(lblLimite_, row, 0);
    form->addWidget(txtLimite, row, 1);
    auto* sellerRow = new QHBoxLayout;
    sellerRow->addWidget(txtVendedor);
    sellerRow->addWidget(lblVendedor, 1);
    form->addWidget(label(QStringLiteral("Vendedor:")), row, 2);
    form->addLayout(sellerRow, row++, 3);
    pair(row++, 0, QStringLiteral("Observações:"), txtObs, 3);
    // Only the field columns stretch, so the label columns 0 and 2 stay as narrow as their text.
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setColumns(Clientes::grdLstHeaders(), {7, 0, 16, 3});
    grdLst_->setMinimumWidth(380);

    // The customer's account.
    auto* account = new QGroupBox(QStringLiteral("Contas a receber do cliente"), this);
    grdMov_ = new widgets::Grid(account);
    grdMov_->setObjectName(QStringLiteral("GrdMov"));
    grdMov_->setColumns(Clientes::grdMovHeaders(), {6, 14, 0, 10, 10, 10, 10, 8, 4});
    // Columns 6 and 7 of the account grid are right-aligned.
    for (int column : {6, 7})
        grdMov_->alignRight(column);
    auto* chkMostrarPagas = new QCheckBox(QStringLiteral("Mostrar contas pagas"), account);
    chkMostrarPagas->setObjectName(QStringLiteral("ChkMostrarPagas"));
    auto* lblTotal = new QLabel(account);
    lblTotal->setObjectName(QStringLiteral("LblTotal"));
    auto* btnPagar = pushButton(QStringLiteral("BtnPagar"), QStringLiteral("&Pagar"));
    auto* accountFoot = new QHBoxLayout;
    accountFoot->addWidget(chkMostrarPagas);
    accountFoot->addStretch(1);
    accountFoot->addWidget(new QLabel(QStringLiteral("Total em aberto:"), account));
    accountFoot->addWidget(lblTotal);
    accountFoot->addSpacing(12);
    accountFoot->addWidget(btnPagar);
    auto* accountLayout = new QVBoxLayout(account);
    accountLayout->addWidget(grdMov_);
    accountLayout->addLayout(accountFoot);
    grdMov_->setMinimumHeight(110);

    auto* btnNovo = pushButton(QStringLiteral("BtnNovo"), QStringLiteral("&Novo"));
    auto* btnIncluir = pushButton(QStringLiteral("BtnIncluir"), QStringLiteral("&Incluir"));
    auto* btnAlterar = pushButton(QStringLiteral("BtnAlterar"), QStringLiteral("&Alterar"));
    auto* btnExcluir = pushButton(QStringLiteral("BtnExcluir"), QStringLiteral("&Excluir"));
    auto* btnCadVeiculo = pushButton(QStringLiteral("BtnCadVeiculo"), QStringLiteral("&Veículos"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnNovo, btnIncluir, btnAlterar, btnExcluir, btnCadVeiculo})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(btnSair);

    auto* top = new QHBoxLayout;
    top->addLayout(form, 3);
    top->addWidget(grdLst_, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 3);
    layout->addWidget(account, 2);
    layout->addLayout(buttons);

    chainTabOrder({txtCodigo,   txtNome,       txtSexo,     txtNasc,     optFisica,  optJuridica,
                   txtCGC,      txtInsc,       txtInscMuni, txtEndereco, txtNumero,  txtComplemento,
                   txtBairro,   txtUF_,        txtCidade_,  txtCEP,      txtCodMun,  txtCodPais,
                   txtNomePais, txtFone,       txtContato,  txtEmail,    txtURL,     txtDesconto,
                   txtLimite,   txtVendedor,   txtObs,      btnNovo,     btnIncluir, btnAlterar,
                   btnExcluir,  btnCadVeiculo, btnSair,     grdLst_,     grdMov_,    chkMostrarPagas,
                   btnPagar});

    // Both radio buttons are bound to the single optFisica member.
    bindings_.bind(optFisica, optJuridica, &Clientes::optFisica);
    bindings_.bind(chkMostrarPagas, &Clientes::chkMostrarPagas);
    bindings_.show(lblVendedor, &Clientes::lblVendedor);
    bindings_.show(lblTotal, &Clientes::lblTotal);
    bindings_.show(lblLimite_, [](Clientes& m) { return m.lblLimite + QLatin1Char(':'); });
    // The first function copies the account grid's current row into grdMovRow. The second
    // refreshes the combos, grids and buttons, and captures the local button pointers by value.
    bindings_.custom([this] { model_.grdMovRow = grdMov_->currentRow(); },
                     [=, this] {
                         // When the state list changes, the combo is refilled and then given the
                         // model's UF again.
                         if (model_.estados != shownEstados_) {
                             shownEstados_ = model_.estados;
                             txtUF_->setItems(shownEstados_);
                             txtUF_->setText(model_.txtUF);
                         }
                         // Cities get the same treatment as states: the entries are replaced
                         // first, then the model's city is set back.
                         if (model_.cidades != shownCidades_) {
                             shownCidades_ = model_.cidades;
                             txtCidade_->setItems(shownCidades_);
                             txtCidade_->setText(model_.txtCidade);
                         }
                         if (model_.grdLst != shownLst_) {
                             shownLst_ = model_.grdLst;
                             grdLst_->setRows(shownLst_);
                         }
                         if (model_.grdMov != shownMov_) {
                             shownMov_ = model_.grdMov;
                             grdMov_->setRows(shownMov_);
                         }
                         btnIncluir->setEnabled(model_.incluirEnabled);
                         btnAlterar->setEnabled(model_.alterarEnabled);
                         btnExcluir->setEnabled(model_.excluirEnabled);
                     });

    txtCodigo->installEventFilter(this);
    // activated fires only on a user's choice, so refilling the combos from the bindings does not
    // trigger the model's choice handlers.
    connect(txtUF_, &QComboBox::activated, this, [this] { run([this] { model_.chooseTxtUF(); }); });
    connect(txtCidade_, &QComboBox::activated, this, [this] { run([this] { model_.chooseTxtCidade(); }); });
    connect(optFisica, &QRadioButton::clicked, this, [this] { run([this] { model_.clickOptPessoa(); }); });
    connect(optJuridica, &QRadioButton::clicked, this, [this] { run([this] { model_.clickOptPessoa(); }); });
    connect(chkMostrarPagas, &QCheckBox::clicked, this,
            [this] { run([this] { model_.clickChkMostrarPagas(); }); });
    connect(grdLst_, &widgets::Grid::rowChosen, this,
            [this](int r) { run([this, r] { model_.chooseGrdLst(r); }); });
    connect(btnListaCod, &QPushButton::clicked, this, [this] { run([this] { model_.btnListaCod(); }); });
    connect(btnNovo, &QPushButton::clicked, this, [this] { run([this] { model_.btnNovo(); }); });
    // The screen closes itself after an include only when the model reports a new customer and has
    // set result; otherwise it stays open.
    connect(btnIncluir, &QPushButton::clicked, this, [this] {
        run([this] { model_.btnIncluir(); });
        // Opened for a new customer, the screen closes with his code.
        if (model_.novoCliente() && !model_.result.isEmpty()) accept();
    });
    connect(btnAlterar, &QPushButton::clicked, this, [this] { run([this] { model_.btnAlterar(); }); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { run([this] { model_.btnExcluir(); }); });
    // The vehicle register is opened after run() returns, using the code the model left in
    // veiculosDe.
    connect(btnCadVeiculo, &QPushButton::clicked, this, [this] {
        run([this] { model_.btnCadVeiculo(); });
        openVehicles();
    });
    connect(btnPagar, &QPushButton::clicked, this, [this] { run([this] { model_.btnPagar(); }); });
    connect(btnSair, &QPushButton::clicked, this, &ClientesView::reject);
    widgets::FormKeys::install(this, true);

    resize(1240, 740);
    bindings_.fromModel();
    // When the model asks for no particular focus, the code box gets it; the code is selected in
    // either case.
    if (!bindings_.focusAsAsked()) txtCodigo->setFocus();
    txtCodigo->selectAll();
}

void ClientesView::openVehicles() {
    // An empty veiculosDe means the model asked for no vehicle register. std::exchange clears it,
    // so a later call does not reopen the same one.
    if (model_.veiculosDe.isEmpty()) return;
    const QString cliente = std::exchange(model_.veiculosDe, QString());
    // The vehicle register needs the program's context, which the model holds for it.
    Veiculos vehicles(model_.context(), cliente);
    vehicles.load();
    CadastroView view(vehicles, this);
    // exec() blocks until the vehicle screen closes, and the register is destroyed when this
    // method returns.
    view.exec();
}

void ClientesView::run(const std::function<void()>& event) {
    events_->run(event);
}

// done() is the common exit for accept and reject alike. The events are closed first, and btnSair
// is called only when the model has no result.
void ClientesView::done(int result) {
    events_->close();
    if (model_.result.isEmpty()) model_.btnSair();
    widgets::ScreenDialog::done(result);
}

bool ClientesView::eventFilter(QObject* watched, QEvent* event) {
    // F1 in the code box opens the customer list. The key is consumed, so it reaches no other
    // handler.
    if (watched == txtCodigo_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        run([this] { model_.btnListaCod(); });
        return true;
    }
    return widgets::ScreenDialog::eventFilter(watched, event);
}

} // namespace catalogue
