/*
 * Collects a listing's columns, cells and colours for the viewer and printer. LstInicia clears the
 * contents but keeps the font and colours. Cells go into current_ until LstFimLinha pads that row
 * to the column count and appends it to rows_, so every row holds exactly as many cells as there
 * were columns when it was closed.
 */
#include "reports/ListDocument.h"

namespace reports {

void ListDocument::LstInicia(int size) {
    size_ = size;
    titulo.clear();
    rodape.clear();
    columns_.clear();
    rows_.clear();
    current_.clear();
}

void ListDocument::LstFonte(const QString& name, int size) {
    fontName_ = name;
    fontSize_ = size;
}

void ListDocument::LstColuna(const QString& heading, int width) {
    if (columns_.size() < maxColumns) columns_.append({heading, width});
}

void ListDocument::LstCores(int headingHeight, const QColor& heading, const QColor& row1, const QColor& row2,
                            const QColor& grid) {
    headingHeight_ = headingHeight;
    heading_ = heading;
    row1_ = row1;
    row2_ = row2;
    grid_ = grid;
}

void ListDocument::LstCelula(const QString& text, const QColor& colour) {
    // When no column has been declared yet, every cell is dropped.
    if (current_.size() < columns_.size()) current_.append({text, colour});
}

void ListDocument::LstFimLinha() {
    while (current_.size() < columns_.size())
        current_.append({QString(), textColour()});
    rows_.append(current_);
    current_.clear();
}

int ListDocument::columnX(int column) const {
    int x = 0;
    // Each column before this one adds its width and one gap. With widths 10 and 5, column 2
    // starts at 10×120+20 + 5×120+20 = 1840 twips.
    for (int i = 0; i < column && i < columns_.size(); ++i)
        x += columns_[i].width * twipsPerChar + columnGap;
    return x;
}

int ListDocument::columnWidth(int column) const {
    // A column outside the list has width 0.
    return column >= 0 && column < columns_.size() ? columns_[column].width * twipsPerChar : 0;
}

QStringList ListDocument::texts(int row) const {
    QStringList cells;
    // A row outside the list gives an empty list of texts.
    if (row < 0 || row >= rows_.size()) return cells;
    for (const Cell& c : rows_[row])
        cells << c.text;
    return cells;
}

} // namespace reports
