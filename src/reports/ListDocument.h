#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace reports {

// A listing: a titled table of columns and rows, lighter than a page report, shown in the
// listing viewer (which also serves as a picker) and printable from there. A listing
// builds it with the operations below, in this order: LstInicia, LstFonte, LstColuna for
// each column, LstCores, then LstCelula for each cell and LstFimLinha after each row.
class ListDocument {
public:
    struct Column {
        QString heading;
        int width = 0; // characters of 120 twips
    };
    struct Cell {
        QString text;
        QColor colour;
    };
    using Row = QList<Cell>;

    static constexpr int maxColumns = 11; // columns 0 to 10
    static constexpr int twipsPerChar = 120;
    static constexpr int columnGap = 20; // twips between two columns

    // The listings' colours.
    static QColor headingColour() { return QColor(158, 190, 245); }
    static QColor rowColour() { return QColor(211, 229, 250); }
    static QColor gridColour() { return QColor(128, 128, 128); }
    static QColor textColour() { return QColor(10, 36, 106); }
    static QColor documentBackground() { return QColor(255, 255, 200); }

    // Clears the list, its columns, title and footer. Every listing passes 270.
    void LstInicia(int size = 270);
    void LstFonte(const QString& name, int size);
    // Appends a column; columns past the eleventh are ignored.
    void LstColuna(const QString& heading, int width);
    void LstCores(int headingHeight, const QColor& heading, const QColor& row1, const QColor& row2,
                  const QColor& grid);
    // The next cell of the current row; cells past the last column are ignored.
    void LstCelula(const QString& text, const QColor& colour = textColour());
    // Closes the current row (filled with empty cells up to the column count).
    void LstFimLinha();

    QString titulo;
    QString rodape;             // "#" is replaced by the page number on paper
    QColor fundo = rowColour(); // the viewer's background

    const QString& fontName() const { return fontName_; }
    int fontSize() const { return fontSize_; }
    int size() const { return size_; }
    int headingHeight() const { return headingHeight_; }
    const QList<Column>& columns() const { return columns_; }
    const QList<Row>& rows() const { return rows_; }
    QColor heading() const { return heading_; }
    QColor row1() const { return row1_; }
    QColor row2() const { return row2_; }
    QColor grid() const { return grid_; }

    // Left edge and width of a column, in twips from the list's left edge.
    int columnX(int column) const;
    int columnWidth(int column) const;
    // The texts of a row.
    QStringList texts(int row) const;

private:
    int size_ = 270;
    QString fontName_ = QStringLiteral("Tahoma");
    int fontSize_ = 10;
    int headingHeight_ = 15;
    QList<Column> columns_;
    QList<Row> rows_;
    Row current_;
    QColor heading_ = headingColour();
    QColor row1_ = rowColour();
    QColor row2_ = Qt::white;
    QColor grid_ = gridColour();
};

} // namespace reports
