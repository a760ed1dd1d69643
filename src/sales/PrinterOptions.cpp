/*
 * Reads and writes this workstation's receipt printer options through the settings store, and
 * converts between their stored text and the bytes or code page they stand for. `read` turns each
 * setting into a value, falling back to the default pulse or to replacing accents when a setting
 * is empty or unreadable, and `save` writes them back in the same text forms. `parsePulse` and
 * `pulseText` are the two directions of the pulse text, and `codePageName` and `codePageNamed` are
 * those of the screens' code page names.
 */
#include "sales/PrinterOptions.h"

#include "context/SettingsStore.h"

#include <QRegularExpression>

namespace sales {

namespace {

// A blank setting, or one `parsePulse` refuses such as "27, 300", gives the fallback, so a pulse
// read here is never empty.
QByteArray pulseOr(const QString& text, const QByteArray& fallback) {
    return text.trimmed().isEmpty() ? fallback : PrinterOptions::parsePulse(text).value_or(fallback);
}

} // namespace

PrinterOptions PrinterOptions::read(const context::SettingsStore& settings) {
    PrinterOptions options;
    options.counterPulse = pulseOr(settings.GetSetting(counterPulseKey), defaultCounterPulse());
    options.closingPulse = pulseOr(settings.GetSetting(closingPulseKey), defaultClosingPulse());
    const QString page = settings.GetSetting(codePageKey).trimmed();
    // Only the exact texts "850" and "860" select a code page; "CP850", "0850" or an empty setting
    // all mean replacing the accents.
    options.codePage = page == QLatin1String("850")   ? CodePage::Cp850
                       : page == QLatin1String("860") ? CodePage::Cp860
                                                      : CodePage::Replace;
    // Only "1" turns the cut on; any other text, such as "sim", leaves it off.
    options.cut = settings.GetSetting(cutKey).trimmed() == QLatin1String("1");
    return options;
}

bool PrinterOptions::save(context::SettingsStore& settings) const {
    const QString page = codePage == CodePage::Cp850   ? QStringLiteral("850")
                         : codePage == CodePage::Cp860 ? QStringLiteral("860")
                                                       : QString();
    // The settings are written in this order and && stops at the first refusal, so the ones after
    // it keep their old values; the replacement is saved as empty text, which `read` takes back as
    // Replace.
    return settings.SaveSetting(counterPulseKey, pulseText(counterPulse)) &&
           settings.SaveSetting(closingPulseKey, pulseText(closingPulse)) &&
           settings.SaveSetting(codePageKey, page) &&
           settings.SaveSetting(cutKey, cut ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<QByteArray> PrinterOptions::parsePulse(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    // "27; 112 0,25 250" splits into five numbers and gives those five bytes.
    const QStringList numbers = text.split(separators, Qt::SkipEmptyParts);
    // More than 16 numbers is refused as a whole rather than cut short.
    if (numbers.isEmpty() || numbers.size() > 16) return std::nullopt;
    QByteArray bytes;
    for (const QString& number : numbers) {
        bool ok = false;
        const int value = number.toInt(&ok, 10);
        // `toInt` would take a leading '+', so it is refused here; "-1" and "256" fail the range
        // and "1a" the conversion.
        if (!ok || value < 0 || value > 255 || number.startsWith(QLatin1Char('+'))) return std::nullopt;
        bytes.append(char(value));
    }
    return bytes;
}

// Each byte is written as an unsigned decimal: the closing default gives "27, 112, 0, 25, 250",
// which `parsePulse` reads back to the same bytes.
QString PrinterOptions::pulseText(const QByteArray& pulse) {
    QStringList numbers;
    for (const char byte : pulse)
        numbers << QString::number(quint8(byte));
    return numbers.join(QStringLiteral(", "));
}

QStringList PrinterOptions::codePageNames() {
    return {codePageName(CodePage::Replace), codePageName(CodePage::Cp850), codePageName(CodePage::Cp860)};
}

QString PrinterOptions::codePageName(CodePage page) {
    switch (page) {
    case CodePage::Cp850:
        return QStringLiteral("CP850");
    case CodePage::Cp860:
        return QStringLiteral("CP860");
    case CodePage::Replace:
        break;
    }
    // Replace, and any value outside the enum, gets the replacement's name.
    return QStringLiteral("Substituir acentos");
}

PrinterOptions::CodePage PrinterOptions::codePageNamed(const QString& name) {
    if (name == codePageName(CodePage::Cp850)) return CodePage::Cp850;
    if (name == codePageName(CodePage::Cp860)) return CodePage::Cp860;
    // Any name not in the list, an empty one included, means replacing the accents.
    return CodePage::Replace;
}

QByteArray PrinterOptions::selectCodePage(CodePage page) {
    switch (page) {
    case CodePage::Cp850:
        return QByteArray("\x1bt\x02", 3);
    case CodePage::Cp860:
        return QByteArray("\x1bt\x03", 3);
    case CodePage::Replace:
        break;
    }
    // Empty for the replacement, so a caller appending it adds nothing.
    return {};
}

} // namespace sales
