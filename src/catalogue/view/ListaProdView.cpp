/*
 * A product picker is built over a ListaProd model. ProductTableModel shows the model's grdLst
 * through its colunas without copying them, and showGrid rereads both and sizes each column from
 * its configured width in twips. Typing sends each edit to the model, which either moves to a
 * matching row at once or asks for a filter after its own wait. The order buttons, the
 * direct-search box and Localizar go to the model's handlers, and the picture beside the grid
 * follows the current row. The event filter moves keys between the text and the grid, and the
 * model's choose, btnOK or enterTxtDescricao decide when the dialog accepts.
 */
#include "catalogue/view/ListaProdView.h"

#include "catalogue/ListaProd.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace catalogue {

// The picker's rows as the grid reads them: nothing is copied, each cell is asked for when drawn.
class ProductTableModel : public QAbstractTableModel {
public:
    // The model is held by reference, so the ListaProd must outlive this table model.
    ProductTableModel(ListaProd& model, QObject* parent) : QAbstractTableModel(parent), model_(model) {}

    // The table is flat: only the invisible root has rows.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(model_.grdLst.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(model_.colunas.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole) return model_.cell(index.row(), index.column());
        // Columns marked numero are right-aligned, and the rest are left-aligned, both centred
        // vertically.
        if (role == Qt::TextAlignmentRole)
            return model_.colunas.at(index.column()).numero ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                            : int(Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Sections beyond the configured columns answer nothing.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < model_.colunas.size())
            return model_.colunas.at(section).titulo;
        return {};
    }
    // The reset makes the view reread counts and cells after the model has replaced the rows or
    // the columns. It also drops the current row.
    void reset() {
        beginResetModel();
        endResetModel();
    }

private:
    ListaProd& model_;
};

namespace {

// Widths are kept in twips; one pixel is 15 of them on the usual 96-dpi screen.
constexpr int twipsPerPixel = 15;
// For example, 240 twips is 16 pixels, which is under 20, so that column falls back to its usual
// width.
constexpr int narrowest = 20; // pixels; below this the column takes its usual width

// The usual width of a column, in characters.
int usualChars(const QString& campo) {
    // The table is built once, and its keys are a column's campo.
    static const QHash<QString, int> chars = {
        {QStringLiteral("Codigo"), 7},      {QStringLiteral("CodBarra"), 13},
        {QStringLiteral("Descricao"), 34},  {QStringLiteral("Fornecedor"), 16},
        {QStringLiteral("Local"), 8},       {QStringLiteral("UN"), 3},
        {QStringLiteral("Referencia"), 10}, {QStringLiteral("Quant"), 8},
    };
    // A campo not listed, such as a price, gets 9 characters.
    return chars.value(campo, 9); // the prices
}

} // namespace

ListaProdView::ListaProdView(ListaProd& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(ListaProd::caption);
    setModal(true);

    txtDescricao_ = new QLineEdit(this);
    txtDescricao_->setObjectName(QStringLiteral("TxtDescricao"));
    txtDescricao_->setClearButtonEnabled(true);
    btnLocalizar_ = pushButton(QStringLiteral("BtnLocalizar"), QStringLiteral("&Localizar"));

    auto* order = new QGroupBox(QStringLiteral("Ordem e busca por"), this);
    auto* orderRow = new QHBoxLayout(order);
    // names and captions run in the same order as opt_, and index i is the order number that
    // tipoListProd and clickOpt use.
    const char* const names[] = {"OptDescricao", "OptCodigo", "OptReferencia", "OptCodBarra"};
    const QString captions[] = {QStringLiteral("&Descrição"), QStringLiteral("Códi&go"),
                                QStringLiteral("&Referência"), QStringLiteral("Cód. &Barra")};
    for (int i = 0; i < 4; ++i) {
        opt_[i] = new QRadioButton(captions[i], order);
        opt_[i]->setObjectName(QLatin1String(names[i]));
        orderRow->addWidget(opt_[i]);
        // clicked fires only on the user's click, not on setChecked from the bindings. The pending
        // search is stopped so it cannot filter under the old order.
        connect(opt_[i], &QRadioButton::clicked, this, [this, i] {
            timer_.stop();
            bindings_.run([this, i] { model_.clickOpt(i); });
        });
    }

    chkBusca_ = new QCheckBox(QStringLiteral("Busca direta (em qualquer parte do texto)"), this);
    chkBusca_->setToolTip(QStringLiteral("Acha o texto digitado em qualquer parte da descrição (ou do campo "
                                         "da ordem escolhida), sem distinguir acentos nem maiúsculas. "
                                         "Desmarcada, a lista vai à primeira linha que começa com o texto."));
    chkBusca_->setObjectName(QStringLiteral("ChkBusca"));
    auto* lblTempo = new QLabel(QStringLiteral("Tempo de espera (ms):"), this);
    txtTempoEspera_ = new QLineEdit(this);
    txtTempoEspera_->setObjectName(QStringLiteral("TxtTempoEspera"));
    // The wait takes at most four digits, so 9999 ms at most. The model judges the value when the
    // field is left.
    txtTempoEspera_->setMaxLength(4);
    txtTempoEspera_->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    txtTempoEspera_->setAlignment(Qt::AlignRight);
    lblTempo->setBuddy(txtTempoEspera_);
    chkImagem_ = new QCheckBox(QStringLiteral("Mostrar imagem"), this);
    chkImagem_->setObjectName(QStringLiteral("ChkImagem"));
    chkCusto_ = new QCheckBox(QStringLiteral("Mostrar preço de compra"), this);
    chkCusto_->setObjectName(QStringLiteral("ChkCusto"));

    rows_ = new ProductTableModel(model_, this);
    grdLst_ = new QTableView(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setModel(rows_);
    grdLst_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLst_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLst_->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLst_->setAlternatingRowColors(true);
    grdLst_->setWordWrap(false);
    grdLst_->setTextElideMode(Qt::ElideRight);
    grdLst_->setTabKeyNavigation(false);
    grdLst_->verticalHeader()->setVisible(false);
    // Fixed row heights keep a long list as cheap to scroll as a short one.
    grdLst_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdLst_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grdLst_->horizontalHeader()->setHighlightSections(false);
    // The last column does not stretch, so every column keeps its computed width and the grid
    // scrolls sideways when they overflow.
    grdLst_->horizontalHeader()->setStretchLastSection(false);
    grdLst_->installEventFilter(this);
    lblVazio_ = new widgets::EmptyNotice(grdLst_);

    imgImagem_ = new QLabel(this);
    imgImagem_->setObjectName(QStringLiteral("ImgImagem"));
    // The picture box has a fixed size, and showPicture scales each image to fit it.
    imgImagem_->setFixedSize(200, 200);
    imgImagem_->setAlignment(Qt::AlignCenter);
    imgImagem_->setFrameShape(QFrame::StyledPanel);

    auto* btnConfigurar = pushButton(QStringLiteral("BtnConfigurar"), QStringLiteral("Configurar &colunas"));
    auto* btnConfGeral = pushButton(QStringLiteral("BtnConfGeral"), QStringLiteral("Configurações &gerais"));
    auto* btnOK = pushButton(QStringLiteral("BtnOK"), QStringLiteral("&OK"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));

    auto* lblDescricao = new QLabel(QStringLiteral("Localizar:"), this);
    lblDescricao->setBuddy(txtDescricao_);
    auto* search = new QHBoxLayout;
    search->addWidget(lblDescricao);
    search->addWidget(txtDescricao_, 1);
    search->addWidget(btnLocalizar_);
    auto* options = new QHBoxLayout;
    options->addWidget(order);
    auto* checks = new QVBoxLayout;
    auto* busca = new QHBoxLayout;
    busca->addWidget(chkBusca_);
    busca->addSpacing(12);
    busca->addWidget(lblTempo);
    busca->addWidget(txtTempoEspera_);
    busca->addStretch();
    checks->addLayout(busca);
    auto* shows = new QHBoxLayout;
    shows->addWidget(chkImagem_);
    shows->addWidget(chkCusto_);
    shows->addStretch();
    checks->addLayout(shows);
    options->addLayout(checks, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(grdLst_, 1);
    middle->addWidget(imgImagem_, 0, Qt::AlignTop);
    auto* buttons = buttonRow({btnOK, btnSair});
    // Configurar and Configurações gerais go before OK and Sair on the button row.
    buttons->insertWidget(0, btnConfigurar);
    buttons->insertWidget(1, btnConfGeral);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addLayout(options);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    resize(1240, 660);

    // Tab goes from the text straight to the grid, then to Localizar and the options.
    chainTabOrder({txtDescricao_, grdLst_, btnLocalizar_, opt_[0], opt_[1], opt_[2], opt_[3], chkBusca_,
                   txtTempoEspera_, chkImagem_, chkCusto_, btnOK, btnSair, btnConfigurar, btnConfGeral});

    connect(txtDescricao_, &QLineEdit::textEdited, this, &ListaProdView::typed);
    txtDescricao_->installEventFilter(this);
    connect(btnLocalizar_, &QPushButton::clicked, this, &ListaProdView::localizar);
    // The direct-search box also reacts only to clicks and stops a pending search before the model
    // changes how it searches.
    connect(chkBusca_, &QCheckBox::clicked, this, [this] {
        timer_.stop();
        bindings_.run([this] { model_.clickChkBusca(); });
    });
    // The picture and cost boxes are handed to the model by hand, and only the part they affect is
    // redrawn.
    connect(chkImagem_, &QCheckBox::clicked, this, [this](bool on) {
        model_.chkImagem = on;
        model_.clickChkImagem();
        showPicture();
    });
    connect(chkCusto_, &QCheckBox::clicked, this, [this](bool on) {
        model_.chkCusto = on;
        model_.clickChkCusto();
        // The whole grid is redrawn, so columns, widths and the current row are reread.
        showGrid();
    });
    // editingFinished comes on Enter or when the field loses focus.
    connect(txtTempoEspera_, &QLineEdit::editingFinished, this, &ListaProdView::leaveTempoEspera);
    connect(grdLst_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { choose(index.row()); });
    // Every move of the current row updates the model's row and the picture. A move to no row
    // sends -1.
    connect(grdLst_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                model_.selectRow(current.isValid() ? current.row() : -1);
                showPicture();
            });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // OK closes the dialog only when the model's btnOK agrees.
        if (model_.btnOK()) accept();
    });
    connect(btnSair, &QPushButton::clicked, this, &ListaProdView::reject);
    connect(btnConfigurar, &QPushButton::clicked, this, [this] { model_.btnConfigurar(); });
    connect(btnConfGeral, &QPushButton::clicked, this, [this] { model_.btnConfGeral(); });
    connect(&timer_, &QTimer::timeout, this, &ListaProdView::tick);

    bindFields();
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

ListaProdView::~ListaProdView() {
    // The timer is stopped before the members go, so no pending filter fires during teardown.
    timer_.stop();
}

void ListaProdView::reject() {
    // A pending filter is stopped before the model hears of the cancel.
    timer_.stop();
    model_.btnCancelar();
    widgets::ScreenDialog::reject();
}

// The search text and the direct search go to the model with the events that show everything
// again (the order and the direct search); the other options are handed over as they are
// clicked, and the wait as it is left, so they are only shown.
void ListaProdView::bindFields() {
    // Exactly one order button is checked while tipoListProd is between 0 and 3, and none is
    // checked otherwise.
    bindings_.custom({}, [this] {
        for (int i = 0; i < 4; ++i)
            opt_[i]->setChecked(model_.tipoListProd == i);
    });
    bindings_.bind(chkBusca_, &ListaProd::chkBusca);
    bindings_.custom({}, [this] {
        // When buscaForcada is set, the direct-search box is locked and Localizar becomes usable,
        // and the other way round when it is clear.
        chkBusca_->setEnabled(!model_.buscaForcada);
        btnLocalizar_->setEnabled(model_.buscaForcada);
        chkImagem_->setChecked(model_.chkImagem);
        chkCusto_->setChecked(model_.chkCusto);
        txtTempoEspera_->setText(model_.txtTempoEspera);
    });
    bindings_.bind(txtDescricao_, &ListaProd::txtDescricao, Bindings<ListaProd>::WhenChanged);
    bindings_.custom({}, [this] { showGrid(); });
}

void ListaProdView::showGrid() {
    // After the reset the current row is gone, and it is put back below from the model's
    // grdLstRow.
    rows_->reset();
    lblVazio_->setNotice(model_.lblVazio);
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int c = 0; c < model_.colunas.size(); ++c) {
        const ListaProd::Coluna& coluna = model_.colunas.at(c);
        // Twips become pixels, so 1500 twips makes 100 pixels.
        const int pixels = coluna.largura / twipsPerPixel;
        // Never narrower than its heading ("Quant."), whatever width was configured.
        const int heading = grdLst_->horizontalHeader()->fontMetrics().horizontalAdvance(coluna.titulo) + 16;
        // Take a Quant column configured at 0 twips: 0 is under 20, so it gets 8 digits ×
        // charWidth + 12, which is 68 pixels with a 7-pixel digit. It then widens to its heading
        // if the heading needs more.
        grdLst_->setColumnWidth(
            c, std::max(pixels >= narrowest ? pixels : usualChars(coluna.campo) * charWidth + 12, heading));
    }
    if (model_.grdLstRow >= 0) {
        const QModelIndex index = rows_->index(model_.grdLstRow, 0);
        grdLst_->setCurrentIndex(index);
        // The restored row is centred here, while typing puts a matched row at the top.
        grdLst_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
    // The picture follows the restored row.
    showPicture();
}

void ListaProdView::showPicture() {
    // With the picture off, the box is hidden and no file is read.
    imgImagem_->setVisible(model_.chkImagem);
    if (!model_.chkImagem) return;
    const QString path = model_.imgImagem;
    // A missing path, or one that is not a file, clears the box, so the previous product's picture
    // does not stay.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        imgImagem_->clear();
        return;
    }
    const QPixmap picture(path);
    // A file that does not load as an image clears the box in the same way.
    if (picture.isNull()) {
        imgImagem_->clear();
        return;
    }
    // The picture is scaled to the 200-pixel box, keeping its proportions.
    imgImagem_->setPixmap(picture.scaled(imgImagem_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ListaProdView::typed(const QString& text) {
    // changeTxtDescricao either sets filtroPendente, so the filter waits, or moves grdLstRow to a
    // matching row at once.
    model_.txtDescricao = text;
    model_.changeTxtDescricao();
    if (model_.filtroPendente) {
        // Five ticks after the last key.
        ticks_ = 0;
        // The interval is the model's tempoEspera, and the filter runs after ListaProd::ticks
        // timeouts.
        timer_.start(model_.tempoEspera());
        return;
    }
    // No filter is pending, so the rows stay as they are and only the current row moves.
    if (model_.grdLstRow >= 0) {
        const QModelIndex index = rows_->index(model_.grdLstRow, 0);
        grdLst_->setCurrentIndex(index);
        grdLst_->scrollTo(index, QAbstractItemView::PositionAtTop);
    } else {
        // No row begins with the text: none stays marked as if it did.
        grdLst_->selectionModel()->clearCurrentIndex();
        grdLst_->clearSelection();
    }
}

// Earlier timeouts only count up. The text is read again from the field just before filtrar runs.
void ListaProdView::tick() {
    if (++ticks_ < ListaProd::ticks) return;
    timer_.stop();
    model_.txtDescricao = txtDescricao_->text();
    model_.filtrar();
    showGrid();
}

// Enter in the text drops the pending wait. The model's enterTxtDescricao either chooses, which
// closes the dialog, or is redrawn with focus where the model asks.
void ListaProdView::enterText() {
    timer_.stop();
    model_.txtDescricao = txtDescricao_->text();
    if (model_.enterTxtDescricao()) {
        accept();
        return;
    }
    showGrid();
    focusAsAsked(model_.focus);
}

// Localizar drops the pending wait and searches now. Focus goes to the grid when rows were found
// and stays in the text when there are none.
void ListaProdView::localizar() {
    timer_.stop();
    model_.txtDescricao = txtDescricao_->text();
    model_.btnLocalizar();
    showGrid();
    (model_.grdLst.isEmpty() ? static_cast<QWidget*>(txtDescricao_) : grdLst_)->setFocus();
}

void ListaProdView::choose(int row) {
    // The row may be -1 when the grid has no current index, and the model's choose decides what
    // that means.
    if (model_.choose(row)) accept();
}

void ListaProdView::leaveTempoEspera() {
    // The message box takes the focus, which would report the field left once more.
    if (checkingTempo_) return;
    // The flag is cleared at the end, so the next real leave of the field is handled again.
    checkingTempo_ = true;
    model_.txtTempoEspera = txtTempoEspera_->text();
    model_.leaveTxtTempoEspera();
    // The model may rewrite the wait, and the field shows what it kept.
    txtTempoEspera_->setText(model_.txtTempoEspera);
    focusAsAsked(model_.focus);
    checkingTempo_ = false;
}

bool ListaProdView::eventFilter(QObject* watched, QEvent* event) {
    // Anything but a key press goes to the base filter untouched.
    if (event->type() != QEvent::KeyPress) return widgets::ScreenDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == txtDescricao_) {
        if (enter) {
            enterText();
            return true;
        }
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown) {
            // Down on an empty list is swallowed, so focus stays in the text.
            if (rows_->rowCount() == 0) return true;
            grdLst_->setFocus();
            // When the grid had no current row, the first row becomes current, and the model and
            // picture follow through currentRowChanged.
            if (!grdLst_->currentIndex().isValid()) grdLst_->setCurrentIndex(rows_->index(0, 0));
            return true;
        }
    } else if (watched == grdLst_) {
        if (enter) {
            choose(grdLst_->currentIndex().row());
            return true;
        }
        // Up on the first row, or with no current row (-1), goes back to the text.
        if (key->key() == Qt::Key_Up && grdLst_->currentIndex().row() <= 0) {
            txtDescricao_->setFocus();
            return true;
        }
        // Typing in the grid goes on in the text.
        const QString text = key->text();
        // Ctrl and Alt combinations are left alone so shortcuts still work. The printable key is
        // replayed in the text, and returning true keeps the grid from using it to jump between
        // rows.
        if (!text.isEmpty() && text.at(0).isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            txtDescricao_->setFocus();
            QApplication::sendEvent(txtDescricao_, event);
            return true;
        }
    }
    // Other keys, such as Tab and Esc, go on to the base class.
    return widgets::ScreenDialog::eventFilter(watched, event);
}

} // namespace catalogue
