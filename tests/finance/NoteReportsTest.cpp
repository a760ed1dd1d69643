// The promissory notes and the payment booklet of a sale's instalments: what each note and
// slip prints, which accounts the caller's choice selects, the refusals, the pages.
#include "context/AppContext.h"
#include "finance/Accounts.h"
#include "reports/RecordingPageSink.h"
#include "reports/Relatorios.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRefused.h"
#include "reports/UsrXRel.h"
#include "shell/AllReports.h"
#include "support/ContextFixture.h"
#include "support/PrintedLines.h"
#include "support/RunTolv.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using finance::Accounts;
using finance::CashBook;
using Lines = QList<QStringList>;

namespace {

// A run of n asterisks, the filler printed after an amount in words.
QString stars(int n) {
    return QString(n, QLatin1Char('*'));
}

// Each test sees a company with a name and tax number, customer 000042 with a full address, and
// six accounts. The reports read all of these.
class NoteReportsTest : public testing_support::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        ctx.company->update({{QStringLiteral("Nome"), QStringLiteral("LOJA DO ZÉ LTDA")},
                             {QStringLiteral("CGC"), QStringLiteral("12.345.678/0001-90")}});
        ctx.db().exec(
            QStringLiteral("INSERT INTO Clientes (Codigo, Nome, CGC, Endereco, Numero, Bairro, Cidade, UF) "
                           "VALUES ('000042', 'JOANA DA SILVA', '123.456.789-09', 'RUA DAS FLORES', '12', "
                           "'CENTRO', 'CAMPINAS', 'SP')"));
        // Sale 7's three instalments, written out of their order; then accounts of no
        // document (IdMov 0): one of an unknown customer, one payable, one without "i/N-".
        const struct {
            qint64 idMov;
            const char *tipo, *numero, *emissor, *vencimento;
            double valor;
        } rows[] = {
            {7, "R", "3/3-125", "000042", "10/06/2025", 21},      // 1
            {7, "R", "1/3-125", "000042", "10/04/2025", 1234.50}, // 2
            {7, "R", "2/3-125", "000042", "10/05/2025", 1000},    // 3
            {0, "R", "1/1-80", "000099", "01/05/2025", 50},       // 4
            {0, "P", "1/1-81", "000042", "01/05/2025", 60},       // 5
            {0, "R", "NF 55", "000042", "20/05/2025", 100},       // 6
        };
        // The accounts are written in the order of `rows`, and the tests rely on their Sequencia
        // following that order (1 to 6). Every account shares the document type, cost centre,
        // description and issue date.
        CashBook cash(ctx.db());
        Accounts accounts(ctx.db(), cash);
        for (const auto& r : rows) {
            Accounts::NewAccount a;
            a.idMov = r.idMov;
            a.tipo = QLatin1String(r.tipo);
            a.tipoDoc = QStringLiteral("000 - PARCELA");
            a.numeroDoc = QLatin1String(r.numero);
            a.centroCustos = QStringLiteral("002-VENDAS");
            a.razaoSocial = QStringLiteral("000");
            a.emissor = QLatin1String(r.emissor);
            a.descricao = QStringLiteral("PARCELA REF. VENDA CUPOM 125");
            // Value and net value are equal, so no tax is involved.
            a.valor = a.valorLiquido = r.valor;
            a.emissao = QStringLiteral("01/04/2025");
            a.vencimento = QLatin1String(r.vencimento);
            accounts.IncluiConta(a);
        }
    }

    // Builds `code` on the recorder: its pages; the printed lines in `lines`.
    int build(const QString& code, const QVariantMap& params) {
        // A new recorder for each build keeps pages from earlier builds out. It stays in `sink` so
        // the tests can inspect images and fonts afterwards.
        sink = std::make_unique<reports::RecordingPageSink>();
        reports::UsrXRel x(*sink);
        const reports::ReportInputs in{ctx.db(), ctx.company.get(), params};
        // The report is looked up by its code in the full catalogue. The page count comes back,
        // and the text of every printed line is put into `lines`, one cell per text item.
        const int pages = shell::allReports().build(code, x, in);
        lines.clear();
        for (const testing_support::PrintedLine& line : testing_support::printedLines(*sink))
            lines << line.texts;
        return pages;
    }

    std::unique_ptr<reports::RecordingPageSink> sink;
    Lines lines;
};

// What one note prints, from the top: the number, due date and value; the due date in
// words; the creditor and its tax number; the amount in words; the debtor; the address;
// the place and date of issue.
Lines note(const char* numero, const char* vencimento, const char* valor, const char* dateWords,
           const QStringList& amount) {
    // The first line holds three cells (number, due date, value). That is how later tests pick out
    // note headers among the lines.
    Lines printed{{QLatin1String(numero), QLatin1String(vencimento), QLatin1String(valor)},
                  {QString::fromUtf8(dateWords)},
                  {QStringLiteral("LOJA DO ZÉ LTDA")},
                  {QStringLiteral("12.345.678/0001-90")}};
    for (const QString& line : amount)
        printed << QStringList{line};
    printed << QStringList{QStringLiteral("JOANA DA SILVA"), QStringLiteral("123.456.789-09")}
            << QStringList{QStringLiteral("RUA DAS FLORES, 12 - CENTRO")}
            << QStringList{QStringLiteral("CAMPINAS (SP), 01/04/2025")};
    return printed;
}

} // namespace

TEST_F(NoteReportsTest, ASaleGivesOneNotePerInstalmentByDueDateWithAmountAndDateInWords) {
    // Sale 7's three instalments fit on one page and print by due date, although 3/3 was written
    // first.
    ASSERT_EQ(build(QStringLiteral("RELNP"), {{QStringLiteral("idmov"), QStringLiteral("7")}}), 1);
    // The amount in words is padded with asterisks to fill two lines: the first to 44 characters,
    // the second to 43. For example, "Vinte e Um Reais." is 17 characters plus 27 stars; a short
    // amount leaves a second line of 43 stars.
    const Lines expected =
        note("1/3-125", "10/04/2025", "1.234,50", "Dez de Abril de Dois mil e vinte e cinco",
             {"Um Mil, Duzentos e Trinta e Quatro Reais e.*", "Cinqüenta Centavos." + stars(24)}) +
        note("2/3-125", "10/05/2025", "1.000,00", "Dez de Maio de Dois mil e vinte e cinco",
             {"Um Mil Reais." + stars(31), stars(43)}) +
        note("3/3-125", "10/06/2025", "21,00", "Dez de Junho de Dois mil e vinte e cinco",
             {"Vinte e Um Reais." + stars(27), stars(43)});
    EXPECT_EQ(lines, expected);

    // Each note on its own copy of the blank form, one under the other.
    const auto forms = sink->of(reports::RecordingPageSink::Kind::Image);
    ASSERT_EQ(forms.size(), 3);
    for (qsizetype i = 0; i < forms.size(); ++i) {
        EXPECT_EQ(forms[i].x, 300);
        EXPECT_EQ(forms[i].y, 150 + 4500 * i);
        EXPECT_EQ(forms[i].x2 - forms[i].x, 11250);
    }
    // The amount in a fixed-width face, as its filling counts characters.
    for (const auto& text : sink->of(reports::RecordingPageSink::Kind::Text)) {
        if (text.text.endsWith(QLatin1Char('*'))) {
            EXPECT_EQ(text.font, (reports::PageFont{QStringLiteral("Courier New"), 12, true}));
        }
    }
}

// "6" on its own and " 6 " together with idmov 7 both print only account 6. The list is trimmed
// and takes precedence over the document number.
TEST_F(NoteReportsTest, TheChosenSequencesPrintOnlyThoseAccounts) {
    // Account 6 alone, though accounts 4 and 5 have no document either; the list wins over
    // the document number.
    for (const QVariantMap& params : {QVariantMap{{QStringLiteral("sequencias"), QStringLiteral("6")}},
                                      QVariantMap{{QStringLiteral("sequencias"), QStringLiteral(" 6 ")},
                                                  {QStringLiteral("idmov"), QStringLiteral("7")}}}) {
        ASSERT_EQ(build(QStringLiteral("RELNP"), params), 1);
        EXPECT_EQ(lines.value(0), (QStringList{"NF 55", "20/05/2025", "100,00"}));
        EXPECT_EQ(sink->of(reports::RecordingPageSink::Kind::Image).size(), 1);
    }
    // Two of the sale's and the one without a document, by due date.
    ASSERT_EQ(build(QStringLiteral("RELNP"), {{QStringLiteral("sequencias"), QStringLiteral("6,1,3")}}), 1);
    QStringList numbers;
    for (const QStringList& line : lines)
        if (line.size() == 3) numbers << line[0];
    EXPECT_EQ(numbers, (QStringList{"2/3-125", "NF 55", "3/3-125"}));
}

// Every case must throw `ReportRefused` with exactly this text, for both report codes. Returning
// normally is a failure.
TEST_F(NoteReportsTest, BothReportsRefuseWhatTheyCannotPrint) {
    const struct {
        QVariantMap params;
        const char* message;
    } cases[] = {
        {{{QStringLiteral("idmov"), QStringLiteral("8")}}, "Não há lançamentos para este cupom!"},
        {{}, "Não há lançamentos para este cupom!"},
        // A payable is no instalment of a customer's.
        {{{QStringLiteral("sequencias"), QStringLiteral("5")}}, "Não há lançamentos para este cupom!"},
        {{{QStringLiteral("sequencias"), QStringLiteral("99")}}, "Não há lançamentos para este cupom!"},
        {{{QStringLiteral("sequencias"), QStringLiteral("2,4")}}, "Erro: Cliente não cadastrado: 000099"},
        {{{QStringLiteral("sequencias"), QStringLiteral("1,2) OR (1=1")}},
         "Sequências inválidas: 1,2) OR (1=1"},
        {{{QStringLiteral("sequencias"), QStringLiteral("1,,2")}}, "Sequências inválidas: 1,,2"},
        {{{QStringLiteral("sequencias"), QStringLiteral("-1")}}, "Sequências inválidas: -1"},
        {{{QStringLiteral("idmov"), QStringLiteral("7 OR 1=1")}}, "Número do documento inválido: 7 OR 1=1"},
        {{{QStringLiteral("idmov"), QStringLiteral("0")}}, "Número do documento inválido: 0"},
    };
    // The same cases apply to the notes and to the booklet: an unknown sale, no parameters, a
    // payable, an unknown sequence, an account of a customer missing from Clientes, and malformed
    // lists or document numbers.
    for (const QString& code : {QStringLiteral("RELNP"), QStringLiteral("RELCARNE")}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(code.toStdString() + " " + c.message);
            try {
                build(code, c.params);
                ADD_FAILURE() << "not refused";
            } catch (const reports::ReportRefused& e) {
                EXPECT_EQ(e.text(), QString::fromUtf8(c.message));
            }
        }
    }

    // The report screen says it as a warning and shows no page.
    reports::Relatorios screen(ctx, shell::allReports());
    screen.request = {QStringLiteral("RELCARNE"), {{QStringLiteral("idmov"), QStringLiteral("8")}}};
    EXPECT_FALSE(screen.load());
    EXPECT_EQ(prompter.shown(),
              testing_support::OneMessage(QStringLiteral("Não há lançamentos para este cupom!"),
                                          context::Prompter::Icon::Warning));
    EXPECT_EQ(screen.total, 0);
}

// The booklet pairs slips side by side, split by a "|" cell. Rows are separated by a cut line of
// "- " repeated 55 times (110 characters). The third slip is alone on its row.
TEST_F(NoteReportsTest, TheBookletPrintsTwoSlipsARowWithCutMarksBetweenThem) {
    ASSERT_EQ(build(QStringLiteral("RELCARNE"), {{QStringLiteral("idmov"), QStringLiteral("7")}}), 1);
    const QString bar = QStringLiteral("|");
    const QString payee = QStringLiteral("LOJA DO ZÉ LTDA");
    const QString customer = QStringLiteral(" Cliente: 000042 - JOANA DA SILVA");
    const QString paidOn = QStringLiteral(" Pago em: ____/____/________");
    const QString paid = QStringLiteral(" Valor pago: ____________________");
    const QString signature = QStringLiteral(" Assinatura: ______________________________");
    const Lines expected{
        {payee, bar, payee},
        {customer, bar, customer},
        {" Documento: 1/3-125     Parcela: 1/3", bar, " Documento: 2/3-125     Parcela: 2/3"},
        {" Vencimento: 10/04/2025     Valor: 1.234,50", bar, " Vencimento: 10/05/2025     Valor: 1.000,00"},
        {paidOn, bar, paidOn},
        {paid, bar, paid},
        {signature, bar, signature},
        // The cut between the rows (as much of it as the recorder's wide letters let fit).
        {QStringLiteral("- ").repeated(55)},
        {payee},
        {customer},
        {" Documento: 3/3-125     Parcela: 3/3"},
        {" Vencimento: 10/06/2025     Valor: 21,00"},
        {paidOn},
        {paid},
        {signature},
    };
    EXPECT_EQ(lines, expected);

    // Without "i/N-" in its number an instalment counts among those printed.
    ASSERT_EQ(build(QStringLiteral("RELCARNE"), {{QStringLiteral("sequencias"), QStringLiteral("1,6")}}), 1);
    EXPECT_EQ(lines.value(2), (QStringList{" Documento: NF 55     Parcela: 1/2", bar,
                                           " Documento: 3/3-125     Parcela: 3/3"}));
}

// Nine instalments of sale 9. Notes go three to a page, giving 9 / 3 = 3 pages. Booklet slips go
// two to a row, giving 5 rows: four fit on page 1 and the fifth goes to page 2.
TEST_F(NoteReportsTest, AFullPageGoesOnToTheNext) {
    CashBook cash(ctx.db());
    Accounts accounts(ctx.db(), cash);
    for (int i = 1; i <= 9; ++i) {
        Accounts::NewAccount a;
        a.idMov = 9;
        a.tipo = QStringLiteral("R");
        a.numeroDoc = QStringLiteral("%1/9-200").arg(i);
        a.emissor = QStringLiteral("000042");
        a.valor = a.valorLiquido = 10;
        a.emissao = QStringLiteral("01/04/2025");
        // The day is padded to two digits, so the due dates run from 01 to 09 of the same month.
        a.vencimento = QStringLiteral("%1/05/2025").arg(i, 2, 10, QLatin1Char('0'));
        accounts.IncluiConta(a);
    }
    // Three notes a page; four rows of two slips.
    EXPECT_EQ(build(QStringLiteral("RELNP"), {{QStringLiteral("idmov"), QStringLiteral("9")}}), 3);
    EXPECT_EQ(build(QStringLiteral("RELCARNE"), {{QStringLiteral("idmov"), QStringLiteral("9")}}), 2);
    QList<int> pages;
    // Only the left slip of each row has "Parcela: " in its first cell, so each entry here is one
    // row's page.
    for (const testing_support::PrintedLine& line : testing_support::printedLines(*sink))
        if (line.texts.value(0).contains(QLatin1String("Parcela: "))) pages << line.page;
    EXPECT_EQ(pages, (QList<int>{1, 1, 1, 1, 2}));
}

TEST_F(NoteReportsTest, TheCommandLineWritesTheNotesToAPdf) {
    QTemporaryDir home;
    const QString pdf = home.filePath(QStringLiteral("notas.pdf"));
    // Runs the command line against the test database, asking for RELNP with one parameter and a
    // PDF at `pdf`.
    const auto run = [&](const QString& param) {
        return testing_support::runTolv(home.path(),
                                        {QStringLiteral("--banco"), database.dbInfo().toText(),
                                         QStringLiteral("relatorio"), QStringLiteral("RELNP"),
                                         QStringLiteral("--param"), param, QStringLiteral("--pdf"), pdf});
    };
    // A refusal ends with exit code 1 and the message on stderr, and no PDF is written.
    const auto refused = run(QStringLiteral("idmov=8"));
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Não há lançamentos para este cupom!")))
        << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));

    // Four notes at three a page make 2 pages, and the command prints that count on stdout.
    const auto made = run(QStringLiteral("sequencias=1,2,3,6"));
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    EXPECT_EQ(made.out, QStringLiteral("2\n"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The PDF check needs external tools, so it is skipped without them. The command-line run
    // above has already been checked by then.
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "pdfinfo/pdftotext (poppler-utils) not installed";
    QProcess info;
    info.start(pdfinfo, {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_EQ(info.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
    QProcess text;
    text.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected :
         {"Dez de Abril de Dois mil e vinte e cinco", "Um Mil, Duzentos e Trinta e Quatro Reais e.*",
          "Vinte de Maio de Dois mil e vinte e cinco", "JOANA DA SILVA", "LOJA DO ZÉ LTDA"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                   << printed.toStdString();
}
