/*
 * Lays out a report on a PageSink with a cursor (x_, y_) and a current column, moving across
 * columns set by "Key:value" argument strings. Config must come first: it reads output and
 * margins, resets column fonts and alignment, and starts the document and page 1. Each Add draws
 * one cell and moves right. NovaLinha moves down a line, and TestaFimPag with NovaPagina breaks
 * pages. FINALIZA ends the last page and finishes the sink, returning the page count or 0. Sink
 * drawing calls pass through drawing(), while the cursor moves either way.
 */
#include "reports/UsrXRel.h"

#include "store/Log.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

// The leading number of a value, 0 when there is none ("31", "8.5", "-1", "12abc" = 12).
double leadingNumber(const QString& value) {
    // "8.5.1" reads "8.5"; "abc" or a lone "-" gives text that does not parse, so 0.
    int end = 0;
    if (end < value.size() && (value[end] == QLatin1Char('-') || value[end] == QLatin1Char('+'))) ++end;
    bool point = false;
    while (end < value.size() && (value[end].isDigit() || (!point && value[end] == QLatin1Char('.')))) {
        if (value[end] == QLatin1Char('.')) point = true;
        ++end;
    }
    bool ok = false;
    const double number = value.left(end).toDouble(&ok);
    return ok ? number : 0;
}

int wholeNumber(const QString& value) {
    // Rounded, so "8.5" gives 9.
    return static_cast<int>(std::lround(leadingNumber(value)));
}

bool truth(const QString& value) {
    // "True" in any case, or any non-zero leading number; "False" gives 0, so false.
    return value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || leadingNumber(value) != 0;
}

UsrXRel::Align alignment(const QString& value) {
    if (value.compare(QLatin1String("Cen"), Qt::CaseInsensitive) == 0) return UsrXRel::Align::Cen;
    if (value.compare(QLatin1String("Dir"), Qt::CaseInsensitive) == 0) return UsrXRel::Align::Dir;
    return UsrXRel::Align::Esq;
}

bool isSeparator(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char(';');
}

// Pictures without a size of their own are taken at screen size: 15 twips a pixel.
constexpr double twipsPerScreenPixel = 15;

} // namespace

UsrXRel::UsrXRel(PageSink& sink) : sink_(sink) {}

// "TFont:8 Bold:True" with key "bold" gives "True"; the value ends at a space, comma or semicolon,
// so '#' stands for a space inside it. "Tam:" gives an empty value, read as 0.
std::optional<QString> UsrXRel::PegaValor(const QString& args, const QString& key) {
    const QString wanted = key + QLatin1Char(':');
    // A key counts only at the start of a pair, so "Tam:" is not found inside "XTam:".
    for (qsizetype at = args.indexOf(wanted, 0, Qt::CaseInsensitive); at >= 0;
         at = args.indexOf(wanted, at + 1, Qt::CaseInsensitive)) {
        if (at > 0 && !isSeparator(args[at - 1])) continue;
        const qsizetype start = at + wanted.size();
        qsizetype end = start;
        while (end < args.size() && !isSeparator(args[end]))
            ++end;
        QString value = args.mid(start, end - start);
        value.replace(QLatin1Char('#'), QLatin1Char(' '));
        return value;
    }
    return std::nullopt;
}

void UsrXRel::Config(const QString& args) {
    // A missing Saida leaves the output empty.
    saida_ = PegaValor(args, QStringLiteral("Saida")).value_or(QString()).toUpper();
    if (const auto v = PegaValor(args, QStringLiteral("MargemEsq"))) margemEsq_ = wholeNumber(*v);
    if (const auto v = PegaValor(args, QStringLiteral("MargemSup"))) margemSup_ = wholeNumber(*v);
    // Only font name and alignment are reset; widths, sizes, bold, rules and colours stay as set
    // before.
    for (Column& c : columns_) {
        c.nFont = QStringLiteral("MS Sans Serif");
        c.align = Align::Esq;
    }
    page_ = 1;
    started_ = true;
    sink_.startDocument();
    beginPage();
}

void UsrXRel::Size(const QString& args) {
    if (const auto v = PegaValor(args, QStringLiteral("TamPag"))) tamPag_ = wholeNumber(*v);
    if (const auto v = PegaValor(args, QStringLiteral("TamLin"))) tamLin_ = wholeNumber(*v);
}

void UsrXRel::Col(int number, const QString& args) {
    // Column numbers out of range are ignored.
    if (number < 0 || number >= columnCount) return;
    Column& c = columns_[static_cast<size_t>(number)];
    if (const auto v = PegaValor(args, QStringLiteral("Tam"))) c.tam = wholeNumber(*v);
    if (const auto v = PegaValor(args, QStringLiteral("NFont"))) c.nFont = *v;
    if (const auto v = PegaValor(args, QStringLiteral("TFont"))) c.tFont = leadingNumber(*v);
    if (const auto v = PegaValor(args, QStringLiteral("Bold"))) c.bold = truth(*v);
    if (const auto v = PegaValor(args, QStringLiteral("Align"))) c.align = alignment(*v);
    if (const auto v = PegaValor(args, QStringLiteral("TabVer"))) c.tabVer = truth(*v);
    if (const auto v = PegaValor(args, QStringLiteral("TabHor"))) c.tabHor = truth(*v);
    if (const auto v = PegaValor(args, QStringLiteral("CorTab")))
        c.corTab = static_cast<qint64>(std::llround(leadingNumber(*v)));
}

PageFont UsrXRel::fontOf(const Column& column) const {
    return PageFont{column.nFont, column.tFont, column.bold};
}

double UsrXRel::AlignCen(double width, double textWidth) const {
    // Width 1500 and text 900 give an offset of 300.
    return std::round((width - textWidth) / 2);
}

double UsrXRel::AlignDir(double width, double textWidth) const {
    // Leaves 100 twips at the right: width 1500 and text 900 give 500.
    return width - 100 - textWidth;
}

QString UsrXRel::cut(const QString& text, double room, const PageFont& font) const {
    // Widths grow with the length of a beginning, so the longest that fits is found by halving.
    qsizetype fits = 0, tooLong = text.size();
    // The first `fits` characters always fit and the first `tooLong` do not; a room below any
    // width leaves an empty text.
    while (tooLong - fits > 1) {
        const qsizetype mid = (fits + tooLong) / 2;
        if (sink_.textWidth(text.left(mid), font) <= room)
            fits = mid;
        else
            tooLong = mid;
    }
    return text.left(fits);
}

void UsrXRel::PrintColor(const QRectF& cell, qint64 colour) {
    if (colour == 0 || colour == white || colour < 0) return;
    // Colour numbers hold red in the low byte, then green, then blue.
    sink_.fillRect(cell, QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                                static_cast<int>((colour >> 16) & 0xFF)));
}

void UsrXRel::Add(const QString& text) {
    // Before Config or past the last column the text is dropped and the cursor stays.
    if (!started_ || currentColumn_ >= columnCount) return;
    const Column& c = columns_[static_cast<size_t>(currentColumn_)];
    const double w = c.tam * twipsPerTam;
    const PageFont font = fontOf(c);

    QString shown = text;
    double width = sink_.textWidth(shown, font);
    if (width > w) {
        // Cut 200 twips short of the cell so the text does not touch its edge.
        shown = cut(text, w - 200, font);
        width = sink_.textWidth(shown, font);
    }
    double offset = 0;
    if (c.align == Align::Cen)
        offset = AlignCen(w, width);
    else if (c.align == Align::Dir)
        offset = AlignDir(w, width);

    if (drawing()) {
        // The sink gets the whole text as a cell, while the page shows only the cut text.
        sink_.cell(PageCell{currentColumn_, x_, y_, w, text, font});
        const QRectF cell(x_, y_, w, tamLin_);
        PrintColor(cell, c.corTab);
        if (!shown.isEmpty()) sink_.text(x_ + offset, y_, shown, font);
        if (c.tabVer) {
            sink_.line(cell.left(), cell.top(), cell.left(), cell.bottom());
            sink_.line(cell.right(), cell.top(), cell.right(), cell.bottom());
        }
        if (c.tabHor) sink_.line(cell.left(), cell.bottom(), cell.right(), cell.bottom());
    }
    // The cursor moves even when nothing is drawn, so the layout and page breaks stay the same.
    x_ += w;
    ++currentColumn_;
}

void UsrXRel::NovaLinha() {
    y_ += tamLin_;
    x_ = margemEsq_;
    currentColumn_ = 0;
}

bool UsrXRel::TestaFimPag() const {
    // TamPag is measured on a portrait A4 sheet; a shorter sheet (the same report in
    // landscape) keeps the same room below the last line.
    constexpr double portraitA4Height = 16838;
    double limit = tamPag_;
    // A sheet as tall as A4 (within a pixel: a printer's or a PDF's size comes rounded) keeps
    // TamPag as it is.
    if (const double height = sink_.pageSize().height(); height + 15 < portraitA4Height)
        limit = std::min(limit, height - std::max(portraitA4Height - tamPag_, 567.0));
    return y_ + tamLin_ > limit;
}

void UsrXRel::beginPage() {
    x_ = margemEsq_;
    y_ = margemSup_;
    currentColumn_ = 0;
    if (drawing()) sink_.beginPage(page_);
}

void UsrXRel::endPage() {
    if (drawing()) sink_.endPage();
    // pageDone runs for every page, drawn or not.
    if (pageDone) pageDone(page_);
}

void UsrXRel::NovaPagina() {
    // Ignored before Config and after FINALIZA.
    if (!started_) return;
    endPage();
    ++page_;
    beginPage();
}

bool UsrXRel::Imagem(const QString& file, double width, double height) {
    // A missing file returns false quietly; an unreadable one is logged.
    if (!started_ || file.isEmpty() || !QFileInfo(file).isFile()) return false;
    QImageReader reader(file);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        store::Log::write(QStringLiteral("Relatório"), file + QStringLiteral(": ") + reader.errorString());
        return false;
    }
    Imagem2(picture, width, height);
    return true;
}

void UsrXRel::Imagem2(const QImage& picture, double width, double height) {
    if (!drawing() || picture.isNull()) return;
    // A 100-pixel picture with no width given is 1500 twips wide.
    if (width <= 0) width = picture.width() * twipsPerScreenPixel;
    if (height <= 0) height = picture.height() * twipsPerScreenPixel;
    sink_.image(QRectF(x_, y_, width, height), picture);
}

void UsrXRel::Imagem2Em(const QImage& picture, const QRectF& rect) {
    if (!drawing() || picture.isNull()) return;
    sink_.image(rect, picture);
}

void UsrXRel::Imprime(const QString& text, double x, double y) {
    if (!drawing()) return;
    // The font is that of the current column, or of the last column when the cursor has passed it.
    const int n = std::min(currentColumn_, columnCount - 1);
    sink_.placedText(x, y, text, fontOf(columns_[static_cast<size_t>(n)]));
}

void UsrXRel::repeated(bool starts) {
    if (drawing()) sink_.repeated(starts);
}

void UsrXRel::Linha() {
    if (!drawing()) return;
    // The rule spans from the left margin to the same distance from the right edge.
    sink_.line(margemEsq_, y_, sink_.pageSize().width() - margemEsq_, y_);
}

int UsrXRel::FINALIZA() {
    // A second FINALIZA returns 0.
    if (!started_) return 0;
    endPage();
    started_ = false;
    const int pages = page_;
    // A sink that fails to finish turns the page count into 0.
    return sink_.finish() ? pages : 0;
}

} // namespace reports
