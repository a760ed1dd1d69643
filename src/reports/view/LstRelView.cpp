/*
 * Shows a ListDocument through an LstRel model in a modal dialog: ListCanvas paints the heading
 * and the rows in view, with a vertical scroll bar beside it and two buttons under it. Every input
 * (keys, clicks, wheel, scroll bar) goes to the model first, and then refresh() copies the model's
 * scroll range, page step and top row to the bar and repaints the canvas. syncing_ keeps the bar's
 * own valueChanged from reaching the model while refresh() is setting it. choose() builds the
 * model and the view on the stack, runs the dialog and returns the model's result, or {"ESC"} when
 * that is empty.
 */
#include "reports/view/LstRelView.h"

#include "context/AppContext.h"
#include "context/Prompter.h"
#include "reports/ListDocument.h"
#include "reports/LstRel.h"
#include "reports/view/PrinterPageSink.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace reports {

// The rows themselves, drawn by hand: a listing can hold thousands of rows, and only the
// ones in view are ever painted.
class ListCanvas : public QWidget {
public:
    // The canvas handles no keys itself, so once it holds the focus its key presses pass up to the
    // dialog's keyPressEvent.
    ListCanvas(LstRelView& view, QWidget* parent) : QWidget(parent), view_(view) {
        const ListDocument& list = view_.model_.list();
        setFont(QFont(list.fontName(), list.fontSize()));
        setFocusPolicy(Qt::StrongFocus);
        // paintEvent fills the whole widget itself, so Qt can skip erasing the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // The font's height plus 4 pixels of room, so texts do not touch the grid lines.
    int rowHeight() const { return fontMetrics().height() + 4; }
    // The heading is never shorter than one row.
    int headingHeight() const { return std::max(view_.model_.list().headingHeight(), rowHeight()); }
    // A 2-pixel inset plus the column's x, which pixels() converts as twips.
    int columnLeft(int column) const { return 2 + pixels(view_.model_.list().columnX(column)); }
    int columnWidth(int column) const { return pixels(view_.model_.list().columnWidth(column)); }
    int contentWidth() const {
        const int columns = int(view_.model_.list().columns().size());
        // The right edge of the last column plus 4 pixels; with no columns there is no edge, so a
        // fixed 200 pixels is used.
        return columns == 0 ? 200 : columnLeft(columns - 1) + columnWidth(columns - 1) + 4;
    }
    // The list row under a point, or -1.
    int rowAt(int y) const {
        if (y < headingHeight()) return -1;
        // With a heading of 20, rows of 18 and topRow 10, y = 56 gives (56 - 20) / 18 = 2, so row
        // 12.
        const int row = view_.model_.topRow() + (y - headingHeight()) / rowHeight();
        return row < view_.model_.rowCount() ? row : -1;
    }

    QSize sizeHint() const override {
        // Two thirds of the primary screen's free height, less the heading, in whole rows, clamped
        // to 1..maxVisible; with no screen it is maxVisible.
        int rows = LstRel::maxVisible;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            rows = std::clamp((screen->availableGeometry().height() * 2 / 3 - headingHeight()) / rowHeight(),
                              1, LstRel::maxVisible);
        return QSize(contentWidth(), headingHeight() + rows * rowHeight());
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // The integer division drops a partly visible row, so the model only counts whole rows;
        // refresh() then brings the bar's range and page step up to date.
        view_.model_.setVisibleRows((height() - headingHeight()) / rowHeight());
        view_.refresh();
    }

    void paintEvent(QPaintEvent*) override {
        const LstRel& model = view_.model_;
        const ListDocument& list = model.list();
        const int columns = int(list.columns().size());
        // Fills and grid lines stop at the content width or the widget width, whichever is
        // smaller.
        const int right = std::min(contentWidth(), width());
        QPainter p(this);
        // Covers the whole widget, including any part to the right of the columns, because the
        // background is not erased first.
        p.fillRect(rect(), list.fundo);

        const int head = headingHeight();
        const int padding = 3; // keeps texts off the grid lines
        p.fillRect(QRect(0, 0, right, head), list.heading());
        p.setPen(ListDocument::textColour());
        for (int c = 0; c < columns; ++c)
            p.drawText(QRect(columnLeft(c) + padding, 0, columnWidth(c) - padding, head),
                       Qt::AlignLeft | Qt::AlignVCenter, list.columns()[c].heading);

        const int line = rowHeight();
        int y = head;
        // One past the last row that fits, never past the list's end; topRow is read as 0 when it
        // is below 0, as in refresh().
        const int last = std::min(model.topRow() + model.visibleRows(), model.rowCount());
        for (int r = std::max(model.topRow(), 0); r < last; ++r, y += line) {
            const bool current = r == model.currentRow();
            const QColor back =
                current ? palette().color(QPalette::Highlight) : (r % 2 == 0 ? list.row1() : list.row2());
            p.fillRect(QRect(0, y, right, line), back);
            const ListDocument::Row& cells = list.rows()[r];
            // Stops at whichever is shorter, the columns or this row's cells.
            for (int c = 0; c < columns && c < cells.size(); ++c) {
                p.setPen(current ? palette().color(QPalette::HighlightedText) : cells[c].colour);
                p.drawText(QRect(columnLeft(c) + padding, y, columnWidth(c) - padding, line),
                           Qt::AlignLeft | Qt::AlignVCenter, cells[c].text);
            }
        }

        // The grid: a line under every row drawn and one between every two columns.
        p.setPen(list.grid());
        // Here y is the bottom of the last row drawn, so there is one line per row; with no rows
        // only the line under the heading is drawn.
        for (int lineY = head; lineY <= y; lineY += line)
            p.drawLine(0, lineY, right, lineY);
        // c runs up to the column count, so a line also closes the last column; each line sits
        // half a column gap before column c's start.
        for (int c = 1; c <= columns; ++c) {
            const int x = columnLeft(c) - pixels(ListDocument::columnGap) / 2 - 1;
            p.drawLine(x, 0, x, y);
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        // rowAt gives -1 on the heading or below the last row, so clicks there do nothing.
        const int row = rowAt(int(event->position().y()));
        if (row >= 0) {
            view_.model_.setCurrentRow(row);
            view_.refresh();
        }
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // The press that comes before the double-click has already made this row current.
        if (rowAt(int(event->position().y())) >= 0) view_.chooseCurrent();
    }

    void wheelEvent(QWheelEvent* event) override {
        // A notch is 120 units of angleDelta, so 120 / 40 = 3 rows; wheeling up (a positive delta)
        // lowers topRow. Deltas under 40, from fine-grained devices, give 0 and are ignored.
        const int steps = event->angleDelta().y() / 40; // three rows a notch
        if (steps == 0) return;
        view_.model_.scrollTo(view_.model_.topRow() - steps);
        view_.refresh();
    }

private:
    // Multiplies before dividing to keep precision: 1440 twips at 96 dpi give 96 pixels.
    int pixels(int twips) const { return twips * logicalDpiX() / 1440; }

    LstRelView& view_;
};

LstRelView::LstRelView(LstRel& model, context::Prompter& prompter, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), prompter_(prompter) {
    const ListDocument& list = model_.list();
    setWindowTitle(list.titulo);
    setModal(true);
    QPalette back = palette();
    // With autoFillBackground, the dialog around the canvas takes the list's background colour.
    back.setColor(QPalette::Window, list.fundo);
    setPalette(back);
    setAutoFillBackground(true);

    lblTitulo_ = new QLabel(list.titulo, this);
    lblTitulo_->setObjectName(QStringLiteral("LblTitulo"));
    // The title is two points larger than the list font, in bold.
    QFont titleFont(list.fontName(), list.fontSize() + 2);
    titleFont.setBold(true);
    lblTitulo_->setFont(titleFont);

    canvas_ = new ListCanvas(*this, this);
    canvas_->setObjectName(QStringLiteral("GrdLstRel"));
    barLstRel_ = new QScrollBar(Qt::Vertical, this);
    barLstRel_->setObjectName(QStringLiteral("BarLstRel"));
    barLstRel_->setFocusPolicy(Qt::NoFocus);
    connect(barLstRel_, &QScrollBar::valueChanged, this, [this](int value) {
        if (syncing_) return;
        model_.scrollTo(value);
        refresh();
    });

    // The list keeps the keyboard: the buttons answer to the mouse and their shortcuts.
    auto* btnImprimir = pushButton(QStringLiteral("BtnImprimir"), QStringLiteral("&Imprimir"));
    // Fechar closes with no choice, the same as Esc.
    auto* btnAction = pushButton(QStringLiteral("BtnAction"), QStringLiteral("&Fechar"));
    for (QPushButton* button : {btnImprimir, btnAction})
        button->setFocusPolicy(Qt::NoFocus);
    connect(btnImprimir, &QPushButton::clicked, this, &LstRelView::print);
    connect(btnAction, &QPushButton::clicked, this, &LstRelView::closeWithoutChoice);

    auto* rows = new QHBoxLayout;
    rows->setSpacing(0);
    rows->addWidget(canvas_, 1);
    rows->addWidget(barLstRel_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnImprimir);
    buttons->addWidget(btnAction);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo_);
    layout->addLayout(rows, 1);
    layout->addLayout(buttons);

    // The canvas takes the keyboard at once, so its key presses reach keyPressEvent.
    canvas_->setFocus();
    refresh();
}

void LstRelView::refresh() {
    // setRange and setValue can emit valueChanged; the flag keeps that from being sent back to the
    // model through scrollTo.
    syncing_ = true;
    barLstRel_->setRange(0, model_.scrollMaximum());
    barLstRel_->setPageStep(model_.visibleRows());
    barLstRel_->setValue(std::max(model_.topRow(), 0));
    syncing_ = false;
    canvas_->update();
}

// Movement and typing keys change the model and then fall through to refresh(); Enter and Esc
// return at once because the dialog is closing.
void LstRelView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Down:
        model_.down();
        break;
    case Qt::Key_Up:
        model_.up();
        break;
    case Qt::Key_PageDown:
        model_.pageDown();
        break;
    case Qt::Key_PageUp:
        model_.pageUp();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        chooseCurrent();
        return;
    case Qt::Key_Escape:
        closeWithoutChoice();
        return;
    case Qt::Key_Backspace:
        // Backspace reaches the model's typed() as the '\b' character.
        model_.typed(QLatin1Char('\b'));
        break;
    default:
        // Only printable text typed without Ctrl or Alt goes to typed(), one character at a time;
        // anything else goes to ScreenDialog's handler.
        if (event->text().isEmpty() || !event->text().front().isPrint() ||
            (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            widgets::ScreenDialog::keyPressEvent(event);
            return;
        }
        for (const QChar c : event->text())
            model_.typed(c);
    }
    refresh();
}

void LstRelView::chooseCurrent() {
    // The model records the choice before accept() closes the dialog.
    model_.chooseGrdLstRel();
    accept();
}

void LstRelView::closeWithoutChoice() {
    model_.btnAction();
    reject();
}

// The model is told of a cancelled printer dialog by a null sink; otherwise it writes to the
// printer the user chose.
void LstRelView::print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        model_.btnImprimir(nullptr, prompter_);
        return;
    }
    // The sink lives on the stack for as long as btnImprimir runs.
    PrinterPageSink sink(printer);
    model_.btnImprimir(&sink, prompter_);
}

QStringList LstRelView::choose(context::AppContext& ctx, const ListDocument& list, QWidget* parent) {
    // The view holds a reference to the model, so the model is declared first and is destroyed
    // after it.
    LstRel model(list);
    LstRelView view(model, ctx.prompter, parent);
    view.exec();
    // Closed by the window's own button: no choice either.
    return model.result.isEmpty() ? QStringList{QStringLiteral("ESC")} : model.result;
}

} // namespace reports
