/*
 * Builds the reversal dialog over an Estorno model: a movement type and a number to pick a
 * document, framed labels for its header, a table of its lines with a check column, and the
 * Estornar and Sair buttons. Each command runs through the bindings and is followed by showLines,
 * because it can load or change the lines. The marks live in model_.lines, and readMarks copies
 * the check boxes back into them by row index just before btnEstornar. The table's rows and
 * model_.lines are therefore expected to stay in the same order.
 */
#include "stock/view/EstornoView.h"

#include "stock/Estorno.h"
#include "widgets/FormKeys.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace stock {

namespace {

// Makes a framed value label at least 30 digit widths wide, so the header values share one width.
QLabel* valueLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 30);
    return label;
}

} // namespace

EstornoView::EstornoView(Estorno& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(Estorno::caption);
    setModal(true);

    txtTipoMov_ = new QComboBox(this);
    txtTipoMov_->setObjectName(QStringLiteral("TxtTipoMov"));
    txtTipoMov_->addItems({Estorno::saidas, Estorno::entradas});
    txtCupom_ = new QLineEdit(this);
    txtCupom_->setObjectName(QStringLiteral("TxtCupom"));
    txtCupom_->setMaxLength(10);
    QPushButton* btnNumId = pushButton(QStringLiteral("BtnNumId"), QStringLiteral("..."));
    btnNumId->setToolTip(QStringLiteral("Escolher o documento na lista"));
    QPushButton* btnListar = pushButton(QStringLiteral("BtnListar"), QStringLiteral("Listar"));
    connect(btnListar, &QPushButton::clicked, this, [this] {
        bindings_.run([this] { model_.btnListar(); });
        showLines();
    });
    connect(btnNumId, &QPushButton::clicked, this, [this] {
        bindings_.run([this] { model_.btnNumId(); });
        showLines();
    });

    QLabel* lblTipoMov = valueLabel(QStringLiteral("LblTipoMov"), this);
    QLabel* lblDocumento = valueLabel(QStringLiteral("LblDocumento"), this);
    QLabel* lblCliente = valueLabel(QStringLiteral("LblCliente"), this);
    QLabel* lblData = valueLabel(QStringLiteral("LblData"), this);
    QLabel* lblTotal = valueLabel(QStringLiteral("LblTotal"), this);
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    grdLst_ = new QTableWidget(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    // One column more than Estorno::columns(): column 0 holds the mark and has an empty header.
    grdLst_->setColumnCount(static_cast<int>(Estorno::columns().size()) + 1);
    grdLst_->setHorizontalHeaderLabels(QStringList{QString()} + Estorno::columns());
    grdLst_->verticalHeader()->hide();
    grdLst_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLst_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Because of the mark column, table section 4 is the model's column 3; that one takes the
    // spare width.
    grdLst_->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    grdLst_->setMinimumSize(820, 300);

    QPushButton* btnEstornar = pushButton(QStringLiteral("BtnEstornar"), QStringLiteral("Estornar"));
    connect(btnEstornar, &QPushButton::clicked, this, [this] {
        // The ticks are copied into the model before the reversal so it sees what the user marked,
        // and the table is redrawn afterwards.
        readMarks();
        bindings_.run([this] { model_.btnEstornar(); });
        showLines();
    });
    QPushButton* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("Sair"));
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Tipo"), this));
    top->addWidget(txtTipoMov_);
    top->addWidget(new QLabel(QStringLiteral("Cupom nº"), this));
    top->addWidget(txtCupom_);
    top->addWidget(btnNumId);
    top->addWidget(btnListar);
    top->addStretch();
    auto* header = new QFormLayout;
    header->addRow(QStringLiteral("Tipo de movimento:"), lblTipoMov);
    header->addRow(QStringLiteral("Documento:"), lblDocumento);
    header->addRow(QStringLiteral("Cliente/fornecedor:"), lblCliente);
    header->addRow(QStringLiteral("Data:"), lblData);
    header->addRow(QStringLiteral("Total:"), lblTotal);
    auto* body = new QVBoxLayout;
    body->addLayout(top);
    body->addLayout(header);
    body->addWidget(grdLst_);
    bodyAndButtons(body, {btnEstornar, btnSair});
    // Enter on the number goes on to Listar; the choice list comes after it.
    chainTabOrder({txtTipoMov_, txtCupom_, btnListar, btnNumId, grdLst_, btnEstornar, btnSair});
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtTipoMov_, &Estorno::txtTipoMov);
    bindings_.bind(txtCupom_, &Estorno::txtCupom);
    bindings_.show(lblTipoMov, &Estorno::lblTipoMov);
    bindings_.show(lblDocumento, &Estorno::lblDocumento);
    bindings_.show(lblCliente, &Estorno::lblCliente);
    bindings_.show(lblData, &Estorno::lblData);
    bindings_.show(lblTotal, &Estorno::lblTotal);
    bindings_.selectOnFocus();
    bindings_.fromModel();
    bindings_.focusAsAsked();
    // The table is drawn once at start so it shows any lines the model already holds.
    showLines();
}

// Rows come from gridRows, while each mark comes from model_.lines at the same index, so the two
// must match in count and order. Row counts are set first and every cell is replaced.
void EstornoView::showLines() {
    const QList<QStringList> rows = model_.gridRows();
    grdLst_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        auto* mark = new QTableWidgetItem;
        // The mark can be checked but neither selected nor edited as text.
        mark->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        mark->setCheckState(model_.lines[r].marked ? Qt::Checked : Qt::Unchecked);
        grdLst_->setItem(r, 0, mark);
        for (int c = 0; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            // Data column c lands in table column c + 1, so the right-aligned values 5, 7 and 8
            // appear in table columns 6, 8 and 9.
            if (c == 5 || c == 7 || c == 8) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdLst_->setItem(r, c + 1, item);
        }
    }
    grdLst_->resizeColumnsToContents();
}

void EstornoView::readMarks() {
    // The loop stops at the shorter of the table and model_.lines, so it never indexes past
    // either.
    for (int r = 0; r < grdLst_->rowCount() && r < model_.lines.size(); ++r)
        model_.lines[r].marked = grdLst_->item(r, 0)->checkState() == Qt::Checked;
}

void EstornoView::reject() {
    // The model is told first, and the dialog then closes whatever the model did.
    bindings_.run([this] { model_.btnSair(); });
    QDialog::reject();
}

} // namespace stock
