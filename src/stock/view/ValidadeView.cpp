#include "stock/view/ValidadeView.h"

#include "stock/Validade.h"
#include "widgets/FormKeys.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace stock {

ValidadeView::ValidadeView(Validade& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(Validade::caption);
    setModal(true);

    txtDias_ = new QLineEdit(this);
    txtDias_->setObjectName(QStringLiteral("TxtDias"));
    txtDias_->setMaxLength(5);
    txtDias_->setFixedWidth(txtDias_->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    QPushButton* btnListar = pushButton(QStringLiteral("BtnListar"), QStringLiteral("Listar"));
    connect(btnListar, &QPushButton::clicked, this, [this] {
        bindings_.run([this] { model_.btnListar(); });
        showLots();
    });

    grdLst_ = new QTableWidget(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setColumnCount(static_cast<int>(Validade::columns().size()) + 1);
    grdLst_->setHorizontalHeaderLabels(QStringList{QString()} + Validade::columns());
    grdLst_->verticalHeader()->hide();
    grdLst_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLst_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLst_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grdLst_->setMinimumSize(720, 320);

    QPushButton* btnBaixar = pushButton(QStringLiteral("BtnBaixar"), QStringLiteral("Baixar"));
    connect(btnBaixar, &QPushButton::clicked, this, [this] {
        readMarks();
        bindings_.run([this] { model_.btnBaixar(); });
        showLots();
    });
    QPushButton* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("Sair"));
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Lotes que vencem em até"), this));
    top->addWidget(txtDias_);
    top->addWidget(new QLabel(QStringLiteral("dias"), this));
    top->addWidget(btnListar);
    top->addStretch();
    auto* body = new QVBoxLayout;
    body->addLayout(top);
    body->addWidget(grdLst_);
    bodyAndButtons(body, {btnBaixar, btnSair});
    chainTabOrder({txtDias_, btnListar, grdLst_, btnBaixar, btnSair});
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtDias_, &Validade::txtDias);
    bindings_.selectOnFocus();
    bindings_.fromModel();
    txtDias_->setFocus();
    txtDias_->selectAll();
}

void ValidadeView::showLots() {
    const QList<QStringList> rows = model_.gridRows();
    grdLst_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        auto* mark = new QTableWidgetItem;
        mark->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        mark->setCheckState(model_.lots[r].marked ? Qt::Checked : Qt::Unchecked);
        grdLst_->setItem(r, 0, mark);
        for (int c = 0; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            if (c == 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdLst_->setItem(r, c + 1, item);
        }
    }
    grdLst_->resizeColumnsToContents();
}

void ValidadeView::readMarks() {
    for (int r = 0; r < grdLst_->rowCount() && r < model_.lots.size(); ++r)
        model_.lots[r].marked = grdLst_->item(r, 0)->checkState() == Qt::Checked;
}

} // namespace stock
