/*
 * Builds the printer test page and sends it out. `build` writes the page's lines into a
 * TextReport, taking the line width, margin and feed lines from the layout and the code page,
 * drawer pulse and cut from the options. `print` either shows that report as a text preview or
 * sends its bytes through a PrinterPort, and it tells the user of every failure through the
 * prompter.
 */
#include "sales/PrinterTestPage.h"

#include "context/AppContext.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "sales/PrinterPort.h"
#include "sales/SaleReceipt.h"

#include <algorithm>

namespace sales {

// Width 12 gives "----+----1--": a '+' at columns 5 and 15, the tens' digit at each tenth column
// (column 100 shows "0"), and a width of zero or less gives an empty line.
QString PrinterTestPage::ruler(int width) {
    QString line;
    line.reserve(width);
    for (int column = 1; column <= width; ++column) {
        if (column % 10 == 0)
            line += QChar(u'0' + (column / 10) % 10);
        else
            line += QLatin1Char(column % 5 == 0 ? '+' : '-');
    }
    return line;
}

TextReport PrinterTestPage::build(const ReceiptLayout& layout, const QString& modelo,
                                  const PrinterOptions& options, bool print) {
    // The same bounds the receipt puts on a garbled layout file.
    const int width = std::clamp(int(layout.p[3]), 0, 500);
    // The margin is p[9] blanks and the feed p[8] lines; with the restored layout they are 1 and
    // 5, and the width is 49.
    const QString margin(std::clamp(int(layout.p[9]), 0, 100), QLatin1Char(' '));
    const int feed = std::clamp(int(layout.p[8]), 0, 100);
    const QString nl = QStringLiteral("NovaLinha");

    TextReport r;
    r.start(width, layout.condensed(), print, modelo, options.codePage);
    // Each line is the margin as a field of its own, then the text left-aligned and ended with a
    // new line.
    const auto line = [&](const QString& text, const QString& style = QStringLiteral("NORMAL")) {
        r.field(margin);
        r.field(text, 0, QStringLiteral("ESQ"), nl, style);
    };
    line(QStringLiteral("PÁGINA DE TESTE DA IMPRESSORA"));
    line(QStringLiteral("LARGURA DA LINHA: %1 CARACTERES").arg(width));
    line(ruler(width));
    line(options.codePage == PrinterOptions::CodePage::Replace
             ? QStringLiteral("ACENTOS (SUBSTITUÍDOS):")
             : QStringLiteral("ACENTOS (%1):").arg(PrinterOptions::codePageName(options.codePage)));
    line(upperAccents);
    line(lowerAccents);
    // A model that does not take bold codes gets a line saying so instead of the bold sample.
    if (TextReport::takesBoldCodes(modelo))
        line(boldText, QStringLiteral("NEGRITO"));
    else
        line(QStringLiteral("NEGRITO: NÃO USADO POR ESTE MODELO"));
    line(plainText);
    line(QStringLiteral("GAVETA: ") + PrinterOptions::pulseText(options.counterPulse));
    line(QStringLiteral("CORTE DO PAPEL: ") + (options.cut ? QStringLiteral("SIM") : QStringLiteral("NÃO")));
    line(ruler(width));
    // As on a receipt, the feed lines come after the text and before the pulse and the cut.
    for (int i = 0; i < feed; ++i)
        r.newLine();
    // The counter sale's pulse is always added, so a printed page tests the drawer as well.
    r.raw(options.counterPulse);
    if (options.cut) r.raw(PrinterOptions::cutBytes());
    r.end();
    return r;
}

bool PrinterTestPage::print(context::AppContext& ctx, const QString& port, const ReceiptLayout& layout,
                            const PrinterOptions& options) {
    // A blank port is only warned about; nothing is built or sent.
    if (port.trimmed().isEmpty()) {
        ctx.prompter.warning(SaleReceipt::portMissing);
        return false;
    }
    // Without a company the model is empty.
    const QString modelo = ctx.company ? ctx.company->text(QStringLiteral("Modelo")).trimmed() : QString();
    // The preview port is matched trimmed and in any case; the page is then built with `print`
    // false and nothing goes to a printer.
    if (port.trimmed().compare(SaleReceipt::previewPort, Qt::CaseInsensitive) == 0) {
        TextPreview shown = build(layout, modelo, options, false).preview();
        shown.title = QStringLiteral("Página de teste");
        ctx.navigator.openTextPreview(shown);
        return true;
    }
    QString error;
    // The context lets a relative name resolve in the workstation folder, and the error returned
    // already names the port.
    if (!PrinterPort(port, &ctx).send(build(layout, modelo, options).bytes(), &error)) {
        ctx.prompter.critical(error);
        return false;
    }
    return true;
}

} // namespace sales
