/*
 * Builds the company register dialog over a CadEmp model: company and printing in the first
 * column, products and sales in the second, an options box in the third, each widget bound to a
 * model member through bindings_. The two plain combo boxes use custom bindings that show stored
 * values missing from their lists. Leaving the CNPJ field owes a check, marked by cnpjPending_ and
 * run from a zero-delay timer; gravar and reject run any owed check first, so an invalid number
 * blocks saving and leaving. Leaving also asks model_.btnSair, which can keep the dialog open.
 */
#include "shell/view/CadEmpView.h"

#include "shell/CadEmp.h"
#include "widgets/ComboList.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"
#include "widgets/NumberBox.h"
#include "widgets/PickerButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

namespace {

// Selects text in the combo box, adding it as an item first when the list lacks it.
void setItem(QComboBox* box, const QString& text) {
    int index = box->findText(text);
    if (index < 0 && !text.isEmpty()) {
        // A value written by an older version keeps showing as it is.
        box->addItem(text);
        index = box->count() - 1;
    }
    // Empty text not found in the list gives index -1, which leaves nothing selected.
    box->setCurrentIndex(index);
}

} // namespace

// Widgets are made first, then laid out, given a tab order and bound; fromModel runs last, so
// every binding is registered before values are shown.
CadEmpView::CadEmpView(CadEmp& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(QStringLiteral("Cadastro da Empresa"));
    setModal(true);

    // Each helper makes a widget of this dialog and names it after the model member with a capital
    // first letter, as TxtNome for txtNome.
    const auto line = [this](const char* name, int maxLength, const QString& tip = {}) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(maxLength);
        edit->setToolTip(tip);
        return edit;
    };
    const auto check = [this](const char* name, const QString& caption) {
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    // Numbers use NumberBox with the decimals given: 0 for counts such as days or digits, 2 for
    // the commission percentage and the initial quantity.
    const auto number = [this](const char* name, int decimals, const QString& tip = {}) {
        auto* box = new widgets::NumberBox(decimals, this);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(tip);
        box->setMaximumWidth(110);
        return box;
    };

    // The company
    txtNome_ = line("TxtNome", 70, QStringLiteral("Nome da empresa"));
    txtNomeFantasia_ = line("TxtNomeFantasia", 70, QStringLiteral("Nome de fantasia da empresa"));
    txtEndereco_ = line("TxtEndereco", 60, QStringLiteral("Endereço da empresa"));
    txtCidade_ = line("TxtCidade", 50);
    txtUF_ = line("TxtUF", 2, QStringLiteral("Unidade da Federação"));
    txtUF_->setMaximumWidth(50);
    txtCEP_ = line("TxtCEP", 11, QStringLiteral("CEP da Empresa"));
    txtDDD_ = line("TxtDDD", 4, QStringLiteral("Código DDD"));
    txtDDD_->setMaximumWidth(60);
    txtTelefone_ = line("TxtTelefone", 50, QStringLiteral("Telefone/Fax da empresa"));
    txtEMail_ = line("TxtEMail", 50, QStringLiteral("Email da empresa"));
    txtCNPJ_ = line("TxtCNPJ", 20, QStringLiteral("CNPJ da empresa"));
    txtCadEst_ = line("TxtCadEst", 20, QStringLiteral("Cadastro Estadual"));
    txtDataInicial_ = new widgets::DateBox(this);
    txtDataInicial_->setObjectName(QStringLiteral("TxtDataInicial"));
    txtDataInicial_->setEmptyIsToday(false);
    txtDataInicial_->setMaximumWidth(110);

    auto* company = new QGroupBox(QStringLiteral("Dados da empresa"), this);
    auto* companyForm = new QFormLayout(company);
    companyForm->addRow(QStringLiteral("Nome da empresa:"), txtNome_);
    companyForm->addRow(QStringLiteral("Nome de fantasia:"), txtNomeFantasia_);
    companyForm->addRow(QStringLiteral("Endereço:"), txtEndereco_);
    companyForm->addRow(QStringLiteral("Cidade:"), txtCidade_);
    auto* ufRow = new QHBoxLayout;
    ufRow->addWidget(txtUF_);
    ufRow->addWidget(new QLabel(QStringLiteral("CEP:"), this));
    ufRow->addWidget(txtCEP_);
    companyForm->addRow(QStringLiteral("UF:"), ufRow);
    auto* phoneRow = new QHBoxLayout;
    phoneRow->addWidget(txtDDD_);
    phoneRow->addWidget(txtTelefone_);
    companyForm->addRow(QStringLiteral("DDD/Telefone:"), phoneRow);
    companyForm->addRow(QStringLiteral("E-mail:"), txtEMail_);
    companyForm->addRow(QStringLiteral("CNPJ:"), txtCNPJ_);
    companyForm->addRow(QStringLiteral("Cadastro Estadual:"), txtCadEst_);
    companyForm->addRow(QStringLiteral("Data Inicial:"), txtDataInicial_);

    // Products and sales
    txtTipoCod_ = new QComboBox(this);
    txtTipoCod_->setObjectName(QStringLiteral("TxtTipoCod"));
    // Items come from CadEmp::codeKinds; setItem adds any stored value missing from them.
    txtTipoCod_->addItems(CadEmp::codeKinds());
    txtCodPro_ = line("TxtCodPro", 10, QStringLiteral("Último código de produtos"));
    chkCodBarra_ = check("ChkCodBarra", QStringLiteral("Utilizar código de barras"));
    txtTamCodBarra_ = number("TxtTamCodBarra", 0, QStringLiteral("Tamanho do código de barras"));
    txtCasas_ = number("TxtCasas", 0, QStringLiteral("Casas decimais para Quantidades"));
    txtCasas2_ = number("TxtCasas2", 0, QStringLiteral("Casas decimais para valores em Reais"));
    txtQuantIni_ = number("TxtQuantIni", 2, QStringLiteral("Quantidade inicial"));
    txtMoeda_ = line("TxtMoeda", 5, QStringLiteral("Símbolo da moeda"));
    txtMoeda_->setPlaceholderText(QStringLiteral("por exemplo, R$."));
    txtNomeMoeda_ = line("TxtNomeMoeda", 20, QStringLiteral("Nome da moeda"));
    txtNomeMoeda_->setPlaceholderText(QStringLiteral("por exemplo, Real."));
    txtValOrc_ = number("TxtValOrc", 0, QStringLiteral("Validade do orçamento em dias"));
    chkComissao_ = check("ChkComissao", QStringLiteral("Comissão vendedor"));
    txtComissao_ = number("TxtComissao", 2, QStringLiteral("Porcentagem de comissão do vendedor"));
    chkRef_ = check("ChkRef", QStringLiteral("Utilizar tabelas de referências"));
    txtNomeRef1_ = line("TxtNomeRef1", 15, QStringLiteral("Nome da primeira tabela de referência"));
    txtNomeRef2_ = line("TxtNomeRef2", 15, QStringLiteral("Nome da segunda tabela de referência"));

    auto* products = new QGroupBox(QStringLiteral("Produtos e vendas"), this);
    auto* productsForm = new QFormLayout(products);
    productsForm->addRow(QStringLiteral("Tipo do Código do Produto:"), txtTipoCod_);
    productsForm->addRow(QStringLiteral("Último código de produtos:"), txtCodPro_);
    productsForm->addRow(chkCodBarra_);
    productsForm->addRow(QStringLiteral("Tamanho do código de barras:"), txtTamCodBarra_);
    productsForm->addRow(QStringLiteral("Casas decimais para Quantidades:"), txtCasas_);
    productsForm->addRow(QStringLiteral("Casas decimais para valores em Reais:"), txtCasas2_);
    productsForm->addRow(QStringLiteral("Quantidade inicial:"), txtQuantIni_);
    productsForm->addRow(QStringLiteral("Símbolo da moeda:"), txtMoeda_);
    productsForm->addRow(QStringLiteral("Nome da moeda:"), txtNomeMoeda_);
    productsForm->addRow(QStringLiteral("Validade do orçamento em dias:"), txtValOrc_);
    productsForm->addRow(chkComissao_);
    productsForm->addRow(QStringLiteral("Porcentagem de comissão:"), txtComissao_);
    productsForm->addRow(chkRef_);
    productsForm->addRow(QStringLiteral("Primeira tabela:"), txtNomeRef1_);
    productsForm->addRow(QStringLiteral("Segunda tabela:"), txtNomeRef2_);

    // Printing
    cmbImpressora_ = new widgets::ComboList(this);
    cmbImpressora_->setObjectName(QStringLiteral("CmbImpressora"));
    // cmbImpressora_ is a ComboList bound directly, unlike the two QComboBoxes bound through
    // setItem.
    cmbImpressora_->setItems(CadEmp::printerKinds());
    txtSaidaImp_ = line("TxtSaidaImp", 50, QStringLiteral("Porta da impressora"));
    txtSaidaImp_->setPlaceholderText(QStringLiteral("LPT1, /dev/usb/lp0, ..."));
    optPadrao_ = new QRadioButton(QStringLiteral("Imprimir na impressora padrão do terminal"), this);
    optPadrao_->setObjectName(QStringLiteral("OptPadrao"));
    optDialogo_ = new QRadioButton(QStringLiteral("Abrir caixa de diálogo para selecionar impressora"), this);
    optDialogo_->setObjectName(QStringLiteral("OptDialogo"));
    modelo_ = new QComboBox(this);
    modelo_->setObjectName(QStringLiteral("Modelo"));
    modelo_->addItems(CadEmp::fiscalModels());
    txtLogotipo_ = line("TxtLogotipo", 255, QStringLiteral("Logotipo"));
    auto* btnLogo1 = pushButton(QStringLiteral("BtnLogo1"), QStringLiteral("..."));
    txtImgLogo_ = line(
        "TxtImgLogo", 255,
        QStringLiteral("Caminho do logotipo da janela principal\nno centro da janela principal do TOLV."));
    auto* btnLogo2 = pushButton(QStringLiteral("BtnLogo2"), QStringLiteral("..."));
    txtObservacao_ = new QPlainTextEdit(this);
    txtObservacao_->setObjectName(QStringLiteral("TxtObservacao"));
    // Tab moves on instead of being typed, so the keyboard order below reaches the next field.
    txtObservacao_->setTabChangesFocus(true);
    txtObservacao_->setMaximumHeight(70);

    auto* printing = new QGroupBox(QStringLiteral("Impressão"), this);
    auto* printingForm = new QFormLayout(printing);
    printingForm->addRow(QStringLiteral("Tipo da impressora:"), cmbImpressora_);
    printingForm->addRow(QStringLiteral("Porta da impressora:"), txtSaidaImp_);
    printingForm->addRow(optPadrao_);
    printingForm->addRow(optDialogo_);
    printingForm->addRow(QStringLiteral("Impressora fiscal:"), modelo_);
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(txtLogotipo_);
    logoRow->addWidget(btnLogo1);
    printingForm->addRow(QStringLiteral("Logotipo:"), logoRow);
    auto* imgRow = new QHBoxLayout;
    imgRow->addWidget(txtImgLogo_);
    imgRow->addWidget(btnLogo2);
    printingForm->addRow(QStringLiteral("Logotipo da janela principal:"), imgRow);
    printingForm->addRow(QStringLiteral("Observação dos orçamentos:"), txtObservacao_);

    // Options
    chkFluxo_ = check("ChkFluxo", QStringLiteral("Utilizar Fluxo de Caixa"));
    chkShowCR_ = check("ChkShowCR", QStringLiteral("Mostrar contas a receber vencidas ao iniciar o sistema"));
    chkShowCP_ = check("ChkShowCP", QStringLiteral("Mostrar contas a pagar vencidas ao iniciar o sistema"));
    chkEsgotando_ = check("ChkEsgotando", QStringLiteral("Mostrar produtos esgotando ao iniciar o Tolv"));
    chkValidade_ = check("ChkValidade", QStringLiteral("Rotina de validade de produtos"));
    chkCliNum_ = check("ChkCliNum", QStringLiteral("Tipo do código para clientes: Numérico"));
    chkForNum_ = check("ChkForNum", QStringLiteral("Tipo do código para fornecedores: Numérico"));
    chkInfoUsuario_ =
        check("ChkInfoUsuario", QStringLiteral("Solicitar código e senha do vendedor ao acessar movimentos"));
    chkLancarCaixa_ =
        check("ChkLancarCaixa", QStringLiteral("Perguntar antes de efetuar lançamento no caixa"));
    chkObsCli_ = check("ChkObsCli", QStringLiteral("Imprimir observações do cliente no cupom"));
    chkExcBalcao_ =
        check("ChkExcBalcao", QStringLiteral("Exclusões de lançamentos somente com senha de administrador"));
    chkAltDesc_ = check("ChkAltDesc", QStringLiteral("Permitir alteração da descrição em vendas no balcão"));
    chkImprimir_ = check("ChkImprimir", QStringLiteral("Perguntar antes de imprimir conta"));
    chkOS_ = check("ChkOS", QStringLiteral("Utilizar Ordem de Serviço"));
    auto* options = new QGroupBox(QStringLiteral("Opções"), this);
    auto* optionsLayout = new QVBoxLayout(options);
    for (QCheckBox* box :
         {chkFluxo_, chkShowCR_, chkShowCP_, chkEsgotando_, chkValidade_, chkCliNum_, chkForNum_,
          chkInfoUsuario_, chkLancarCaixa_, chkObsCli_, chkExcBalcao_, chkAltDesc_, chkImprimir_, chkOS_})
        optionsLayout->addWidget(box);
    optionsLayout->addStretch();

    auto* btnGravar = pushButton(QStringLiteral("BtnGravar"), QStringLiteral("&Gravar"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));
    // The browse buttons are as wide as their three dots plus 20 pixels.
    for (QPushButton* button : {btnLogo1, btnLogo2})
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 20);
    // Long list items must not widen the screen past a small monitor.
    for (QComboBox* box : {static_cast<QComboBox*>(cmbImpressora_), modelo_, txtTipoCod_}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Each combo box asks room for at least 12 characters instead of its longest item.
        box->setMinimumContentsLength(12);
    }

    auto* column1 = new QVBoxLayout;
    column1->addWidget(company);
    column1->addWidget(printing);
    auto* column2 = new QVBoxLayout;
    column2->addWidget(products);
    column2->addStretch();
    auto* columns = new QHBoxLayout;
    // Stretch factors 3, 2 and 2: of 700 spare pixels the first column gets 300 and the others 200
    // each.
    columns->addLayout(column1, 3);
    columns->addLayout(column2, 2);
    columns->addWidget(options, 2);
    auto* buttons = buttonRow({btnGravar, btnSair});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    // Keyboard order: the company, printing, products, options, then the buttons.
    const QList<QWidget*> order = {
        txtNome_,        txtNomeFantasia_, txtEndereco_,  txtCidade_,    txtUF_,        txtCEP_,
        txtDDD_,         txtTelefone_,     txtEMail_,     txtCNPJ_,      txtCadEst_,    txtDataInicial_,
        cmbImpressora_,  txtSaidaImp_,     optPadrao_,    optDialogo_,   modelo_,       txtLogotipo_,
        txtImgLogo_,     txtObservacao_,   txtTipoCod_,   txtCodPro_,    chkCodBarra_,  txtTamCodBarra_,
        txtCasas_,       txtCasas2_,       txtQuantIni_,  txtMoeda_,     txtNomeMoeda_, txtValOrc_,
        chkComissao_,    txtComissao_,     chkRef_,       txtNomeRef1_,  txtNomeRef2_,  chkFluxo_,
        chkShowCR_,      chkShowCP_,       chkEsgotando_, chkValidade_,  chkCliNum_,    chkForNum_,
        chkInfoUsuario_, chkLancarCaixa_,  chkObsCli_,    chkExcBalcao_, chkAltDesc_,   chkImprimir_,
        chkOS_,          btnGravar,        btnSair};
    chainTabOrder(order);

    // A generic lambda, so one helper serves every widget and member type Bindings can bind.
    const auto bind = [this](auto* widget, auto member) { bindings_.bind(widget, member); };
    bind(txtNome_, &CadEmp::txtNome);
    bind(txtNomeFantasia_, &CadEmp::txtNomeFantasia);
    bind(txtEndereco_, &CadEmp::txtEndereco);
    bind(txtCidade_, &CadEmp::txtCidade);
    bind(txtUF_, &CadEmp::txtUF);
    bind(txtCEP_, &CadEmp::txtCEP);
    bind(txtDDD_, &CadEmp::txtDDD);
    bind(txtTelefone_, &CadEmp::txtTelefone);
    bind(txtEMail_, &CadEmp::txtEMail);
    bind(txtCNPJ_, &CadEmp::txtCNPJ);
    bind(txtCadEst_, &CadEmp::txtCadEst);
    bind(chkFluxo_, &CadEmp::chkFluxo);
    bind(chkComissao_, &CadEmp::chkComissao);
    bind(txtComissao_, &CadEmp::txtComissao);
    bind(txtDataInicial_, &CadEmp::txtDataInicial);
    // Reads the chosen text into the model; shows the model's value through setItem, so an
    // unlisted value still appears.
    bindings_.custom([this] { model_.txtTipoCod = txtTipoCod_->currentText(); },
                     [this] { setItem(txtTipoCod_, model_.txtTipoCod); });
    bind(txtCodPro_, &CadEmp::txtCodPro);
    bind(cmbImpressora_, &CadEmp::cmbImpressora);
    bind(txtSaidaImp_, &CadEmp::txtSaidaImp);
    // The two radio buttons share one member, optPadrao.
    bindings_.bind(optPadrao_, optDialogo_, &CadEmp::optPadrao);
    // Same custom pairing as the code kind, for the fiscal printer model.
    bindings_.custom([this] { model_.modelo = modelo_->currentText(); },
                     [this] { setItem(modelo_, model_.modelo); });
    bind(txtLogotipo_, &CadEmp::txtLogotipo);
    bind(txtImgLogo_, &CadEmp::txtImgLogo);
    bind(txtObservacao_, &CadEmp::txtObservacao);
    bind(txtValOrc_, &CadEmp::txtValOrc);
    bind(chkShowCR_, &CadEmp::chkShowCR);
    bind(chkShowCP_, &CadEmp::chkShowCP);
    bind(txtCasas_, &CadEmp::txtCasas);
    bind(txtCasas2_, &CadEmp::txtCasas2);
    bind(chkCodBarra_, &CadEmp::chkCodBarra);
    bind(txtTamCodBarra_, &CadEmp::txtTamCodBarra);
    bind(chkRef_, &CadEmp::chkRef);
    bind(txtNomeRef1_, &CadEmp::txtNomeRef1);
    bind(txtNomeRef2_, &CadEmp::txtNomeRef2);
    bind(chkEsgotando_, &CadEmp::chkEsgotando);
    bind(chkValidade_, &CadEmp::chkValidade);
    bind(chkCliNum_, &CadEmp::chkCliNum);
    bind(chkForNum_, &CadEmp::chkForNum);
    bind(chkInfoUsuario_, &CadEmp::chkInfoUsuario);
    bind(chkLancarCaixa_, &CadEmp::chkLancarCaixa);
    bind(chkObsCli_, &CadEmp::chkObsCli);
    bind(chkExcBalcao_, &CadEmp::chkExcBalcao);
    bind(chkAltDesc_, &CadEmp::chkAltDesc);
    bind(txtQuantIni_, &CadEmp::txtQuantIni);
    bind(chkImprimir_, &CadEmp::chkImprimir);
    bind(txtMoeda_, &CadEmp::txtMoeda);
    bind(txtNomeMoeda_, &CadEmp::txtNomeMoeda);
    bind(chkOS_, &CadEmp::chkOS);
    // A refused field has its text selected, so what is typed replaces it.
    bindings_.selectOnFocus();

    // eventFilter watches this field for focus leaving it.
    txtCNPJ_->installEventFilter(this);
    // Leaving the starting date runs the model's leaveTxtDataInicial through the bindings.
    connect(txtDataInicial_, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtDataInicial(); }); });
    // The logos' file dialogs open with F1 in their fields, so Enter goes on past the buttons.
    widgets::PickerButton::openWithF1(txtLogotipo_, btnLogo1);
    widgets::PickerButton::openWithF1(txtImgLogo_, btnLogo2);
    // Each browse button fills only its own field.
    connect(btnLogo1, &QPushButton::clicked, this, [this] { chooseFile(txtLogotipo_); });
    connect(btnLogo2, &QPushButton::clicked, this, [this] { chooseFile(txtImgLogo_); });
    connect(btnGravar, &QPushButton::clicked, this, &CadEmpView::gravar);
    connect(btnSair, &QPushButton::clicked, this, &CadEmpView::reject);
    widgets::FormKeys::install(this, true);

    // Values are shown only now, with every binding in place.
    bindings_.fromModel();
    txtNome_->setFocus();
}

bool CadEmpView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCNPJ_ && event->type() == QEvent::FocusOut && movedByUser(event)) {
        // Checked on every leaving, not only after a change, so an invalid number cannot be
        // walked past; a message box taking the focus is not leaving. The check waits for the
        // focus change to settle, unless a button needs its answer first.
        cnpjPending_ = true;
        // The timer runs checkCnpj after the focus has moved; if gravar or reject run the check
        // first, the timer later finds nothing owed.
        QTimer::singleShot(0, this, [this] { checkCnpj(); });
    }
    // The event is passed on, not swallowed, so the field still loses focus.
    return QDialog::eventFilter(watched, event);
}

bool CadEmpView::checkCnpj() {
    // Nothing owed, or the dialog already hidden when the timer fires, counts as valid.
    if (!cnpjPending_ || !isVisible()) return true;
    // Cleared before checking, so the timer and a button do not both check one leaving.
    cnpjPending_ = false;
    bool valid = false;
    // The model's leaveTxtCNPJ decides validity.
    bindings_.run([this, &valid] { valid = model_.leaveTxtCNPJ(); });
    return valid;
}

void CadEmpView::chooseFile(QLineEdit* target) {
    // The file dialog opens in the folder of the path already in the field.
    const QString chosen = QFileDialog::getOpenFileName(
        this, QStringLiteral("Localizar arquivo"), QFileInfo(target->text()).path(),
        QStringLiteral("Imagens (*.bmp *.jpg *.jpeg *.png *.gif);;Todos os arquivos (*)"));
    // A cancelled file dialog returns an empty name and leaves the field unchanged.
    if (!chosen.isEmpty()) target->setText(chosen);
    // Focus returns to the field either way, ready for Enter to move on.
    target->setFocus();
}

void CadEmpView::gravar() {
    // An owed CNPJ check runs first; an invalid number stops the save.
    if (!checkCnpj()) return;
    // The model saves from the bound values; bindings_.run wraps the call.
    bindings_.run([this] { model_.btnGravar(); });
}

void CadEmpView::reject() {
    // Sair is connected here, and QDialog sends Escape here too; an invalid owed CNPJ keeps the
    // dialog open.
    if (!checkCnpj()) return;
    // The widgets' values reach the model before btnSair, so it judges what is on screen.
    bindings_.toModel();
    // When btnSair refuses, the dialog stays and the bindings move the focus where the model
    // asked.
    if (model_.btnSair())
        QDialog::reject();
    else
        bindings_.focusAsAsked();
}

} // namespace shell
