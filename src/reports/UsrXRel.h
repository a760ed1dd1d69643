#pragma once

#include "reports/PageSink.h"

#include <QImage>
#include <QString>

#include <array>
#include <climits>
#include <functional>
#include <optional>

namespace reports {

// The page-building component every formatted report is written with. A report is a
// sequence of commands: start the document, page and line sizes, column formats, cell
// texts, new line, new page, pictures, finish. Lengths are twips (1/1440 inch); a
// column's width `Tam` counts units of 120 twips. The pages go to a PageSink, so the
// same report code builds page images, a PDF or printed sheets.
class UsrXRel {
public:
    enum class Align { Esq, Cen, Dir };

    struct Column {
        int tam = 0; // units of 120 twips
        QString nFont = QStringLiteral("MS Sans Serif");
        double tFont = 8;
        bool bold = false;
        Align align = Align::Esq;
        bool tabVer = false; // rules at the cell's left and right edges
        bool tabHor = false; // rule under the cell
        qint64 corTab = 0;   // colour number; 0 and white draw no background
    };

    static constexpr int columnCount = 51;
    static constexpr int twipsPerTam = 120;
    static constexpr qint64 white = 16777215;

    explicit UsrXRel(PageSink& sink);

    // "Saida:VIDEO MargemEsq:300 MargemSup:300": starts a document on page 1 and resets
    // every column's font and alignment.
    void Config(const QString& args);
    // "TamPag:14000" and/or "TamLin:250".
    void Size(const QString& args);
    // Sets the properties named in `args` ("Tam:31 TFont:8 Bold:False Align:Dir ...") of
    // column `number` (0 to 50); the others keep their values.
    void Col(int number, const QString& args);
    // Writes the text in the current cell and moves to the next column.
    void Add(const QString& text);
    void NovaLinha();
    void NovaPagina();
    // True when the next line would pass the page length.
    bool TestaFimPag() const;
    // A picture file (the company logo) at the current position; a missing or unreadable
    // file is skipped. Width and height in twips; 0 takes the picture's own size.
    bool Imagem(const QString& file, double width = 0, double height = 0);
    // A picture held in memory (a blank form) at the current position.
    void Imagem2(const QImage& picture, double width = 0, double height = 0);
    // A picture held in memory at a given place of the page (a label's barcode), stretched
    // to the rectangle; the current position does not move.
    void Imagem2Em(const QImage& picture, const QRectF& rect);
    // A text at a given place of the page, in the current column's font.
    void Imprime(const QString& text, double x, double y);
    // A rule across the line, from margin to margin, at the current position.
    void Linha();
    // Marks what follows, until repeated(false), as written again on every page (the page
    // header), so that a report kept as one table (a spreadsheet) shows it once.
    void repeated(bool starts);
    // Ends the document; returns the number of pages made (0 when nothing was started
    // or the output could not be written).
    int FINALIZA();

    // The value of `key` in a command text: keys in any letter case, the value running to
    // the next blank, "," or ";", "#" standing for a blank. Empty when the key is absent.
    static std::optional<QString> PegaValor(const QString& args, const QString& key);

    // Pages outside [txtPagIni, txtPagFim] are laid out but not sent to the sink, so the
    // pages that are sent keep their numbers in the whole report.
    int txtPagIni = 1;
    int txtPagFim = INT_MAX;
    // Called after each finished page with the number of pages made so far.
    std::function<void(int)> pageDone;

    const Column& column(int number) const { return columns_.at(static_cast<size_t>(number)); }
    const QString& saida() const { return saida_; }
    int margemEsq() const { return margemEsq_; }
    int margemSup() const { return margemSup_; }
    int tamPag() const { return tamPag_; }
    int tamLin() const { return tamLin_; }
    int currentColumn() const { return currentColumn_; }
    double currentX() const { return x_; }
    double currentY() const { return y_; }
    int pagina() const { return page_; }
    bool started() const { return started_; }

private:
    bool drawing() const { return started_ && page_ >= txtPagIni && page_ <= txtPagFim; }
    void beginPage();
    void endPage();
    PageFont fontOf(const Column& column) const;
    QString cut(const QString& text, double room, const PageFont& font) const;
    double AlignCen(double width, double textWidth) const;
    double AlignDir(double width, double textWidth) const;
    void PrintColor(const QRectF& cell, qint64 colour);

    PageSink& sink_;
    std::array<Column, columnCount> columns_{};
    QString saida_;
    int margemEsq_ = 0;
    int margemSup_ = 0;
    int tamPag_ = 14000;
    int tamLin_ = 250;
    int currentColumn_ = 0;
    double x_ = 0;
    double y_ = 0;
    int page_ = 0;
    bool started_ = false;
};

} // namespace reports
