#pragma once

#include "sales/PrinterOptions.h"
#include "sales/TextPreview.h"

#include <QByteArray>
#include <QString>

namespace sales {

// The text listings of the receipt printer: fields laid out in fixed-width columns, line by
// line, as the bytes a dot-matrix or receipt printer takes (with its control codes), or as
// the runs the preview screen draws.
//
// Every field has its accented letters replaced by plain ones (such printers have no common
// code page for them); what other non-ASCII characters remain are sent in code page 850.
// A workstation whose printer has the code page 850 or 860 may print the accents instead:
// the listing then starts by selecting that page (ESC t) and keeps its accented letters in
// the bytes; the preview always shows them replaced. Lines end in CR LF.
class TextReport {
public:
    // Printer control bytes.
    static constexpr char esc = 27;
    static constexpr char condensedByte = 15; // SI

    // Á À Â Ã → A, á à â ã → a, É Ê → E, é ê → e, Í → I, í → i, Ó Ô Õ → O, ó ô õ → o,
    // Ú → U, ú → u, Ç → C, ç → c, º → "."; anything else unchanged.
    static QString replaceAccents(const QString& text);
    // The text in code page 850 (or 860); a character it lacks becomes "?".
    static QByteArray encode(const QString& text,
                             PrinterOptions::CodePage page = PrinterOptions::CodePage::Cp850);
    // Whether the printer model (the company's `Modelo`) takes the bold codes ESC E / ESC F:
    // none, "NAOFISCAL" and "MECAF TÉRMICA" do.
    static bool takesBoldCodes(const QString& modelo);
    // Whether it takes the condensed byte: none and "NAOFISCAL" do.
    static bool takesCondensedCode(const QString& modelo);

    // Starts a listing of lines at most `maxLength` characters long: the line counter is
    // reset; printed (print = true) in condensed mode the printer is switched to it first,
    // when its model takes the code; previewed, the preview is cleared and drawn small when
    // condensed. With a code page, the printed bytes start by selecting it and keep the
    // accented letters.
    void start(int maxLength, bool condensed, bool print, const QString& modelo,
               PrinterOptions::CodePage page = PrinterOptions::CodePage::Replace);
    // Bytes sent as they are (a drawer pulse, a paper cut), when printing.
    void raw(const QByteArray& bytes) {
        if (print_) bytes_.append(bytes);
    }

    // One field. `width` 0 takes the text's length; a longer text is cut to the width (never
    // wrapped); "DIR" pads with blanks on the left, anything else on the right. The field is
    // then cut to the maximum line length. `lineMode` "NOVALINHA" (any case) ends the line
    // after the field; `style` "NEGRITO" (any case) prints it bold where the model allows.
    void field(const QString& text, int width = 0, const QString& align = QStringLiteral("ESQ"),
               const QString& lineMode = QStringLiteral("LINHA"),
               const QString& style = QStringLiteral("NORMAL"));
    // An empty line (or the end of the current one).
    void newLine() { field(QString(), 0, QStringLiteral("ESQ"), QStringLiteral("NovaLinha")); }

    // Ends the listing.
    void end() { ended_ = true; }

    bool printing() const { return print_; }
    bool ended() const { return ended_; }
    int maxLength() const { return maxLength_; }
    // Lines ended so far.
    int lineCount() const { return lines_; }
    // The bytes for the printer (when printing).
    const QByteArray& bytes() const { return bytes_; }
    // The runs the preview draws; kept when printing too, as the plain text of the listing.
    const TextPreview& preview() const { return preview_; }

private:
    int maxLength_ = 0;
    bool print_ = true;
    bool ended_ = false;
    QString modelo_;
    PrinterOptions::CodePage page_ = PrinterOptions::CodePage::Replace;
    int lines_ = 0;
    int column_ = 0;
    QByteArray bytes_;
    TextPreview preview_;
};

} // namespace sales
