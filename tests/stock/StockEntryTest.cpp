/*
 * Checks what entering a purchase line does: the product's cost, last cost and markup price, stock
 * raised only under stock control, and the movement line, lot, purchase price row, expiry row and
 * change-log mark written alongside. It also covers kits, whose components get lines of their own,
 * and undoing a single line or a whole document. Each test opens a document dated 04/03/2024
 * through MovementWriter while the session works on 05/03/2024, and the expected rows show which
 * of the two dates each table takes.
 */
#include "stock/InfoEntrada.h"
#include "stock/MovementWriter.h"
#include "stock/SalesSlots.h"
#include "stock/StockEntry.h"
#include "store/ChangeLog.h"
#include "store/Dates.h"

#include "StockFixture.h"

#include <QSqlRecord>

namespace {

// The product's Dpc and Duc and the purchase price row take this date, while the movement line,
// the lot and the expiry row take the document date.
const QDate working(2024, 3, 5);
const QDate docDate(2024, 3, 4);

class StockEntryTest : public testing_support::StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        ctx.session.setUser(QStringLiteral("0007"), QStringLiteral("ANA"), QStringLiteral("001"));
        ctx.session.setWorkingDate(store::FormatDate(working));
    }

    // Each product starts with Quant 0, an empty first purchase date, and 5 sales both in the
    // current month slot and for the year, so kit components can show those figures going down.
    void add(const QString& code, int estoque, double pc, double pv, double acrescimo, const QString& unidade = "UN") {
        ctx.db().exec(QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Unidade, Imagem, Estoque, Quant, Pc, "
                                     "Pv, Acrescimo, Dpc, Vendas, VendasAno) VALUES (?, ?, ?, '', ?, 0, ?, ?, ?, '', ?, 5)"),
                      {code, QStringLiteral("PRODUTO ") + code, unidade, estoque, pc, pv, acrescimo,
                       slots({5})});
    }
    QSqlRecord productRow(const QString& code) {
        return *ctx.db().selectOne(QStringLiteral("SELECT * FROM Produtos WHERE Codigo = ?"), {code});
    }
    int count(const QString& table) {
        return ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }
    // The entry is built anew for each call with both Casas settings at 2; desativar turns the
    // markup off.
    stock::StockEntry entry(bool desativar = false) {
        stock::StockEntry::Options o;
        o.workingDate = working;
        o.casas = 2;
        o.casas2 = 2;
        o.desativarAcrescimo = desativar;
        o.vendedor = QStringLiteral("0007");
        return stock::StockEntry(ctx.db(), o);
    }
    static stock::EntryItem item(const QString& code, double quant, double custo, const QString& ref1 = {},
                                 const QString& ref2 = {}) {
        stock::EntryItem i;
        i.codigo = code;
        i.quant = quant;
        i.custo = custo;
        i.ref1 = ref1;
        i.ref2 = ref2;
        return i;
    }
    stock::EntryDocument document(const QString& tipo = QStringLiteral("01")) {
        stock::DocumentHeader h;
        h.tipoMov = tipo;
        h.documento = QStringLiteral("NF123");
        h.cliente = QStringLiteral("000009");
        h.dataEmissao = docDate;
        // Each call opens a new document header, and the returned document carries its number for
        // the lines.
        const qint64 n = stock::MovementWriter(ctx.db()).open(h);
        return {n, tipo, h.documento, h.cliente, docDate};
    }
};

} // namespace

// Ten units at cost 2.00: cost and last cost 2.00, price by the markup (or kept when the
// markup is off or the workstation disables it), stock raised only under stock control;
// the line, lot, price history and change log written alike.
TEST_F(StockEntryTest, ALineRaisesStockAndSetsCostAndPrice) {
    struct Case {
        int estoque;
        double acrescimo;
        bool desativar;
        double pv;
        double quant;
    };
    // The price is the cost times 1 + markup / 100, so 2.00 at 50% gives 3.00; with no markup, or
    // with desativar, the old 9.99 stays. Only products with Estoque 1 end up with 10 units.
    const Case cases[] = {
        {1, 50, false, 3.00, 10},
        {0, 50, false, 3.00, 0},
        {1, 0, false, 9.99, 10},
        {1, 50, true, 9.99, 10},
    };
    // CAIXA2's change list starts empty, and after each line it must hold the product's code.
    ctx.db().exec(QStringLiteral("INSERT INTO Atualizacao (Computador, Tabela, Atualizacoes) VALUES ('CAIXA2', "
                                 "'Produtos', '')"));
    int n = 0;
    for (const Case& c : cases) {
        // The trace shows the case index counted from 0, which is one less than the code's last
        // digit.
        SCOPED_TRACE(n);
        // The single-digit pattern gives codes 000001 to 000004 here; a tenth case would get a
        // seven-character code.
        const QString code = QStringLiteral("00000%1").arg(++n);
        add(code, c.estoque, 1.50, 9.99, c.acrescimo);
        const auto doc = document();
        const auto written = entry(c.desativar).addLine(doc, item(code, 10, 2.00, "A", "B"));
        ASSERT_TRUE(written) << written.message.toStdString();
        EXPECT_DOUBLE_EQ(written->pv, c.pv);
        // The line total is the quantity times the cost, 10 × 2.00.
        EXPECT_DOUBLE_EQ(written->total, 20.00);
        const QSqlRecord p = productRow(code);
        EXPECT_DOUBLE_EQ(p.value("Pc").toDouble(), 2.00);
        EXPECT_DOUBLE_EQ(p.value("Puc").toDouble(), 2.00);
        EXPECT_DOUBLE_EQ(p.value("Pv").toDouble(), c.pv);
        EXPECT_DOUBLE_EQ(p.value("Quant").toDouble(), c.quant);
        EXPECT_EQ(p.value("Dpc").toString(), QStringLiteral("20240305"));
        EXPECT_EQ(p.value("Duc").toString(), QStringLiteral("20240305"));

        const auto line = stock::MovementWriter(ctx.db()).line(written->sequencia);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->natMov, QStringLiteral("E"));
        EXPECT_EQ(line->dataMov, docDate);
        EXPECT_DOUBLE_EQ(line->preCompra, 2.00);
        EXPECT_DOUBLE_EQ(line->preUnit, 9.99); // the price before the line
        EXPECT_DOUBLE_EQ(line->preTot, 20.00);
        EXPECT_EQ(line->cliente, QStringLiteral("000009"));
        EXPECT_EQ(line->vendedor, QStringLiteral("0007"));
        EXPECT_EQ(line->ref1, QStringLiteral("A"));
        EXPECT_EQ(line->documento, QStringLiteral("NF123"));

        // A fresh entry leaves Quant and QuantComprada both at 10 in the lot.
        const auto lot = ctx.db().selectOne(QStringLiteral("SELECT Quant, QuantComprada, PrecoCompra, DataCompra "
                                                           "FROM Lotes WHERE Numero = ?"),
                                            {line->lote.toLongLong()});
        ASSERT_TRUE(lot);
        EXPECT_DOUBLE_EQ(lot->value(0).toDouble(), 10);
        EXPECT_DOUBLE_EQ(lot->value(1).toDouble(), 10);
        EXPECT_DOUBLE_EQ(lot->value(2).toDouble(), 2.00);
        EXPECT_EQ(lot->value(3).toString(), QStringLiteral("20240304"));
        const auto price = ctx.db().selectOne(
            QStringLiteral("SELECT DataCompra, Quant, PrecoCompra, Fornecedor FROM PrecosCompra WHERE CodPro = ?"), {code});
        ASSERT_TRUE(price);
        EXPECT_EQ(price->value(0).toString(), QStringLiteral("20240305"));
        EXPECT_EQ(price->value(3).toString(), QStringLiteral("000009"));
        EXPECT_TRUE(store::ChangeLog::holds(
            ctx.db().scalar(QStringLiteral("SELECT Atualizacoes FROM Atualizacao")).toString(), code));
    }
    // No item here carries an expiry date, so no expiry row is written.
    EXPECT_EQ(count(QStringLiteral("Validade")), 0);
}

// The first purchase date is kept once set; the expiry row is written with the place.
TEST_F(StockEntryTest, ExpiryRowAndFirstPurchaseDate) {
    add(QStringLiteral("000001"), 1, 1, 2, 0);
    // A first purchase date that is already set must survive the entry.
    ctx.db().exec(QStringLiteral("UPDATE Produtos SET Dpc = '20200101'"));
    stock::EntryItem expiring = item(QStringLiteral("000001"), 4, 1.25);
    expiring.validade = QDate(2024, 9, 30);
    expiring.local = QStringLiteral("PRATELEIRA 2");
    ASSERT_TRUE(entry().addLine(document(), expiring));
    EXPECT_EQ(productRow(QStringLiteral("000001")).value("Dpc").toString(), QStringLiteral("20200101"));
    // The expiry row takes the document date as its inclusion date and starts active, marked 'S'.
    const auto row = ctx.db().selectOne(QStringLiteral("SELECT CodProd, Quant, DataInclusao, DataValidade, Local, Ativo "
                                                       "FROM Validade"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(0).toString(), QStringLiteral("000001"));
    EXPECT_DOUBLE_EQ(row->value(1).toDouble(), 4);
    EXPECT_EQ(row->value(2).toString(), QStringLiteral("20240304"));
    EXPECT_EQ(row->value(3).toString(), QStringLiteral("20240930"));
    EXPECT_EQ(row->value(4).toString(), QStringLiteral("PRATELEIRA 2"));
    EXPECT_EQ(row->value(5).toString(), QStringLiteral("S"));
}

// A kit entered: its components are received (stock up, month and year sales down) on
// lines of their own that the list leaves out; a component bought changes the kit's cost
// and price. Removing the kit's line gives all of it back.
TEST_F(StockEntryTest, KitsAndTheirComponents) {
    add(QStringLiteral("000001"), 1, 10, 20, 100); // the kit
    add(QStringLiteral("000002"), 1, 2, 4, 0);
    add(QStringLiteral("000003"), 0, 3, 6, 0);
    // The kit is made of 2 of 000002 and 1 of 000003.
    ctx.db().exec(QStringLiteral("INSERT INTO Composicao (Codigo, CodComp, Quant) VALUES ('000001', '000002', 2), "
                                 "('000001', '000003', 1)"));
    const auto doc = document();
    // Entering 3 kits receives 6 of 000002, which takes its year and current-month sales from 5 to
    // −1; 000003 gets a line but no stock. That makes three movement lines, and lines() lists only
    // the kit's.
    const auto kit = entry().addLine(doc, item(QStringLiteral("000001"), 3, 10));
    ASSERT_TRUE(kit);
    EXPECT_DOUBLE_EQ(productRow("000001").value("Quant").toDouble(), 3);
    EXPECT_DOUBLE_EQ(productRow("000002").value("Quant").toDouble(), 6);
    EXPECT_DOUBLE_EQ(productRow("000002").value("VendasAno").toDouble(), -1);
    EXPECT_DOUBLE_EQ(stock::SalesSlots::slot(productRow("000002").value("Vendas").toString(), 24), -1);
    EXPECT_DOUBLE_EQ(productRow("000003").value("Quant").toDouble(), 0); // no stock control
    EXPECT_EQ(count(QStringLiteral("Movimentos")), 3);
    ASSERT_EQ(entry().lines(doc.numero).size(), 1);

    // The component bought at 2.50: the kit costs 2 × 2.50 + 3 and sells at 100% over it.
    ASSERT_TRUE(entry().addLine(doc, item(QStringLiteral("000002"), 1, 2.50)));
    // The kit's Pu moves together with Pc, and Pv applies the kit's own markup of 100.
    EXPECT_DOUBLE_EQ(productRow("000001").value("Pc").toDouble(), 8);
    EXPECT_DOUBLE_EQ(productRow("000001").value("Pu").toDouble(), 8);
    EXPECT_DOUBLE_EQ(productRow("000001").value("Pv").toDouble(), 16);

    // Removing the kit line takes back the kit and its components: 000002 keeps only the one unit
    // bought (7 − 6 = 1), its year sales return to 5, and only that purchase's movement line
    // remains.
    ASSERT_TRUE(entry().removeLine(kit->sequencia));
    EXPECT_DOUBLE_EQ(productRow("000001").value("Quant").toDouble(), 0);
    EXPECT_DOUBLE_EQ(productRow("000002").value("Quant").toDouble(), 1);
    EXPECT_DOUBLE_EQ(productRow("000002").value("VendasAno").toDouble(), 5);
    EXPECT_EQ(count(QStringLiteral("Movimentos")), 1);
}

// Deleting the document takes its stock out again and drops the header; the history stays.
TEST_F(StockEntryTest, DeletingTheDocumentReversesItsStock) {
    add(QStringLiteral("000001"), 1, 1, 2, 0);
    add(QStringLiteral("000002"), 1, 1, 2, 0);
    const auto doc = document();
    ASSERT_TRUE(entry().addLine(doc, item(QStringLiteral("000001"), 4, 1)));
    ASSERT_TRUE(entry().addLine(doc, item(QStringLiteral("000002"), 6, 1)));
    // An unknown sequence is refused without touching the document.
    EXPECT_FALSE(entry().removeLine(999999));
    // Deleting takes out each line's stock, the lines and the header row in IdMovimento, but keeps
    // both purchase price rows.
    ASSERT_TRUE(entry().deleteDocument(doc.numero));
    EXPECT_DOUBLE_EQ(productRow("000001").value("Quant").toDouble(), 0);
    EXPECT_DOUBLE_EQ(productRow("000002").value("Quant").toDouble(), 0);
    EXPECT_EQ(count(QStringLiteral("Movimentos")), 0);
    EXPECT_EQ(count(QStringLiteral("IdMovimento")), 0);
    EXPECT_EQ(count(QStringLiteral("PrecosCompra")), 2);
    // A second delete of the same number fails.
    EXPECT_FALSE(entry().deleteDocument(doc.numero));
    EXPECT_FALSE(entry().addLine(doc, item(QStringLiteral("999999"), 1, 1)));
    EXPECT_EQ(count(QStringLiteral("Lotes")), 2); // the refused line left no lot
}
