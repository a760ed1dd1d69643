/*
 * Shows a product's stock card on screen. The shared fields sit at the top with a Listar button
 * beside them, the grid of movements below and Sair at the bottom. Listar runs the model's listing
 * through the fields' run and redraws the grid from model_.grdLst. showRows formats the rows so
 * that the first row and the last two stand out.
 */
#include "stock/view/KardexVideoView.h"

#include "stock/KardexVideo.h"
#include "stock/StockCard.h"
#include "stock/view/KardexFields.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

KardexVideoView::KardexVideoView(KardexVideo& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(KardexVideo::caption);
    setModal(true);

    fields_ = new KardexFields(model_, this);
    auto* btnListar = pushButton(QStringLiteral("BtnListar"), QStringLiteral("&Listar"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    // Gives one width to each StockCard column.
    grdLst_->setColumns(StockCard::columns(), {3, 4, 10, 7, 12, 0, 10, 4, 11, 12, 10});
    // Numeric columns are aligned to the right.
    for (int c = 0; c < StockCard::columns().size(); ++c)
        if (StockCard::numeric(c)) grdLst_->alignRight(c);

    auto* top = new QHBoxLayout;
    top->addLayout(fields_->layout(), 1);
    top->addWidget(btnListar, 0, Qt::AlignBottom);
    auto* bottom = buttonRow({btnSair});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdLst_, 1);
    layout->addLayout(bottom);
    resize(1100, 600);

    // Carries on from the last of the fields' own tab order.
    chainTabOrder({fields_->last(), btnListar, grdLst_, btnSair});

    connect(btnListar, &QPushButton::clicked, this, &KardexVideoView::listar);
    connect(btnSair, &QPushButton::clicked, this, &KardexVideoView::accept);
    widgets::FormKeys::install(this, true);

    showRows();
    fields_->first()->setFocus();
    // The focus is set here directly, so any focus request left in the model is cleared.
    model_.focus.clear();
}

void KardexVideoView::listar() {
    fields_->run([this] {
        model_.btnListar();
        // The grid is redrawn inside the same event, straight after the model has rebuilt grdLst.
        showRows();
    });
}

void KardexVideoView::showRows() {
    // Spans from the previous listing are removed first; otherwise they would remain on rows that
    // are now ordinary movements.
    grdLst_->clearSpans();
    grdLst_->setRows(model_.grdLst);
    // The balance before the period and the two totals carry their label across the first
    // columns, in bold.
    const int count = static_cast<int>(model_.grdLst.size());
    for (int r = 0; r < count; ++r) {
        // Keeps the first row and the last two. With 5 rows, rows 0, 3 and 4 are spanned and bold
        // and rows 1 and 2 are skipped. With a single row, only row 0 is kept.
        if (r != 0 && r < count - 2) continue;
        grdLst_->setSpan(r, 0, 1, 3);
        for (int c = 0; c < grdLst_->columnCount(); ++c) {
            if (QTableWidgetItem* item = grdLst_->item(r, c)) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
        }
    }
    // Scrolls down so the closing totals are in view.
    if (count > 0) grdLst_->scrollToBottom();
}

} // namespace stock
