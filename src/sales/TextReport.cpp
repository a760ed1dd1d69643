/*
 * Turns text fields into printer bytes and a matching preview for the receipt printer's text
 * listings. start resets the state and writes the code-page and condensed prefixes; then each
 * field call cuts and pads one field, appends its encoded bytes (wrapped in bold codes where the
 * model takes them) and records the same text as a preview run at the current column and line. The
 * accent table serves both the printed and the previewed text, and the model checks compare names
 * after accent replacement and upper-casing.
 */
#include "sales/TextReport.h"

#include <QHash>

namespace sales {

namespace {

// Code page 850 for U+00A0 to U+00FF, in that order.
constexpr unsigned char cp850High[96] = {
    0xFF, 0xAD, 0xBD, 0x9C, 0xCF, 0xBE, 0xDD, 0xF5, 0xF9, 0xB8, 0xA6, 0xAE, 0xAA, 0xF0, 0xA9, 0xEE,
    0xF8, 0xF1, 0xFD, 0xFC, 0xEF, 0xE6, 0xF4, 0xFA, 0xF7, 0xFB, 0xA7, 0xAF, 0xAC, 0xAB, 0xF3, 0xA8,
    0xB7, 0xB5, 0xB6, 0xC7, 0x8E, 0x8F, 0x92, 0x80, 0xD4, 0x90, 0xD2, 0xD3, 0xDE, 0xD6, 0xD7, 0xD8,
    0xD1, 0xA5, 0xE3, 0xE0, 0xE2, 0xE5, 0x99, 0x9E, 0x9D, 0xEB, 0xE9, 0xEA, 0x9A, 0xED, 0xE8, 0xE1,
    0x85, 0xA0, 0x83, 0xC6, 0x84, 0x86, 0x91, 0x87, 0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B,
    0xD0, 0xA4, 0x95, 0xA2, 0x93, 0xE4, 0x94, 0xF6, 0x9B, 0x97, 0xA3, 0x96, 0x81, 0xEC, 0xE7, 0x98,
};

// Code page 860 for U+00A0 to U+00FF; 0 where it lacks the character.
constexpr unsigned char cp860High[96] = {
    0xFF, 0xAD, 0x9B, 0x9C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA6, 0xAE, 0xAA, 0x00, 0x00, 0x00,
    0xF8, 0xF1, 0xFD, 0x00, 0x00, 0xE6, 0x00, 0xFA, 0x00, 0x00, 0xA7, 0xAF, 0xAC, 0xAB, 0x00, 0xA8,
    0x91, 0x86, 0x8F, 0x8E, 0x00, 0x00, 0x00, 0x80, 0x92, 0x90, 0x89, 0x00, 0x98, 0x8B, 0x00, 0x00,
    0x00, 0xA5, 0xA9, 0x9F, 0x8C, 0x99, 0x00, 0x00, 0x00, 0x9D, 0x96, 0x00, 0x9A, 0x00, 0x00, 0xE1,
    0x85, 0xA0, 0x83, 0x84, 0x00, 0x00, 0x00, 0x87, 0x8A, 0x82, 0x88, 0x00, 0x8D, 0xA1, 0x00, 0x00,
    0x00, 0xA4, 0x95, 0xA2, 0x93, 0x94, 0x00, 0xF6, 0x00, 0x97, 0xA3, 0x00, 0x81, 0x00, 0x00, 0x00,
};

// The model name as the company screen lists it, compared without case or accents.
QString modelKey(const QString& modelo) {
    // Replacing accents before upper-casing lets a model written with accents, such as "Mecaf
    // Térmica", match the plain name the checks compare with.
    return TextReport::replaceAccents(modelo.trimmed()).toUpper();
}

} // namespace

QString TextReport::replaceAccents(const QString& text) {
    // The table is built once, on first use, from UTF-8 literals; each entry maps one character to
    // one character, so the result always has the input's length.
    static const QHash<QChar, QChar> plain = [] {
        QHash<QChar, QChar> table;
        const auto map = [&table](const char* from, char to) {
            for (const QChar c : QString::fromUtf8(from))
                table.insert(c, QLatin1Char(to));
        };
        map("ÁÀÂÃ", 'A');
        map("áàâã", 'a');
        map("ÉÊ", 'E');
        map("éê", 'e');
        map("Í", 'I');
        map("í", 'i');
        map("ÓÔÕ", 'O');
        map("óôõ", 'o');
        map("Ú", 'U');
        map("ú", 'u');
        map("Ç", 'C');
        map("ç", 'c');
        map("º", '.');
        return table;
    }();
    QString result = text;
    for (QChar& c : result)
        if (c.unicode() >= 0x80) c = plain.value(c, c);
    return result;
}

QByteArray TextReport::encode(const QString& text, PrinterOptions::CodePage page) {
    // Any page other than Cp860, Replace included, uses the code page 850 table.
    const unsigned char* high = page == PrinterOptions::CodePage::Cp860 ? cp860High : cp850High;
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // ASCII is copied; U+00A0 to U+00FF index the 96-entry table from 0xA0, where a 0 entry
        // counts as missing; any other character, and each missing one, becomes '?'.
        if (u < 0x80)
            bytes.append(char(u));
        else if (u >= 0xA0 && u <= 0xFF && high[u - 0xA0] != 0)
            bytes.append(char(high[u - 0xA0]));
        else
            bytes.append('?');
    }
    return bytes;
}

bool TextReport::takesBoldCodes(const QString& modelo) {
    const QString key = modelKey(modelo);
    return key.isEmpty() || key == QLatin1String("NAOFISCAL") || key == QLatin1String("MECAF TERMICA");
}

bool TextReport::takesCondensedCode(const QString& modelo) {
    const QString key = modelKey(modelo);
    return key.isEmpty() || key == QLatin1String("NAOFISCAL");
}

void TextReport::start(int maxLength, bool condensed, bool print, const QString& modelo,
                       PrinterOptions::CodePage page) {
    // A negative length is taken as 0, and then every field is cut to nothing.
    maxLength_ = qMax(maxLength, 0);
    print_ = print;
    ended_ = false;
    modelo_ = modelo;
    page_ = page;
    lines_ = 0;
    column_ = 0;
    bytes_.clear();
    preview_ = TextPreview{};
    preview_.condensed = condensed;
    // The code-page selection goes first and the condensed byte after it; a preview gets neither
    // but is still flagged condensed.
    if (print) bytes_.append(PrinterOptions::selectCodePage(page));
    if (print && condensed && takesCondensedCode(modelo)) bytes_.append(condensedByte);
}

void TextReport::field(const QString& text, int width, const QString& align, const QString& lineMode,
                       const QString& style) {
    // The replacement keeps every character in its place, so the plain and the accented
    // text cut and pad alike.
    const bool accents = page_ != PrinterOptions::CodePage::Replace;
    QString value = accents ? text : replaceAccents(text);
    // Width 0 uses the text's own length. Example: "Café" with width 6 and "DIR" becomes "  Café";
    // with a maximum line length of 4 it is then cut to "  Ca".
    if (width <= 0) width = int(value.size());
    value = value.left(width);
    if (align.compare(QLatin1String("DIR"), Qt::CaseInsensitive) == 0)
        value = value.rightJustified(width, QLatin1Char(' '));
    else
        value = value.leftJustified(width, QLatin1Char(' '));
    value = value.left(maxLength_);

    const bool bold = style.compare(QLatin1String("NEGRITO"), Qt::CaseInsensitive) == 0;
    const bool codes = bold && takesBoldCodes(modelo_);
    if (print_) {
        if (codes) bytes_.append(esc).append('E');
        // Without a code page the value is already plain and what remains goes out in code page
        // 850; with one, the accented value is encoded in that page.
        bytes_.append(accents ? encode(value, page_) : encode(value));
        if (codes) bytes_.append(esc).append('F');
    }
    // The preview always gets the replaced text, which keeps every character in its column.
    if (accents) value = replaceAccents(value);
    // Only non-empty fields become runs; the column moves past the padded field, so the next field
    // starts right after it.
    if (!value.isEmpty()) preview_.runs.append({value, column_, lines_, bold});
    column_ += int(value.size());

    // Ending a line writes CR LF when printing, returns to column 0 and updates the preview's line
    // count, so trailing empty lines still appear in lines().
    if (lineMode.compare(QLatin1String("NOVALINHA"), Qt::CaseInsensitive) == 0) {
        if (print_) bytes_.append("\r\n");
        ++lines_;
        column_ = 0;
        preview_.lineCount = lines_;
    }
}

} // namespace sales
