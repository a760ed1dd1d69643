/*
 * Shows the closed sales from a ContasFechadas model in a grid and lets the user pick one by
 * double click, Enter on the grid, or OK. The dialog accepts only when the model's chooseGrdLst or
 * btnOK returns true. A custom binding keeps the grid's current row and model_.current in step in
 * both directions.
 */
#include "sales/view/ContasFechadasView.h"

#include "sales/ClosedSales.h"
#include "sales/ContasFechadas.h"
#include "widgets/Grid.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace sales {

ContasFechadasView::ContasFechadasView(ContasFechadas& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(ContasFechadas::caption);
    setModal(true);

    auto* lblPrompt = new QLabel(ContasFechadas::prompt, this);
    lblPrompt->setObjectName(QStringLiteral("LblPrompt"));
    lblPrompt->setWordWrap(true);
    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setColumns(ClosedSales::headings(), ClosedSales::widths());
    for (int column : {0, 1, 7})
        grdLst_->alignRight(column);
    // Rows are filled once here, and the custom binding below never refills them; it only moves
    // the cursor.
    grdLst_->setRows(model_.grdLst);
    grdLst_->installEventFilter(this);

    const auto [btnOK, btnCancelar] = okCancel(&ContasFechadasView::ok);
    auto* body = new QVBoxLayout;
    body->addWidget(lblPrompt);
    body->addWidget(grdLst_, 1);
    bodyAndButtons(body, {btnOK, btnCancelar});
    chainTabOrder({grdLst_, btnOK, btnCancelar});

    // The first lambda reports the grid's selected row to the model. The second moves the grid's
    // cursor to model_.current only when that value is 0 or more and differs, so a refresh does
    // not re-select the row the user is already on.
    bindings_.custom([this] { model_.clickGrdLst(grdLst_->currentRow()); },
                     [this] {
                         if (model_.current >= 0 && model_.current != grdLst_->currentRow())
                             grdLst_->setCurrentCell(model_.current, 0);
                     });
    connect(grdLst_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { choose(row); });

    // The dialog width is the sum of the column widths plus 40 pixels; for example, columns of 80,
    // 120 and 300 give a dialog of 540 by 520.
    int width = 40;
    for (int column = 0; column < grdLst_->columnCount(); ++column)
        width += grdLst_->columnWidth(column);
    resize(width, 520);
    bindings_.fromModel();
    // Scrolling runs after fromModel, so a preselected sale far down a long list is visible on
    // opening.
    if (model_.current >= 0) grdLst_->scrollToItem(grdLst_->item(model_.current, 0));
    bindings_.focusAsAsked();
}

bool ContasFechadasView::eventFilter(QObject* watched, QEvent* event) {
    // Enter on the list chooses the sale, as a double click does.
    if (watched == grdLst_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose(grdLst_->currentRow());
            // Returning true stops the key here, so neither the grid nor the dialog's default
            // button also acts on it.
            return true;
        }
    }
    return widgets::ScreenDialog::eventFilter(watched, event);
}

void ContasFechadasView::choose(int row) {
    bool chosen = false;
    bindings_.run([&] { chosen = model_.chooseGrdLst(row); });
    if (chosen) accept();
}

void ContasFechadasView::ok() {
    bool chosen = false;
    bindings_.run([&] { chosen = model_.btnOK(); });
    if (chosen) accept();
}

// Cancel tells the model first and then always closes; nothing is run through bindings_.
void ContasFechadasView::reject() {
    model_.btnCancelar();
    widgets::ScreenDialog::reject();
}

} // namespace sales
