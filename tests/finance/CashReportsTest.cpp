// The cash book's reports: which entries each lists, in what order, the group totals of the
// closing report and the balance of each.
#include "context/AppContext.h"
#include "finance/CashBook.h"
#include "finance/RelatorioCaixa.h"
#include "finance/view/RelatorioCaixaView.h"
#include "reports/RecordingPageSink.h"
#include "reports/ReportCatalogue.h"
#include "reports/UsrXRel.h"
#include "shell/AllReports.h"
#include "support/ContextFixture.h"
#include "support/KeyboardWalk.h"
#include "support/PrintedLines.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using finance::CashBook;
using Lines = QList<QStringList>;

namespace {

// Seeds register 001 with eight entries, numbered 1 to 8 in array order. They make a day, 28/02,
// that was opened and closed, and an open day, 01/03.
class CashReportsTest : public testing_support::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        // A day that was opened and closed, then today's register, still open.
        const struct {
            const char *tipo, *data, *descricao, *pgto;
            double valor;
        } entries[] = {
            {"A", "28/02/2025", "ABERTURA DE CAIXA", "VÁRIOS", 0},
            {"E", "28/02/2025", "VENDA 7", "DINHEIRO", 999},
            {"S", "28/02/2025", "FECHAMENTO DE CAIXA", "VÁRIOS", 999},
            {"A", "01/03/2025", "ABERTURA DE CAIXA", "VÁRIOS", 20},
            {"E", "01/03/2025", "VENDA 8", "DINHEIRO", 100},
            {"E", "01/03/2025", "VENDA 9", "CARTÃO", 50},
            {"S", "01/03/2025", "FRETE", "DINHEIRO", 30},
            {"E", "01/03/2025", "VENDA 10", "DINHEIRO", 10.5},
        };
        // The entries are posted in array order; each one's date is given as dd/MM/yyyy.
        CashBook book(database.db());
        for (const auto& e : entries)
            book.post(QStringLiteral("001"), QLatin1String(e.tipo), QString(), 0, QString::fromUtf8(e.data),
                      QString::fromUtf8(e.descricao), e.valor, QString::fromUtf8(e.pgto));
    }

    // The lines under the headings (those after the line that starts with "Seq.").
    Lines build(const QString& code, const QVariantMap& params) {
        // The sink records the pages that UsrXRel writes, so that printedLines can read them back.
        reports::RecordingPageSink sink;
        reports::UsrXRel x(sink);
        // The report date is fixed at 01/03/2025; the closing report prints it as its closing
        // date.
        reports::ReportInputs in{database.db(), nullptr, params};
        in.date = QStringLiteral("01/03/2025");
        EXPECT_EQ(shell::allReports().build(code, x, in), 1);
        Lines data;
        bool under = false;
        for (const testing_support::PrintedLine& line : testing_support::printedLines(sink)) {
            // Every line goes to `all`, headings included, for the header checks. `all` is never
            // cleared, so it gathers the lines of every build in a test.
            all << line.texts.join(QLatin1Char('|'));
            // A row is collected before the "Seq." check, so the heading line itself is left out
            // and only the lines after it are kept.
            if (under) data << line.texts;
            if (line.texts.value(0) == QLatin1String("Seq.")) under = true;
        }
        return data;
    }

    QStringList all; // every printed line, its texts joined by "|"
};

} // namespace

TEST_F(CashReportsTest, TheClosingReportGroupsTheEntriesSinceTheLastOpeningByKindAndPayment) {
    // Number "1" is printed padded as 001 in the header.
    const Lines rows =
        build(QStringLiteral("RELFECHACAIXA"), {{QStringLiteral("numero"), QStringLiteral("1")}});
    EXPECT_TRUE(all.contains(QStringLiteral("RELATÓRIO DE FECHAMENTO DE CAIXA")));
    // The header marks the register open because no closing follows the last opening.
    EXPECT_TRUE(all.filter(QStringLiteral(
                               "DATA DO FECHAMENTO: 01/03/2025      CAIXA Nº 001      *** CAIXA ABERTO ***"))
                    .size() == 1)
        << all.join(QLatin1Char('\n')).toStdString();
    // Only entries from sequence 4, the last opening, are listed. They are grouped as the opening,
    // then CARTÃO entries, then DINHEIRO entries, then exits, each group followed by its total.
    // The balance runs in printed order: 20, then 70, 170, 180,50, and finally 150,50. The
    // DINHEIRO total is 100 plus 10,50, which gives 110,50.
    const Lines expected{
        {"000004", "(+)", "01/03/2025", "ABERTURA DE CAIXA", "VÁRIOS", " 20,00", " 20,00"},
        {"TOTAL:", " 20,00"},
        {"000006", "(+)", "01/03/2025", "VENDA 9", "CARTÃO", " 50,00", " 70,00"},
        {"TOTAL:", " 50,00"},
        {"000005", "(+)", "01/03/2025", "VENDA 8", "DINHEIRO", " 100,00", " 170,00"},
        {"000008", "(+)", "01/03/2025", "VENDA 10", "DINHEIRO", " 10,50", " 180,50"},
        {"TOTAL:", " 110,50"},
        {"000007", "(-)", "01/03/2025", "FRETE", "DINHEIRO", " 30,00", " 150,50"},
        {"TOTAL:", " 30,00"},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(CashReportsTest, TheCashFlowListsThePeriodByDateAndStartsTheBalanceAgainAtEachOpening) {
    const Lines rows =
        build(QStringLiteral("RELCAIXA"), {{QStringLiteral("numero"), QStringLiteral("001")},
                                           {QStringLiteral("de"), QStringLiteral("28/02/2025")},
                                           {QStringLiteral("ate"), QStringLiteral("01/03/2025")}});
    // The period and register number are printed in the header.
    EXPECT_TRUE(all.filter(QStringLiteral("Período: 28/02/2025 a 01/03/2025     Caixa Nº 001")).size() == 1)
        << all.join(QLatin1Char('\n')).toStdString();
    QStringList balances, marks;
    // In this report the kind mark is column 1 and the balance column 5.
    for (const QStringList& row : rows) {
        marks << row.value(1);
        balances << row.value(5).trimmed();
    }
    // Exits are marked "(- )" here, and openings "(+)".
    EXPECT_EQ(marks, (QStringList{"(+)", "(+)", "(- )", "(+)", "(+)", "(+)", "(- )", "(+)"}));
    // The balance restarts at each opening. On 28/02 it runs 0, then 999, then back to 0. On 01/03
    // it restarts at the opening's 20, then goes 120, 170, 140 and 150,50.
    EXPECT_EQ(balances,
              (QStringList{"0,00", "999,00", "0,00", "20,00", "120,00", "170,00", "140,00", "150,50"}));

    // Without a register number, one day gives just the three entries of 28/02.
    const Lines firstDay =
        build(QStringLiteral("RELCAIXA"), {{QStringLiteral("de"), QStringLiteral("28/02/2025")},
                                           {QStringLiteral("ate"), QStringLiteral("28/02/2025")}});
    EXPECT_EQ(firstDay.size(), 3);
}

TEST_F(CashReportsTest, TheCashFlowScreenAsksForARegisterOfTheUserAndAPeriodWithEntries) {
    // The number 001 that load fills in, and the refusal of register 2 to a user who is not a
    // super user, both follow from this session.
    ctx.session.setUser(QStringLiteral("0002"), QStringLiteral("BIA"), QStringLiteral("1"));
    finance::RelatorioCaixa screen(ctx);
    screen.load(QDate(2025, 3, 1));
    EXPECT_EQ(screen.txtNumero, QStringLiteral("001"));

    // An empty number, and 0 even for a super user, are invalid. Register 2 is refused to this
    // user, but a super user gets past that and finds no entries. 31/02 is not a valid date, and
    // 02 to 09/03 has no entries. Number errors focus TxtNumero; date and period errors focus
    // TxtDataInicial.
    const struct {
        const char *numero, *de, *ate;
        bool superUser;
        const char *says, *focus;
    } refused[] = {
        {"", "01/03/2025", "01/03/2025", false, "Número de caixa inválido!", "TxtNumero"},
        {"0", "01/03/2025", "01/03/2025", true, "Número de caixa inválido!", "TxtNumero"},
        {"2", "01/03/2025", "01/03/2025", false, "Você não tem permissão para acessar este caixa!",
         "TxtNumero"},
        {"1", "31/02/2025", "01/03/2025", false, "Data inválida!", "TxtDataInicial"},
        {"2", "01/03/2025", "01/03/2025", true, "Não há nenhum movimento de caixa no período informado!",
         "TxtDataInicial"},
        {"1", "02/03/2025", "09/03/2025", false, "Não há nenhum movimento de caixa no período informado!",
         "TxtDataInicial"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.says);
        prompter.clear();
        // The super-user flag is set for each case and cleared again before the accepted run.
        ctx.session.setSuperUser(c.superUser);
        screen.txtNumero = QLatin1String(c.numero);
        screen.txtDataInicial = QLatin1String(c.de);
        screen.txtDataFinal = QLatin1String(c.ate);
        EXPECT_FALSE(screen.btnOK());
        EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(c.says)});
        EXPECT_EQ(screen.focus, QLatin1String(c.focus));
    }
    // None of the refusals opened a report.
    EXPECT_TRUE(navigator.opened().isEmpty());

    ctx.session.setSuperUser(false);
    screen.txtNumero = QStringLiteral("1");
    screen.txtDataInicial = QStringLiteral("28/02/2025");
    // The short date 1/3/25 is accepted and passed on as 01/03/2025, and number 1 is passed on as
    // 001.
    screen.txtDataFinal = QStringLiteral("1/3/25");
    EXPECT_TRUE(screen.btnOK());
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("Relatorios:RELCAIXA")});
    EXPECT_EQ(navigator.lastReportParams(),
              (QVariantMap{{QStringLiteral("numero"), QStringLiteral("001")},
                           {QStringLiteral("de"), QStringLiteral("28/02/2025")},
                           {QStringLiteral("ate"), QStringLiteral("01/03/2025")}}));
    EXPECT_EQ(screen.result, QStringLiteral("OK"));
}

TEST_F(CashReportsTest, TheCashFlowViewWalksItsFieldsAndShowsTheReport) {
    ctx.session.setUser(QStringLiteral("0002"), QStringLiteral("BIA"), QStringLiteral("1"));
    finance::RelatorioCaixa model(ctx);
    model.load(QDate(2025, 3, 1));
    finance::RelatorioCaixaView view(model);
    view.show();
    // Four Enter steps from the number field go through the dates, OK and Cancel.
    EXPECT_EQ(testing_support::tabWalk(view.findChild<QWidget*>(QStringLiteral("TxtNumero")), 4),
              (QStringList{"TxtDataInicial", "TxtDataFinal", "BtnOK", "BtnCancelar"}));
    EXPECT_EQ(view.findChild<QLineEdit*>(QStringLiteral("TxtNumero"))->text(), QStringLiteral("001"));
    // The typed start date reaches the model when OK is clicked, and the report opens with the
    // result "OK".
    view.findChild<QLineEdit*>(QStringLiteral("TxtDataInicial"))->setText(QStringLiteral("28/02/2025"));
    view.findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("Relatorios:RELCAIXA")});
    EXPECT_EQ(model.result, QStringLiteral("OK"));
}
