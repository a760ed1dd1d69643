#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace context {
class SettingsStore;
}

namespace sales {

// This workstation's choices for its receipt printer beyond the layout of Cupom.cfg, kept
// in the workstation settings:
// - "GavetaBalcao", "GavetaFechamento": the bytes of the drawer pulse the counter sale and
//   the closing screen send, as decimal numbers separated by commas ("27, 112, 0, 25, 250");
//   empty or unreadable: the default pulse;
// - "PaginaCodigoCupom": "850" or "860" prints accented letters in that code page of the
//   printer (selected with ESC t); empty: they are replaced by plain letters;
// - "CorteCupom": "1" cuts the paper (GS V) after the receipt's feed lines.
struct PrinterOptions {
    enum class CodePage { Replace, Cp850, Cp860 };

    static inline const QString counterPulseKey = QStringLiteral("GavetaBalcao");
    static inline const QString closingPulseKey = QStringLiteral("GavetaFechamento");
    static inline const QString codePageKey = QStringLiteral("PaginaCodigoCupom");
    static inline const QString cutKey = QStringLiteral("CorteCupom");

    // The counter sale's pulse: ESC "v" 140.
    static QByteArray defaultCounterPulse() { return QByteArray("\x1bv\x8c", 3); }
    // The closing screen's: ESC "p" 0 25 250, the whole ESC/POS pulse (pin 2, on 50 ms,
    // off 500 ms). Its first three bytes alone would leave such a printer waiting for the
    // two timings, and it would take the first two characters of the next receipt as them.
    static QByteArray defaultClosingPulse() { return QByteArray("\x1bp\x00\x19\xfa", 5); }
    // Partial cut after feeding to the cutter: GS "V" 66 0.
    static QByteArray cutBytes() { return QByteArray("\x1dV\x42\x00", 4); }

    QByteArray counterPulse = defaultCounterPulse();
    QByteArray closingPulse = defaultClosingPulse();
    CodePage codePage = CodePage::Replace;
    bool cut = false;

    static PrinterOptions read(const context::SettingsStore& settings);
    // False, with the store's reason in its errorString(), when a setting was not written.
    bool save(context::SettingsStore& settings) const;

    // "27, 118, 140" → the three bytes; nullopt for anything but 1 to 16 whole numbers from 0
    // to 255 separated by commas or blanks.
    static std::optional<QByteArray> parsePulse(const QString& text);
    static QString pulseText(const QByteArray& pulse);

    // The code page's name as the screens list it, and back: "Substituir acentos", "CP850",
    // "CP860".
    static QStringList codePageNames();
    static QString codePageName(CodePage page);
    static CodePage codePageNamed(const QString& name);
    // The ESC t selection for the code page (ESC t 2 for CP850, ESC t 3 for CP860); empty
    // for the replacement.
    static QByteArray selectCodePage(CodePage page);
};

} // namespace sales
