#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace context {
class Prompter;
}
namespace reports {

class ListDocument;
class PageSink;

// The listing viewer: a window of rows over a list document with a current row, moved by
// the arrows, the page keys, the scroll bar and by typing the start of a first-column
// text. Enter (or a double click) hands back the current row's texts, which makes the
// viewer a picker too; Esc hands back "ESC".
class LstRel {
public:
    static constexpr int maxVisible = 30;

    explicit LstRel(const ListDocument& list);

    const ListDocument& list() const { return list_; }
    int rowCount() const;

    // How many rows the view has room for (1 to 30).
    void setVisibleRows(int rows);
    int visibleRows() const { return visible_; }
    // First row shown and the current row; both -1 on an empty list.
    int topRow() const { return top_; }
    int currentRow() const { return current_; }
    // The scroll bar's range runs from 0 to this (a top row).
    int scrollMaximum() const;

    void down();
    void up();
    void pageDown();
    void pageUp();
    // The scroll bar `BarLstRel` moved: `top` becomes the first row shown; the current
    // row stays where it is when still in view, otherwise it is brought into view.
    void scrollTo(int top);
    // A click on a row.
    void setCurrentRow(int row);

    // A typed character extends the search text (Backspace, '\b', takes the last one
    // away) and the current row becomes the first row, in list order, whose first-column
    // text in capitals is not less than the search text in capitals; when no row is, the
    // last row. Any other movement starts a new search text.
    void typed(QChar c);
    const QString& busca() const { return busca_; }

    // Enter or a double click: the current row's texts ({"ESC"} on an empty list).
    void chooseGrdLstRel();
    // Esc, or the close button `BtnAction`: {"ESC"}.
    void btnAction();
    QStringList result;

    // "Imprimir": prints the list on the sink the printer dialog gave, or says the dialog
    // was cancelled (`sink` null). False when nothing was printed.
    bool btnImprimir(PageSink* sink, context::Prompter& prompter);

private:
    void moveTo(int row);
    void keepCurrentInView();

    const ListDocument& list_;
    int visible_ = maxVisible;
    int top_ = -1;
    int current_ = -1;
    QString busca_;
};

} // namespace reports
