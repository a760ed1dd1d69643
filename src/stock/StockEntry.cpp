/*
 * Records stock entries line by line, each in its own transaction. Adding a line writes a lot, the
 * movement line, one line per registered kit component, the product's new cost and sale price, an
 * optional expiry row, a purchase-price history row, a change-log entry and the new cost of every
 * kit that contains the product. Removal goes the other way through MovementWriter: component
 * lines go first and their sales figures are given back, then the line itself. Component lines
 * carry Conta 777, so the entry list can leave them out and a document's deletion can still find
 * them.
 */
#include "stock/StockEntry.h"

#include "catalogue/ProductPricing.h"
#include "store/ChangeLog.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Dialect.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <QSqlRecord>

namespace stock {

namespace {

const QString sequenceNotFound = QStringLiteral("Erro grave, sequência não encontrada!");
// The Conta value that marks the component lines of a kit. enterComponents writes it, and lines()
// filters on it as text.
constexpr int kitComponent = 777;

} // namespace

// writer_ is declared after clock_, so clock_ is already built when the lambda can first be
// called. The lambda reads the time through now(), so an injected clock also reaches the writer.
StockEntry::StockEntry(store::Database& db, Options options, Clock now)
    : db_(db), options_(std::move(options)), clock_(std::move(now)), writer_(db, [this] { return this->now(); }) {}

QDateTime StockEntry::now() const {
    // An empty Clock, which is the constructor's default, falls back to the system time.
    return clock_ ? clock_() : QDateTime::currentDateTime();
}

std::optional<EntryProduct> StockEntry::product(const QString& code, bool barcode) {
    // A blank or all-space code returns nullopt without querying. Otherwise the trimmed code is
    // matched against CodBarra or Codigo.
    if (code.trimmed().isEmpty()) return std::nullopt;
    const auto row = db_.selectOne(
        QStringLiteral("SELECT Codigo, Descricao, Unidade, Referencia, Pc, Pv, Estoque FROM Produtos WHERE ") +
            (barcode ? QStringLiteral("CodBarra = ?") : QStringLiteral("Codigo = ?")),
        {code.trimmed()});
    if (!row) return std::nullopt;
    return EntryProduct{row->value(0).toString(),        row->value(1).toString().trimmed(),
                        row->value(2).toString().trimmed(), row->value(3).toString().trimmed(),
                        row->value(4).toDouble(),        row->value(5).toDouble(),
                        row->value(6).toInt()};
}

store::Outcome<EntryResult> StockEntry::addLine(const EntryDocument& doc, const EntryItem& item) {
    // Every write below shares this transaction. An early return skips commit(), so nothing is
    // committed: neither the lot already inserted nor a partial removal.
    store::Transaction tx(db_);
    const QString workingDate = store::DateToDb(options_.workingDate);

    // The lot first: sales take a lot before its product, so both queue in the same order.
    db_.exec(QStringLiteral("INSERT INTO Lotes (CodProd, Data, DataCompra, Quant, QuantComprada, QuantInicial, "
                            "QuantNFe, PrecoCompra, Recibo, Enviado) VALUES (?, '', ?, ?, ?, 0, 0, ?, '', '')"),
             {item.codigo, store::DateToDb(doc.data), item.quant, item.quant, item.custo});
    // The new lot's id becomes the movement line's Lote text.
    const qint64 lot = db_.lastInsertId();

    // The product row is read with the dialect's row lock. That holds it until commit while its
    // Pc, Pv and purchase dates are rewritten.
    const auto p = db_.selectOne(QStringLiteral("SELECT Codigo, Descricao, Unidade, Referencia, PS, CFOP, NCM, "
                                                "AliqICMS, AliqISS, Pv, Acrescimo, Dpc FROM Produtos WHERE Codigo = ?") +
                                     db_.dialect().forUpdate(),
                                 {item.codigo});
    if (!p) return store::Outcome<EntryResult>::refused(QStringLiteral("Código não cadastrado !"));

    MovementLine line;
    line.numero = doc.numero;
    line.natMov = QStringLiteral("E");
    line.sinal = QStringLiteral("+");
    line.tipoMov = doc.tipoMov;
    line.dataMov = doc.data;
    line.conta = 0;
    line.sitConta = QStringLiteral("F");
    line.descricao = p->value(1).toString().trimmed();
    line.unidade = p->value(2).toString().trimmed();
    line.ps = p->value(4).toString();
    line.cfop = p->value(5).toString();
    line.ncm = p->value(6).toString();
    line.aliqICMS = p->value(7).toDouble();
    line.aliqISSQN = p->value(8).toDouble();
    line.codProd = p->value(0).toString();
    line.vendedor = options_.vendedor;
    line.cliente = doc.fornecedor;
    line.quant = item.quant;
    line.preCompra = item.custo;
    line.preUnit = p->value(9).toDouble(); // the sale price before this purchase
    // The line's total is quantity times the typed unit cost, e.g. 4 × 2.50 = 10.00.
    line.preTot = item.quant * item.custo;
    line.lote = QString::number(lot);
    line.ref1 = item.ref1;
    line.ref2 = item.ref2;
    line.documento = doc.documento;
    const qint64 sequencia = writer_.addLine(line, MovementWriter::Stock::Move);
    store::ChangeLog::record(db_, QStringLiteral("Produtos"), line.codProd);

    // Runs after the kit's own line is written, so its component lines come after it in sequence.
    enterComponents(line, item.quant);

    // The product takes the cost typed; its sale price follows the markup unless the
    // workstation keeps prices as they are.
    double pv = line.preUnit;
    const double acrescimo = p->value(10).toDouble();
    if (!options_.desativarAcrescimo && acrescimo != 0)
        pv = catalogue::ProductPricing::priceWithMarkup(
            item.custo, acrescimo, catalogue::ProductPricing::priceDecimals(line.unidade, options_.casas2));
    // Dpc keeps the first purchase date: it is set to the working date only while empty. Duc, Puc
    // and Pc always take this purchase.
    const bool firstPurchase = p->value(11).toString().trimmed().isEmpty();
    db_.exec(QStringLiteral("UPDATE Produtos SET Dpc = ?, Duc = ?, Puc = ?, Pc = ?, Pv = ? WHERE Codigo = ?"),
             {firstPurchase ? workingDate : p->value(11).toString(), workingDate, item.custo, item.custo, pv,
              line.codProd});

    // An expiry row is written only when a valid expiry date was typed.
    if (item.validade.isValid())
        db_.exec(QStringLiteral("INSERT INTO Validade (CodProd, Quant, DataInclusao, DataValidade, Local, Ativo) "
                                "VALUES (?, ?, ?, ?, ?, 'S')"),
                 {line.codProd, item.quant, store::DateToDb(doc.data), store::DateToDb(item.validade), item.local});
    // The history is dated with the working date, while the lot and the expiry row use the
    // document's date.
    db_.exec(QStringLiteral("INSERT INTO PrecosCompra (CodPro, DataCompra, Quant, PrecoCompra, Fornecedor) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {line.codProd, workingDate, item.quant, item.custo, doc.fornecedor});
    // Runs after Pc is updated, so the kits' recomputed cost can include the new cost of this
    // product.
    updateKitsContaining(line.codProd);
    tx.commit();

    return {EntryResult{sequencia, line.codProd, line.descricao, p->value(3).toString().trimmed(), line.unidade,
                        item.quant, item.custo, pv, line.preTot, line.lote},
            {}};
}

// The loop skips components whose product is not registered. Each kept component gets a copy of
// the kit's line with its own product, quantity and prices.
void StockEntry::enterComponents(const MovementLine& kitLine, double units) {
    const QList<Component> components = writer_.components(kitLine.codProd);
    for (const Component& c : components) {
        if (!c.registered) continue;
        // One line per component for all the units entered; the lines follow the kit's
        // line, as a sale writes them, so the kit's removal finds them again.
        MovementLine line = kitLine;
        line.conta = kitComponent;
        line.codProd = c.codigo;
        line.descricao = c.descricao;
        line.unidade = c.unidade;
        // The component quantity per kit times the kits entered, e.g. 2 per kit × 3 kits = 6.
        line.quant = c.quant * units;
        line.preCompra = c.pc;
        line.preUnit = c.pv;
        line.preTot = c.pc * line.quant;
        line.lote = QStringLiteral("0");
        line.ref1.clear();
        line.ref2.clear();
        // Written with Keep. The stock change comes from the applySale call below, which gives a
        // negative quantity; removeLine later gives the same quantity back, positive.
        writer_.addLine(line, MovementWriter::Stock::Keep);
        // Received back as if a sale of it were undone: stock up, month and year sales down.
        writer_.applySale(c.codigo, SaleEffect{-line.quant, options_.casas});
    }
}

// Kits are found through Composicao rows whose CodComp is this product. DISTINCT keeps a kit with
// several such rows from being updated twice.
void StockEntry::updateKitsContaining(const QString& code) {
    const auto kits =
        db_.select(QStringLiteral("SELECT DISTINCT c.Codigo, p.Acrescimo, p.Unidade FROM Composicao c "
                                  "JOIN Produtos p ON p.Codigo = c.Codigo WHERE c.CodComp = ?"),
                   {code});
    for (const QSqlRecord& kit : kits) {
        const QString kitCode = kit.value(0).toString();
        const double cost = catalogue::ProductPricing::CustoComposicao(db_, kitCode, 3);
        const double acrescimo = kit.value(1).toDouble();
        // With markup on and nonzero, the kit's sale price follows its new cost. Otherwise only Pc
        // and Pu change and Pv stays.
        if (!options_.desativarAcrescimo && acrescimo != 0) {
            const double pv = catalogue::ProductPricing::priceWithMarkup(
                cost, acrescimo,
                catalogue::ProductPricing::priceDecimals(kit.value(2).toString().trimmed(), options_.casas2));
            db_.exec(QStringLiteral("UPDATE Produtos SET Pc = ?, Pu = ?, Pv = ? WHERE Codigo = ?"),
                     {cost, cost, pv, kitCode});
        } else {
            db_.exec(QStringLiteral("UPDATE Produtos SET Pc = ?, Pu = ? WHERE Codigo = ?"), {cost, cost, kitCode});
        }
    }
}

store::Outcome<MovementLine> StockEntry::removeLine(qint64 sequencia) {
    store::Transaction tx(db_);
    const std::optional<MovementLine> line = writer_.line(sequencia);
    if (!line) return store::Outcome<MovementLine>::refused(sequenceNotFound);
    // Component lines go first, with Keep. Each one removed has its quantity applied as a positive
    // sale, which reverses the negative effect enterComponents applied.
    for (const qint64 component : writer_.componentLines(sequencia)) {
        const auto removed = writer_.removeLine(component, MovementWriter::Stock::Keep);
        if (removed) writer_.applySale(removed->codProd, SaleEffect{removed->quant, options_.casas});
    }
    // The line itself is removed last with Move. If that fails, its outcome is returned without
    // committing.
    auto removed = writer_.removeLine(sequencia, MovementWriter::Stock::Move);
    if (!removed) return removed;
    tx.commit();
    return removed;
}

bool StockEntry::deleteDocument(qint64 numero) {
    store::Transaction tx(db_);
    // Returns false when the document has no IdMovimento header.
    if (!db_.selectOne(QStringLiteral("SELECT Numero FROM IdMovimento WHERE Numero = ?"), {numero})) return false;
    // A single failed removal returns false before commit. The transaction is then not committed,
    // and neither are the removals before it.
    for (const EntryResult& line : lines(numero)) {
        if (!removeLine(line.sequencia)) return false;
    }
    // Lines the list does not show (components whose kit line is gone) go too.
    for (const QSqlRecord& r :
         db_.select(QStringLiteral("SELECT Sequencia FROM Movimentos WHERE Numero = ?"), {numero}))
        writer_.removeLine(r.value(0).toLongLong(), MovementWriter::Stock::Move);
    db_.exec(QStringLiteral("DELETE FROM IdMovimento WHERE Numero = ?"), {numero});
    tx.commit();
    return true;
}

QList<EntryResult> StockEntry::lines(qint64 numero) {
    QList<EntryResult> shown;
    const auto rows = db_.select(
        QStringLiteral("SELECT m.Sequencia, m.CodProd, m.Descricao, p.Referencia, m.Unidade, m.Quant, m.PreCompra, "
                       "p.Pv, m.Lote FROM Movimentos m LEFT JOIN Produtos p ON p.Codigo = m.CodProd "
                       "WHERE m.Numero = ? AND m.Conta <> ? ORDER BY m.Sequencia"),
        {numero, QString::number(kitComponent)});
    for (const QSqlRecord& r : rows) {
        EntryResult e;
        e.sequencia = r.value(0).toLongLong();
        e.codigo = r.value(1).toString();
        e.descricao = r.value(2).toString().trimmed();
        e.referencia = r.value(3).toString().trimmed();
        e.unidade = r.value(4).toString().trimmed();
        e.quant = r.value(5).toDouble();
        e.custo = r.value(6).toDouble();
        e.pv = r.value(7).toDouble();
        // The total is recomputed as quantity × PreCompra rather than read back from PreTot.
        e.total = e.quant * e.custo;
        e.lote = r.value(8).toString();
        shown << e;
    }
    return shown;
}

} // namespace stock
