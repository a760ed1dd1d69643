// The graphic receipts of a sale: each makes its page for the sale, and refuses a sale that
// is not there.
#include "ReceiptFixture.h"
#include "reports/RecordingPageSink.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRefused.h"
#include "reports/UsrXRel.h"
#include "shell/AllReports.h"
#include "support/PrintedLines.h"

#include <gtest/gtest.h>

namespace {

class SaleReportsTest : public testing_support::ReceiptFixture {
protected:
    // The report's pages; its printed texts, line by line, in `texts`.
    int build(const QString& code, const QVariantMap& params) {
        // The sink records the drawn pages, and printedLines reads their texts back from it
        // afterwards.
        reports::RecordingPageSink sink;
        reports::UsrXRel x(sink);
        const reports::ReportInputs in{ctx.db(), ctx.company.get(), params};
        const int pages = shell::allReports().build(code, x, in);
        // Clearing first means printed() only sees this build. Otherwise a title printed in an
        // earlier case of the loop would satisfy a later one.
        texts.clear();
        for (const testing_support::PrintedLine& line : testing_support::printedLines(sink))
            texts << line.texts.join(QLatin1Char('|'));
        return pages;
    }
    bool printed(const QString& text) const {
        // This is a substring test over every line. "94,50", for example, matches any line that
        // contains that amount.
        return std::any_of(texts.cbegin(), texts.cend(), [&](const QString& t) { return t.contains(text); });
    }

    QStringList texts;
};

} // namespace

TEST_F(SaleReportsTest, EachGraphicReceiptMakesItsPageForTheSale) {
    const QString numero = QString::number(addCashSale());
    // One report code can appear more than once with other parameters. RELCONTA takes its default
    // title unless "titulo" gives one, and RELCOMANDAGRAF with "reduzido" 0 prints the payment
    // type, while 1 prints the cupom line.
    const struct {
        const char* code;
        QVariantMap params;
        const char* title;
    } cases[] = {
        {"RELCONTA", {{QStringLiteral("numero"), numero}}, "CONTA REFERENTE À VENDA NO BALCÃO"},
        {"RELCONTA",
         {{QStringLiteral("numero"), numero}, {QStringLiteral("titulo"), QStringLiteral("VENDA")}},
         "VENDA"},
        {"RELFECHAMENTO", {{QStringLiteral("numero"), numero}}, "RELATÓRIO DE FECHAMENTO DE CUPOM/DOCUMENTO"},
        {"RELCOMANDAGRAF",
         {{QStringLiteral("numero"), numero}, {QStringLiteral("reduzido"), 0}},
         "TIPO DO PAGAMENTO: DINHEIRO"},
        {"RELCOMANDAGRAF",
         {{QStringLiteral("numero"), numero}, {QStringLiteral("reduzido"), 1}},
         "CUPOM Nº 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_GE(build(QLatin1String(c.code), c.params), 1);
        // When the title is missing, the whole printout is dumped, one line per text, to show what
        // was printed instead.
        EXPECT_TRUE(printed(QString::fromUtf8(c.title))) << texts.join(QLatin1Char('\n')).toStdString();
        // Each receipt must show the item and the sale's total and leave kit components out.
        EXPECT_TRUE(printed(QStringLiteral("CAFÉ TORRADO")));
        EXPECT_TRUE(printed(QStringLiteral("94,50")));
        EXPECT_FALSE(printed(QStringLiteral("COMPONENTE"))) << "kit components are left out";
    }
}

TEST_F(SaleReportsTest, ASaleThatIsNotThereIsRefused) {
    for (const char* code : {"RELCONTA", "RELFECHAMENTO", "RELCOMANDAGRAF"}) {
        SCOPED_TRACE(code);
        EXPECT_THROW(
            {
                try {
                    // This test adds no sale, so number 77 is expected to find nothing.
                    build(QLatin1String(code), {{QStringLiteral("numero"), QStringLiteral("77")}});
                } catch (const reports::ReportRefused& refused) {
                    // All three codes must refuse with the same text, prefixed "RelConta".
                    EXPECT_EQ(refused.text(),
                              QStringLiteral("RelConta: Número de identificação não encontrado!"));
                    // Rethrowing lets EXPECT_THROW see the exception type. Without it the block
                    // would end normally and the expectation would fail.
                    throw;
                }
            },
            reports::ReportRefused);
    }
}
