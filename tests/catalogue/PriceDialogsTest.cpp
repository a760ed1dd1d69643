// The two small price dialogs.
#include "catalogue/InfoPreco.h"
#include "catalogue/InformaPreco.h"
#include "support/ContextFixture.h"

using catalogue::InfoPreco;
using catalogue::InformaPreco;

namespace {

class PriceDialogsTest : public testing_support::ContextFixture {};

} // namespace

// Prices are read in Brazilian form: comma for decimals and dot for thousands, so 1.234,5 is
// 1234.5. Text that does not read as a number, a negative price and an empty field are refused
// with "Valor inválido!", and the result stays CANCELAR.
TEST_F(PriceDialogsTest, APriceIsReadOrRefusedAndTheChoiceNamed) {
    const struct {
        const char* typed;
        bool closes;
        double value;
    } cases[] = {{"12,50", true, 12.5},
                 {"1.234,5", true, 1234.5},
                 {"abc", false, 0},
                 {"-1", false, 0},
                 {"", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        InformaPreco d(ctx);
        d.load();
        d.txtPreco = QLatin1String(c.typed);
        // btnOK returns true only when the dialog closes, that is, only when the price was
        // accepted.
        EXPECT_EQ(d.btnOK(), c.closes);
        EXPECT_EQ(d.result, c.closes ? QStringLiteral("OK") : QStringLiteral("CANCELAR"));
        if (c.closes) {
            EXPECT_DOUBLE_EQ(d.value, c.value);
        } else {
            EXPECT_EQ(prompter.lastText(), QStringLiteral("Valor inválido!"));
        }
    }
    // With no option changed, the choice dialog answers VENDA. It answers CUSTO once optCusto is
    // set and optVenda cleared.
    InfoPreco info(ctx);
    info.btnOK();
    EXPECT_EQ(info.result, QStringLiteral("VENDA"));
    info.optCusto = true;
    info.optVenda = false;
    info.btnOK();
    EXPECT_EQ(info.result, QStringLiteral("CUSTO"));
}
