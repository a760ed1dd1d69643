/*
 * Keeps the state of the listing viewer over a ListDocument: the current row, the first visible
 * row top_, the number of visible rows, and the text typed so far for searching. Every move goes
 * through moveTo and keepCurrentInView, so the current row stays within the list and within the
 * window. Any move except typing clears the search text, so a search always starts over after a
 * move. result holds what the viewer returns: the texts of the chosen row, or "ESC".
 */
#include "reports/LstRel.h"

#include "store/Collation.h"

#include "context/Prompter.h"
#include "reports/ListDocument.h"
#include "reports/ListPrinter.h"

#include <algorithm>

namespace reports {

LstRel::LstRel(const ListDocument& list) : list_(list) {
    // Both the current row and the first visible row start at the first row, but only when there
    // are rows.
    if (rowCount() > 0) top_ = current_ = 0;
}

int LstRel::rowCount() const {
    return int(list_.rows().size());
}

void LstRel::setVisibleRows(int rows) {
    visible_ = std::clamp(rows, 1, maxVisible);
    // With no rows there is no current row to bring into view.
    if (rowCount() == 0) return;
    top_ = std::min(top_, scrollMaximum());
    keepCurrentInView();
}

int LstRel::scrollMaximum() const {
    return std::max(0, rowCount() - visible_);
}

void LstRel::moveTo(int row) {
    if (rowCount() == 0) return;
    current_ = std::clamp(row, 0, rowCount() - 1);
    keepCurrentInView();
}

void LstRel::keepCurrentInView() {
    if (current_ < top_)
        top_ = current_;
    else if (current_ >= top_ + visible_)
        top_ = current_ - visible_ + 1;
    // The clamp also keeps top_ from leaving blank lines after the last row.
    top_ = std::clamp(top_, 0, scrollMaximum());
}

void LstRel::down() {
    busca_.clear();
    moveTo(current_ + 1);
}

void LstRel::up() {
    busca_.clear();
    moveTo(current_ - 1);
}

// A page key turns the whole window: the current row keeps its place in it where the
// list allows.
void LstRel::pageDown() {
    busca_.clear();
    if (rowCount() == 0) return;
    // For example, with 50 rows, a window of 10, top 0 and current 3, the window moves to top 10
    // and the current row to 13, keeping its place in the window. Near the end, top_ stops at
    // scrollMaximum and moveTo clamps the current row.
    top_ = std::min(top_ + visible_, scrollMaximum());
    moveTo(current_ + visible_);
}

void LstRel::pageUp() {
    busca_.clear();
    if (rowCount() == 0) return;
    top_ = std::max(top_ - visible_, 0);
    moveTo(current_ - visible_);
}

void LstRel::scrollTo(int top) {
    busca_.clear();
    if (rowCount() == 0) return;
    top_ = std::clamp(top, 0, scrollMaximum());
    // A scroll that leaves the current row out of view pulls that row to the window's nearest
    // edge.
    current_ = std::clamp(current_, top_, std::min(top_ + visible_, rowCount()) - 1);
}

void LstRel::setCurrentRow(int row) {
    busca_.clear();
    moveTo(row);
}

void LstRel::typed(QChar c) {
    // Characters that are neither backspace nor printable are ignored and leave the search and the
    // current row alone.
    if (c == QLatin1Char('\b'))
        busca_.chop(1);
    else if (c.isPrint())
        busca_ += c;
    else
        return;
    if (rowCount() == 0 || busca_.isEmpty()) return;
    // The rows are usually in first-column order, but not in every listing, so the first
    // row that qualifies in list order is taken rather than a bisection. Portuguese
    // alphabetical order, like the listings' ORDER BY.
    int found = rowCount() - 1;
    for (int i = 0; i < rowCount(); ++i) {
        const QString first = list_.rows()[i].isEmpty() ? QString() : list_.rows()[i].front().text;
        if (store::Collation::compare(first, busca_) >= 0) {
            found = i;
            break;
        }
    }
    moveTo(found);
}

void LstRel::chooseGrdLstRel() {
    // A negative current row, which only happens when there are no rows, is answered with "ESC" as
    // if the viewer were cancelled.
    result = current_ < 0 ? QStringList{QStringLiteral("ESC")} : list_.texts(current_);
}

void LstRel::btnAction() {
    result = QStringList{QStringLiteral("ESC")};
}

bool LstRel::btnImprimir(PageSink* sink, context::Prompter& prompter) {
    // A null sink means the user cancelled the choice of printer.
    if (!sink) {
        prompter.info(QStringLiteral("Cancelado pelo usuário!"));
        return false;
    }
    if (!ListPrinter(list_).print(*sink)) {
        prompter.critical(QStringLiteral("Não foi possível imprimir a listagem!"));
        return false;
    }
    return true;
}

} // namespace reports
