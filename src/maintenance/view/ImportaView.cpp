/*
 * Shows the import screen: a grid over the import model's rows, a title, a status line and the
 * buttons. ImportaGridModel reads each cell from the model when the view draws it, and reload
 * makes the view drop what it had read. Each reading button passes the chosen path to the model
 * and then calls refresh, which reloads the grid and re-reads the title, status and column widths.
 * Efetivar runs the model's import with a progress bar and then refreshes too.
 */
#include "maintenance/view/ImportaView.h"

#include "maintenance/Importa.h"
#include "widgets/FormKeys.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace maintenance {

// The grid reads the screen model's rows as they are drawn: a file of a hundred thousand
// products is not copied into a hundred thousand widgets.
class ImportaGridModel : public QAbstractTableModel {
public:
    explicit ImportaGridModel(const Importa& model, QObject* parent)
        : QAbstractTableModel(parent), model_(model) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        // The rows form a flat table, so an index that has a parent has no children.
        return parent.isValid() ? 0 : model_.rowCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(model_.grdHeadings.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        return model_.cell(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Horizontal) return model_.grdHeadings.value(section);
        // Rows are numbered from 1 at the left: row index 0 shows as 1.
        return section + 1;
    }
    // Nothing happens between the two calls; the reset only tells the view that every row and
    // column may have changed, so the view asks the model again.
    void reload() {
        beginResetModel();
        endResetModel();
    }

private:
    const Importa& model_;
};

ImportaView::ImportaView(Importa& model, QWidget* parent) : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Rotina de Importação de dados"));
    setModal(true);
    resize(900, 520);

    lblTitulo_ = new QLabel(this);
    lblTitulo_->setObjectName(QStringLiteral("LblTitulo"));
    QFont bold = lblTitulo_->font();
    bold.setBold(true);
    lblTitulo_->setFont(bold);
    gridModel_ = new ImportaGridModel(model_, this);
    grdLst_ = new QTableView(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setModel(gridModel_);
    grdLst_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLst_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLst_->verticalHeader()->setDefaultSectionSize(grdLst_->fontMetrics().height() + 6);
    lblStatus_ = new QLabel(this);
    lblStatus_->setObjectName(QStringLiteral("LblStatus"));
    barProgresso_ = new QProgressBar(this);
    barProgresso_->setObjectName(QStringLiteral("BarProgresso"));
    barProgresso_->setRange(0, 1);
    barProgresso_->setValue(0);
    barProgresso_->setVisible(false);

    auto* btnImportaPro =
        pushButton(QStringLiteral("BtnImportaPro"), QStringLiteral("Importar &produtos..."));
    auto* btnImportaMov =
        pushButton(QStringLiteral("BtnImportaMov"), QStringLiteral("Importar &movimentos..."));
    btnEfetivar_ = pushButton(QStringLiteral("BtnEfetivar"), QStringLiteral("&Efetivar"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo_);
    layout->addWidget(grdLst_, 1);
    layout->addWidget(lblStatus_);
    layout->addWidget(barProgresso_);
    layout->addLayout(buttonRow({btnImportaPro, btnImportaMov, btnEfetivar_, btnSair}));
    chainTabOrder({grdLst_, btnImportaPro, btnImportaMov, btnEfetivar_, btnSair});

    connect(btnImportaPro, &QPushButton::clicked, this, [this] {
        // A cancelled dialog gives an empty path, which is still passed to the model.
        importaPro(
            QFileDialog::getOpenFileName(this, Importa::dialogProdutos, QString(), Importa::dialogFilter));
    });
    connect(btnImportaMov, &QPushButton::clicked, this, [this] {
        importaMov(
            QFileDialog::getOpenFileName(this, Importa::dialogMovimentos, QString(), Importa::dialogFilter));
    });
    connect(btnEfetivar_, &QPushButton::clicked, this, &ImportaView::efetivar);
    connect(btnSair, &QPushButton::clicked, this, &ImportaView::accept);
    widgets::FormKeys::install(this, true);
    refresh();
    btnImportaPro->setFocus();
}

ImportaView::~ImportaView() = default;

void ImportaView::refresh() {
    gridModel_->reload();
    lblTitulo_->setText(model_.grdTitle);
    lblStatus_->setText(model_.lblStatus);
    // Efetivar is only available when the grid has rows, and this check is also what enables it
    // again after efetivar has disabled it.
    btnEfetivar_->setEnabled(model_.rowCount() > 0);
    const int columns = int(model_.grdHeadings.size());
    // Each column is wide enough for its heading plus 24 pixels, and never under 60; a heading 100
    // pixels wide gets 124.
    for (int c = 0; c < columns; ++c)
        grdLst_->setColumnWidth(
            c, std::max(60, grdLst_->fontMetrics().horizontalAdvance(model_.grdHeadings[c]) + 24));
    // The description gets the room a description needs.
    if (model_.grdTitle == Importa::produtos) grdLst_->setColumnWidth(4, 260);
    if (model_.grdTitle == Importa::movimentos) grdLst_->setColumnWidth(3, 260);
}

void ImportaView::importaPro(const QString& path) {
    model_.btnImportaPro(path);
    refresh();
}

void ImportaView::importaMov(const QString& path) {
    model_.btnImportaMov(path);
    refresh();
}

void ImportaView::efetivar() {
    // Efetivar is disabled while the import runs; refresh decides afterwards whether it comes
    // back.
    btnEfetivar_->setEnabled(false);
    barProgresso_->setVisible(true);
    model_.btnEfetivar([this](int done, int total) {
        barProgresso_->setRange(0, std::max(total, 1));
        barProgresso_->setValue(done);
        // The import runs here: repaint the bar, hold back the keyboard and mouse.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    barProgresso_->setVisible(false);
    // The grid, title and status are read again, since the model may have changed its rows.
    refresh();
}

} // namespace maintenance
