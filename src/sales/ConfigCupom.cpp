/*
 * Moves the receipt layout and this workstation's printer options between their stored form and
 * the screen's text fields, then reads them back with checks. The show overloads fill the fields
 * from a ReceiptLayout or PrinterOptions. layout() and options() read the fields back; layout()
 * starts from the stored file, so anything the fields do not cover keeps what the file holds.
 * typedLayout and typedOptions add a warning and move focus to the field that fails. btnOK writes,
 * while btnTeste and btnVisualizar use the typed values without writing anything; load() fills the
 * fields first.
 */
#include "sales/ConfigCupom.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "sales/PrinterOptions.h"
#include "sales/PrinterTestPage.h"
#include "sales/ReceiptLayout.h"
#include "sales/ReceiptPrinter.h"
#include "sales/SaleReceipt.h"
#include "store/Numbers.h"

namespace sales {

namespace {

// The field of each number of the layout: P0 to P7, then P8 and P9 after the message.
constexpr int fieldOf[10] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10};

} // namespace

ConfigCupom::ConfigCupom(context::AppContext& ctx) : ctx_(ctx) {}

void ConfigCupom::show(const ReceiptLayout& layout) {
    for (int i = 0; i < 10; ++i)
        txtPos[fieldOf[i]] = QString::number(layout.p[i]);
    txtPos[messageField] = layout.message;
    // layout() later compares the box against this same condensed() reading, so an untouched box
    // keeps a stored value other than 0 or 1.
    chkCondensado = layout.condensed();
}

void ConfigCupom::show(const PrinterOptions& options) {
    txtGavetaBalcao = PrinterOptions::pulseText(options.counterPulse);
    txtGavetaFechamento = PrinterOptions::pulseText(options.closingPulse);
    cmbPaginaCodigo = PrinterOptions::codePageName(options.codePage);
    chkCorte = options.cut;
}

bool ConfigCupom::options(PrinterOptions& out, QString* bad) const {
    // Pairs each typed text with a pointer to the PrinterOptions member it fills and the field
    // name to report, so one loop handles both drawer pulses.
    const struct {
        const QString& typed;
        QByteArray PrinterOptions::*pulse;
        const char* field;
    } pulses[] = {{txtGavetaBalcao, &PrinterOptions::counterPulse, "TxtGavetaBalcao"},
                  {txtGavetaFechamento, &PrinterOptions::closingPulse, "TxtGavetaFechamento"}};
    // Pulses are read counter first, then closing; when the closing pulse fails, `out` may already
    // hold the new counter pulse.
    for (const auto& p : pulses) {
        const std::optional<QByteArray> bytes = PrinterOptions::parsePulse(p.typed);
        if (!bytes) {
            if (bad) *bad = QLatin1String(p.field);
            return false;
        }
        out.*p.pulse = *bytes;
    }
    out.codePage = PrinterOptions::codePageNamed(cmbPaginaCodigo);
    out.cut = chkCorte;
    return true;
}

// Each of the ten numbers must be all digits and at most three characters long, which keeps it
// within 0 to `largest` (999). "120" gives 120. "1000" or "-5" stops the loop and puts that
// number's field index in *bad; a bad P8 reports 9.
bool ConfigCupom::layout(ReceiptLayout& out, int* bad) const {
    out = ReceiptLayout::read(ReceiptLayout::filePath(ctx_.workstation));
    for (int i = 0; i < 10; ++i) {
        const QString typed = txtPos[fieldOf[i]].trimmed();
        if (!store::AllDigits(typed) || typed.size() > 3) {
            if (bad) *bad = fieldOf[i];
            return false;
        }
        out.p[i] = qint16(typed.toInt());
    }
    out.message = txtPos[messageField].trimmed();
    // A value the file held other than 0 and 1 stays as it was while the box stays ticked.
    if (chkCondensado != out.condensed()) out.condensado = chkCondensado ? 1 : 0;
    return true;
}

void ConfigCupom::load() {
    show(ReceiptLayout::read(ReceiptLayout::filePath(ctx_.workstation)));
    show(PrinterOptions::read(ctx_.settings));
    focus = QStringLiteral("TxtPos0");
    ctx_.prompter.warning(warningText);
}

// `bad` is a field index, so the focus name matches the widget. A bad P9 gives bad = 10 and focus
// "TxtPos10".
bool ConfigCupom::typedLayout(ReceiptLayout& out) {
    int bad = 0;
    if (layout(out, &bad)) return true;
    ctx_.prompter.warning(QStringLiteral("Informe um número inteiro de 0 a %1!").arg(largest));
    focus = QStringLiteral("TxtPos%1").arg(bad);
    return false;
}

// Here `bad` is already the field's name, such as "TxtGavetaFechamento", so it becomes the focus
// as it is.
bool ConfigCupom::typedOptions(PrinterOptions& out) {
    QString bad;
    if (options(out, &bad)) return true;
    ctx_.prompter.warning(badPulseText);
    focus = bad;
    return false;
}

bool ConfigCupom::btnOK() {
    ReceiptLayout written;
    PrinterOptions chosen;
    // Both sets are checked before either is written, so a pulse that does not read leaves the
    // layout file as it was.
    if (!typedLayout(written) || !typedOptions(chosen)) return false;
    QString error;
    if (!written.write(ReceiptLayout::filePath(ctx_.workstation), &error)) {
        ctx_.prompter.critical(error);
        return false;
    }
    // The layout file is written before the settings are saved; a settings error is reported after
    // the file has already changed.
    if (!chosen.save(ctx_.settings)) {
        ctx_.prompter.critical(ctx_.settings.errorString());
        return false;
    }
    result = QStringLiteral("OK");
    return true;
}

void ConfigCupom::btnRestaurar() {
    show(ReceiptLayout::restored());
    show(PrinterOptions{});
    // Set after show(), so the restored layout always leaves the condensed box ticked, whatever
    // restored() holds.
    chkCondensado = true;
    ctx_.prompter.info(restoredText);
    focus = QStringLiteral("TxtPos0");
}

void ConfigCupom::btnTeste() {
    ReceiptLayout layout;
    PrinterOptions chosen;
    if (!typedLayout(layout) || !typedOptions(chosen)) return;
    const QString port = SaleReceipt::port(ctx_);
    // The confirmation is shown only for a real port; the preview port shows the page on screen
    // instead.
    if (PrinterTestPage::print(ctx_, port, layout, chosen) &&
        port.compare(SaleReceipt::previewPort, Qt::CaseInsensitive) != 0)
        ctx_.prompter.info(testSentText.arg(port));
}

void ConfigCupom::btnVisualizar() {
    ReceiptLayout shown;
    if (!typedLayout(shown)) return;
    // Three outcomes are nested: an empty `built` means guarded() did not finish, an empty inner
    // value means there is no closed sale (lastClosed gave 0), and an Outcome that tests false
    // carries the message to warn with. The receipt is built with the typed layout, not the
    // file's.
    const auto built = context::guarded(ctx_, [&]() -> std::optional<store::Outcome<TextReport>> {
        const qint64 numero = SaleRecord::lastClosed(ctx_.db());
        if (numero == 0) return std::nullopt;
        return ReceiptPrinter(ctx_.db(), ctx_.company.get(), ctx_.settings, shown).receipt(numero, false);
    });
    if (!built) return;
    if (!*built) {
        ctx_.prompter.info(noSaleText);
        return;
    }
    if (!**built) {
        ctx_.prompter.warning((*built)->message);
        return;
    }
    TextPreview preview = (**built)->preview();
    preview.title = caption;
    ctx_.navigator.openTextPreview(preview);
}

} // namespace sales
