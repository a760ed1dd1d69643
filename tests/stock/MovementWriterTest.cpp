/*
 * Tests MovementWriter against the stock fixture's database by writing through it and reading the
 * rows back. It covers document headers in IdMovimento, lines in Movimentos and how they change
 * product quantity, sales slots, lots and kit components, closing with per-direction order
 * numbers, abandoning, movement type lookups, and two writers working at once. The writer is built
 * with a clock that always returns moment, so every stamp it writes can be compared with fixed
 * text. The helpers insert Produtos rows and read back columns by position or by name.
 */
#include "stock/MovementWriter.h"
#include "stock/MovementTypes.h"

#include "StockFixture.h"

#include <atomic>
#include <thread>

using stock::MovementLine;
using stock::MovementTypes;
using stock::MovementWriter;

namespace {

// The writer's clock: stamps it writes read as 20240305 for the date and 14:07:09 for the time.
const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9));
// DataMov of every saleLine, and the date a stock-controlled sale writes into Duv, as 20240304.
const QDate workingDate(2024, 3, 4);

class MovementWriterTest : public testing_support::StockFixture {
protected:
    // The writer needs the fixture's database, so it can only be built after the base SetUp has
    // run.
    void SetUp() override {
        StockFixture::SetUp();
        writer.emplace(ctx.db(), [] { return moment; });
    }

    // One Produtos row; estoque 1 makes lines move Quant, and 0 leaves it alone.
    struct Product {
        QString code;
        int estoque = 1;
        double quant = 0;
        QList<double> sales = {}; // slots from the current month back
        double vendasAno = 0;
        double pv = 0;
    };

    // Pc is always 1, QuantInicial 0 and Duv empty; the kit test relies on the description being
    // "PRODUTO " plus the code.
    void add(const Product& p) {
        ctx.db().exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Unidade, Imagem, Estoque, Quant, "
                           "QuantInicial, Vendas, VendasAno, Duv, Pc, Pv) "
                           "VALUES (?, ?, 'UN', '', ?, ?, 0, ?, ?, '', 1, ?)"),
            {p.code, QStringLiteral("PRODUTO ") + p.code, p.estoque, p.quant, slots(p.sales), p.vendasAno,
             p.pv});
    }

    // Dereferences the result, so the code must exist; callers read Quant, Vendas, VendasAno and
    // Duv as values 0 to 3.
    QSqlRecord productRow(const QString& code) {
        return *ctx.db().selectOne(
            QStringLiteral("SELECT Quant, Vendas, VendasAno, Duv FROM Produtos WHERE Codigo = ?"), {code});
    }
    double quant(const QString& code) { return productRow(code).value(0).toDouble(); }
    // Vendas holds monthly sales as one string; this reads the current month's slot from it.
    double currentMonth(const QString& code) {
        return stock::SalesSlots::slot(productRow(code).value(1).toString(), stock::SalesSlots::currentMonth);
    }

    // Selects every column so tests can read the header by name.
    QSqlRecord header(qint64 numero) {
        return *ctx.db().selectOne(QStringLiteral("SELECT * FROM IdMovimento WHERE Numero = ?"), {numero});
    }
    // The table name is appended to the SQL as it stands, so only fixed names are passed.
    qint64 count(const QString& table) {
        return ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
    }

    // A sale item as the counter writes it.
    static MovementLine saleLine(qint64 numero, const QString& code, double q, double price = 2.5) {
        // Every field gets a non-empty value so that comparing writer->line(seq) with the line
        // checks that each column round-trips; preTot is q times price, so 4 at 2.5 gives 10.
        MovementLine l;
        l.numero = numero;
        l.natMov = QStringLiteral("S");
        l.tipoMov = MovementTypes::venda;
        l.dataMov = workingDate;
        l.conta = 999;
        l.sitConta = QStringLiteral("A");
        l.descricao = QStringLiteral("ITEM ") + code;
        l.codProd = code;
        l.vendedor = QStringLiteral("0001");
        l.cliente = QStringLiteral("000009");
        l.quant = q;
        l.unidade = QStringLiteral("UN");
        l.preCompra = 1.25;
        l.preUnit = price;
        l.preTot = q * price;
        l.lote = QStringLiteral("0");
        l.ref1 = QStringLiteral("AZUL");
        l.ref2 = QStringLiteral("P");
        l.documento = QStringLiteral("BALCAO");
        l.ps = QStringLiteral("P");
        l.aliqICMS = 18;
        l.cfop = QStringLiteral("5102");
        l.ncm = QStringLiteral("12345678");
        l.aliqISSQN = 2;
        return l;
    }

    // Optional because it can only be built in SetUp, once the database exists.
    std::optional<MovementWriter> writer;
};

// A fresh header is open (SitConta F) and reads as CANCELADO with no DataSaida until it is closed;
// DataEmissao is written as yyyyMMdd, and both times come from the clock.
TEST_F(MovementWriterTest, OpenedHeaderIsOpenAndCountsAsCancelled) {
    const qint64 numero =
        writer->open({QStringLiteral("01"), QStringLiteral("NF 123"), QStringLiteral("0001"),
                      QStringLiteral("000007"), QDate(2024, 3, 1), 12.5});
    const QSqlRecord h = header(numero);
    const struct {
        const char* column;
        const char* value;
    } expected[] = {
        {"TipoMov", "01"},           {"SitConta", "F"},     {"Documento", "NF 123"},
        {"Vendedor", "0001"},        {"Cliente", "000007"}, {"DataEmissao", "20240301"},
        {"HoraEmissao", "14:07:09"}, {"DataSaida", ""},     {"HoraSaida", "14:07:09"},
        {"ValorConta", "0"},         {"TipoPgto", ""},      {"DadosPgto", ""},
        {"TipoVenda", "CANCELADO"},  {"Ordem", "0"},        {"NotaFiscal", "0"},
        {"Frete", "12.5"},           {"Troco", "0"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(h.value(QString::fromLatin1(e.column)).toString(), QString::fromUtf8(e.value)) << e.column;
    // The next document, from another workstation, gets a number of its own.
    auto other = database.openAnother();
    // A writer on a second connection to the same database must not reuse the first number.
    const qint64 next =
        MovementWriter(*other).open({.tipoMov = MovementTypes::venda, .documento = QStringLiteral("BALCAO")});
    EXPECT_NE(next, numero);
    EXPECT_EQ(header(next).value(QStringLiteral("Documento")).toString(), QStringLiteral("BALCAO"));
}

// Each product starts at 10 and gets a line of 4: E raises it to 14 and S lowers it to 6, while
// estoque 0 leaves 10 either way.
TEST_F(MovementWriterTest, LinesMoveStockOnlyOfStockControlledProducts) {
    const struct {
        const char* natMov;
        int estoque;
        double quantAfter;
    } cases[] = {{"E", 1, 14}, {"S", 1, 6}, {"E", 0, 10}, {"S", 0, 10}};
    int n = 0;
    for (const auto& c : cases) {
        // Zero-padded to six digits, giving 000001 to 000004, so each case has its own product.
        const QString code = QStringLiteral("%1").arg(++n, 6, 10, QLatin1Char('0'));
        add({code, c.estoque, 10});
        MovementLine l = saleLine(7, code, 4);
        l.natMov = QString::fromLatin1(c.natMov);
        const qint64 seq = writer->addLine(l);
        EXPECT_EQ(quant(code), c.quantAfter) << c.natMov << c.estoque;
        EXPECT_EQ(writer->line(seq), l) << "every column is written";
        const auto stamp = ctx.db().selectOne(QStringLiteral("SELECT DataSis, Hora FROM Movimentos WHERE "
                                                             "Sequencia = ?"),
                                              {seq});
        EXPECT_EQ(stamp->value(0).toString(), QStringLiteral("20240305"));
        EXPECT_EQ(stamp->value(1).toString(), QStringLiteral("14:07:09"));

        // removeLine returns the line it deleted and undoes its stock change.
        const auto removed = writer->removeLine(seq);
        ASSERT_TRUE(removed);
        EXPECT_EQ(*removed, l);
        EXPECT_EQ(quant(code), 10) << c.natMov << c.estoque;
        EXPECT_FALSE(writer->line(seq));
    }
    // Free lines name no product.
    add({MovementWriter::freeLine, 1, 10});
    writer->addLine(saleLine(7, MovementWriter::freeLine, 4));
    EXPECT_EQ(quant(MovementWriter::freeLine), 10);
}

TEST_F(MovementWriterTest, RemovingAMissingLineChangesNothing) {
    add({QStringLiteral("000001"), 1, 10});
    const qint64 seq = writer->addLine(saleLine(1, QStringLiteral("000001"), 3));
    // seq + 1 was never written; the failure carries a message, and the existing line and its 10 -
    // 3 = 7 stock stay as they were.
    const auto removed = writer->removeLine(seq + 1);
    EXPECT_FALSE(removed);
    EXPECT_EQ(removed.message, QStringLiteral("Erro grave, sequência não encontrada!"));
    EXPECT_EQ(quant(QStringLiteral("000001")), 7);
    EXPECT_EQ(count(QStringLiteral("Movimentos")), 1);
    // removeSaleLine fails in the same way for a sequence that does not exist.
    EXPECT_FALSE(writer->removeSaleLine(seq + 1, 2));
}

TEST_F(MovementWriterTest, ClosingGivesOrderNumbersByDirection) {
    const struct {
        const char* tipo;
        int ordem;
        // Entry and exit orders are counted in separate tables: 01 takes entry 1, 20 exit 1, 35
        // exit 2, 19 entry 2 and 16 entry 3.
        const char* table;
    } cases[] = {{"01", 1, "OrdemEntrada"},
                 {"20", 1, "OrdemSaida"},
                 {"35", 2, "OrdemSaida"},
                 {"19", 2, "OrdemEntrada"},
                 {"16", 3, "OrdemEntrada"}};
    for (const auto& c : cases) {
        const qint64 numero =
            writer->open({.tipoMov = QString::fromLatin1(c.tipo), .documento = QStringLiteral("DOC")});
        const auto ordem = writer->close(numero, {.dataSaida = QDate(2024, 3, 9),
                                                  .tipoPgto = QStringLiteral("DINHEIRO"),
                                                  .dadosPgto = QStringLiteral("OBS"),
                                                  .valorConta = 123.45,
                                                  .tipoVenda = QStringLiteral("A VISTA")});
        ASSERT_TRUE(ordem) << c.tipo;
        EXPECT_EQ(*ordem, c.ordem) << c.tipo;
        // Closing records the order number against the header's number in the table for its
        // direction.
        EXPECT_EQ(ctx.db()
                      .scalar(QStringLiteral("SELECT IdMov FROM ") + QString::fromLatin1(c.table) +
                                  QStringLiteral(" WHERE Ordem = ?"),
                              {c.ordem})
                      .toLongLong(),
                  numero);
        const QSqlRecord h = header(numero);
        EXPECT_EQ(h.value(QStringLiteral("Ordem")).toInt(), c.ordem);
        EXPECT_EQ(h.value(QStringLiteral("DataSaida")).toString(), QStringLiteral("20240309"));
        EXPECT_EQ(h.value(QStringLiteral("HoraSaida")).toString(), QStringLiteral("14:07:09"));
        EXPECT_EQ(h.value(QStringLiteral("TipoPgto")).toString(), QStringLiteral("DINHEIRO"));
        EXPECT_EQ(h.value(QStringLiteral("DadosPgto")).toString(), QStringLiteral("OBS"));
        EXPECT_EQ(h.value(QStringLiteral("ValorConta")).toDouble(), 123.45);
        EXPECT_EQ(h.value(QStringLiteral("TipoVenda")).toString(), QStringLiteral("A VISTA"));
    }
}

TEST_F(MovementWriterTest, SaleTakesItsNumberOnceAndClosesWithTheSaleValues) {
    const qint64 numero = writer->open({.tipoMov = MovementTypes::venda,
                                        .documento = QStringLiteral("BALCAO"),
                                        .vendedor = QStringLiteral("0001")});
    // takeOrder reserves the order number before closing; close then returns that same number and
    // adds no second OrdemSaida row.
    const auto cupom = writer->takeOrder(numero);
    ASSERT_TRUE(cupom);
    stock::Closing c;
    c.tipoPgto = QStringLiteral("DINHEIRO");
    c.valorConta = 40;
    c.tipoVenda = QStringLiteral("A VISTA");
    c.troco = 10;
    c.cliente = QStringLiteral("000003");
    c.vendedor = QStringLiteral("0002");
    EXPECT_EQ(*writer->close(numero, c), *cupom);
    EXPECT_EQ(count(QStringLiteral("OrdemSaida")), 1);
    const QSqlRecord h = header(numero);
    // No dataSaida is given here, so the writer stamps the date from its clock.
    EXPECT_EQ(h.value(QStringLiteral("DataSaida")).toString(),
              QStringLiteral("20240305")); // the computer's date
    EXPECT_EQ(h.value(QStringLiteral("Troco")).toDouble(), 10);
    // Cliente and vendedor from the closing replace the ones given at open.
    EXPECT_EQ(h.value(QStringLiteral("Cliente")).toString(), QStringLiteral("000003"));
    EXPECT_EQ(h.value(QStringLiteral("Vendedor")).toString(), QStringLiteral("0002"));

    // Reserving and closing with an unknown number fail with the same message and write no order
    // row.
    for (const auto& missing : {writer->takeOrder(numero + 1), writer->close(numero + 1, c)}) {
        EXPECT_FALSE(missing);
        EXPECT_EQ(missing.message, QStringLiteral("Número de identificação não encontrado!"));
    }
    EXPECT_EQ(count(QStringLiteral("OrdemSaida")), 1);
    EXPECT_EQ(count(QStringLiteral("OrdemEntrada")), 0);
}

TEST_F(MovementWriterTest, AbandonedDocumentIsStampedCancelledAndKeepsItsLines) {
    add({QStringLiteral("000001"), 1, 10});
    const qint64 numero =
        writer->open({.tipoMov = MovementTypes::compra, .documento = QStringLiteral("NF 9")});
    MovementLine l = saleLine(numero, QStringLiteral("000001"), 2);
    l.natMov = QStringLiteral("E");
    writer->addLine(l);
    // Abandoning stamps the clock's date and time and the cancelled texts, but keeps the line, so
    // the stock stays at 10 + 2 = 12.
    EXPECT_TRUE(writer->abandon(numero));
    const QSqlRecord h = header(numero);
    EXPECT_EQ(h.value(QStringLiteral("DataSaida")).toString(), QStringLiteral("20240305"));
    EXPECT_EQ(h.value(QStringLiteral("HoraSaida")).toString(), QStringLiteral("14:07:09"));
    EXPECT_EQ(h.value(QStringLiteral("TipoPgto")).toString(), QStringLiteral("CUPOM CANCELADO"));
    EXPECT_EQ(h.value(QStringLiteral("DadosPgto")).toString(), QStringLiteral("CUPOM CANCELADO"));
    EXPECT_EQ(h.value(QStringLiteral("TipoVenda")).toString(), QStringLiteral("CANCELADO"));
    EXPECT_EQ(h.value(QStringLiteral("Troco")).toDouble(), 0);
    EXPECT_EQ(h.value(QStringLiteral("Ordem")).toInt(), 0);
    EXPECT_EQ(quant(QStringLiteral("000001")), 12);
    EXPECT_FALSE(writer->abandon(numero + 1));
}

// Codes below 20 are entries and 20 and above are exits.
TEST_F(MovementWriterTest, MovementTypesSplitAtTwenty) {
    const struct {
        const char* code;
        bool entry;
    } cases[] = {{"01", true}, {"16", true}, {"19", true}, {"20", false}, {"23", false}, {"35", false}};
    for (const auto& c : cases)
        EXPECT_EQ(MovementTypes::isEntry(QString::fromLatin1(c.code)), c.entry) << c.code;

    // The lists come from the database as "code - name", one list per direction.
    EXPECT_EQ(MovementTypes::entries(ctx.db()),
              QStringList({"01 - COMPRAS", "02 - TRANSFERÊNCIA ENTRE LOJAS", "03 - DEVOLUÇÃO DE MERCADORIA",
                           "04 - CONSIGNAÇÃO"}));
    EXPECT_EQ(MovementTypes::exits(ctx.db()),
              QStringList({"20 - VENDAS", "21 - TRANSFERÊNCIA ENTRE LOJAS", "22 - EXTRAVIO DE MERCADORIA",
                           "23 - CONSIGNAÇÃO"}));
    // valor is X for 01 and empty for 21, and carriesMoney is false for a code the table does not
    // hold.
    EXPECT_EQ(MovementTypes::valor(ctx.db(), QStringLiteral("01")), QStringLiteral("X"));
    EXPECT_EQ(MovementTypes::valor(ctx.db(), QStringLiteral("21")), QString());
    EXPECT_TRUE(MovementTypes::carriesMoney(ctx.db(), QStringLiteral("20")));
    EXPECT_FALSE(MovementTypes::carriesMoney(ctx.db(), QStringLiteral("04")));
    EXPECT_FALSE(MovementTypes::carriesMoney(ctx.db(), QStringLiteral("99")));
}

TEST_F(MovementWriterTest, SaleLowersStockStatisticsAndOnlyTheOldestLotWithStock) {
    const QString code = QStringLiteral("000001");
    // Product 000001 starts with stock 1.1, current month 5 and yearly sales 7; 000002 has no
    // stock control.
    add({code, 1, 1.1, {5, 0, 2}, 7});
    add({QStringLiteral("000002"), 0, 10, {5}, 7});
    const struct {
        const char* dataCompra;
        double quant;
    } lots[] = {{"20240301", 5}, {"20240201", 0}, {"20240201", 4}, {"20240201", 4}, {"20240101", -1}};
    for (const auto& lot : lots)
        ctx.db().exec(QStringLiteral("INSERT INTO Lotes (CodProd, DataCompra, Quant) VALUES (?, ?, ?)"),
                      {code, QString::fromLatin1(lot.dataCompra), lot.quant});
    const auto lotQuants = [&] {
        QList<double> q;
        for (const QSqlRecord& r : ctx.db().select(QStringLiteral("SELECT Quant FROM Lotes ORDER BY Numero")))
            q << r.value(0).toDouble();
        return q;
    };

    // A line without a lot of its own records the lot its sale lowered.
    MovementLine item = saleLine(1, code, 0.7);
    // With no lot on the line, the writer fills in the lot it lowered.
    item.lote.clear();
    const qint64 seq = writer->addSaleLine(item, workingDate, 2);
    const QSqlRecord sold = productRow(code);
    // 1.1 - 0.7 in doubles is not exactly 0.4, so an exact match shows that the result was
    // rounded.
    EXPECT_EQ(sold.value(0).toDouble(), 0.4); // rounded to the quantity decimals
    // The 0.7 sold goes into the current month (5 to 5.7) and into VendasAno (7 to 7.7), and Duv
    // gets the working date.
    EXPECT_EQ(sold.value(1).toString(), slots({5.7, 0, 2}));
    EXPECT_DOUBLE_EQ(sold.value(2).toDouble(), 7.7);
    EXPECT_EQ(sold.value(3).toString(), QStringLiteral("20240304"));
    // Only the third lot drops, from 4 to 3.3; the later lot with the same date keeps its 4.
    EXPECT_EQ(lotQuants(), QList<double>({5, 0, 3.3, 4, -1}));
    item.lote = QStringLiteral("3");
    EXPECT_EQ(writer->line(seq), item);

    // Giving the item back restores stock, statistics and the lot it took from.
    ASSERT_TRUE(writer->removeSaleLine(seq, 2));
    const QSqlRecord back = productRow(code);
    EXPECT_EQ(back.value(0).toDouble(), 1.1);
    EXPECT_EQ(back.value(1).toString(), slots({5, 0, 2}));
    EXPECT_DOUBLE_EQ(back.value(2).toDouble(), 7);
    EXPECT_EQ(lotQuants(), QList<double>({5, 0, 4, 4, -1}));
    EXPECT_EQ(count(QStringLiteral("Movimentos")), 0);

    // Without stock control only the line is written.
    writer->addSaleLine(saleLine(1, QStringLiteral("000002"), 3), workingDate, 2);
    const QSqlRecord kept = productRow(QStringLiteral("000002"));
    EXPECT_EQ(kept.value(0).toDouble(), 10);
    EXPECT_EQ(kept.value(1).toString(), slots({5}));
    EXPECT_EQ(kept.value(2).toDouble(), 7);
    EXPECT_EQ(kept.value(3).toString(), QString());
    EXPECT_EQ(count(QStringLiteral("Movimentos")), 1);
}

TEST_F(MovementWriterTest, KitSaleMovesItsComponentsInsteadOfItself) {
    const QString kit = QStringLiteral("000010");
    add({kit, 1, 50});
    add({QStringLiteral("000012"), 1, 20, {}, 0, 1.2345});
    add({QStringLiteral("000011"), 1, 20, {}, 0, 3});
    // Each kit unit uses 2 of 000012 and 0.5 of 000011.
    for (const auto& [component, perUnit] : {std::pair{"000012", 2.0}, std::pair{"000011", 0.5}})
        ctx.db().exec(QStringLiteral("INSERT INTO Composicao (Codigo, CodComp, Quant) VALUES (?, ?, ?)"),
                      {kit, QString::fromLatin1(component), perUnit});

    const MovementLine item = saleLine(1, kit, 3);
    // Selling 3 kits writes the kit line as given plus one line per component under Conta 777.
    const qint64 seq = writer->addSaleLine(item, workingDate, 2);
    EXPECT_EQ(writer->line(seq), item);
    const auto parts = ctx.db().select(QStringLiteral("SELECT Sequencia FROM Movimentos WHERE Conta = '777' "
                                                      "ORDER BY Sequencia"));
    ASSERT_EQ(parts.size(), 2);
    const struct {
        const char* code;
        double quant, preUnit, preTot, stockAfter;
    } expected[] = {{"000012", 6, 1.2345, 7.41, 14}, {"000011", 1.5, 3, 4.5, 18.5}};
    for (int i = 0; i < 2; ++i) {
        const QString code = QString::fromLatin1(expected[i].code);
        // A component line copies the kit line except for account, product, description,
        // quantities and prices, and has ref1 empty.
        MovementLine line = item;
        line.conta = 777;
        line.codProd = code;
        line.descricao = QStringLiteral("PRODUTO ") + code;
        line.quant = expected[i].quant;
        line.preUnit = expected[i].preUnit;
        line.preTot = expected[i].preTot;
        line.ref1.clear();
        EXPECT_EQ(writer->line(parts[i].value(0).toLongLong()), line) << code.toStdString();
        EXPECT_EQ(quant(code), expected[i].stockAfter) << code.toStdString();
        EXPECT_EQ(currentMonth(code), expected[i].quant) << code.toStdString();
    }
    // The kit's own stock and sales stay untouched.
    EXPECT_EQ(quant(kit), 50);
    EXPECT_EQ(currentMonth(kit), 0);

    // Removing the item gives the components back and takes their lines with it, so that
    // the stock card keeps agreeing with the stock.
    EXPECT_EQ(writer->componentLines(seq), (QList<qint64>{parts[0].value(0).toLongLong(), parts[1].value(0).toLongLong()}));
    // Removing the kit line restores the components' stock and sales and deletes all three lines.
    ASSERT_TRUE(writer->removeSaleLine(seq, 2));
    EXPECT_EQ(quant(QStringLiteral("000012")), 20);
    EXPECT_EQ(quant(QStringLiteral("000011")), 20);
    EXPECT_EQ(currentMonth(QStringLiteral("000012")), 0);
    EXPECT_EQ(quant(kit), 50);
    EXPECT_EQ(count(QStringLiteral("Movimentos")), 0);
}

// Two workstations sell and receive the same product as fast as they can: no change of
// stock, statistics or lot may be lost.
TEST_F(MovementWriterTest, ConcurrentWritersLoseNoStockChange) {
    const QString code = QStringLiteral("000001");
    // Stock starts at 0, and one lot of 100000 is large enough for every sale in the run.
    add({code, 1, 0});
    ctx.db().exec(
        QStringLiteral("INSERT INTO Lotes (CodProd, DataCompra, Quant) VALUES (?, '20240101', 100000)"),
        {code});
    constexpr int perWriter = 1000;
    std::atomic<int> failures{0};
    // Each thread keeps its own totals: stockSum for the net quantity it moved, soldSum for what
    // it sold.
    const auto work = [&](double* stockSum, double* soldSum) {
        try {
            // Each thread opens its own connection from the fixture's connection data, with its
            // own writer and document.
            auto db = store::Database::open(database.dbInfo());
            MovementWriter w(*db);
            const qint64 numero =
                w.open({.tipoMov = MovementTypes::venda, .documento = QStringLiteral("BALCAO")});
            for (int i = 0; i < perWriter; ++i) {
                // Quantities cycle through 1, 2 and 3; even steps are plain entries and odd steps
                // are stock-controlled sales.
                MovementLine l = saleLine(numero, code, i % 3 + 1);
                if (i % 2 == 0) {
                    l.natMov = QStringLiteral("E");
                    w.addLine(l);
                    *stockSum += l.quant;
                } else {
                    w.addSaleLine(l, workingDate, 2);
                    *stockSum -= l.quant;
                    *soldSum += l.quant;
                }
            }
        } catch (const store::DbError& e) {
            // Any database error fails the test, and the failure count stops the checks that
            // follow.
            ADD_FAILURE() << e.text().toStdString();
            ++failures;
        }
    };
    double stockA = 0, soldA = 0, stockB = 0, soldB = 0;
    std::thread a(work, &stockA, &soldA), b(work, &stockB, &soldB);
    a.join();
    b.join();
    ASSERT_EQ(failures, 0);

    // Each of the two writers adds perWriter lines, so 2000 in all.
    EXPECT_EQ(count(QStringLiteral("Movimentos")), 2 * perWriter);
    // The signed sum of the lines, entries minus exits, must equal both threads' totals and the
    // product's Quant.
    const double lines =
        ctx.db()
            .scalar(QStringLiteral("SELECT SUM(CASE WHEN NatMov = 'E' THEN Quant ELSE -Quant END) "
                                   "FROM Movimentos WHERE CodProd = ?"),
                    {code})
            .toDouble();
    EXPECT_EQ(lines, stockA + stockB);
    EXPECT_EQ(quant(code), stockA + stockB);
    // Yearly sales, the current month and the single lot must each take in every sale from both
    // threads.
    EXPECT_EQ(productRow(code).value(2).toDouble(), soldA + soldB);
    EXPECT_EQ(currentMonth(code), soldA + soldB);
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT Quant FROM Lotes")).toDouble(), 100000 - soldA - soldB);
}

} // namespace
