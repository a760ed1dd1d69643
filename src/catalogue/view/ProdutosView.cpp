/*
 * Builds and drives the product registration screen: a grid of bound fields, a picture, a
 * composition panel that trades places with a tax panel, a list of products and the command
 * buttons. Every user action goes through run, which copies the bound fields into the Produtos
 * model, calls one model method, copies the fields back, moves the focus where the model asked and
 * then replays actions held back while it was busy. Focus entering and leaving a watched field is
 * not sent at once but posted to the next turn of the event loop, stamped with a generation
 * number. A focus move asked by the model bumps the generation, so stale posts are dropped.
 * closing_ stops all of this once the dialog is finishing or being destroyed.
 */
#include "catalogue/view/ProdutosView.h"

#include "catalogue/Produtos.h"
#include "catalogue/view/ProdutosComposicaoPanel.h"
#include "widgets/CodeBox.h"
#include "widgets/ComboList.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"
#include "widgets/NumberBox.h"
#include "widgets/PickerButton.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace catalogue {

// The product list can hold every product of a large shop, so it is shown through a model
// that hands the view only the rows on screen.
class ProdutosView::ListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A model reset tells the view that every row may have changed, so its old indexes and
    // selection are dropped along with the old rows.
    void setRows(const QList<QStringList>& rows) {
        beginResetModel();
        rows_ = rows; // shared, not copied
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat table: a valid parent has no children.
        return parent.isValid() ? 0 : int(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        // The column count comes from the headers, not from the rows, so a row with fewer cells
        // still shows every column.
        return parent.isValid() ? 0 : int(Produtos::grdLstHeaders().size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        // value() returns an empty string for a missing column, so a short row shows blank cells
        // instead of going out of range.
        if (role == Qt::DisplayRole) return rows_[index.row()].value(index.column());
        // Columns 4 and up are right-aligned; the others keep the view's default alignment.
        if (role == Qt::TextAlignmentRole && index.column() >= 4)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return Produtos::grdLstHeaders().value(section);
        return {};
    }

private:
    QList<QStringList> rows_;
};

namespace {

// Esc closes the screen only from the code; every other field ignores it. Installed on the
// application after FormKeys, so it sees the key first.
class EscapeInCode : public QObject {
public:
    // The filter is a child of the screen, so it is deleted with the screen, and Qt drops a
    // deleted object from the application's filters.
    EscapeInCode(QWidget* code, QDialog* screen) : QObject(screen), code_(code), screen_(screen) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the code widget is checked, so Esc in any other field passes on untouched.
        if (watched == code_ && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // reject ends in ProdutosView::done, which sets closing_ before the dialog closes.
            screen_->reject();
            return true;
        }
        return false;
    }

private:
    QWidget* code_;
    QDialog* screen_;
};

} // namespace

void ProdutosView::watch(QWidget* field) {
    // The object name is what enter and leave send to the model, so each watched widget needs a
    // name the model knows.
    watched_.insert(field, field->objectName());
    field->installEventFilter(this);
}

template <class Edit> Edit* ProdutosView::bind(Edit* edit, QString Produtos::*member) {
    // Bound fields copy their text only when it changed, and are also watched for entering and
    // leaving.
    bindings_.bind(edit, member, Bindings<Produtos>::WhenChanged);
    watch(edit);
    return edit;
}

QLineEdit* ProdutosView::line(const char* name, QString Produtos::*member, int maxLength) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    // A maxLength of 0 leaves the edit's own limit in place, as for the picture's path.
    if (maxLength > 0) edit->setMaxLength(maxLength);
    return bind(edit, member);
}

widgets::NumberBox* ProdutosView::number(const char* name, QString Produtos::*member) {
    // Starts with 2 decimals; showHeadings later sets the model's casas or casasQuant on the price
    // and quantity boxes.
    auto* box = new widgets::NumberBox(2, this);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(20);
    box->setMinimumWidth(90);
    return bind(box, member);
}

widgets::ComboList* ProdutosView::list(const char* name, QString Produtos::*member) {
    auto* box = new widgets::ComboList(this);
    box->setObjectName(QString::fromLatin1(name));
    // Combo boxes are bound and watched like the text fields.
    bindings_.bind(box, member, Bindings<Produtos>::WhenChanged);
    watch(box);
    return box;
}

QCheckBox* ProdutosView::check(const char* name, const QString& caption, bool Produtos::*member) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QString::fromLatin1(name));
    // Check boxes are bound but not watched, so focus on them never reaches the model.
    bindings_.bind(box, member);
    return box;
}

QLabel* ProdutosView::label(const char* name, QString Produtos::*member) {
    auto* text = new QLabel(this);
    text->setObjectName(QString::fromLatin1(name));
    text->setFrameShape(QFrame::StyledPanel);
    text->setMinimumHeight(text->fontMetrics().height() + 8);
    bindings_.show(text, member);
    return text;
}

QPushButton* ProdutosView::button(const char* name, const QString& caption, void (Produtos::*event)(),
                                  bool takesFocus) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    // The small buttons beside the fields are reached by their keys, so Enter keeps to the fields.
    if (!takesFocus) b->setFocusPolicy(Qt::NoFocus);
    // With no event, the button has no handler here; the caller connects one itself, as for
    // BtnImagem and BtnSair.
    if (event)
        connect(b, &QPushButton::clicked, this, [this, event] { run([this, event] { (model_.*event)(); }); });
    return b;
}

QLabel* ProdutosView::caption(const QString& text) {
    return new QLabel(text, this);
}

QWidget* ProdutosView::row(std::initializer_list<QWidget*> widgets, bool stretch) {
    auto* box = new QWidget(this);
    auto* layout = new QHBoxLayout(box);
    // Zero margins keep the fields in a row aligned with the single widgets in the other grid
    // cells.
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    // The stretch pushes the row's widgets to the left instead of spreading them.
    if (stretch) layout->addStretch();
    return box;
}

ProdutosView::ProdutosView(Produtos& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(QStringLiteral("Cadastro de Produtos"));
    setModal(true);

    // The bindings copy in the order they are made: what the fields' texts depend on first,
    // then the fields as each part of the screen binds them, then the composition and the rest.
    bindings_.custom({}, [this] { showHeadings(); });
    bindings_.selectOnFocus(); // a field the model sends the user back to is typed over

    auto* form = new QGridLayout;
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(6);
    // The parts are built in this order because addSupplier copies code_'s width, so addCodes must
    // run before it.
    QList<QWidget*> fields = addCodes(form);
    fields << addClassification(form);
    fields << addSupplier(form);
    fields << addPrices(form);
    const QList<QWidget*> stock = addStock(form);
    const QList<QWidget*> picture = addPicture(form);
    // Columns 1, 3 and 5 hold the fields and share any extra width; the caption columns 0, 2 and 4
    // keep their natural width.
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    form->setColumnStretch(5, 1);
    const QList<QWidget*> taxes = buildTaxPanel();
    // The panel's events go through run, so they share its copying, busy flag, deferral and focus
    // handling.
    composition_ = new ProdutosComposicaoPanel(
        model_.composicao, [this](const Event& event) { run(event); }, this);
    // The composition's fields report entering and leaving by name, like the screen's own.
    for (QWidget* field : composition_->watchedFields())
        watch(field);
    const Area list = buildProductList();
    const Area commands = buildCommands();
    layOut(form, list.layout, commands.layout);
    // Made after every other binding, so the composition's fields are copied in last, and showRest
    // runs last when filling, after the main fields.
    bindings_.custom([this] { composition_->toModel(); }, [this] { showRest(); });

    // Enter and the arrows walk the fields in this order; hidden and disabled ones are skipped.
    chainTabOrder(fields + taxes + stock + picture + commands.order + composition_->tabOrder() + list.order);

    widgets::FormKeys::install(this, false);
    qApp->installEventFilter(new EscapeInCode(code_, this));

    resize(1000, 720);
    // The widgets are filled before the focus is set, so the code field already shows the model's
    // text.
    bindings_.fromModel();
    code_->setFocus();
    // The reject is queued with a zero timer, so it runs once the dialog is running its event loop
    // rather than inside the constructor.
    if (!model_.result.isEmpty()) QTimer::singleShot(0, this, &ProdutosView::reject);
}

// The code, the kind (product or service) and the barcode.
QList<QWidget*> ProdutosView::addCodes(QGridLayout* form) {
    // Numeric codes get a CodeBox; other codes get a plain edit of at most 10 characters.
    if (model_.numericCodes()) {
        auto* box = new widgets::CodeBox(6, this);
        box->setObjectName(QStringLiteral("TxtCodigo"));
        code_ = bind(box, &Produtos::txtCodigo);
    } else {
        code_ = line("TxtCodigo", &Produtos::txtCodigo, 10);
    }
    // Either kind is made wide enough for ten zeros plus 16 pixels of margin.
    code_->setFixedWidth(code_->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 16);
    code_->setToolTip(QStringLiteral("F1: lista de produtos"));
    auto* btnListaPro = button("BtnListaPro", QStringLiteral("..."), &Produtos::btnListaPro, false);
    widgets::PickerButton::keepOutOfTheKeys(btnListaPro);
    btnListaPro->setToolTip(QStringLiteral("Lista de produtos (F1)"));
    btnListaPro->setMaximumWidth(32);
    auto* txtPS = list("TxtPS", &Produtos::txtPS);
    txtPS->setItems(Produtos::psItems());
    txtPS->setEditable(false);
    barcode_ = line("TxtCodigoBarra", &Produtos::txtCodigoBarra, 20);
    barcode_->setToolTip(QStringLiteral("Ctrl+Enter: o código do produto"));
    // A whole EAN-13 (and a little more) shows without scrolling.
    barcode_->setMinimumWidth(barcode_->fontMetrics().horizontalAdvance(QStringLiteral("00000000000000")) +
                              16);
    auto* btnRepete = button("BtnRepete", QStringLiteral("&Repete"), &Produtos::btnRepete, false);
    btnRepete->setToolTip(QStringLiteral("Usar o código do produto como código de barras (Ctrl+Enter)"));
    form->addWidget(caption(QStringLiteral("Código:")), 0, 0);
    form->addWidget(row({code_, btnListaPro}, true), 0, 1);
    form->addWidget(caption(QStringLiteral("Tipo:")), 0, 2);
    form->addWidget(txtPS, 0, 3);
    form->addWidget(caption(QStringLiteral("Cód. barras:")), 0, 4);
    form->addWidget(row({barcode_, btnRepete}), 0, 5);
    return {code_, txtPS, barcode_};
}

// Group, subgroup, description, unit, reference and place.
QList<QWidget*> ProdutosView::addClassification(QGridLayout* form) {
    auto* txtGrupo = list("TxtGrupo", &Produtos::txtGrupo);
    // activated fires only on the user's choice, not when setItems or the bindings change the
    // text, so the model hears only real picks.
    connect(txtGrupo, &QComboBox::activated, this, [this] { run([this] { model_.chooseTxtGrupo(); }); });
    auto* txtSubGrupo = list("TxtSubGrupo", &Produtos::txtSubGrupo);
    auto* txtDescricao = line("TxtDescricao", &Produtos::txtDescricao, 100);
    auto* txtUnidade = list("TxtUnidade", &Produtos::txtUnidade);
    txtUnidade->lineEdit()->setMaxLength(3);
    txtUnidade->setMaximumWidth(90);
    auto* txtReferencia = line("TxtReferencia", &Produtos::txtReferencia, 25);
    auto* txtLocal = list("TxtLocal", &Produtos::txtLocal);
    txtLocal->lineEdit()->setMaxLength(35);
    form->addWidget(caption(QStringLiteral("Grupo:")), 1, 0);
    form->addWidget(txtGrupo, 1, 1, 1, 3);
    form->addWidget(caption(QStringLiteral("Subgrupo:")), 1, 4);
    form->addWidget(txtSubGrupo, 1, 5);
    form->addWidget(caption(QStringLiteral("Descrição:")), 2, 0);
    form->addWidget(txtDescricao, 2, 1, 1, 5);
    form->addWidget(caption(QStringLiteral("Unidade:")), 3, 0);
    form->addWidget(txtUnidade, 3, 1);
    form->addWidget(caption(QStringLiteral("Referência:")), 3, 2);
    form->addWidget(txtReferencia, 3, 3);
    form->addWidget(caption(QStringLiteral("Local:")), 3, 4);
    form->addWidget(txtLocal, 3, 5);
    return {txtGrupo, txtSubGrupo, txtDescricao, txtUnidade, txtReferencia, txtLocal};
}

// The supplier's code and name.
QList<QWidget*> ProdutosView::addSupplier(QGridLayout* form) {
    auto* txtFornecedor = line("TxtFornecedor", &Produtos::txtFornecedor, 10);
    // The supplier's field matches the code field's width, which setFixedWidth in addCodes has
    // already set.
    txtFornecedor->setFixedWidth(code_->width());
    supplier_ = txtFornecedor;
    txtFornecedor->setToolTip(QStringLiteral("F1: lista de fornecedores"));
    auto* btnListaFor = button("BtnListaFor", QStringLiteral("..."), &Produtos::btnListaFor, false);
    widgets::PickerButton::keepOutOfTheKeys(btnListaFor);
    btnListaFor->setToolTip(QStringLiteral("Lista de fornecedores (F1)"));
    btnListaFor->setMaximumWidth(32);
    auto* btnCadFor = button("BtnCadFor", QStringLiteral("Ca&dastrar"), &Produtos::btnCadFor, false);
    // cadForAvailable is read only here, when the screen is built.
    btnCadFor->setEnabled(model_.cadForAvailable);
    auto* lblFornecedor = label("LblFornecedor", &Produtos::lblFornecedor);
    form->addWidget(caption(QStringLiteral("Fornecedor:")), 4, 0);
    form->addWidget(row({txtFornecedor, btnListaFor}, true), 4, 1);
    form->addWidget(lblFornecedor, 4, 2, 1, 3);
    form->addWidget(btnCadFor, 4, 5, Qt::AlignLeft);
    return {txtFornecedor};
}

// Items per unit, cost, markup and price.
QList<QWidget*> ProdutosView::addPrices(QGridLayout* form) {
    auto* txtQIU = number("TxtQIU", &Produtos::txtQIU);
    auto* txtPc = number("TxtPc", &Produtos::txtPc);
    auto* lblPu = label("LblPu", &Produtos::lblPu);
    lblPu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* txtAcrescimo = number("TxtAcrescimo", &Produtos::txtAcrescimo);
    auto* txtPv = number("TxtPv", &Produtos::txtPv);
    // The one-character field holds S or N, per its caption.
    calcular_ = line("TxtCalcular", &Produtos::txtCalcular, 1);
    calcular_->setMaximumWidth(40);
    calcular_->setToolTip(QStringLiteral("S: somar os impostos ao acréscimo no preço de venda"));
    // showHeadings casts these to NumberBox, so both lists may only hold boxes made by number().
    priceBoxes_ = {txtPc, txtPv};
    quantityBoxes_ << txtQIU;
    lblPcCaption_ = caption(QString());
    lblPvCaption_ = caption(QString());

    form->addWidget(caption(QStringLiteral("Itens/unidade:")), 5, 0);
    form->addWidget(txtQIU, 5, 1);
    form->addWidget(lblPcCaption_, 5, 2);
    form->addWidget(txtPc, 5, 3);
    form->addWidget(caption(QStringLiteral("Custo do item:")), 5, 4);
    form->addWidget(lblPu, 5, 5);
    form->addWidget(caption(QStringLiteral("Acréscimo %:")), 6, 0);
    form->addWidget(txtAcrescimo, 6, 1);
    form->addWidget(lblPvCaption_, 6, 2);
    form->addWidget(txtPv, 6, 3);
    form->addWidget(caption(QStringLiteral("Somar impostos (S/N):")), 6, 4);
    form->addWidget(row({calcular_}, true), 6, 5);
    return {txtQIU, txtPc, txtAcrescimo, txtPv, calcular_};
}

// Minimum, maximum and initial stock, the stock held and what the product takes part in.
QList<QWidget*> ProdutosView::addStock(QGridLayout* form) {
    auto* txtEstMin = number("TxtEstMin", &Produtos::txtEstMin);
    auto* txtEstMax = number("TxtEstMax", &Produtos::txtEstMax);
    quantInicial_ = number("TxtQuantInicial", &Produtos::txtQuantInicial);
    // The lock button starts without a caption; showStates sets its text and tooltip from
    // quantInicialLocked.
    btnLock_ = button("BtnLock", QString(), &Produtos::btnLock, false);
    auto* lblQuant = label("LblQuant", &Produtos::lblQuant);
    lblQuant->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* btnAcerto = button("BtnAcerto", QStringLiteral("Ace&rto"), &Produtos::btnAcerto, false);
    // acertoAvailable is read only here, when the screen is built.
    btnAcerto->setEnabled(model_.acertoAvailable);
    auto* chkEstoque = check("ChkEstoque", QStringLiteral("Controlar estoque"), &Produtos::chkEstoque);
    auto* chkListar = check("ChkListar", QStringLiteral("Incluir nas listagens"), &Produtos::chkListar);
    quantityBoxes_ << txtEstMin << txtEstMax << quantInicial_;

    form->addWidget(caption(QStringLiteral("Estoque mínimo:")), 7, 0);
    form->addWidget(txtEstMin, 7, 1);
    form->addWidget(caption(QStringLiteral("Estoque máximo:")), 7, 2);
    form->addWidget(txtEstMax, 7, 3);
    form->addWidget(caption(QStringLiteral("Estoque inicial:")), 7, 4);
    form->addWidget(row({quantInicial_, btnLock_}), 7, 5);
    form->addWidget(caption(QStringLiteral("Em estoque:")), 8, 0);
    form->addWidget(lblQuant, 8, 1);
    form->addWidget(btnAcerto, 8, 2);
    form->addWidget(row({chkEstoque, chkListar}, true), 8, 3, 1, 3);
    return {txtEstMin, txtEstMax, quantInicial_, chkEstoque, chkListar};
}

// The picture's file in the form; the picture itself beside the form.
QList<QWidget*> ProdutosView::addPicture(QGridLayout* form) {
    auto* txtImagem = line("TxtImagem", &Produtos::txtImagem, 0);
    auto* btnImagem = button("BtnImagem", QStringLiteral("&Localizar..."), nullptr, false);
    // The file dialog opens outside run, and chooseImage calls run itself once a path is chosen.
    connect(btnImagem, &QPushButton::clicked, this, &ProdutosView::chooseImage);
    imgImagem_ = new QLabel(this);
    imgImagem_->setObjectName(QStringLiteral("ImgImagem"));
    imgImagem_->setFrameShape(QFrame::StyledPanel);
    imgImagem_->setAlignment(Qt::AlignCenter);
    imgImagem_->setFixedSize(150, 120);
    imgImagem_->setToolTip(QStringLiteral("Clique para ver a imagem"));
    // The filter turns a click on the picture into openPicture.
    imgImagem_->installEventFilter(this);
    form->addWidget(caption(QStringLiteral("Imagem:")), 9, 0);
    form->addWidget(row({txtImagem, btnImagem}), 9, 1, 1, 5);
    return {txtImagem};
}

// The tax panel, shown on demand in the composition's place.
QList<QWidget*> ProdutosView::buildTaxPanel() {
    fraImpostos_ = new QGroupBox(QStringLiteral("Impostos"), this);
    fraImpostos_->setObjectName(QStringLiteral("FraImpostos"));
    auto* taxPanel = new QVBoxLayout(fraImpostos_);
    // The product's code and description title the panel; a long one wraps instead of widening it.
    lblImpostos_ = new QLabel(fraImpostos_);
    lblImpostos_->setWordWrap(true);
    QFont bold = lblImpostos_->font();
    bold.setBold(true);
    lblImpostos_->setFont(bold);
    taxPanel->addWidget(lblImpostos_);
    auto* taxes = new QGridLayout;
    taxPanel->addLayout(taxes);
    taxPanel->addStretch();
    const struct {
        const char* name;
        const char* caption;
        QString Produtos::*member;
        bool isNumber;
        int width;
    } taxFields[] = {
        {"TxtAliqICMS", "ICMS %:", &Produtos::txtAliqICMS, true, 0},
        {"TxtAliqIPI", "IPI %:", &Produtos::txtAliqIPI, true, 0},
        {"TxtAliqICMSSubst", "ICMS subst. %:", &Produtos::txtAliqICMSSubst, true, 0},
        {"TxtAliqISS", "ISS %:", &Produtos::txtAliqISS, true, 0},
        {"TxtNCM", "NCM:", &Produtos::txtNCM, false, 8},
        {"TxtCFOP", "CFOP:", &Produtos::txtCFOP, false, 4},
        {"TxtCF", "CF:", &Produtos::txtCF, false, 3},
        {"TxtSitTrib", "Sit. trib.:", &Produtos::txtSitTrib, false, 3},
    };
    QList<QWidget*> order;
    // Four fields per column pair: field i goes to row i % 4, caption column (i / 4) * 2. For
    // example, i = 5 (TxtCFOP) lands in row 1, caption in column 2 and edit in column 3.
    for (int i = 0; i < int(std::size(taxFields)); ++i) {
        const auto& f = taxFields[i];
        // Number boxes ignore the width column; text fields use it as their maximum length.
        QLineEdit* edit = f.isNumber ? number(f.name, f.member) : line(f.name, f.member, f.width);
        edit->setMaximumWidth(80);
        taxes->addWidget(caption(QString::fromUtf8(f.caption)), i % 4, (i / 4) * 2);
        taxes->addWidget(edit, i % 4, (i / 4) * 2 + 1);
        order << edit;
    }
    // Unlike the small buttons, Fechar takes focus, so Enter can reach it.
    auto* btnSairImpostos = button("BtnSairImpostos", QStringLiteral("&Fechar"), &Produtos::btnSairImpostos);
    // Row 3, column 4 places Fechar beside the last field, TxtSitTrib.
    taxes->addWidget(btnSairImpostos, 3, 4);
    taxes->setColumnStretch(5, 1);
    // The panel starts hidden; showStates shows it whenever impostosVisible is set.
    fraImpostos_->hide();
    return order << btnSairImpostos;
}

// The list of products with its count and options below it.
ProdutosView::Area ProdutosView::buildProductList() {
    rows_ = new ListModel(this);
    grdLst_ = new QTableView(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setModel(rows_);
    grdLst_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLst_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLst_->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLst_->setAlternatingRowColors(true);
    grdLst_->setWordWrap(false);
    grdLst_->verticalHeader()->setVisible(false);
    grdLst_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdLst_->verticalHeader()->setDefaultSectionSize(grdLst_->fontMetrics().height() + 6);
    // Column 1 stretches to fill the row, which is why its width in the table below is 0.
    grdLst_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    const int charWidth = grdLst_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int widths[] = {10, 0, 5, 14, 15, 15};
    // Widths are counted in characters: 10 gives ten widths of '0' plus 12 pixels of padding.
    for (int c = 0; c < 6; ++c)
        if (widths[c] > 0) grdLst_->setColumnWidth(c, widths[c] * charWidth + 12);
    grdLst_->setMinimumHeight(140);
    grdLst_->installEventFilter(this);
    connect(grdLst_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { run([this, r = index.row()] { model_.chooseGrdLst(r); }); });
    // A single click chooses the row just as a double click does, so a double click reaches
    // chooseGrdLst twice.
    connect(grdLst_, &QTableView::clicked, this,
            [this](const QModelIndex& index) { run([this, r = index.row()] { model_.chooseGrdLst(r); }); });
    lblTotalItens_ = new QLabel(this);
    lblTotalItens_->setObjectName(QStringLiteral("LblTotalItens"));
    auto* chkAtuList = check("ChkAtuList", QStringLiteral("Atualizar a lista"), &Produtos::chkAtuList);
    connect(chkAtuList, &QCheckBox::clicked, this, [this] { run([this] { model_.clickChkAtuList(); }); });
    auto* chkRepetir = check("ChkRepetir", QStringLiteral("Repetir campos"), &Produtos::chkRepetir);
    connect(chkRepetir, &QCheckBox::clicked, this, [this] { run([this] { model_.clickChkRepetir(); }); });
    auto* footer = new QHBoxLayout;
    footer->addWidget(lblTotalItens_);
    footer->addStretch();
    footer->addWidget(chkAtuList);
    footer->addWidget(chkRepetir);
    // The list's Area holds the footer layout and the list's stops for the tab order.
    return {footer, {grdLst_, chkAtuList, chkRepetir}};
}

// The buttons at the bottom; Enter reaches the writing ones first.
ProdutosView::Area ProdutosView::buildCommands() {
    auto* btnNovo = button("BtnNovo", QStringLiteral("&Novo"), &Produtos::btnNovo);
    btnIncluir_ = button("BtnIncluir", QStringLiteral("&Incluir"), &Produtos::btnIncluir);
    btnAlterar_ = button("BtnAlterar", QStringLiteral("&Alterar"), &Produtos::btnAlterar);
    btnExcluir_ = button("BtnExcluir", QStringLiteral("&Excluir"), &Produtos::btnExcluir);
    auto* btnImpostos = button("BtnImpostos", QStringLiteral("Im&postos"), &Produtos::btnImpostos);
    auto* btnSair = button("BtnSair", QStringLiteral("&Sair"), nullptr);
    connect(btnSair, &QPushButton::clicked, this, &ProdutosView::reject);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNovo, btnIncluir_, btnAlterar_, btnExcluir_, btnImpostos})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnSair);
    return {buttons, {btnIncluir_, btnAlterar_, btnExcluir_, btnNovo, btnImpostos, btnSair}};
}

// The form with the picture beside it, the composition (or, while it is open, the tax panel)
// below, and the list of products at the bottom.
void ProdutosView::layOut(QGridLayout* form, QLayout* listFooter, QLayout* buttons) {
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addWidget(imgImagem_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // Stretch 2 for the composition and the tax panel, 3 for the list; only one of the first two
    // is visible at a time.
    layout->addWidget(composition_, 2);
    layout->addWidget(fraImpostos_, 2);
    layout->addWidget(grdLst_, 3);
    layout->addLayout(listFooter);
    layout->addLayout(buttons);
}

ProdutosView::~ProdutosView() {
    // While the dialog's children are destroyed, the filter and run ignore any events they still
    // raise.
    closing_ = true;
}

void ProdutosView::done(int result) {
    // Set before the base class closes the dialog, so focus leaving the fields as it hides posts
    // nothing, and queued posts are dropped.
    closing_ = true;
    widgets::ScreenDialog::done(result);
}

void ProdutosView::run(const Event& event) {
    if (closing_) return;
    // While busy_ is set, a message box opened by the event runs a nested event loop; posts that
    // fire inside it are held in deferred_ instead of running nested.
    busy_ = true;
    // Copy the fields in first, so the model sees what was typed since the last action.
    bindings_.toModel();
    event();
    bindings_.fromModel();
    busy_ = false;
    // Focus moves after the fields are filled and enabled again, so the target's state is already
    // current.
    moveFocusAsAsked();
    // What the user did while a message box was open comes after.
    const QList<std::pair<int, Event>> pending = std::exchange(deferred_, {});
    for (const auto& [generation, next] : pending)
        if (generation == generation_) run(next);
}

void ProdutosView::moveFocusAsAsked() {
    // model_.focus names a widget by object name; an empty name means no move was asked.
    const QWidget* target = model_.focus.isEmpty() ? nullptr : findChild<QWidget*>(model_.focus);
    if (!target || !target->isVisible() || !target->isEnabled()) {
        // A hidden or disabled target cannot take focus, so the request is dropped and the focus
        // stays where it is.
        model_.focus.clear();
        return;
    }
    ++generation_;
    // moving_ keeps the focus events this move causes from being posted back to the model as user
    // moves.
    moving_ = true;
    bindings_.focusAsAsked();
    moving_ = false;
}

void ProdutosView::post(const Event& event) {
    const int generation = generation_;
    // The zero timer lets the current focus change finish before the model hears of it. For
    // example, tabbing from A to B posts leave(A) and enter(B) with generation g; if leave(A)
    // sends the focus back to A, generation becomes g + 1 and enter(B) is dropped.
    QTimer::singleShot(0, this, [this, generation, event] {
        if (closing_ || generation != generation_) return;
        if (busy_)
            deferred_ << std::make_pair(generation, event);
        else
            run(event);
    });
}

bool ProdutosView::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets every event reach its widget; only the keys and the click handled below
    // are consumed.
    if (closing_) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool control = key->modifiers() & Qt::ControlModifier;
        if (key->key() == Qt::Key_F1 && watched == code_) {
            run([this] { model_.btnListaPro(); });
            return true;
        }
        if (key->key() == Qt::Key_F1 && watched == supplier_) {
            run([this] { model_.btnListaFor(); });
            return true;
        }
        if (watched == barcode_ && control && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            run([this] { model_.btnRepete(); });
            return true;
        }
        // Enter is consumed even when no row is current, so the list never passes Enter on.
        if (watched == grdLst_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            if (grdLst_->currentIndex().isValid())
                run([this, r = grdLst_->currentIndex().row()] { model_.chooseGrdLst(r); });
            return true;
        }
        return false;
    }
    // A mouse release on the picture opens it; the press itself passes through.
    if (watched == imgImagem_ && type == QEvent::MouseButtonRelease) {
        openPicture();
        return true;
    }
    // Only focus changes the user makes are passed on; widgets that are not watched are left
    // alone.
    if (!moving_ && movedByUser(event)) {
        const auto it = watched_.constFind(watched);
        if (it == watched_.cend()) return false;
        const QString control = it.value();
        if (type == QEvent::FocusIn) {
            post([this, control] { model_.enter(control); });
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, edit, &QLineEdit::selectAll); // a repeated value is typed over
        } else {
            post([this, control] { model_.leave(control); });
        }
    }
    return false;
}

void ProdutosView::showHeadings() {
    // incluindo() decides the title: Inclusão while adding, Alteração otherwise.
    setWindowTitle(model_.incluindo() ? QStringLiteral("Cadastro de Produtos - Inclusão")
                                      : QStringLiteral("Cadastro de Produtos - Alteração"));
    lblPcCaption_->setText(model_.lblPcCaption + QLatin1Char(':'));
    lblPvCaption_->setText(model_.lblPvCaption + QLatin1Char(':'));
    for (QWidget* w : priceBoxes_)
        static_cast<widgets::NumberBox*>(w)->setDecimals(model_.casas);
    for (QWidget* w : quantityBoxes_)
        static_cast<widgets::NumberBox*>(w)->setDecimals(model_.casasQuant);
    showLists(); // so that the texts set after find their entries
}

void ProdutosView::showRest() {
    lblTotalItens_->setText(QStringLiteral("Produtos cadastrados: ") + model_.lblTotalItens);
    showStates();
    // The model's revision number decides a refill, not a compare of its rows, so a large list is
    // not compared on every event.
    if (model_.grdLstRevision != shownRevision_) {
        shownRevision_ = model_.grdLstRevision;
        rows_->setRows(model_.grdLst);
    }
    showPicture();
}

void ProdutosView::showLists() {
    const QList<QStringList> lists = {Produtos::psItems(), model_.grupos, model_.subGrupos, model_.unidades,
                                      model_.locais};
    const char* const listNames[] = {"TxtPS", "TxtGrupo", "TxtSubGrupo", "TxtUnidade", "TxtLocal"};
    // On the first call the cache is sized to hold one empty list for each combo.
    if (shownLists_.size() != lists.size()) shownLists_ = QList<QStringList>(lists.size());
    for (qsizetype i = 0; i < lists.size(); ++i) {
        // A combo is refilled only when its list changed since the last fill.
        if (shownLists_[i] == lists[i]) continue;
        shownLists_[i] = lists[i];
        // The names must stay in the same order as the lists above, since index i pairs them.
        if (auto* box = findChild<widgets::ComboList*>(QString::fromLatin1(listNames[i])))
            box->setItems(lists[i]);
    }
}

void ProdutosView::showStates() {
    btnIncluir_->setEnabled(model_.incluirEnabled);
    btnAlterar_->setEnabled(model_.alterarEnabled);
    btnExcluir_->setEnabled(model_.excluirEnabled);
    quantInicial_->setReadOnly(model_.quantInicialLocked);
    btnLock_->setText(model_.quantInicialLocked ? QStringLiteral("Li&berar") : QStringLiteral("Trava&r"));
    btnLock_->setToolTip(model_.quantInicialLocked ? QStringLiteral("Liberar o estoque inicial para correção")
                                                   : QStringLiteral("Travar o estoque inicial"));
    calcular_->setEnabled(model_.calcularEnabled);
    // The composition fills its widgets here, whenever the screen fills its own.
    composition_->fromModel();
    lblImpostos_->setText(model_.impostosTitle);
    // The tax panel takes the composition's place: one goes before the other comes, so that
    // the screen never needs room for both.
    QWidget* leaving = model_.impostosVisible ? static_cast<QWidget*>(composition_) : fraImpostos_;
    QWidget* coming = model_.impostosVisible ? static_cast<QWidget*>(fraImpostos_) : composition_;
    leaving->setVisible(false);
    coming->setVisible(true);
}

void ProdutosView::showPicture() {
    // The picture is reloaded only when its path changes; the same path is not read again.
    if (model_.imgImagem == shownPicture_) return;
    shownPicture_ = model_.imgImagem;
    const QImage image = shownPicture_.isEmpty() ? QImage() : QImage(shownPicture_);
    // An empty path, or a file that does not load as an image, clears the picture.
    if (image.isNull()) {
        imgImagem_->clear();
        return;
    }
    imgImagem_->setPixmap(QPixmap::fromImage(
        image.scaled(imgImagem_->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void ProdutosView::openPicture() {
    bool open = false;
    // run is synchronous, so open is set before the check below; when closing_ is set, run returns
    // at once and open stays false.
    run([this, &open] { open = model_.clickImgImagem(); });
    if (!open) return;
    // The path is read after run, so a path just typed into the field is the one opened.
    const QImage image(model_.txtImagem);
    if (image.isNull()) return;
    // The picture at its size, or fitted into most of the screen.
    QDialog viewer(this);
    viewer.setWindowTitle(model_.txtDescricao.isEmpty() ? model_.txtImagem : model_.txtDescricao);
    auto* picture = new QLabel(&viewer);
    // 85% of the screen's available area, or of 1024x768 with no screen. For example, an available
    // area of 1920x1040 gives 1632x884; an 800x600 picture fits and is shown unscaled.
    const QSize room = (screen() ? screen()->availableSize() : QSize(1024, 768)) * 0.85;
    picture->setPixmap(
        QPixmap::fromImage(image.size().boundedTo(room) == image.size()
                               ? image
                               : image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    auto* layout = new QVBoxLayout(&viewer);
    layout->addWidget(picture);
    // exec blocks until the viewer closes; the viewer lives on the stack and owns its label and
    // layout.
    viewer.exec();
}

void ProdutosView::chooseImage() {
    // The file dialog starts in the folder of the current picture, or in its default folder when
    // there is none.
    const QString start = model_.txtImagem.isEmpty() ? QString() : QFileInfo(model_.txtImagem).absolutePath();
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Localizar arquivo"), start,
                                     QStringLiteral("Arquivos de imagem (*.bmp *.jpg *.gif)"));
    // A cancelled dialog yields an empty path, which the model receives as it is.
    run([this, path] { model_.chooseImagem(path); });
}

} // namespace catalogue
