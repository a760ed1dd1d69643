// The reversal screen: a closed document is found by its order number, marked lines are
// reversed (stock, sales statistics, cash rows, the document's value) in one step, and a
// document left without lines can be taken off the list of receipts.
#include "EstornoFixture.h"

#include <QSqlRecord>

using stock::Estorno;
using testing_support::OneMessage;
using Icon = context::Prompter::Icon;

namespace {

class EstornoTest : public testing_support::EstornoFixture {};

// Each case reverses one line of a fresh sale (or purchase) and compares every product's
// figures and the cash book with what they were just before.
TEST_F(EstornoTest, ReversingALineUndoesWhatItsKindDid) {
    struct Change {
        QString code;
        Figures delta;
    };
    struct Case {
        const char* name;
        QString kind;
        QString line;
        bool cash;
        QList<Change> changes; // every other product keeps its figures
        QStringList cash_rows; // "%1" stands for the document's number
        double valorConta;     // the document's value afterwards
    };
    const QList<Case> cases = {
        {"a sale of 2 for 10.00 comes back into stock and out of the sales",
         Estorno::saidas,
         QStringLiteral("000001"),
         true,
         {{QStringLiteral("000001"), {2, -2, -2}}},
         {QStringLiteral("002|S|003|ESTORNO: 2 CANETA|10,00||%1|20240305")},
         20.5},
        {"the cash answer No writes no cash row for a product line",
         Estorno::saidas,
         QStringLiteral("000001"),
         false,
         {{QStringLiteral("000001"), {2, -2, -2}}},
         {},
         20.5},
        {"a kit gives back its components, once per unit, and leaves its own stock alone",
         Estorno::saidas,
         QStringLiteral("000010"),
         true,
         {{QStringLiteral("000002"), {6, -6, -6}}, {QStringLiteral("000003"), {3, -3, -3}}},
         {QStringLiteral("002|S|003|ESTORNO: 3 KIT ESCOLAR|18,00||%1|20240305")},
         12.5},
        {"a product without stock control keeps its stock and its statistics, which its sale never raised",
         Estorno::saidas,
         QStringLiteral("000004"),
         false,
         {},
         {},
         27.5},
        {"an extra item is paid back whatever the cash answer",
         Estorno::saidas,
         QStringLiteral("EMBALAGEM"),
         false,
         {},
         {QStringLiteral("002|S|003|ESTORNO DE PRODUTO EXTRA|1,50||%1|20240305")},
         29},
        {"a discount is taken back whatever the cash answer, and the value rises",
         Estorno::saidas,
         QStringLiteral("DESCONTO"),
         false,
         {},
         {QStringLiteral("002|E|002|ESTORNO DE DESCONTO|2,00||%1|20240305")},
         32.5},
        {"a purchase line leaves the stock and brings its money back",
         Estorno::entradas,
         QStringLiteral("000002"),
         true,
         {{QStringLiteral("000002"), {-5, 0, 0}}},
         {QStringLiteral("002|E|002|ESTORNO: 5 CADERNO|10,00||%1|20240305")},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Document entry = closedEntry();
        const Document document = c.kind == Estorno::entradas ? entry : closedSale();
        QMap<QString, Figures> expected = figures();
        for (const Change& change : c.changes) {
            Figures& f = expected[change.code];
            f = {f.quant + change.delta.quant, f.month + change.delta.month, f.ano + change.delta.ano};
        }
        const QStringList before = cashRows();
        const qint64 kitParts = componentLines(document.numero);

        Estorno screen(ctx);
        list(screen, document, c.kind);
        const qsizetype listed = screen.lines.size();
        mark(screen, c.line);
        prompter.clear();
        EXPECT_TRUE(reverse(screen, c.cash));

        EXPECT_EQ(figures(), expected);
        QStringList written;
        for (const QString& row : c.cash_rows)
            written << row.arg(document.numero);
        EXPECT_EQ(cashRows().mid(before.size()), written);
        EXPECT_DOUBLE_EQ(valorConta(document.numero), c.valorConta);
        // The line is gone from the document and the list; a kit's component lines stay.
        EXPECT_EQ(screen.lines.size(), listed - 1);
        EXPECT_EQ(componentLines(document.numero), kitParts);
        EXPECT_EQ(screen.lblTotal, store::FormatNumber(c.valorConta, 2));
        EXPECT_EQ(screen.result, QStringLiteral("OK"));
        ASSERT_EQ(prompter.asked().size(), 2);
        EXPECT_EQ(prompter.asked()[0].text,
                  QStringLiteral("Tem certeza que deseja estornar os lançamentos marcados?"));
        EXPECT_TRUE(prompter.asked()[0].defaultNo);
        EXPECT_EQ(prompter.asked()[1].text, QStringLiteral("Lançar valores estornados no caixa?"));
        EXPECT_TRUE(prompter.shown().isEmpty());
    }
}

// A product line of sign "-" counted against the document's value: reversing it undoes its
// move of stock the other way, leaves the statistics and the cash book alone, and gives the
// value back.
TEST_F(EstornoTest, AProductLineOfSignMinusIsReversedTheOtherWay) {
    stock::MovementWriter w = writer();
    const qint64 numero = w.open({stock::MovementTypes::venda, QStringLiteral("BALCAO"),
                                  QStringLiteral("0001"), QStringLiteral("000042"), workingDate});
    stock::MovementLine l =
        line(QStringLiteral("000001"), QStringLiteral("CANETA"), 1, 5, QStringLiteral("-"));
    l.numero = numero;
    w.addLine(l, stock::MovementWriter::Stock::Keep);
    const Document sale = close(w, numero, -5);
    QMap<QString, Figures> expected = figures();
    expected[QStringLiteral("000001")].quant -= 1;

    Estorno screen(ctx);
    list(screen, sale);
    mark(screen, QStringLiteral("000001"));
    EXPECT_TRUE(reverse(screen, true));
    EXPECT_EQ(figures(), expected);
    EXPECT_TRUE(cashRows().isEmpty());
    EXPECT_DOUBLE_EQ(valorConta(numero), 0);
}

TEST_F(EstornoTest, NoToTheFirstQuestionChangesNothing) {
    const Document sale = closedSale();
    const QMap<QString, Figures> before = figures();
    Estorno screen(ctx);
    list(screen, sale);
    mark(screen, QStringLiteral("000001"));
    prompter.answer(false);
    EXPECT_FALSE(screen.btnEstornar());
    EXPECT_EQ(figures(), before);
    EXPECT_EQ(screen.lines.size(), 5);
    EXPECT_TRUE(cashRows().isEmpty());
}

// One click is one step: when a write fails half-way, the lines already reversed by it
// come back with their stock, and the document keeps its value.
TEST_F(EstornoTest, AFailedReversalLeavesTheDocumentAsItWas) {
    const Document sale = closedSale();
    const QMap<QString, Figures> before = figures();
    Estorno screen(ctx);
    list(screen, sale);
    mark(screen, QStringLiteral("000001"));
    mark(screen, QStringLiteral("EMBALAGEM"));
    ctx.db().exec(QStringLiteral("DROP TABLE Caixa")); // the cash row of the pen cannot be written

    EXPECT_FALSE(reverse(screen, true));
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].icon, Icon::Critical);
    EXPECT_EQ(figures(), before);
    EXPECT_DOUBLE_EQ(valorConta(sale.numero), 30.5);
    EXPECT_EQ(screen.lines.size(), 5);
    EXPECT_EQ(screen.result, QStringLiteral("CANCELAR"));
}

// Another workstation reversed the pen after this one listed it: it is passed over, the
// other marked lines are reversed.
TEST_F(EstornoTest, ALineGoneMeanwhileIsSkipped) {
    const Document sale = closedSale();
    Estorno screen(ctx);
    list(screen, sale);
    mark(screen, QStringLiteral("000001"));
    mark(screen, QStringLiteral("EMBALAGEM"));
    const qint64 pen = screen.lines[0].sequencia;
    ASSERT_TRUE(writer().reverseSaleLine(pen, 2));
    const QMap<QString, Figures> before = figures();

    EXPECT_TRUE(reverse(screen, true));
    EXPECT_EQ(figures(), before); // the pen's stock came back once, not twice
    EXPECT_EQ(
        cashRows(),
        QStringList{QStringLiteral("002|S|003|ESTORNO DE PRODUTO EXTRA|1,50||%1|20240305").arg(sale.numero)});
    EXPECT_DOUBLE_EQ(valorConta(sale.numero), 29);
    EXPECT_EQ(screen.lines.size(), 3);
}

// A reversed kit leaves its component lines behind; they are never taken for those of the
// line before it, be it a plain product or the same kit sold on another line.
TEST_F(EstornoTest, AKitsComponentLinesLeftBehindBelongToNoOtherLine) {
    const QMap<QString, Figures> unsold = figures();
    stock::MovementWriter w = writer();
    const qint64 numero = w.open({stock::MovementTypes::venda, QStringLiteral("BALCAO"),
                                  QStringLiteral("0001"), QStringLiteral("000042"), workingDate});
    for (stock::MovementLine l : {line(QStringLiteral("000001"), QStringLiteral("CANETA"), 1, 5),
                                  line(QStringLiteral("000010"), QStringLiteral("KIT ESCOLAR"), 1, 6),
                                  line(QStringLiteral("000010"), QStringLiteral("KIT ESCOLAR"), 2, 12)}) {
        l.numero = numero;
        w.addSaleLine(l, workingDate, 2);
    }
    const Document sale = close(w, numero, 23);

    Estorno screen(ctx);
    list(screen, sale);
    ASSERT_EQ(screen.lines.size(), 3);
    screen.lines[2].marked = true; // the second kit first, then the first kit, then the pen
    ASSERT_TRUE(reverse(screen, false));
    screen.lines[1].marked = true;
    ASSERT_TRUE(reverse(screen, false));
    screen.lines[0].marked = true;
    ASSERT_TRUE(reverse(screen, false));

    EXPECT_EQ(figures(), unsold);
    EXPECT_EQ(componentLines(numero), 4);
    EXPECT_DOUBLE_EQ(valorConta(numero), 0);
}

TEST_F(EstornoTest, ListingShowsTheHeaderAndEveryLineButTheKitsComponents) {
    if (!ctx.db().scalar(QStringLiteral("SELECT Codigo FROM TipoMovimentos WHERE Codigo = '20'")).isValid())
        ctx.db().exec(QStringLiteral(
            "INSERT INTO TipoMovimentos (Codigo, Descricao, Valor) VALUES ('20', 'VENDAS', 'X')"));
    const Document sale = closedSale();
    ctx.db().exec(QStringLiteral("DELETE FROM Produtos WHERE Codigo = '000004'"));
    Estorno screen(ctx);
    list(screen, sale);
    EXPECT_EQ(screen.numero(), sale.numero);
    EXPECT_EQ(screen.lblTipoMov, QStringLiteral("20 - VENDAS"));
    EXPECT_EQ(screen.lblDocumento, QStringLiteral("BALCAO"));
    EXPECT_EQ(screen.lblCliente, QStringLiteral("JOANA"));
    EXPECT_EQ(screen.lblData, QStringLiteral("05/03/2024 10:00:00"));
    EXPECT_EQ(screen.lblTotal, QStringLiteral("30,50"));
    const QList<QStringList> rows = screen.gridRows();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("+"), store::FormatCode(screen.lines[0].sequencia, 6),
                                    QStringLiteral("000001"), QStringLiteral("CANETA"),
                                    QStringLiteral("REF-000001"), QStringLiteral("2,00"),
                                    QStringLiteral("UN"), QStringLiteral("5,00"), QStringLiteral("10,00")}));
    QStringList shown;
    for (const QStringList& row : rows)
        shown << row[0] + row[2] + QLatin1Char(' ') + row[3];
    EXPECT_EQ(shown, (QStringList{QStringLiteral("+000001 CANETA"), QStringLiteral("+000010 KIT ESCOLAR"),
                                  QStringLiteral("+000004 NAO CADASTRADO"),
                                  QStringLiteral("+000000 EMBALAGEM"), QStringLiteral("-000000 DESCONTO")}));

    // An entry names its supplier, or says that it has none.
    const Document entry = closedEntry(QStringLiteral("000099"));
    list(screen, entry, Estorno::entradas);
    EXPECT_EQ(screen.lblCliente, QStringLiteral(" NAO CADASTRADO"));
    list(screen, closedEntry(), Estorno::entradas);
    EXPECT_EQ(screen.lblCliente, QStringLiteral("DISTRIBUIDORA"));
    EXPECT_EQ(screen.lblDocumento, QStringLiteral("NF 123"));
}

TEST_F(EstornoTest, ListingRefusesAMissingOrUnknownNumber) {
    const Document sale = closedSale(); // exit order 1; no entry was closed
    struct Case {
        QString kind, cupom, message;
    };
    const QString inform = QStringLiteral("Favor informar o número de identificação do cupom!");
    const QString unknown = QStringLiteral("Cupom não encontrado!");
    for (const Case& c :
         {Case{Estorno::saidas, QString(), inform}, Case{Estorno::saidas, QStringLiteral("0"), inform},
          Case{Estorno::saidas, QStringLiteral("1A"), inform},
          Case{Estorno::saidas, QStringLiteral("99"), unknown},
          Case{Estorno::entradas, QString::number(sale.ordem), unknown}}) {
        SCOPED_TRACE((c.kind + QLatin1Char(' ') + c.cupom).toStdString());
        Estorno screen(ctx);
        screen.txtTipoMov = c.kind;
        screen.txtCupom = c.cupom;
        prompter.clear();
        EXPECT_FALSE(screen.btnListar());
        EXPECT_EQ(prompter.shown(), OneMessage(c.message, Icon::Warning));
        EXPECT_EQ(screen.focus, QStringLiteral("TxtCupom"));
        EXPECT_TRUE(screen.lines.isEmpty());
    }
}

// The choice list offers the closed documents of the kind chosen, newest first, without
// open ones and those taken off the list; the chosen one is listed.
TEST_F(EstornoTest, DocumentsAreChosenFromTheClosedOnesNewestFirst) {
    const Document first = closedSale();
    const Document second = closedSale();
    const Document dropped = closedSale();
    ctx.db().exec(QStringLiteral("UPDATE IdMovimento SET TipoPgto = 'CUPOM CANCELADO' WHERE Numero = ?"),
                  {dropped.numero});
    writer().open({stock::MovementTypes::venda, QStringLiteral("BALCAO"), QStringLiteral("0001"),
                   QStringLiteral("000042"), workingDate}); // still open
    closedEntry();

    Estorno screen(ctx);
    navigator.chooseListRow(1);
    screen.btnNumId();
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("LstRel:Listagem de Documentos de Saída")});
    EXPECT_EQ(
        navigator.lastListRows(),
        (QList<QStringList>{{QString::number(second.ordem), QStringLiteral("05/03/2024"),
                             QStringLiteral("BALCAO"), QStringLiteral("JOANA"), QStringLiteral("30,50")},
                            {QString::number(first.ordem), QStringLiteral("05/03/2024"),
                             QStringLiteral("BALCAO"), QStringLiteral("JOANA"), QStringLiteral("30,50")}}));
    EXPECT_EQ(screen.txtCupom, QString::number(first.ordem));
    EXPECT_EQ(screen.numero(), first.numero);

    // Closed without a choice: the document shown stays.
    screen.txtTipoMov = Estorno::entradas;
    screen.btnNumId();
    ASSERT_EQ(navigator.lastListRows().size(), 1);
    EXPECT_EQ(navigator.lastListRows()[0][3], QStringLiteral("DISTRIBUIDORA"));
    EXPECT_EQ(screen.numero(), first.numero);
    EXPECT_TRUE(prompter.shown().isEmpty());
}

// Leaving after every line was reversed asks whether to take the document off the list
// of receipts; leaving with lines left asks nothing.
TEST_F(EstornoTest, LeavingAnEmptiedDocumentMayStampItCancelled) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        const Document sale = closedSale();
        Estorno screen(ctx);
        list(screen, sale);
        screen.btnSair(); // lines left: no question (an unexpected one fails the test)
        for (Estorno::Line& l : screen.lines)
            l.marked = true;
        ASSERT_TRUE(reverse(screen, false));
        EXPECT_TRUE(screen.lines.isEmpty());
        EXPECT_DOUBLE_EQ(valorConta(sale.numero), 0);
        prompter.answer(yes);
        screen.btnSair();
        EXPECT_EQ(prompter.asked().back().text,
                  QStringLiteral("Deseja excluir este documento da relação de cupons?"));
        const auto header = ctx.db().selectOne(
            QStringLiteral("SELECT TipoPgto, DadosPgto FROM IdMovimento WHERE Numero = ?"), {sale.numero});
        const QString expected = yes ? QStringLiteral("CUPOM CANCELADO") : QStringLiteral("DINHEIRO");
        EXPECT_EQ(header->value(0).toString(), expected);
        if (yes) {
            EXPECT_EQ(header->value(1).toString(), expected);
        }
    }
}

} // namespace
