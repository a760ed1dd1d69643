/*
 * Edits the supplier register, with the supplier's fields in a four-column grid on the left, the
 * list of suppliers on the right and the commands below. Fields are tied to Fornecedores members
 * through bindings_. Every user action reaches the model through run, which hands it to the
 * RegisterEvents object events_; events_ also watches the line edits and combo boxes. A custom
 * binding refreshes the state and city lists, the supplier grid and the buttons' enabled state
 * from the model. Whatever ends the dialog, done closes events_ and calls the model's btnSair.
 */
#include "catalogue/view/FornecedoresView.h"

#include "catalogue/Fornecedores.h"
#include "widgets/ComboList.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"
#include "widgets/PickerButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalogue {

FornecedoresView::FornecedoresView(Fornecedores& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(QStringLiteral("Cadastro de Fornecedores"));
    setModal(true);
    // Created before the field helpers below, which call events_->watch on each field they build.
    events_ = new RegisterEvents<Fornecedores>(model, bindings_, this);

    const auto line = [this](const char* name, QString Fornecedores::*member, int maxLength) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(maxLength);
        // Two fields share a row: none grows past its half of the form.
        edit->setMaximumWidth(300);
        bindings_.bind(edit, member, Bindings<Fornecedores>::WhenChanged);
        events_->watch(edit);
        return edit;
    };
    const auto list = [this](const char* name, QString Fornecedores::*member) {
        auto* box = new widgets::ComboList(this);
        box->setObjectName(QString::fromLatin1(name));
        bindings_.bind(box, member, Bindings<Fornecedores>::Quietly);
        events_->watch(box);
        return box;
    };
    const auto memo = [this](const char* name, QString Fornecedores::*member) {
        auto* edit = new QPlainTextEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        // Tab leaves the memo instead of inserting a tab character, so the chained tab order below
        // reaches the buttons.
        edit->setTabChangesFocus(true);
        edit->setMaximumHeight(70);
        bindings_.bind(edit, member);
        return edit;
    };

    QLineEdit* txtCodigo = line("TxtCodigo", &Fornecedores::txtCodigo, 10);
    // Kept as a QWidget* only so that eventFilter can recognise the code field.
    txtCodigo_ = txtCodigo;
    auto* btnListaCod = new widgets::PickerButton(QStringLiteral("BtnListaCod"),
                                                  QStringLiteral("Lista de fornecedores (F1)"), this);
    auto* lblMensagem = new QLabel(this);
    lblMensagem->setObjectName(QStringLiteral("LblMensagem"));
    QLineEdit* txtNome = line("TxtNome", &Fornecedores::txtNome, 70);
    // The name and the address span three grid columns, so they drop the 300-pixel cap that line()
    // sets.
    txtNome->setMaximumWidth(QWIDGETSIZE_MAX);
    QLineEdit* txtContato = line("TxtContato", &Fornecedores::txtContato, 50);
    QLineEdit* txtCGC = line("TxtCGC", &Fornecedores::txtCGC, 20);
    QLineEdit* txtInsc = line("TxtInsc", &Fornecedores::txtInsc, 20);
    QLineEdit* txtInscMuni = line("TxtInscMuni", &Fornecedores::txtInscMuni, 15);
    QLineEdit* txtEndereco = line("TxtEndereco", &Fornecedores::txtEndereco, 60);
    txtEndereco->setMaximumWidth(QWIDGETSIZE_MAX);
    QLineEdit* txtNumero = line("TxtNumero", &Fornecedores::txtNumero, 7);
    txtNumero->setMaximumWidth(80);
    QLineEdit* txtComplemento = line("TxtComplemento", &Fornecedores::txtComplemento, 30);
    QLineEdit* txtBairro = line("TxtBairro", &Fornecedores::txtBairro, 50);
    txtUF_ = list("TxtUF", &Fornecedores::txtUF);
    txtUF_->setMaximumWidth(70);
    txtCidade_ = list("TxtCidade", &Fornecedores::txtCidade);
    QLineEdit* txtCEP = line("TxtCEP", &Fornecedores::txtCEP, 11);
    txtCEP->setMinimumWidth(100);
    txtCEP->setMaximumWidth(110);
    QLineEdit* txtCodMun = line("TxtCodMun", &Fornecedores::txtCodMun, 7);
    txtCodMun->setMaximumWidth(90);
    QLineEdit* txtCodPais = line("TxtCodPais", &Fornecedores::txtCodPais, 4);
    txtCodPais->setMaximumWidth(60);
    QLineEdit* txtNomePais = line("TxtNomePais", &Fornecedores::txtNomePais, 20);
    QLineEdit* txtFone = line("TxtFone", &Fornecedores::txtFone, 50);
    QLineEdit* txtEmail = line("TxtEmail", &Fornecedores::txtEmail, 50);
    QLineEdit* txtURL = line("TxtURL", &Fornecedores::txtURL, 50);
    QPlainTextEdit* txtObs = memo("TxtObs", &Fornecedores::txtObs);
    QPlainTextEdit* txtAvaliacao = memo("TxtAvaliacao", &Fornecedores::txtAvaliacao);

    auto* form = new QGridLayout;
    int row = 0;
    const auto label = [this](const QString& text) { return new QLabel(text, this); };
    // Puts a label in the given column and its field in the next one, spanning span columns.
    // Labels sit in columns 0 and 2, fields in 1 and 3.
    const auto pair = [&](int r, int column, const QString& text, QWidget* field, int span = 1) {
        form->addWidget(label(text), r, column);
        form->addWidget(field, r, column + 1, 1, span);
    };
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(txtCodigo);
    codeRow->addWidget(btnListaCod);
    codeRow->addWidget(lblMensagem, 1);
    form->addWidget(label(QStringLiteral("Código:")), row, 0);
    // row++ moves row on to the next line. On lines holding two pairs, the left pair uses plain
    // row and the right pair's row++ advances it.
    form->addLayout(codeRow, row++, 1, 1, 3);
    pair(row++, 0, QStringLiteral("Nome:"), txtNome, 3);
    pair(row, 0, QStringLiteral("Contato:"), txtContato);
    pair(row++, 2, QStringLiteral("CNPJ/CPF:"), txtCGC);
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
    form->addWidget(label(QStringLiteral("CEP:")), row, 2);
    form->addLayout(cepRow, row++, 3);
    auto* countryRow = new QHBoxLayout;
    countryRow->addWidget(txtCodPais);
    countryRow->addWidget(txtNomePais);
    countryRow->addStretch(1);
    form->addWidget(label(QStringLiteral("País:")), row, 0);
    form->addLayout(countryRow, row, 1);
    pair(row++, 2, QStringLiteral("Fone:"), txtFone);
    pair(row, 0, QStringLiteral("E-mail:"), txtEmail);
    pair(row++, 2, QStringLiteral("Site:"), txtURL);
    pair(row++, 0, QStringLiteral("Observações:"), txtObs, 3);
    pair(row++, 0, QStringLiteral("Avaliação:"), txtAvaliacao, 3);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    // Counting the rows above, the code line is row 0 and Avaliação is row 10, so row is 11 here.
    // That empty row takes the spare height and keeps the fields at the top.
    form->setRowStretch(row, 1);

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setColumns(Fornecedores::grdLstHeaders(), {7, 0, 16, 3});
    grdLst_->setMinimumWidth(380);

    auto* btnNovo = pushButton(QStringLiteral("BtnNovo"), QStringLiteral("&Novo"));
    auto* btnIncluir = pushButton(QStringLiteral("BtnIncluir"), QStringLiteral("&Incluir"));
    auto* btnAlterar = pushButton(QStringLiteral("BtnAlterar"), QStringLiteral("&Alterar"));
    auto* btnExcluir = pushButton(QStringLiteral("BtnExcluir"), QStringLiteral("&Excluir"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnNovo, btnIncluir, btnAlterar, btnExcluir})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(btnSair);

    auto* top = new QHBoxLayout;
    // The form gets three parts of the width and the supplier list two.
    top->addLayout(form, 3);
    top->addWidget(grdLst_, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    // The grid comes last, after Sair, so Tab walks every field and button before reaching the
    // list.
    chainTabOrder({txtCodigo,  txtNome,        txtContato, txtCGC,     txtInsc,    txtInscMuni, txtEndereco,
                   txtNumero,  txtComplemento, txtBairro,  txtUF_,     txtCidade_, txtCEP,      txtCodMun,
                   txtCodPais, txtNomePais,    txtFone,    txtEmail,   txtURL,     txtObs,      txtAvaliacao,
                   btnNovo,    btnIncluir,     btnAlterar, btnExcluir, btnSair,    grdLst_});

    bindings_.show(lblMensagem, &Fornecedores::lblMensagem);
    // The lambda outlives the constructor, so it captures the local button pointers by value. The
    // shown* copies let it skip redrawing: combo items and grid rows are replaced only when the
    // model's list differs from the one last shown.
    bindings_.custom({}, [=, this] {
        if (model_.estados != shownEstados_) {
            shownEstados_ = model_.estados;
            txtUF_->setItems(shownEstados_);
            // setItems replaces the choices, so the model's current state is put back into the box
            // afterwards; the same holds for the city below.
            txtUF_->setText(model_.txtUF);
        }
        if (model_.cidades != shownCidades_) {
            shownCidades_ = model_.cidades;
            txtCidade_->setItems(shownCidades_);
            txtCidade_->setText(model_.txtCidade);
        }
        if (model_.grdLst != shownLst_) {
            shownLst_ = model_.grdLst;
            grdLst_->setRows(shownLst_);
        }
        btnIncluir->setEnabled(model_.incluirEnabled);
        btnAlterar->setEnabled(model_.alterarEnabled);
        btnExcluir->setEnabled(model_.excluirEnabled);
    });

    txtCodigo->installEventFilter(this);
    // activated is emitted only for a user's choice, not for the setItems or setText calls above.
    // Refreshing the lists therefore never triggers chooseTxtUF or chooseTxtCidade.
    connect(txtUF_, &QComboBox::activated, this, [this] { run([this] { model_.chooseTxtUF(); }); });
    connect(txtCidade_, &QComboBox::activated, this, [this] { run([this] { model_.chooseTxtCidade(); }); });
    connect(grdLst_, &widgets::Grid::rowChosen, this,
            [this](int r) { run([this, r] { model_.chooseGrdLst(r); }); });
    connect(btnListaCod, &QPushButton::clicked, this, [this] { run([this] { model_.btnListaCod(); }); });
    connect(btnNovo, &QPushButton::clicked, this, [this] { run([this] { model_.btnNovo(); }); });
    connect(btnIncluir, &QPushButton::clicked, this, [this] { run([this] { model_.btnIncluir(); }); });
    connect(btnAlterar, &QPushButton::clicked, this, [this] { run([this] { model_.btnAlterar(); }); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { run([this] { model_.btnExcluir(); }); });
    // Sair goes through reject, which ends in done like every other way out.
    connect(btnSair, &QPushButton::clicked, this, &FornecedoresView::reject);
    widgets::FormKeys::install(this, true);

    resize(1200, 560);
    bindings_.fromModel();
    // focusAsAsked reports whether the model asked for a field. If it did not, the code field
    // takes focus, and selectAll lets typing replace the code shown.
    if (!bindings_.focusAsAsked()) txtCodigo->setFocus();
    txtCodigo->selectAll();
}

// Every widget event above is sent through here, so each one reaches the model by events_->run.
void FornecedoresView::run(const std::function<void()>& event) {
    events_->run(event);
}

void FornecedoresView::done(int result) {
    // Runs on accept, reject and Sair alike, so the model's btnSair is called on every close,
    // after events_ is closed.
    events_->close();
    model_.btnSair();
    widgets::ScreenDialog::done(result);
}

bool FornecedoresView::eventFilter(QObject* watched, QEvent* event) {
    // F1 in the code field opens the supplier list, as the picker button's tooltip says. The key
    // is consumed, so the field never sees it. Other events go to ScreenDialog's filter.
    if (watched == txtCodigo_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        run([this] { model_.btnListaCod(); });
        return true;
    }
    return widgets::ScreenDialog::eventFilter(watched, event);
}

} // namespace catalogue
