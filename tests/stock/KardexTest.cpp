// The stock card: on screen (KardexVideo), handed to the printed report (Kardex) and on
// the command line, all from the same rows.
#include "stock/Kardex.h"
#include "stock/KardexVideo.h"
#include "stock/MovementWriter.h"

#include "StockFixture.h"
#include "support/RunTolv.h"

using context::Prompter;
using testing_support::ScriptedPrompter;
using Rows = QList<QStringList>;

namespace {

class KardexTest : public testing_support::StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        // Numeric codes are padded to six digits, so "1" is listed as 000001. Values show two
        // decimals (12,50), while quantities show as many as they need (3, 1,5). UltMes sets the
        // working month that KardexVideo uses for its start date.
        ctx.company->update({{QStringLiteral("TipoCod"), QStringLiteral("Numérico")},
                             {QStringLiteral("Casas"), 0},
                             {QStringLiteral("Casas2"), 2},
                             {QStringLiteral("UltMes"), QStringLiteral("202403")}});
        for (const auto& [code, name] : {std::pair{"000001", "ARROZ"}, std::pair{"000002", "FEIJAO"}})
            ctx.db().exec(QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Imagem, Estoque, Quant, "
                                         "QuantInicial) VALUES (?, ?, '', 1, 0, 10)"),
                          {QLatin1String(code), QLatin1String(name)});
        // The same code names a supplier and a customer: entries read suppliers, exits and
        // consignment entries customers.
        ctx.db().exec(
            QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES ('000007', 'DISTRIBUIDORA SUL')"));
        ctx.db().exec(
            QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000007', 'CLIENTE SETE')"));
        ctx.db().exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000009', 'MARIA SILVA')"));
    }

    struct Line {
        const char* code;
        const char* natMov;
        const char* tipo;
        QDate date;
        const char* documento;
        const char* cliente;
        double quant;
        double price;
    };
    // Writes the line as the documents do (cost on entries, sale price on exits); its Sequencia.
    QString write(const Line& line) {
        stock::MovementLine l;
        l.natMov = QLatin1String(line.natMov);
        l.tipoMov = QLatin1String(line.tipo);
        l.dataMov = line.date;
        l.codProd = QLatin1String(line.code);
        l.documento = QString::fromUtf8(line.documento);
        l.cliente = QLatin1String(line.cliente);
        l.quant = line.quant;
        l.unidade = QStringLiteral("UN");
        (l.isEntry() ? l.preCompra : l.preUnit) = line.price;
        l.preTot = line.quant * line.price;
        return QString::number(stock::MovementWriter(ctx.db()).addLine(l));
    }

    static QStringList label(const char* text, const QString& seq, const char* quant, const char* value,
                             const char* saldo = "") {
        return {
            QString::fromUtf8(text), {}, {}, seq, {}, {}, QLatin1String(quant), {}, {}, QLatin1String(value),
            QLatin1String(saldo)};
    }
    static QStringList opening(const char* saldo) { return label("SALDO ANTERIOR", {}, "", "", saldo); }
    static QStringList row(std::initializer_list<QString> cells) { return QStringList(cells); }
};

} // namespace

TEST_F(KardexTest, CardOfThePeriodInEitherOrder) {
    // 000001: 10 at the start, 5 received on 01/03, 3 sold on 05/03.
    write({"000001", "E", "01", QDate(2024, 3, 1), "NF 500", "000007", 5, 2.5});
    const QString sale = write({"000001", "S", "20", QDate(2024, 3, 5), "BALCAO", "000009", 3, 4});
    // 000002: one line before the period, one after, and four inside it.
    write({"000002", "E", "01", QDate(2024, 2, 20), "NF 400", "000007", 1, 2});
    const QString nf = write({"000002", "E", "01", QDate(2024, 3, 1), "NF 500", "000007", 5, 2.5});
    const QString balcao = write({"000002", "S", "20", QDate(2024, 3, 5), "BALCAO", "000009", 3, 4});
    const QString consig = write({"000002", "E", "04", QDate(2024, 3, 3), "CONSIG 1", "000007", 2, 0});
    // A line without a customer shows NÃO CADASTRADO in the name column.
    const QString ajuste = write({"000002", "S", "22", QDate(2024, 3, 4), "AJUSTE", "", 1.5, 0});
    write({"000002", "E", "01", QDate(2024, 4, 1), "NF 600", "000007", 50, 1});

    const Rows arroz{
        opening("15"),
        row({"S", "20", "05/03/2024", sale, "BALCAO", "MARIA SILVA", "3", "UN", "4,00", "12,00", "12"}),
        label("ENTRADAS:", "0", "0", "0,00"), label("SAÍDAS:", "1", "3", "12,00")};
    const QStringList nfRow{"E", "01", "01/03/2024", nf,     "NF 500", "DISTRIBUIDORA SUL",
                            "5", "UN", "2,50",       "12,50"};
    const QStringList consigRow{"E", "04", "03/03/2024", consig, "CONSIG 1", "CLIENTE SETE",
                                "2", "UN", "0,00",       "0,00"};
    const QStringList ajusteRow{"S",   "22", "04/03/2024", ajuste, "AJUSTE", "NÃO CADASTRADO",
                                "1,5", "UN", "0,00",       "0,00"};
    const QStringList balcaoRow{"S",           "20", "05/03/2024", balcao, "BALCAO",
                                "MARIA SILVA", "3",  "UN",         "4,00", "12,00"};
    const Rows feijaoTotals{label("ENTRADAS:", "2", "7", "12,50"), label("SAÍDAS:", "2", "4,5", "12,00")};

    // By date, the FEIJAO balance runs 11 + 5 = 16, + 2 = 18, − 1,5 = 16,5, − 3 = 13,5. By
    // document, the rows come AJUSTE, BALCAO, CONSIG 1, NF 500, so it runs 9,5, 6,5, 8,5, 13,5.
    // Both orders end on the same balance.
    const struct {
        const char* code;
        const char* first;
        bool byDate;
        Rows rows;
    } cases[] = {
        {"1", "02/03/2024", true, arroz},
        {"1", "02/03/2024", false, arroz},
        {"2", "01/03/2024", true,
         Rows{opening("11"), nfRow + QStringList{"16"}, consigRow + QStringList{"18"},
              ajusteRow + QStringList{"16,5"}, balcaoRow + QStringList{"13,5"}} +
             feijaoTotals},
        // By document the running balance follows the documents' order.
        {"2", "01/03/2024", false,
         Rows{opening("11"), ajusteRow + QStringList{"9,5"}, balcaoRow + QStringList{"6,5"},
              consigRow + QStringList{"8,5"}, nfRow + QStringList{"13,5"}} +
             feijaoTotals},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.byDate ? " by date" : " by document"));
        // Each case uses a fresh screen whose final date comes from load's date, 31/03/2024.
        // Listing also pads the typed code.
        stock::KardexVideo screen(ctx);
        screen.load(QDate(2024, 3, 31));
        screen.txtCodigo = QLatin1String(c.code);
        screen.txtDataInicial = QLatin1String(c.first);
        screen.optData = c.byDate;
        screen.btnListar();
        EXPECT_EQ(screen.grdLst, c.rows);
        EXPECT_EQ(screen.txtCodigo, QStringLiteral("00000") + QLatin1String(c.code));
    }
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();

    // The command line prints the same rows, one tab-separated line each.
    const auto run = testing_support::runTolv(
        dir.path(), {QStringLiteral("--banco"), database.dbInfo().toText(), QStringLiteral("kardex"),
                     QStringLiteral("1"), QStringLiteral("--de"), QStringLiteral("02/03/2024"),
                     QStringLiteral("--ate"), QStringLiteral("31/03/2024")});
    // The command line with an explicit period prints the ARROZ rows with cells joined by tabs and
    // a newline after each row. An unknown code exits with 1 and writes its message to the error
    // stream.
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    QStringList expected;
    for (const QStringList& r : arroz)
        expected << r.join(QLatin1Char('\t'));
    EXPECT_EQ(run.out, expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    const auto unknown =
        testing_support::runTolv(dir.path(), {QStringLiteral("--banco"), database.dbInfo().toText(),
                                              QStringLiteral("kardex"), QStringLiteral("99")});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_EQ(unknown.err, QStringLiteral("Código não cadastrado!\n"));
}

TEST_F(KardexTest, ProductAndPeriodAreCheckedBeforeListing) {
    stock::KardexVideo screen(ctx);
    // The start date is the first day of the working month (UltMes 202403), and the final date is
    // the date given to load.
    screen.load(QDate(2024, 4, 10));
    EXPECT_EQ(screen.txtDataInicial, QStringLiteral("01/03/2024")) << "the working month";
    EXPECT_EQ(screen.txtDataFinal, QStringLiteral("10/04/2024"));

    screen.txtCodigo = QStringLiteral("2");
    // Leaving the code box pads the code and fills in the product's description.
    screen.leaveTxtCodigo();
    EXPECT_EQ(screen.txtCodigo, QStringLiteral("000002"));
    EXPECT_EQ(screen.lblDescricao, QStringLiteral("FEIJAO"));

    const struct {
        const char* code;
        const char* first;
        const char* last;
        const char* message;
        const char* focus;
    } refusals[] = {
        {"99", "01/03/2024", "31/03/2024", "Código não cadastrado!", "TxtCodigo"},
        {"", "01/03/2024", "31/03/2024", "Código não cadastrado!", "TxtCodigo"},
        {"1", "31/02/2024", "31/03/2024", "Data inválida!", "TxtDataInicial"},
        {"1", "01/03/2024", "xx", "Data inválida!", "TxtDataFinal"},
    };
    // Each refusal starts from a grid holding a dummy row, which must be emptied. Exactly one
    // warning is shown, and the focus moves to the box that was wrong; 31/02/2024 is not a valid
    // date.
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.message);
        prompter.clear();
        screen.grdLst = Rows{QStringList{QStringLiteral("old")}};
        screen.txtCodigo = QLatin1String(r.code);
        screen.txtDataInicial = QLatin1String(r.first);
        screen.txtDataFinal = QLatin1String(r.last);
        screen.btnListar();
        EXPECT_TRUE(screen.grdLst.isEmpty());
        EXPECT_EQ(prompter.shown(), QList<ScriptedPrompter::Shown>(
                                        {{QString::fromUtf8(r.message), Prompter::Icon::Warning, {}}}));
        EXPECT_EQ(screen.focus, QLatin1String(r.focus));
    }

    // Leaving an unknown code says so; the product picker fills the code and moves on.
    prompter.clear();
    // Leaving the box with an unknown code warns and clears the description. The product picker
    // then fills the code and description and moves the focus on to the start date.
    screen.txtCodigo = QStringLiteral("99");
    screen.leaveTxtCodigo();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Código não cadastrado!")});
    EXPECT_TRUE(screen.lblDescricao.isEmpty());
    navigator.chooseProduct(QStringLiteral("000001"));
    screen.btnListaPro();
    EXPECT_EQ(screen.txtCodigo, QStringLiteral("000001"));
    EXPECT_EQ(screen.lblDescricao, QStringLiteral("ARROZ"));
    EXPECT_EQ(screen.focus, QStringLiteral("TxtDataInicial"));
}

TEST_F(KardexTest, PrintedCardGetsTheChoiceAndOrder) {
    // The checked, padded code and the dates are handed to the KARDEX report, along with the order
    // as data or documento. The typed 2003 is completed to 20/03 of the current year.
    for (const bool byDate : {true, false}) {
        stock::Kardex screen(ctx);
        screen.load(QDate(2024, 3, 20));
        screen.txtCodigo = QStringLiteral("1");
        screen.txtDataFinal = QStringLiteral("2003"); // completed as typed into a date box
        screen.optData = byDate;
        ASSERT_TRUE(screen.btnOK());
        EXPECT_EQ(screen.result, QStringLiteral("OK"));
        EXPECT_EQ(navigator.opened().last(), QStringLiteral("Relatorios:KARDEX"));
        EXPECT_EQ(navigator.lastReportParams(),
                  (QVariantMap{{QStringLiteral("codigo"), QStringLiteral("000001")},
                               {QStringLiteral("de"), QStringLiteral("01/03/2024")},
                               {QStringLiteral("ate"),
                                QStringLiteral("20/03/") + QString::number(QDate::currentDate().year())},
                               {QStringLiteral("ordem"),
                                byDate ? QStringLiteral("data") : QStringLiteral("documento")}}));
    }
    stock::Kardex screen(ctx);
    screen.load();
    screen.txtCodigo = QStringLiteral("77");
    // An unknown code is refused before any report opens, so only the two reports from the loop
    // were opened.
    EXPECT_FALSE(screen.btnOK());
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Código não cadastrado!"));
    EXPECT_EQ(navigator.opened().size(), 2);
}
