// The screens that ask for the filter of a report of entries: what they hand the report
// screen, and that the report takes it.
#include "reports/ReportCatalogue.h"
#include "shell/AllReports.h"
#include "stock/RelDocEntra.h"
#include "stock/RelMovimentos.h"

#include "StockFixture.h"

namespace {

using EntryReportRequestsTest = testing_support::StockFixture;

TEST_F(EntryReportRequestsTest, EveryPeriodScreenHandsItsReportParamsItTakes) {
    // Each screen name the class lists is checked with the same inputs.
    for (const QString& screen : stock::RelMovimentos::screens()) {
        SCOPED_TRACE(screen.toStdString());
        stock::RelMovimentos model(ctx, screen);
        // 15 March 2024 is passed as today, and the expected "ate" of 15/03/2024 is that date.
        model.load(QDate(2024, 3, 15));
        // A short date with one-digit day and month and a two-digit year must reach the report as
        // 01/03/2024.
        model.txtDataInicial = QStringLiteral("1/3/24");
        ASSERT_TRUE(model.btnOK());
        // The navigator's last opened entry is "Relatorios:" followed by the model's report code.
        EXPECT_EQ(navigator.opened().last(), QStringLiteral("Relatorios:") + model.report);
        EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("de")), QStringLiteral("01/03/2024"));
        EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("ate")), QStringLiteral("15/03/2024"));
        // An empty error from the catalogue means the report accepts exactly these params.
        EXPECT_EQ(shell::allReports().paramsError(model.report, navigator.lastReportParams()), QString());
    }
    // Two screens whose caption and report code are fixed by the screen name.
    const struct {
        const char *screen, *caption, *report;
    } entries[] = {{"RelEntraPro", "Compras de mercadorias", "RELENTRADA"},
                   {"RelCompras", "Compras por fornecedor", "RELCOMPRAS"}};
    for (const auto& e : entries) {
        stock::RelMovimentos model(ctx, QLatin1String(e.screen));
        EXPECT_EQ(model.caption, QString::fromUtf8(e.caption));
        EXPECT_EQ(model.report, QLatin1String(e.report));
    }
    // No message may be shown during any of the runs above.
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
}

TEST_F(EntryReportRequestsTest, TheDocumentNumberTypedOpensItsReport) {
    // The typed number has surrounding spaces, and the params must carry it trimmed as "12".
    prompter.type(QStringLiteral(" 12 "));
    stock::RelDocEntra model(ctx);
    model.load();
    EXPECT_EQ(model.result, QStringLiteral("OK"));
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("Relatorios:RELDOCENTRA")});
    EXPECT_EQ(navigator.lastReportParams(), (QVariantMap{{QStringLiteral("numero"), QStringLiteral("12")}}));
    EXPECT_EQ(shell::allReports().paramsError(QStringLiteral("RELDOCENTRA"), navigator.lastReportParams()),
              QString());

    // Cancelled, or nothing typed: no report.
    for (const std::optional<QString>& typed :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("  "))}) {
        prompter.type(typed);
        stock::RelDocEntra again(ctx);
        again.load();
        EXPECT_EQ(again.result, QStringLiteral("CANCELAR"));
    }
    // Only the first run, with "12", opened a report.
    EXPECT_EQ(navigator.opened().size(), 1);
    // Every scripted answer was consumed.
    EXPECT_TRUE(prompter.scriptDone());
}

} // namespace
