/*
 * Prints a closed sale's receipt according to the printer type. Types up to 2 build a text receipt
 * and send its bytes to the port, or show it when the port is the preview port. Higher types open
 * a report screen with parameters taken from the workstation settings. While a text receipt is
 * produced, a scoped flag holds the company record's `Bloqueio` at 1. Reprint first lets a list
 * screen pick the sale, and openDrawer sends a configured pulse to the same port.
 */
#include "sales/SaleReceipt.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "sales/PrinterOptions.h"
#include "sales/PrinterPort.h"
#include "sales/ReceiptLayout.h"
#include "sales/ReceiptPrinter.h"
#include "store/Numbers.h"

#include <QVariantMap>

namespace sales {

namespace {

QString setting(const context::AppContext& ctx, const char* key) {
    return ctx.settings.GetSetting(QLatin1String(key)).trimmed();
}

// The company record's `Bloqueio` is 1 while a receipt is being printed, and back to 0
// afterwards however the printing ended. A database without the column is left alone.
class PrintingFlag {
public:
    // The flag is touched only when a company record exists and its `Bloqueio` value is valid.
    // set_ keeps whether the update went through, so the destructor resets only a flag this object
    // set.
    explicit PrintingFlag(context::AppContext& ctx) : ctx_(ctx) {
        if (!ctx_.company || !ctx_.company->value(QStringLiteral("Bloqueio")).isValid()) return;
        set_ = context::guarded(ctx_, [this] { ctx_.company->update({{QStringLiteral("Bloqueio"), 1}}); });
    }
    // Runs however printText returns, so an early return for a missing sale or port still puts the
    // flag back to 0.
    ~PrintingFlag() {
        if (set_) context::guarded(ctx_, [this] { ctx_.company->update({{QStringLiteral("Bloqueio"), 0}}); });
    }
    PrintingFlag(const PrintingFlag&) = delete;
    PrintingFlag& operator=(const PrintingFlag&) = delete;

private:
    context::AppContext& ctx_;
    bool set_ = false;
};

// Every report gets the sale number as text; RELFECHAMENTO gets nothing else.
QVariantMap reportParams(const context::AppContext& ctx, const QString& code, qint64 numero) {
    QVariantMap params{{QStringLiteral("numero"), QString::number(numero)}};
    // `reduzido` is 1 only when the `Reduzido` setting is exactly "1"; `titulo` is added only when
    // `DescConta` is set.
    if (code == QLatin1String("RELCOMANDAGRAF"))
        params.insert(QStringLiteral("reduzido"), setting(ctx, "Reduzido") == QLatin1String("1") ? 1 : 0);
    else if (code == QLatin1String("RELCONTA") && !setting(ctx, "DescConta").isEmpty())
        params.insert(QStringLiteral("titulo"), setting(ctx, "DescConta"));
    return params;
}

} // namespace

const QStringList& SaleReceipt::printerTypes() {
    static const QStringList types = {
        QStringLiteral("01 - Matricial em LPT1, LPT2, ..."),
        QStringLiteral("02 - Comanda em LPT1, LPT2, ..."),
        QStringLiteral("03 - Impressora de cupom Térmica/Gráfica"),
        QStringLiteral("04 - Jato de Tinta (modo gráfico)"),
        QStringLiteral("05 - Laser (modo gráfico)"),
        QStringLiteral("06 - Impressora padrão do Windows"),
    };
    return types;
}

int SaleReceipt::printerType(const context::AppContext& ctx) {
    QString tipo = setting(ctx, "TipoImpressora");
    if (tipo.isEmpty() && ctx.company) tipo = ctx.company->text(QStringLiteral("TipoImpressora")).trimmed();
    // "03 - Impressora de cupom..." gives 3. An empty, non-numeric or non-positive prefix gives 0
    // or less and falls back to 1.
    const int type = tipo.left(2).trimmed().toInt();
    return type > 0 ? type : 1;
}

QString SaleReceipt::port(const context::AppContext& ctx) {
    QString port = setting(ctx, "PortaImpressora");
    if (port.isEmpty()) port = setting(ctx, "SaidaImp");
    if (port.isEmpty() && ctx.company) port = ctx.company->text(QStringLiteral("SaidaImpressora")).trimmed();
    return port;
}

QString SaleReceipt::deliveryText(const context::SettingsStore& settings) {
    QStringList given;
    for (const char* key :
         {"NomeCliente", "Endereco1", "Endereco2", "ObsDelivery1", "ObsDelivery2", "ObsDelivery3"}) {
        const QString value = settings.GetSetting(QLatin1String(key)).trimmed();
        // Empty settings are skipped: with only a name and the second remark set, the text is two
        // lines with no blank line between them.
        if (!value.isEmpty()) given << value;
    }
    return given.join(QLatin1Char('\n'));
}

bool SaleReceipt::print(context::AppContext& ctx, qint64 numero, const QString& delivery) {
    const int type = printerType(ctx);
    // Types 1 and 2 (and the fallback) take the text path; 3 is the graphic comanda and every
    // other type the account report. Returning true after openReport only means the report screen
    // was opened.
    if (type <= 2) return printText(ctx, numero, delivery);
    const QString code = type == 3 ? QStringLiteral("RELCOMANDAGRAF") : QStringLiteral("RELCONTA");
    ctx.navigator.openReport(code, reportParams(ctx, code, numero));
    return true;
}

bool SaleReceipt::printText(context::AppContext& ctx, qint64 numero, const QString& delivery) {
    PrintingFlag printing(ctx);
    const ReceiptLayout layout = ReceiptLayout::read(ReceiptLayout::filePath(ctx.workstation));
    const auto sale = context::guarded(ctx, [&] { return SaleRecord::read(ctx.db(), numero); });
    // An empty outer value means the guarded read gave no result. An empty inner one means no sale
    // has this number, which is told here.
    if (!sale) return false;
    if (!*sale) {
        ctx.prompter.critical(ReceiptPrinter::notFound);
        return false;
    }
    const QString where = port(ctx);
    if (where.isEmpty()) {
        ctx.prompter.warning(portMissing);
        return false;
    }
    // The comparison ignores case, so "video" also previews.
    const bool preview = where.compare(previewPort, Qt::CaseInsensitive) == 0;
    const auto built = context::guarded(ctx, [&] {
        return ReceiptPrinter(ctx.db(), ctx.company.get(), ctx.settings, layout)
            .receipt(**sale, !preview, delivery);
    });
    if (!built) return false;
    if (!*built) {
        ctx.prompter.warning(built->message);
        return false;
    }
    if (preview) {
        TextPreview shown = (*built)->preview();
        // The preview's title shows the sale record's `ordem`, not `numero`.
        shown.title = QStringLiteral("Cupom Nº ") + QString::number((**sale).ordem);
        ctx.navigator.openTextPreview(shown);
        return true;
    }
    QString error;
    if (!PrinterPort(where, &ctx).send((*built)->bytes(), &error)) {
        ctx.prompter.critical(error);
        return false;
    }
    return true;
}

bool SaleReceipt::reprint(context::AppContext& ctx, const QString& list) {
    const QString chosen = ctx.navigator.openScreen(list).trimmed();
    // A choice that is not all digits counts as no choice and is not parsed.
    if (chosen.isEmpty() || !store::AllDigits(chosen)) return false; // closed without a choice
    const qint64 numero = chosen.toLongLong();
    const int type = printerType(ctx);
    // A reprint sends no delivery text.
    if (type <= 2) return printText(ctx, numero);
    const QString code = type == 3 ? QStringLiteral("RELCOMANDAGRAF") : QStringLiteral("RELFECHAMENTO");
    ctx.navigator.openReport(code, reportParams(ctx, code, numero));
    return true;
}

bool SaleReceipt::openDrawer(context::AppContext& ctx, Drawer which) {
    QString where = port(ctx);
    // A drawer pulse cannot go to the preview, so the preview port and an empty port both mean
    // LPT1.
    if (where.isEmpty() || where.compare(previewPort, Qt::CaseInsensitive) == 0)
        where = QStringLiteral("LPT1");
    const PrinterOptions options = PrinterOptions::read(ctx.settings);
    const QByteArray& pulse = which == Drawer::Closing ? options.closingPulse : options.counterPulse;
    QString error;
    if (PrinterPort(where, &ctx).send(pulse, &error)) return true;
    ctx.prompter.critical(error);
    return false;
}

} // namespace sales
