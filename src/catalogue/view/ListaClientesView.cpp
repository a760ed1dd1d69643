/*
 * A customer or supplier picker is built over a ListaClientes model. CustomerTableModel shows the
 * model's grdLst and headings to a QTableView without copying them, and reset() makes the grid
 * reread them after the model changes. Each edit of the name reaches the model at once and
 * restarts a timer. After ListaClientes::ticks timeouts the model's filtrar runs. The event filter
 * moves keys between the search fields and the grid, and every choice ends in the model's choose
 * or enterTxtNome, which decide whether the dialog accepts.
 */
#include "catalogue/view/ListaClientesView.h"

#include "catalogue/ListaClientes.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace catalogue {

// The picker's rows as the grid reads them: each cell is asked for when drawn.
class CustomerTableModel : public QAbstractTableModel {
public:
    // The model is held by reference, so the ListaClientes must outlive this table model.
    CustomerTableModel(ListaClientes& model, QObject* parent) : QAbstractTableModel(parent), model_(model) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        // The table is flat: only the invisible root has rows, and no row has children.
        return parent.isValid() ? 0 : int(model_.grdLst.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(model_.headings.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Cell text is computed by the model's cell when the grid draws it. Every other role
        // answers empty.
        if (role == Qt::DisplayRole) return model_.cell(index.row(), index.column());
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Sections beyond the headings answer nothing instead of reading past the list.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < model_.headings.size())
            return model_.headings.at(section);
        return {};
    }
    // The reset carries no change of its own, so the view rereads counts and cells after the model
    // has replaced grdLst. The grid loses its current row, and showGrid puts it back.
    void reset() {
        beginResetModel();
        endResetModel();
    }

private:
    ListaClientes& model_;
};

ListaClientesView::ListaClientesView(ListaClientes& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(model_.caption);
    setModal(true);

    txtNome_ = new QLineEdit(this);
    txtNome_->setObjectName(QStringLiteral("TxtNome"));
    txtNome_->setClearButtonEnabled(true);
    txtNome_->setToolTip(QStringLiteral("Parte do nome, sem distinguir acentos nem maiúsculas"));
    auto* lblNome = new QLabel(QStringLiteral("&Nome:"), this);
    lblNome->setBuddy(txtNome_);
    auto* search = new QHBoxLayout;
    search->addWidget(lblNome);
    search->addWidget(txtNome_, 1);
    // The CPF/CNPJ field exists only when porCPF is set. Otherwise txtCPF_ stays null, and each
    // later use checks for that.
    if (model_.porCPF) {
        txtCPF_ = new QLineEdit(this);
        txtCPF_->setObjectName(QStringLiteral("TxtCPF"));
        // 18 characters hold a punctuated CNPJ such as 00.000.000/0000-00. The width is measured
        // on one digit more, plus 16 pixels of margin.
        txtCPF_->setMaxLength(18);
        txtCPF_->setFixedWidth(
            txtCPF_->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000/0000-000")) + 16);
        auto* lblCPF = new QLabel(QStringLiteral("&CPF/CNPJ:"), this);
        lblCPF->setBuddy(txtCPF_);
        search->addSpacing(12);
        search->addWidget(lblCPF);
        search->addWidget(txtCPF_);
        txtCPF_->installEventFilter(this);
    }

    rows_ = new CustomerTableModel(model_, this);
    grdLst_ = new QTableView(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setModel(rows_);
    grdLst_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLst_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLst_->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLst_->setAlternatingRowColors(true);
    grdLst_->setWordWrap(false);
    grdLst_->setTabKeyNavigation(false);
    grdLst_->verticalHeader()->setVisible(false);
    // Fixed row heights keep a long list as cheap to scroll as a short one.
    grdLst_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdLst_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grdLst_->horizontalHeader()->setHighlightSections(false);
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Widths are counted in digit widths plus 12 pixels. For example, column 1 gets 48 digits, and
    // with a 7-pixel digit that is 348 pixels.
    for (const auto& [column, chars] : {std::pair{0, 9}, std::pair{1, 48}, std::pair{2, 24}, std::pair{3, 4}})
        grdLst_->setColumnWidth(column, chars * charWidth + 12);
    grdLst_->horizontalHeader()->setStretchLastSection(true);
    grdLst_->installEventFilter(this);
    // The empty-list notice sits over the grid, and showGrid sets its text from the model's
    // lblVazio.
    lblVazio_ = new widgets::EmptyNotice(grdLst_);

    auto* btnOK = pushButton(QStringLiteral("BtnOK"), QStringLiteral("&OK"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(grdLst_, 1);
    layout->addLayout(buttonRow({btnOK, btnSair}));
    resize(820, 560);

    // Tab skips the CPF field when it was not created.
    QList<QWidget*> order{txtNome_};
    if (txtCPF_) order << txtCPF_;
    order << grdLst_ << btnOK << btnSair;
    chainTabOrder(order);

    connect(txtNome_, &QLineEdit::textEdited, this, &ListaClientesView::typed);
    txtNome_->installEventFilter(this);
    connect(grdLst_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { choose(index.row()); });
    // The model's selected row follows the grid's current row and is -1 when there is none.
    connect(grdLst_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { model_.selectRow(current.isValid() ? current.row() : -1); });
    // OK chooses the model's row rather than asking the grid, and the connection above keeps the
    // two in step.
    connect(btnOK, &QPushButton::clicked, this, [this] { choose(model_.grdLstRow); });
    connect(btnSair, &QPushButton::clicked, this, &ListaClientesView::reject);
    connect(&timer_, &QTimer::timeout, this, &ListaClientesView::tick);

    bindings_.bind(txtNome_, &ListaClientes::txtNome, Bindings<ListaClientes>::WhenChanged);
    if (txtCPF_) bindings_.bind(txtCPF_, &ListaClientes::txtCPF, Bindings<ListaClientes>::WhenChanged);
    bindings_.custom({}, [this] { showGrid(); });
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

// The timer is stopped before the members go, so no pending search fires during teardown.
ListaClientesView::~ListaClientesView() {
    timer_.stop();
}

// Sair, Cancel and Esc all stop a pending search first, so it cannot run after the model has been
// told of the cancel.
void ListaClientesView::reject() {
    timer_.stop();
    model_.btnCancelar();
    widgets::ScreenDialog::reject();
}

void ListaClientesView::showGrid() {
    rows_->reset();
    lblVazio_->setNotice(model_.lblVazio);
    // The model's row is put back at the top of the view. With grdLstRow at -1 the grid is left
    // without a current row.
    if (model_.grdLstRow >= 0) {
        const QModelIndex index = rows_->index(model_.grdLstRow, 0);
        grdLst_->setCurrentIndex(index);
        grdLst_->scrollTo(index, QAbstractItemView::PositionAtTop);
    }
}

// The model sees every edit at once through changeTxtNome, but the search itself waits for the
// timer.
void ListaClientesView::typed(const QString& text) {
    model_.txtNome = text;
    model_.changeTxtNome();
    // Five ticks after the last key.
    ticks_ = 0;
    // Each key restarts the count, so the search fires ticks × tickMs after the last key. If
    // tickMs were 100, five ticks would make 500 ms.
    timer_.start(ListaClientes::tickMs);
}

void ListaClientesView::tick() {
    // Earlier timeouts only count up.
    if (++ticks_ < ListaClientes::ticks) return;
    timer_.stop();
    // filtrar runs inside bindings_.run, like the model's other events.
    bindings_.run([this] { model_.filtrar(); });
}

// Enter in the name drops the pending wait. The model's enterTxtNome then decides whether a row
// was chosen, and only then does the dialog accept.
void ListaClientesView::enterName() {
    timer_.stop();
    bool chosen = false;
    bindings_.run([this, &chosen] { chosen = model_.enterTxtNome(); });
    if (chosen) accept();
}

// Enter in CPF/CNPJ never closes the dialog from here, whatever the model finds.
void ListaClientesView::enterTaxNumber() {
    timer_.stop();
    bindings_.run([this] { model_.enterTxtCPF(); });
}

// The row may be -1 when the grid has no current index, and the model's choose decides what that
// means.
void ListaClientesView::choose(int row) {
    if (model_.choose(row)) accept();
}

bool ListaClientesView::eventFilter(QObject* watched, QEvent* event) {
    // Anything but a key press goes to the base filter untouched.
    if (event->type() != QEvent::KeyPress) return widgets::ScreenDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == txtNome_ || (txtCPF_ && watched == txtCPF_)) {
        if (enter) {
            watched == txtNome_ ? enterName() : enterTaxNumber();
            return true;
        }
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown) {
            // Down on an empty list is swallowed, so focus stays in the field.
            if (rows_->rowCount() == 0) return true;
            grdLst_->setFocus();
            // When the grid had no current row, the first row becomes current, and through
            // currentRowChanged the model selects it as well.
            if (!grdLst_->currentIndex().isValid()) grdLst_->setCurrentIndex(rows_->index(0, 0));
            return true;
        }
    } else if (watched == grdLst_) {
        if (enter) {
            choose(grdLst_->currentIndex().row());
            return true;
        }
        // Up on the first row, or with no current row (-1), goes back to the name.
        if (key->key() == Qt::Key_Up && grdLst_->currentIndex().row() <= 0) {
            txtNome_->setFocus();
            return true;
        }
        // Typing in the grid goes on in the name.
        const QString text = key->text();
        // Ctrl and Alt combinations are left alone so shortcuts keep working. The printable key is
        // replayed in the name, and returning true keeps the grid from using it to jump between
        // rows.
        if (!text.isEmpty() && text.at(0).isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            txtNome_->setFocus();
            QApplication::sendEvent(txtNome_, event);
            return true;
        }
    }
    // Other keys, such as Tab and Esc, go on to the base class.
    return widgets::ScreenDialog::eventFilter(watched, event);
}

} // namespace catalogue
