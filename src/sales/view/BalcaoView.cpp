/*
 * Runs the till's counter-sale dialog on top of a Balcao model. The constructor builds the
 * widgets, ties each one to a model field through bindings_, and routes every button, key and edit
 * into run. run applies one model event at a time and queues any that arrive while a message box
 * is open. It accepts the dialog as soon as the model sets closeRequested. An application-wide
 * event filter handles the till's keys, clicks on the picture, list resizes and leaving the code
 * or customer field. Each refresh redraws the list and picture only when they changed, and the
 * flags moving_, busy_ and closing_ keep these paths from triggering one another.
 */
#include "sales/view/BalcaoView.h"

#include "sales/Balcao.h"
#include "widgets/ColumnList.h"
#include "widgets/ComboList.h"
#include "widgets/FormKeys.h"
#include "widgets/NumberBox.h"
#include "widgets/PickerButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <algorithm>

namespace sales {

namespace {

// The list's columns that hold numbers.
constexpr int quantColumn = 2, unitColumn = 6, totalColumn = 7;

// Scales whichever size the font carries, since pointSizeF is not positive when the size was set
// in pixels. For example, 10 pt times 1.1 gives 11 pt, and 13 px times 1.1 plus 0.5 truncates to
// 14 px. A font with neither size keeps its size, and the bold flag is applied in every case.
QFont sized(QFont font, double factor, bool bold) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        font.setPixelSize(int(font.pixelSize() * factor + 0.5));
    font.setBold(bold);
    return font;
}

// A label whose text is fixed here and never bound to the model.
QLabel* caption(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

// An empty, named label whose content is filled in later from the model.
QLabel* shown(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Width fits the widest text expected for the field, measured in the box's own font, plus 20
// pixels for frame and margins. Input stops at 16 characters.
widgets::NumberBox* numberBox(const char* name, int decimals, const QString& widest, QWidget* parent) {
    auto* box = new widgets::NumberBox(decimals, parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(16);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(widest) + 20);
    return box;
}

} // namespace

// Widgets are created and every binding registered before fromModel runs at the end, so the first
// fill reaches every field and the focus lands where the model asks.
BalcaoView::BalcaoView(Balcao& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(Balcao::caption);
    setModal(true);
    // The till is read from a step away: everything a little larger than on the registers.
    setFont(sized(font(), 1.1, false));
    // casas sets the decimals of the quantity; casas2 sets the decimals of every money field:
    // price, amounts received and discount.
    const int casas = model_.engine().casas();
    const int casas2 = model_.engine().casas2();

    // The item being typed.
    txtCodigo_ = new QLineEdit(this);
    txtCodigo_->setObjectName(QStringLiteral("TxtCodigo"));
    txtCodigo_->setMaxLength(20);
    txtCodigo_->setFont(sized(font(), 1.3, true));
    // Measured with the field's own metrics because its font was just enlarged to 1.3 times and
    // bold; the dialog's fontMetrics would give too narrow a field for 15 digits.
    txtCodigo_->setMinimumWidth(
        QFontMetrics(txtCodigo_->font()).horizontalAdvance(QString(15, QLatin1Char('0'))));
    txtCodigo_->setToolTip(QStringLiteral("F1: lista de produtos"));
    chkCodBarra_ = new QCheckBox(QStringLiteral("Código de barras"), this);
    chkCodBarra_->setObjectName(QStringLiteral("ChkCodBarra"));
    txtQuant_ = numberBox("TxtQuant", casas, QStringLiteral("00.000,000"), this);
    txtDescricao_ = new QLineEdit(this);
    txtDescricao_->setObjectName(QStringLiteral("TxtDescricao"));
    txtDescricao_->setMaxLength(100);
    txtPreco_ = numberBox("TxtPreco", casas2, QStringLiteral("000.000,00"), this);
    cmbPreco_ = new widgets::ComboList(this);
    cmbPreco_->setObjectName(QStringLiteral("CmbPreco"));
    cmbPreco_->setItems(model_.cmbPrecoItems);
    // The combo's items come from the model once; which item is current is carried by the custom
    // binding further down.
    cmbPreco_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(14, QLatin1Char('N'))));
    auto* btnIncluiMov = pushButton(QStringLiteral("BtnIncluiMov"), QStringLiteral("Incluir"));
    auto* btnListaPro = pushButton(QStringLiteral("BtnListaPro"), QStringLiteral("Lista de produtos (F1)"));
    auto* btnDigitar = pushButton(QStringLiteral("BtnDigitar"), QStringLiteral("Digitar código de barras"));
    auto* btnCadProd = pushButton(QStringLiteral("BtnCadProd"), QStringLiteral("Cadastrar produto"));
    QLabel* lblQuant = shown("LblQuant", this);
    lblQuant->setFont(sized(font(), 1.0, true));
    lblQuant->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000.000,000")));

    auto* item = new QGridLayout;
    item->addWidget(caption(QStringLiteral("Código (F2)"), this), 0, 0);
    item->addWidget(caption(QStringLiteral("Quantidade"), this), 0, 1);
    item->addWidget(caption(QStringLiteral("Descrição"), this), 0, 2);
    item->addWidget(caption(QStringLiteral("Preço"), this), 0, 3);
    item->addWidget(caption(QStringLiteral("Tabela de preço"), this), 0, 4);
    item->addWidget(txtCodigo_, 1, 0);
    item->addWidget(txtQuant_, 1, 1);
    item->addWidget(txtDescricao_, 1, 2);
    item->addWidget(txtPreco_, 1, 3);
    item->addWidget(cmbPreco_, 1, 4);
    item->addWidget(btnIncluiMov, 1, 5);
    auto* itemTools = new QHBoxLayout;
    itemTools->addWidget(chkCodBarra_);
    itemTools->addWidget(btnListaPro);
    itemTools->addWidget(btnDigitar);
    itemTools->addWidget(btnCadProd);
    itemTools->addStretch();
    itemTools->addWidget(caption(QStringLiteral("Estoque:"), this));
    itemTools->addWidget(lblQuant);
    // The tool row spans all six grid columns under the item fields. Column 2, the description,
    // takes the spare width.
    item->addLayout(itemTools, 2, 0, 1, 6);
    item->setColumnStretch(2, 1);

    // The sale's lines.
    lstSaidas_ = new widgets::ColumnList(this);
    lstSaidas_->setObjectName(QStringLiteral("LstSaidas"));
    lstSaidas_->setColumns(Balcao::columns(), Balcao::widths());
    // The description takes the room the other columns leave (see fitDescription).
    lstSaidas_->header()->setStretchLastSection(false);
    // Right-aligns the headers of the quantity and price columns to match the rows that showList
    // adds.
    for (const int column : {quantColumn, unitColumn, totalColumn})
        lstSaidas_->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    lstSaidas_->setToolTip(QStringLiteral("Duplo clique ou Enter: excluir o item"));
    // Room for every column where the screen allows; a narrower one scrolls the list.
    int listWidth = lstSaidas_->frameWidth() * 2 + 4;
    for (int column = 0; column < lstSaidas_->columnCount(); ++column)
        listWidth += lstSaidas_->columnWidth(column);

    // The customer and the seller.
    txtCliente_ = new QLineEdit(this);
    txtCliente_->setObjectName(QStringLiteral("TxtCliente"));
    // A customer code is at most 6 characters; the width leaves room for 8 digits plus 16 pixels.
    txtCliente_->setMaxLength(6);
    txtCliente_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16);
    txtCliente_->setToolTip(QStringLiteral("F1: localizar cliente"));
    auto* btnLocCli = pushButton(QStringLiteral("BtnLocCli"), QStringLiteral("..."));
    btnLocCli->setToolTip(QStringLiteral("Localizar cliente (F1)"));
    btnLocCli->setMaximumWidth(32);
    // btnLocCli is also left out of the tab chain below; F1 in the customer field reaches the same
    // model call.
    widgets::PickerButton::keepOutOfTheKeys(btnLocCli);
    QLabel* lblCliente = shown("LblCliente", this);
    QLabel* lblVendedor = shown("LblVendedor", this);
    for (QLabel* name : {lblCliente, lblVendedor}) {
        name->setFont(sized(font(), 1.0, true));
        // A long name is cut at the screen's edge rather than widening it.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    auto* btnClientes = pushButton(QStringLiteral("BtnClientes"), QStringLiteral("Novo cliente"));
    auto* btnLogOut = pushButton(QStringLiteral("BtnLogOut"), QStringLiteral("Trocar usuário"));

    // The payment.
    txtTipoPgto_ = new widgets::ComboList(this);
    txtTipoPgto_->setObjectName(QStringLiteral("TxtTipoPgto"));
    txtTipoPgto2_ = new widgets::ComboList(this);
    txtTipoPgto2_->setObjectName(QStringLiteral("TxtTipoPgto2"));
    for (widgets::ComboList* forms : {txtTipoPgto_, txtTipoPgto2_})
        forms->setMinimumWidth(fontMetrics().horizontalAdvance(QString(18, QLatin1Char('N'))));
    txtTipoPgto_->setItems(model_.tiposPgto);
    // The second list starts with an empty entry, so index 0 there is no second payment and index
    // i is the first list's entry i-1.
    txtTipoPgto2_->setItems(QStringList{QString()} + model_.tiposPgto);
    txtRecebido_ = numberBox("TxtRecebido", casas2, QStringLiteral("0.000.000,00"), this);
    txtRecebido2_ = numberBox("TxtRecebido2", casas2, QStringLiteral("0.000.000,00"), this);
    for (widgets::NumberBox* received : {txtRecebido_, txtRecebido2_})
        received->setFont(sized(font(), 1.2, true));
    txtDadosPgto_ = new QLineEdit(this);
    txtDadosPgto_->setObjectName(QStringLiteral("TxtDadosPgto"));
    txtDadosPgto_->setMaxLength(100);
    QLabel* lblRecebidoCaption = shown("LblRecebidoCaption", this);

    // The discount.
    txtDesconto_ = numberBox("TxtDesconto", casas2, QStringLiteral("000.000,00"), this);
    optValor_ = new QRadioButton(QStringLiteral("Valor"), this);
    optValor_->setObjectName(QStringLiteral("OptValor"));
    optPerc_ = new QRadioButton(QStringLiteral("%"), this);
    optPerc_->setObjectName(QStringLiteral("OptPerc"));
    auto* btnDesconto = pushButton(QStringLiteral("BtnDesconto"), QStringLiteral("Aplicar desconto"));
    auto* btnIncluiDesconto =
        pushButton(QStringLiteral("BtnIncluiDesconto"), QStringLiteral("Desconto do cliente (F10)"));

    auto* below = new QGridLayout;
    below->addWidget(caption(QStringLiteral("Cliente:"), this), 0, 0);
    auto* customer = new QHBoxLayout;
    customer->addWidget(txtCliente_);
    customer->addWidget(btnLocCli);
    customer->addWidget(lblCliente, 1);
    customer->addWidget(btnClientes);
    below->addLayout(customer, 0, 1, 1, 3);
    below->addWidget(caption(QStringLiteral("Vendedor:"), this), 1, 0);
    auto* seller = new QHBoxLayout;
    seller->addWidget(lblVendedor, 1);
    seller->addWidget(btnLogOut);
    below->addLayout(seller, 1, 1, 1, 3);
    below->addWidget(caption(QStringLiteral("Pagamento (F6):"), this), 2, 0);
    below->addWidget(txtTipoPgto_, 2, 1);
    below->addWidget(lblRecebidoCaption, 2, 2, Qt::AlignRight);
    below->addWidget(txtRecebido_, 2, 3);
    below->addWidget(caption(QStringLiteral("Pagamento 2:"), this), 3, 0);
    below->addWidget(txtTipoPgto2_, 3, 1);
    below->addWidget(caption(QStringLiteral("Valor recebido 2:"), this), 3, 2, Qt::AlignRight);
    below->addWidget(txtRecebido2_, 3, 3);
    below->addWidget(caption(QStringLiteral("Dados do pagamento:"), this), 4, 0);
    below->addWidget(txtDadosPgto_, 4, 1, 1, 3);
    below->addWidget(caption(QStringLiteral("Desconto (F8):"), this), 5, 0);
    auto* discount = new QHBoxLayout;
    discount->addWidget(txtDesconto_);
    discount->addWidget(optValor_);
    discount->addWidget(optPerc_);
    discount->addWidget(btnDesconto);
    discount->addWidget(btnIncluiDesconto);
    discount->addStretch();
    below->addLayout(discount, 5, 1, 1, 3);
    below->setColumnStretch(1, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(lstSaidas_, 1);
    left->addLayout(below);

    // Beside them: the cupom, the picture, the number of lines, the total and the change,
    // large on dark panels.
    QLabel* lblCupom = shown("LblCupom", this);
    lblCupom->setFont(sized(font(), 1.2, true));
    imgImagem_ = shown("ImgImagem", this);
    imgImagem_->setFixedSize(240, 180);
    imgImagem_->setFrameShape(QFrame::StyledPanel);
    imgImagem_->setAlignment(Qt::AlignCenter);
    imgImagem_->setCursor(Qt::PointingHandCursor);
    imgImagem_->setToolTip(QStringLiteral("Clique para ampliar a imagem"));
    QLabel* lblTotalItens = shown("LblTotalItens", this);
    lblTotalItens->setFont(sized(font(), 1.0, true));
    auto* itens = new QHBoxLayout;
    itens->addWidget(caption(QStringLiteral("Itens:"), this));
    itens->addWidget(lblTotalItens, 1);
    // Builds a dark panel and moves the given title and value labels into it. The value's font is
    // scaled by size, and its minimum width fits "00.000,00" in that scaled font plus 8 pixels.
    // The total uses 3.0 and the change uses 2.0.
    const auto panel = [this](const char* name, const QColor& background, QLabel* title, QLabel* value,
                              double size) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QLatin1String(name));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setAutoFillBackground(true);
        QPalette colours = frame->palette();
        colours.setColor(QPalette::Window, background);
        // Near-white text so the captions and amounts stand out on the dark backgrounds.
        colours.setColor(QPalette::WindowText, QColor(0xf4, 0xfb, 0xff));
        frame->setPalette(colours);
        title->setParent(frame);
        title->setFont(sized(font(), 1.2, true));
        value->setParent(frame);
        value->setFont(sized(font(), size, true));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(QFontMetrics(value->font()).horizontalAdvance(QStringLiteral("00.000,00")) +
                               8);
        auto* box = new QVBoxLayout(frame);
        box->addWidget(title);
        box->addWidget(value);
        return frame;
    };
    QLabel* lblTotalCaption = shown("LblTotalCaption", this);
    QLabel* lblTotal = shown("LblTotal", this);
    QLabel* lblTrocoCaption = shown("LblTrocoCaption", this);
    QLabel* lblTroco = shown("LblTroco", this);
    QFrame* totalPanel = panel("PnlTotal", QColor(0x10, 0x3b, 0x2c), lblTotalCaption, lblTotal, 3.0);
    QFrame* trocoPanel = panel("PnlTroco", QColor(0x1d, 0x2f, 0x4f), lblTrocoCaption, lblTroco, 2.0);

    auto* side = new QVBoxLayout;
    side->addWidget(lblCupom);
    side->addWidget(imgImagem_, 0, Qt::AlignHCenter);
    side->addLayout(itens);
    side->addStretch();
    side->addWidget(totalPanel);
    side->addWidget(trocoPanel);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addLayout(side);

    // The commands.
    auto* btnExtra = pushButton(QStringLiteral("BtnExtra"), QStringLiteral("Extras (F4)"));
    auto* btnExcluiItem = pushButton(QStringLiteral("BtnExcluiItem"), QStringLiteral("Excluir item"));
    auto* btnOrcamento = pushButton(QStringLiteral("BtnOrcamento"), QStringLiteral("  Buscar\n   Orçamento"));
    auto* btnOS = pushButton(QStringLiteral("BtnOS"), QStringLiteral("  Buscar\n   O.S."));
    // Bringing in a quote or a service order comes with those screens.
    btnOrcamento->setEnabled(false);
    btnOS->setEnabled(false);
    auto* btnAbrirGaveta = pushButton(QStringLiteral("BtnAbrirGaveta"), QStringLiteral("Abrir gaveta (Esc)"));
    auto* btnPrazo = pushButton(QStringLiteral("BtnPrazo"), QStringLiteral("Fechar a prazo (F7)"));
    auto* btnOK = pushButton(QStringLiteral("BtnOK"), QStringLiteral("Fechar à vista (F9)"));
    btnOK->setFont(sized(font(), 1.0, true));
    // The two-line buttons set the height; the single-line buttons are raised to it so the command
    // row stays even.
    const int tall = btnOrcamento->sizeHint().height();
    auto* commands = new QHBoxLayout;
    for (QPushButton* button : {btnExtra, btnExcluiItem, btnOrcamento, btnOS, btnAbrirGaveta})
        commands->addWidget(button);
    commands->addStretch();
    commands->addWidget(btnPrazo);
    commands->addWidget(btnOK);
    for (QPushButton* button : {btnExtra, btnExcluiItem, btnAbrirGaveta, btnPrazo, btnOK})
        button->setMinimumHeight(tall);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(item);
    layout->addLayout(middle, 1);
    layout->addLayout(commands);

    // Fixes the Tab order. btnLocCli and the two disabled fetch buttons are not in it.
    chainTabOrder({txtCodigo_,    txtQuant_,      txtDescricao_,     txtPreco_,    cmbPreco_,
                   btnIncluiMov,  chkCodBarra_,   btnListaPro,       btnDigitar,   btnCadProd,
                   lstSaidas_,    txtCliente_,    btnClientes,       txtTipoPgto_, txtRecebido_,
                   txtTipoPgto2_, txtRecebido2_,  txtDadosPgto_,     txtDesconto_, optValor_,
                   optPerc_,      btnDesconto,    btnIncluiDesconto, btnLogOut,    btnExtra,
                   btnExcluiItem, btnAbrirGaveta, btnPrazo,          btnOK});

    using Refresh = Bindings<Balcao>::Refresh;
    bindings_.bind(txtCodigo_, &Balcao::txtCodigo, Refresh::WhenChanged);
    bindings_.bind(chkCodBarra_, &Balcao::chkCodBarra, Refresh::Silently);
    bindings_.bind(txtQuant_, &Balcao::txtQuant, Refresh::WhenChanged);
    bindings_.bind(txtDescricao_, &Balcao::txtDescricao, Refresh::WhenChanged);
    bindings_.bind(txtPreco_, &Balcao::txtPreco, Refresh::WhenChanged);
    // First part into the model, second from it. A combo with no current item reports -1, which is
    // stored as 0. The blocker keeps the refresh from emitting change signals of its own.
    bindings_.custom([this] { model_.cmbPreco = std::max(0, cmbPreco_->currentIndex()); },
                     [this] {
                         const QSignalBlocker quiet(cmbPreco_);
                         cmbPreco_->setCurrentIndex(model_.cmbPreco);
                     });
    bindings_.show(lblQuant, &Balcao::lblQuant);
    bindings_.show(lblCupom, &Balcao::lblCupom);
    bindings_.show(lblTotalItens, &Balcao::lblTotalItens);
    bindings_.show(lblTotalCaption, &Balcao::lblTotalCaption);
    bindings_.show(lblTotal, &Balcao::lblTotal);
    bindings_.bind(txtCliente_, &Balcao::txtCliente, Refresh::WhenChanged);
    bindings_.show(lblCliente, &Balcao::lblCliente);
    bindings_.show(lblVendedor, &Balcao::lblVendedor);
    bindings_.bind(txtTipoPgto_, &Balcao::txtTipoPgto, Refresh::Silently);
    bindings_.bind(txtTipoPgto2_, &Balcao::txtTipoPgto2, Refresh::Silently);
    // The amounts received recompute the change as they are typed.
    bindings_.bind(txtRecebido_, &Balcao::txtRecebido, Refresh::Quietly);
    bindings_.bind(txtRecebido2_, &Balcao::txtRecebido2, Refresh::Quietly);
    bindings_.show(lblRecebidoCaption, &Balcao::lblRecebidoCaption);
    bindings_.show(lblTrocoCaption, &Balcao::lblTrocoCaption);
    bindings_.show(lblTroco, &Balcao::lblTroco);
    bindings_.bind(txtDadosPgto_, &Balcao::txtDadosPgto, Refresh::WhenChanged);
    bindings_.bind(txtDesconto_, &Balcao::txtDesconto, Refresh::WhenChanged);
    // The two radio buttons share a single flag: optPerc true checks "%", false checks "Valor".
    bindings_.bind(optPerc_, optValor_, &Balcao::optPerc);
    // Only a from-model part, so it runs on every refresh. It applies the lock flags and redraws
    // the list and picture, each of which skips work when nothing changed.
    bindings_.custom({}, [this] {
        // A locked field is passed over by the keys as well.
        txtDescricao_->setReadOnly(model_.txtDescricaoLocked);
        txtDescricao_->setFocusPolicy(model_.txtDescricaoLocked ? Qt::NoFocus : Qt::StrongFocus);
        txtPreco_->setReadOnly(model_.txtPrecoLocked);
        txtPreco_->setFocusPolicy(model_.txtPrecoLocked ? Qt::NoFocus : Qt::StrongFocus);
        showList();
        showPicture();
    });
    // The quantity the model moves to is typed over.
    bindings_.selectOnFocus();

    // clicked, activated and textEdited fire only on user action, not when the bindings set the
    // value, so a refresh never feeds back into the model.
    connect(chkCodBarra_, &QCheckBox::clicked, this,
            [this](bool on) { run([this, on] { model_.changeChkCodBarra(on); }); });
    connect(cmbPreco_, &QComboBox::activated, this,
            [this](int tier) { run([this, tier] { model_.changeCmbPreco(tier); }); });
    for (QRadioButton* option : {optValor_, optPerc_})
        connect(option, &QRadioButton::clicked, this,
                [this] { run([this] { model_.changeOptPerc(optPerc_->isChecked()); }); });
    for (widgets::NumberBox* received : {txtRecebido_, txtRecebido2_})
        connect(received, &QLineEdit::textEdited, this, [this] { run([this] { model_.changeRecebido(); }); });
    // The list's row choice, which its tooltip offers as double click or Enter, deletes that row.
    connect(lstSaidas_, &widgets::ColumnList::rowChosen, this,
            [this](int row) { run([this, row] { model_.btnExcluiItem(row); }); });
    // event is a pointer to a Balcao member function, called on model_ inside run like every other
    // action.
    const auto button = [this](QPushButton* pressed, auto event) {
        connect(pressed, &QPushButton::clicked, this,
                [this, event] { run([this, event] { (model_.*event)(); }); });
    };
    button(btnIncluiMov, &Balcao::btnIncluiMov);
    button(btnListaPro, &Balcao::btnListaPro);
    button(btnDigitar, &Balcao::btnDigitar);
    button(btnCadProd, &Balcao::btnCadProd);
    button(btnLocCli, &Balcao::btnLocCli);
    button(btnClientes, &Balcao::btnClientes);
    button(btnLogOut, &Balcao::btnLogOut);
    button(btnDesconto, &Balcao::btnDesconto);
    button(btnIncluiDesconto, &Balcao::btnIncluiDesconto);
    button(btnExtra, &Balcao::btnExtra);
    button(btnAbrirGaveta, &Balcao::btnAbrirGaveta);
    button(btnPrazo, &Balcao::btnPrazo);
    button(btnOK, &Balcao::btnOK);
    // Passes -1 when no row is selected and leaves it to the model to decide what that means.
    connect(btnExcluiItem, &QPushButton::clicked, this, [this] {
        const QList<QTreeWidgetItem*> chosen = lstSaidas_->selectedItems();
        const int row = chosen.isEmpty() ? -1 : lstSaidas_->indexOfTopLevelItem(chosen.first());
        run([this, row] { model_.btnExcluiItem(row); });
    });

    // Enter, the arrows and Esc as on every screen, Esc never closing this one; the till's own
    // keys are looked at first, as this filter goes onto the application after FormKeys.
    widgets::FormKeys::install(this, false);
    qApp->installEventFilter(this);

    // Width as traced at listWidth; the screen-size limits of ScreenDialog are outside this file.
    resize(listWidth + 300, 760);
    // Fills every widget from the model, then gives focus to the field the model names.
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

// closing_ is set first so any event still filtered during teardown is ignored. The filter sits on
// the whole application and is removed here so no later event reaches this object.
BalcaoView::~BalcaoView() {
    closing_ = true;
    qApp->removeEventFilter(this);
}

// While one event runs, a message box it opens keeps delivering clicks and keys. busy_ sends those
// to pending_ so they run afterwards, in order. moving_ marks the focus changes made during the
// run as not the user's.
void BalcaoView::run(const std::function<void()>& event) {
    if (closing_) return;
    // What the user does while a message of the event is open comes after it.
    if (busy_) {
        pending_ << event;
        return;
    }
    busy_ = true;
    moving_ = true;
    bindings_.run(event);
    moving_ = false;
    busy_ = false;
    // Once the model asks to close, the dialog is accepted and any events still queued are not
    // run. done sees closeRequested and does not ask again.
    if (model_.closeRequested) {
        accept();
        return;
    }
    // Each queued event goes through run in turn and may queue more; closing stops the loop.
    while (!pending_.isEmpty() && !closing_)
        run(pending_.takeFirst());
}

// A zero-delay timer runs the event after the current event, such as a focus change, has finished.
// It is dropped if the dialog is closing or hidden by then.
void BalcaoView::post(const std::function<void()>& event) {
    QTimer::singleShot(0, this, [this, event] {
        if (!closing_ && isVisible()) run(event);
    });
}

// Selecting the whole text lets the user type over a line edit's value. Other widgets, such as the
// combo boxes, only take the focus.
void BalcaoView::moveTo(QWidget* field) {
    field->setFocus(Qt::ShortcutFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

// shown_ flips before the base call, so the widths below are set on the first show only.
void BalcaoView::showEvent(QShowEvent* event) {
    const bool first = !shown_;
    shown_ = true;
    widgets::ScreenDialog::showEvent(event);
    if (!first) return;
    // The long texts scroll in their fields rather than widening the till past a small screen.
    const int narrow = fontMetrics().horizontalAdvance(QString(20, QLatin1Char('N')));
    for (QLineEdit* edit : {txtDescricao_, txtDadosPgto_})
        edit->setMinimumWidth(narrow);
}

// Every close except the model's own goes through queryClose inside run, so typed fields reach the
// model first. If run is busy or closing, may stays false and the dialog stays open.
void BalcaoView::done(int result) {
    if (!model_.closeRequested) {
        bool may = false;
        run([this, &may] { may = model_.queryClose(); });
        if (!may) return;
    }
    closing_ = true;
    widgets::ScreenDialog::done(result);
}

// Compares the model's rows with shownRows_. With 3 rows shown and Appended reported at 4 rows,
// only the new row is added and scrolled to. Appended with any other count, Rebuilt, or a count
// that changed rebuilds the whole list. None with the same count redraws nothing, so edited rows
// need Rebuilt to show.
void BalcaoView::showList() {
    const QList<QStringList>& rows = model_.lstSaidas;
    const auto add = [this](const QStringList& values) {
        auto* row = new QTreeWidgetItem(values);
        for (const int column : {quantColumn, unitColumn, totalColumn})
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        lstSaidas_->addTopLevelItem(row);
        return row;
    };
    // An item included adds one row; anything else (or a list out of step) draws it again.
    if (model_.listChange == Balcao::ListChange::Appended && rows.size() == shownRows_ + 1) {
        lstSaidas_->scrollToItem(add(rows.last()));
    } else if (model_.listChange == Balcao::ListChange::Rebuilt || rows.size() != shownRows_) {
        lstSaidas_->clear();
        for (const QStringList& values : rows)
            add(values);
        lstSaidas_->scrollToBottom();
    }
    shownRows_ = rows.size();
    // Seen: the next event says afresh what it did to the list.
    model_.listChange = Balcao::ListChange::None;
}

// Column 4 gets what the viewport leaves after the others. With a 900-pixel viewport and 600 for
// the others it gets 300. When the width left is below the minimum of 15 digits plus 12 pixels,
// the minimum wins and the list scrolls sideways.
void BalcaoView::fitDescription() {
    constexpr int description = 4;
    int others = 0;
    for (int column = 0; column < lstSaidas_->columnCount(); ++column)
        if (column != description) others += lstSaidas_->columnWidth(column);
    // Never so narrow that a description cannot be read; below that the list scrolls.
    const int least = lstSaidas_->fontMetrics().horizontalAdvance(QString(15, QLatin1Char('0'))) + 12;
    lstSaidas_->setColumnWidth(description, std::max(least, lstSaidas_->viewport()->width() - others));
}

// The path is compared with the last one shown so that the file is read only when it changes. An
// empty path or an unreadable file clears the label.
void BalcaoView::showPicture() {
    if (model_.imgImagem == shownPicture_) return;
    shownPicture_ = model_.imgImagem;
    const QImage image = shownPicture_.isEmpty() ? QImage() : QImage(shownPicture_);
    if (image.isNull()) {
        imgImagem_->clear();
        return;
    }
    // Fitted 4 pixels inside the fixed 240 by 180 label to clear its frame, keeping the picture's
    // proportions.
    imgImagem_->setPixmap(QPixmap::fromImage(
        image.scaled(imgImagem_->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// An unreadable path opens nothing. The viewer is modal and is destroyed when exec returns.
void BalcaoView::showPicture(const QString& path, const QString& title, QWidget* parent) {
    const QImage image(path);
    if (image.isNull()) return;
    QDialog viewer(parent);
    viewer.setWindowTitle(title.isEmpty() ? path : title);
    auto* picture = new QLabel(&viewer);
    // Uses the parent's screen, else the primary screen, else assumes 1024 by 768.
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize room = (screen ? screen->availableSize() : QSize(1024, 768)) * 0.85;
    // boundedTo equals the size only when the image fits both ways. On a 1920 by 1080 area the
    // room is 1632 by 918, so a 3000 by 2000 image is scaled to 1377 by 918, while an 800 by 600
    // one is shown as it is.
    picture->setPixmap(
        QPixmap::fromImage(image.size().boundedTo(room) == image.size()
                               ? image
                               : image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    auto* layout = new QVBoxLayout(&viewer);
    layout->addWidget(picture);
    viewer.exec();
}

// F1 and Enter depend on the widget that has the key; the other keys act from anywhere in the
// window. Returning false leaves the key to FormKeys and the widget.
bool BalcaoView::tillKey(QWidget* widget, int key) {
    switch (key) {
    case Qt::Key_F1:
        if (widget == txtCodigo_) {
            run([this] { model_.btnListaPro(); });
            return true;
        }
        if (widget == txtCliente_) {
            run([this] { model_.btnLocCli(); });
            return true;
        }
        return false;
    case Qt::Key_F2:
        moveTo(txtCodigo_);
        return true;
    case Qt::Key_F4:
        run([this] { model_.btnExtra(); });
        return true;
    case Qt::Key_F5:
        moveTo(txtRecebido_);
        return true;
    case Qt::Key_F6:
        moveTo(txtTipoPgto_);
        return true;
    case Qt::Key_F7:
        run([this] { model_.btnPrazo(); });
        return true;
    case Qt::Key_F8:
        moveTo(txtDesconto_);
        return true;
    case Qt::Key_F9:
        run([this] { model_.btnOK(); });
        return true;
    case Qt::Key_F10:
        run([this] { model_.btnIncluiDesconto(); });
        return true;
    case Qt::Key_F11:
        run([this] { model_.calculadora(); });
        return true;
    case Qt::Key_Escape:
        run([this] { model_.btnAbrirGaveta(); });
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (widget == txtCodigo_) {
            // Read at once; the model goes on to the quantity, or back to the code when the
            // item went in with it.
            run([this] { model_.leaveTxtCodigo(); });
            return true;
        }
        // Enter in the quantity or price field includes the item straight away.
        if (widget == txtQuant_ || widget == txtPreco_) {
            run([this] { model_.btnIncluiMov(); });
            return true;
        }
        // If the model named no focus, the focus goes to the first payment list. moving_ keeps
        // that move from reading the customer a second time through FocusOut.
        if (widget == txtCliente_) {
            bool asked = false;
            run([this, &asked] {
                model_.leaveTxtCliente();
                asked = !model_.focus.isEmpty();
            });
            if (!asked && !closing_) {
                moving_ = true; // already left: the customer is not read again
                txtTipoPgto_->setFocus(Qt::TabFocusReason);
                moving_ = false;
            }
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Sees every event in the application. Key presses count only for widgets of this window while it
// is active, so message boxes and other windows keep their own keys. Returning true consumes the
// event.
bool BalcaoView::eventFilter(QObject* watched, QEvent* event) {
    if (closing_) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != this || !isActiveWindow()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl and Alt combinations are left to the widgets and to FormKeys.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        // A combo box's own line hands its keys to the box.
        if (widget->parentWidget() && qobject_cast<QComboBox*>(widget->parentWidget()))
            widget = widget->parentWidget();
        return tillKey(widget, key->key());
    }
    // The viewport is watched through the application filter, so every change in the list's width
    // refits the description.
    if (watched == lstSaidas_->viewport() && type == QEvent::Resize) {
        fitDescription();
        return false;
    }
    // A click on the picture is consumed and handed to the model.
    if (watched == imgImagem_ && type == QEvent::MouseButtonRelease) {
        run([this] { model_.imgImagemClick(); });
        return true;
    }
    // Leaving the code or the customer reads it, once the focus change has settled; a focus
    // the screen moved itself, or a message box took, is not the user leaving.
    if (type == QEvent::FocusOut && !moving_ && movedByUser(event)) {
        if (watched == txtCodigo_) {
            // Posted so that a message about a refused code opens after the focus has settled.
            post([this] {
                model_.leaveTxtCodigo();
                // The user went somewhere on purpose: only a refused code calls them back.
                if (model_.focus != QLatin1String("TxtCodigo")) model_.focus.clear();
            });
        } else if (watched == txtCliente_) {
            post([this] { model_.leaveTxtCliente(); });
        }
    }
    // Every other event goes on to its target untouched.
    return false;
}

} // namespace sales
