/*
 * Records stock documents in the `IdMovimento` header table and the `Movimentos` line table,
 * keeping `Produtos` quantities, sales statistics and `Lotes` in step with the lines. A document
 * is opened as cancelled, gets lines added or removed with or without a stock effect, and is
 * closed with an order number drawn from `OrdemEntrada` or `OrdemSaida`. Sale items go through
 * addSaleLine, which expands a kit into `Conta` 777 component lines written right after the kit's
 * line; growSaleLine, removeSaleLine, reverseSaleLine and cancelDocument find those lines again
 * through componentLines. The public steps open a store::Transaction, so steps called from other
 * steps join the outer transaction and commit with it.
 */
#include "stock/MovementWriter.h"

#include "stock/MovementTypes.h"
#include "stock/SalesSlots.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <algorithm>

namespace stock {

namespace {

const QString sequenceNotFound = QStringLiteral("Erro grave, sequência não encontrada!");
const QString headerNotFound = QStringLiteral("Número de identificação não encontrado!");
// Written to `TipoVenda` both by open and by abandon, so a document counts as cancelled until
// close overwrites `TipoVenda`.
const QString cancelled = QStringLiteral("CANCELADO");

// Only the time, with seconds; the date is stored separately through store::DateToDb.
QString timeText(const QDateTime& moment) {
    return moment.time().toString(QStringLiteral("HH:mm:ss"));
}

// Empty codes and the free-line code touch no product, so they get no stock, statistics or lot
// change.
bool isProduct(const QString& code) {
    return !code.isEmpty() && code != MovementWriter::freeLine;
}

// Shared by the INSERT in addLine and the SELECTs decoded by lineFrom, which reads by position;
// the list and lineFrom must change together.
const QString lineColumns = QStringLiteral(
    "Numero, NatMov, Sinal, TipoMov, Conta, SitConta, DataMov, CodProd, Descricao, Unidade, Quant, "
    "PreCompra, PreUnit, PreTot, Vendedor, Cliente, Lote, Ref1, Ref2, Documento, AliqICMS, PS, CFOP, NCM, "
    "AliqISSQN");

// Reads a row selected with lineColumns, by index in that same order; `Conta` is read back as an
// int although addLine writes it as text.
MovementLine lineFrom(const QSqlRecord& r) {
    MovementLine l;
    int i = 0;
    l.numero = r.value(i++).toLongLong();
    l.natMov = r.value(i++).toString();
    l.sinal = r.value(i++).toString();
    l.tipoMov = r.value(i++).toString();
    l.conta = r.value(i++).toInt();
    l.sitConta = r.value(i++).toString();
    l.dataMov = store::DateFromDb(r.value(i++).toString());
    l.codProd = r.value(i++).toString();
    l.descricao = r.value(i++).toString();
    l.unidade = r.value(i++).toString();
    l.quant = r.value(i++).toDouble();
    l.preCompra = r.value(i++).toDouble();
    l.preUnit = r.value(i++).toDouble();
    l.preTot = r.value(i++).toDouble();
    l.vendedor = r.value(i++).toString();
    l.cliente = r.value(i++).toString();
    l.lote = r.value(i++).toString();
    l.ref1 = r.value(i++).toString();
    l.ref2 = r.value(i++).toString();
    l.documento = r.value(i++).toString();
    l.aliqICMS = r.value(i++).toDouble();
    l.ps = r.value(i++).toString();
    l.cfop = r.value(i++).toString();
    l.ncm = r.value(i++).toString();
    l.aliqISSQN = r.value(i++).toDouble();
    return l;
}

} // namespace

// With an empty Clock, every stamp uses the computer's current time; a given Clock replaces it for
// all of them.
MovementWriter::MovementWriter(store::Database& db, Clock now) : db_(db), clock_(std::move(now)) {}

QDateTime MovementWriter::now() const {
    return clock_ ? clock_() : QDateTime::currentDateTime();
}

// Only the time comes from now(); the emission date comes from the header. `HoraSaida` gets the
// same time while `DataSaida` stays empty, and `Ordem` 0 marks that no order number was taken yet
// (see takeOrder).
qint64 MovementWriter::open(const DocumentHeader& h) {
    const QString hora = timeText(now());
    db_.exec(
        QStringLiteral("INSERT INTO IdMovimento (TipoMov, SitConta, Documento, Vendedor, Cliente, "
                       "DataEmissao, HoraEmissao, DataSaida, HoraSaida, ValorConta, TipoPgto, DadosPgto, "
                       "Troco, TipoVenda, Ordem, NotaFiscal, Frete) "
                       "VALUES (?, 'F', ?, ?, ?, ?, ?, '', ?, 0, '', '', 0, ?, 0, 0, ?)"),
        {h.tipoMov, h.documento, h.vendedor, h.cliente, store::DateToDb(h.dataEmissao), hora, hora, cancelled,
         h.frete});
    return db_.lastInsertId();
}

// The insert and the stock change share one transaction, so the line and its effect on `Quant`
// commit together.
qint64 MovementWriter::addLine(const MovementLine& l, Stock stock) {
    store::Transaction tx(db_);
    const QDateTime moment = now();
    db_.exec(
        QStringLiteral("INSERT INTO Movimentos (") + lineColumns +
            QStringLiteral(", DataSis, Hora) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {l.numero,
         l.natMov,
         l.sinal,
         l.tipoMov,
         QString::number(l.conta),
         l.sitConta,
         store::DateToDb(l.dataMov),
         l.codProd,
         l.descricao,
         l.unidade,
         l.quant,
         l.preCompra,
         l.preUnit,
         l.preTot,
         l.vendedor,
         l.cliente,
         l.lote,
         l.ref1,
         l.ref2,
         l.documento,
         l.aliqICMS,
         l.ps,
         l.cfop,
         l.ncm,
         l.aliqISSQN,
         store::DateToDb(moment.date()),
         timeText(moment)});
    const qint64 sequencia = db_.lastInsertId();
    // Example: an exit line of 3 units has signedQuant -3, so `Quant` drops by 3 when the
    // product's `Estoque` is 1.
    if (stock == Stock::Move && isProduct(l.codProd)) changeStock(l.codProd, l.signedQuant());
    tx.commit();
    return sequencia;
}

std::optional<MovementLine> MovementWriter::line(qint64 sequencia) {
    const auto row = db_.selectOne(QStringLiteral("SELECT ") + lineColumns +
                                       QStringLiteral(" FROM Movimentos WHERE Sequencia = ?"),
                                   {sequencia});
    if (!row) return std::nullopt;
    return lineFrom(*row);
}

// The row is read with a lock, so the reversal uses the line exactly as stored and no other
// workstation changes it before the DELETE.
Outcome<MovementLine> MovementWriter::removeLine(qint64 sequencia, Stock stock) {
    store::Transaction tx(db_);
    const auto row =
        db_.selectOne(QStringLiteral("SELECT ") + lineColumns +
                          QStringLiteral(" FROM Movimentos WHERE Sequencia = ?") + db_.dialect().forUpdate(),
                      {sequencia});
    if (!row) return Outcome<MovementLine>::refused(sequenceNotFound);
    const MovementLine removed = lineFrom(*row);
    // The negated signed quantity: removing an entry of 5 lowers `Quant` by 5, removing an exit of
    // 5 raises it by 5.
    if (stock == Stock::Move && isProduct(removed.codProd))
        changeStock(removed.codProd, -removed.signedQuant());
    db_.exec(QStringLiteral("DELETE FROM Movimentos WHERE Sequencia = ?"), {sequencia});
    tx.commit();
    return {removed, {}};
}

Outcome<int> MovementWriter::takeOrder(qint64 numero) {
    store::Transaction tx(db_);
    const auto header = db_.selectOne(
        QStringLiteral("SELECT TipoMov, Ordem FROM IdMovimento WHERE Numero = ?") + db_.dialect().forUpdate(),
        {numero});
    if (!header) return Outcome<int>::refused(headerNotFound);
    // A non-zero `Ordem` means a number was already taken; it is returned again, so a second close
    // reuses it instead of drawing another.
    if (const int given = header->value(1).toInt(); given != 0) return {given, {}};

    // Entries and exits are numbered independently, each from its own auto-increment table whose
    // row keeps the header's `Numero` in `IdMov`.
    const QString table = MovementTypes::isEntry(header->value(0).toString()) ? QStringLiteral("OrdemEntrada")
                                                                              : QStringLiteral("OrdemSaida");
    db_.exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (IdMov) VALUES (?)"), {numero});
    const qint64 ordem = db_.lastInsertId();
    // The number is only handed out once the row is seen to be ours.
    const QVariant owner = db_.scalar(
        QStringLiteral("SELECT IdMov FROM ") + table + QStringLiteral(" WHERE Ordem = ?"), {ordem});
    // On refusal the transaction is left uncommitted, so the drawn row is not kept and `Ordem`
    // stays 0.
    if (!owner.isValid() || owner.toLongLong() != numero) return Outcome<int>::refused(headerNotFound);
    db_.exec(QStringLiteral("UPDATE IdMovimento SET Ordem = ? WHERE Numero = ?"), {ordem, numero});
    tx.commit();
    // Narrowed to int for the result; the stored `Ordem` keeps the full value.
    return {static_cast<int>(ordem), {}};
}

Outcome<int> MovementWriter::close(qint64 numero, const Closing& c) {
    store::Transaction tx(db_);
    // takeOrder joins this transaction, so a refused number leaves the header untouched.
    const Outcome<int> ordem = takeOrder(numero);
    if (!ordem) return ordem;

    const QDateTime moment = now();
    QString sql = QStringLiteral("UPDATE IdMovimento SET DataSaida = ?, HoraSaida = ?, TipoPgto = ?, "
                                 "DadosPgto = ?, ValorConta = ?, TipoVenda = ?");
    // Without a valid `dataSaida`, the date of the same moment used for `HoraSaida` is stored.
    QVariantList values{store::DateToDb(c.dataSaida.isValid() ? c.dataSaida : moment.date()),
                        timeText(moment),
                        c.tipoPgto,
                        c.dadosPgto,
                        c.valorConta,
                        c.tipoVenda};
    // Each optional field adds its column only when set, so an unset `troco`, `cliente` or
    // `vendedor` keeps the value open wrote.
    if (c.troco) {
        sql += QStringLiteral(", Troco = ?");
        values << *c.troco;
    }
    if (c.cliente) {
        sql += QStringLiteral(", Cliente = ?");
        values << *c.cliente;
    }
    if (c.vendedor) {
        sql += QStringLiteral(", Vendedor = ?");
        values << *c.vendedor;
    }
    // `Numero` goes last, to match the trailing WHERE placeholder after any optional columns.
    values << numero;
    db_.exec(sql + QStringLiteral(" WHERE Numero = ?"), values);
    tx.commit();
    return ordem;
}

// Changes only the header; its lines and their stock effects stay (cancelDocument removes them
// first).
bool MovementWriter::abandon(qint64 numero) {
    store::Transaction tx(db_);
    if (!db_.selectOne(QStringLiteral("SELECT Numero FROM IdMovimento WHERE Numero = ?"), {numero}))
        return false;
    const QDateTime moment = now();
    // The stamp fills both payment fields; `TipoVenda` gets the cancelled marker.
    const QString stamp = QStringLiteral("CUPOM CANCELADO");
    db_.exec(
        QStringLiteral("UPDATE IdMovimento SET DataSaida = ?, HoraSaida = ?, TipoPgto = ?, DadosPgto = ?, "
                       "Troco = 0, TipoVenda = ? WHERE Numero = ?"),
        {store::DateToDb(moment.date()), timeText(moment), stamp, stamp, cancelled, numero});
    tx.commit();
    return true;
}

bool MovementWriter::changeStock(const QString& code, double delta) {
    // A zero delta issues no statement. Otherwise the sum is done in SQL, so changes from several
    // workstations add up instead of overwriting one another; a NULL `Quant` counts as 0. The
    // result is whether a row matched.
    if (delta == 0) return false;
    return db_.exec(QStringLiteral("UPDATE Produtos SET Quant = COALESCE(Quant, 0) + ? "
                                   "WHERE Codigo = ? AND Estoque = 1"),
                    {delta, code}) > 0;
}

bool MovementWriter::applySale(const QString& code, const SaleEffect& e, std::optional<qint64>* lot) {
    store::Transaction tx(db_);
    // The lot is taken before the product, the order in which entries write them, so an
    // entry and a sale of the same product queue instead of deadlocking.
    if (e.oldestLot &&
        db_.scalar(QStringLiteral("SELECT Estoque FROM Produtos WHERE Codigo = ?"), {code}).toInt() == 1) {
        // Only for a product under stock control; the unlocked `Estoque` read here precedes the
        // locked read of the product below.
        const std::optional<qint64> lowered = reduceOldestLot(code, e.quantity, e.casas);
        if (lot) *lot = lowered;
    }

    const auto product = db_.selectOne(
        QStringLiteral("SELECT Estoque, Quant, Vendas, VendasAno FROM Produtos WHERE Codigo = ?") +
            db_.dialect().forUpdate(),
        {code});
    if (!product || product->value(0).toInt() != 1) return false; // rolls the lot back too

    QString sql = QStringLiteral("UPDATE Produtos SET Quant = ?, Vendas = ?, VendasAno = ?");
    // Example: `Quant` 10, quantity 2.5, casas 2 gives 7.5. A negative quantity raises `Quant` and
    // lowers `Vendas` and `VendasAno` the same way; `VendasAno` gets the sum unrounded.
    QVariantList values{store::Round(product->value(1).toDouble() - e.quantity, e.casas),
                        SalesSlots::addToCurrentMonth(product->value(2).toString(), e.quantity, e.casas),
                        product->value(3).toDouble() + e.quantity};
    // Give-backs pass an invalid date, so `Duv` keeps the date of the last real sale.
    if (e.lastSale.isValid()) {
        sql += QStringLiteral(", Duv = ?");
        values << store::DateToDb(e.lastSale);
    }
    values << code;
    db_.exec(sql + QStringLiteral(" WHERE Codigo = ?"), values);
    tx.commit();
    return true;
}

std::optional<qint64> MovementWriter::reduceOldestLot(const QString& code, double quantity, int casas) {
    store::Transaction tx(db_);
    // Ties on `DataCompra` are broken by `Numero`; the chosen row is locked before its quantity is
    // read.
    const auto lot =
        db_.selectOne(QStringLiteral("SELECT Numero, Quant FROM Lotes WHERE CodProd = ? AND Quant > 0 "
                                     "ORDER BY DataCompra, Numero LIMIT 1") +
                          db_.dialect().forUpdate(),
                      {code});
    if (!lot) return std::nullopt;
    const qint64 numero = lot->value(0).toLongLong();
    // Only this lot is lowered, even past its stock: lots of 2 and 5 with a sale of 3 leave the
    // first at -1 and the second at 5.
    db_.exec(QStringLiteral("UPDATE Lotes SET Quant = ? WHERE Numero = ?"),
             {store::Round(lot->value(1).toDouble() - quantity, casas), numero});
    tx.commit();
    return numero;
}

// The LEFT JOIN keeps a component missing from `Produtos`: its product columns come back null,
// converting to empty text and 0, with `registered` false.
QList<Component> MovementWriter::components(const QString& kit) {
    QList<Component> list;
    const auto rows = db_.select(
        QStringLiteral(
            "SELECT c.CodComp, c.Quant, p.Descricao, p.Unidade, p.Pc, p.Pv, p.Estoque, "
            "p.QuantInicial, p.Quant, p.Codigo FROM Composicao c "
            "LEFT JOIN Produtos p ON p.Codigo = c.CodComp WHERE c.Codigo = ? ORDER BY c.Sequencia"),
        {kit});
    for (const QSqlRecord& r : rows)
        list << Component{r.value(0).toString(), r.value(1).toDouble(),
                          r.value(2).toString(), r.value(3).toString(),
                          r.value(4).toDouble(), r.value(5).toDouble(),
                          r.value(6).toInt(),    r.value(7).toDouble() + r.value(8).toDouble(),
                          !r.value(9).isNull()};
    return list;
}

qint64 MovementWriter::addSaleLine(const MovementLine& item, const QDate& workingDate, int casas) {
    store::Transaction tx(db_);
    // Written with Stock::Keep: the stock change comes from applySale, together with the
    // statistics and the lot.
    const qint64 sequencia = addLine(item, Stock::Keep);
    if (isProduct(item.codProd)) {
        const QList<Component> pieces = components(item.codProd);
        QList<SoldLine> sold;
        // A plain product sells itself; a kit sells only its components, never the kit's own code.
        if (pieces.isEmpty()) sold << SoldLine{item.codProd, item.quant, sequencia, item.lote};
        for (const Component& piece : pieces) {
            MovementLine line = item;
            line.conta = 777;
            line.descricao = piece.descricao;
            line.codProd = piece.codigo;
            // Example: a kit sold at 2 with a component of 3 per unit at `Pv` 1.50 gives a line of
            // 6 units with `PreTot` 9.00.
            line.quant = piece.quant * item.quant;
            line.preUnit = piece.pv;
            line.preTot = store::Round(line.quant * piece.pv, 2);
            line.ref1.clear();
            // Each component line is inserted right after the previous one, which keeps them
            // directly after the kit's line for componentLines.
            sold << SoldLine{piece.codigo, line.quant, addLine(line, Stock::Keep), line.lote};
        }
        applySales(sold, workingDate, casas);
    }
    tx.commit();
    return sequencia;
}

void MovementWriter::applySales(QList<SoldLine> sold, const QDate& workingDate, int casas) {
    // A stable sort by code makes every caller lock products in the same order; lines of the same
    // code keep their order.
    std::stable_sort(sold.begin(), sold.end(), [](const SoldLine& a, const SoldLine& b) { return a.code < b.code; });
    for (const SoldLine& p : sold) {
        std::optional<qint64> lot;
        // The oldest lot is always lowered here; `lot` gets that lot's `Numero`, or stays empty
        // when the product has no lot with stock or no stock control.
        applySale(p.code, {p.quantity, casas, workingDate, true}, &lot);
        // Recorded only on a line without a lot of its own, so a lot typed on the line is kept.
        if (lot && p.lote.trimmed().isEmpty())
            db_.exec(QStringLiteral("UPDATE Movimentos SET Lote = ? WHERE Sequencia = ?"),
                     {QString::number(*lot), p.sequencia});
    }
}

QList<qint64> MovementWriter::componentLines(qint64 sequencia) {
    QList<qint64> found;
    const QVariant numero =
        db_.scalar(QStringLiteral("SELECT Numero FROM Movimentos WHERE Sequencia = ?"), {sequencia});
    // An unknown line gives an empty list.
    if (!numero.isValid()) return found;
    // The lines written right after the kit's, as long as they are component lines.
    constexpr int batch = 64;
    qint64 after = sequencia;
    for (;;) {
        const auto rows = db_.select(QStringLiteral("SELECT Sequencia, Conta FROM Movimentos WHERE Numero = ? AND "
                                                    "Sequencia > ? ORDER BY Sequencia LIMIT %1")
                                         .arg(batch),
                                     {numero, after});
        for (const QSqlRecord& r : rows) {
            if (r.value(1).toInt() != 777) return found;
            found << r.value(0).toLongLong();
        }
        if (rows.size() < batch) return found;
        after = found.last();
    }
}

Outcome<MovementLine> MovementWriter::growSaleLine(qint64 sequencia, double extra, double preUnit,
                                                   const QDate& workingDate, int casas) {
    store::Transaction tx(db_);
    std::optional<MovementLine> item = line(sequencia);
    if (!item) return Outcome<MovementLine>::refused(sequenceNotFound);
    item->quant += extra;
    item->preUnit = preUnit;
    item->preTot = store::Round(item->quant * preUnit, 2);
    db_.exec(QStringLiteral("UPDATE Movimentos SET Quant = ?, PreUnit = ?, PreTot = ? WHERE Sequencia = ?"),
             {item->quant, item->preUnit, item->preTot, sequencia});
    if (isProduct(item->codProd)) {
        QList<SoldLine> sold;
        const QList<qint64> parts = componentLines(sequencia);
        // A plain product sells only the extra quantity, against the item's own line.
        if (parts.isEmpty()) sold << SoldLine{item->codProd, extra, sequencia, item->lote};
        for (const qint64 part : parts) {
            const std::optional<MovementLine> piece = line(part);
            // A kit line whose quantity was 0 before growing gives no per-unit figure, so its
            // components are skipped.
            if (!piece || item->quant - extra == 0) continue;
            // The component's quantity per unit of the kit, as written with the line.
            const double perUnit = piece->quant / (item->quant - extra);
            // Example: a kit line growing from 2 to 5 with a component line of 6 gives perUnit 3,
            // a new quantity of 15, and 9 more sold.
            const double quant = perUnit * item->quant;
            db_.exec(QStringLiteral("UPDATE Movimentos SET Quant = ?, PreTot = ? WHERE Sequencia = ?"),
                     {quant, store::Round(quant * piece->preUnit, 2), part});
            sold << SoldLine{piece->codProd, perUnit * extra, part, piece->lote};
        }
        applySales(sold, workingDate, casas);
    }
    tx.commit();
    return {*item, {}};
}

void MovementWriter::giveBack(const MovementLine& l, int casas) {
    // The lot first, then the product: the order in which a sale takes them.
    if (store::AllDigits(l.lote.trimmed())) {
        const auto lot = db_.selectOne(
            QStringLiteral("SELECT Quant FROM Lotes WHERE Numero = ? AND CodProd = ?") + db_.dialect().forUpdate(),
            {l.lote.trimmed().toLongLong(), l.codProd});
        if (lot)
            db_.exec(QStringLiteral("UPDATE Lotes SET Quant = ? WHERE Numero = ?"),
                     {store::Round(lot->value(0).toDouble() + l.quant, casas), l.lote.trimmed().toLongLong()});
    }
    // A negative quantity with no date and no lot: `Quant` rises, `Vendas` and `VendasAno` fall,
    // `Duv` stays. This overload opens no transaction of its own and relies on the caller's.
    applySale(l.codProd, {-l.quant, casas, {}, false});
}

void MovementWriter::giveBack(QList<MovementLine> lines, int casas) {
    // In the order of the products' codes, the order in which sales lock them.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const MovementLine& a, const MovementLine& b) { return a.codProd < b.codProd; });
    for (const MovementLine& l : lines)
        giveBack(l, casas);
}

Outcome<MovementLine> MovementWriter::removeSaleLine(qint64 sequencia, int casas) {
    store::Transaction tx(db_);
    // Looked up before the DELETE, because componentLines needs the kit line to find its `Numero`.
    const QList<qint64> parts = componentLines(sequencia);
    const Outcome<MovementLine> removed = removeLine(sequencia, Stock::Keep);
    if (!removed) return removed;
    if (isProduct(removed->codProd)) {
        QList<MovementLine> returned;
        if (parts.isEmpty()) returned << *removed; // sold as itself
        for (const qint64 part : parts)
            if (const Outcome<MovementLine> piece = removeLine(part, Stock::Keep)) returned << *piece;
        giveBack(returned, casas);
    }
    tx.commit();
    return removed;
}

Outcome<MovementLine> MovementWriter::reverseSaleLine(qint64 sequencia, int casas) {
    store::Transaction tx(db_);
    const std::optional<MovementLine> item = line(sequencia);
    if (!item) return Outcome<MovementLine>::refused(sequenceNotFound);
    // The kit's component lines follow it in the order of its composition.
    QList<MovementLine> pieces;
    if (isProduct(item->codProd)) {
        const QList<Component> composition = components(item->codProd);
        // A product without a composition takes no lines, so the lines that follow a plain item
        // are never given back as its own.
        const QList<qint64> parts = composition.isEmpty() ? QList<qint64>{} : componentLines(sequencia);
        for (qsizetype i = 0; i < parts.size() && i < composition.size(); ++i) {
            const std::optional<MovementLine> piece = line(parts[i]);
            // The match stops at the first line whose code differs from the next component in the
            // composition.
            if (!piece || piece->codProd != composition[i].codigo) break;
            pieces << *piece;
        }
    }
    const Outcome<MovementLine> removed = removeLine(sequencia, Stock::Keep);
    if (!removed) return removed;
    if (isProduct(removed->codProd)) {
        // The component lines themselves are not deleted; only what their sales took is given
        // back.
        QList<MovementLine> returned = pieces;
        if (returned.isEmpty()) returned << *removed; // sold as itself
        giveBack(returned, casas);
    }
    tx.commit();
    return removed;
}

bool MovementWriter::cancelDocument(qint64 numero, int casas) {
    store::Transaction tx(db_);
    if (!db_.selectOne(QStringLiteral("SELECT Numero FROM IdMovimento WHERE Numero = ?") + db_.dialect().forUpdate(),
                       {numero}))
        return false;
    const auto items = db_.select(
        QStringLiteral("SELECT Sequencia FROM Movimentos WHERE Numero = ? AND Conta <> '777' ORDER BY Sequencia"),
        {numero});
    // Each item goes through removeSaleLine, which also deletes its component lines; a refused
    // item is passed over.
    for (const QSqlRecord& r : items)
        removeSaleLine(r.value(0).toLongLong(), casas);
    // Component lines whose kit line is gone (written before kits were removed whole).
    for (const QSqlRecord& r :
         db_.select(QStringLiteral("SELECT Sequencia FROM Movimentos WHERE Numero = ? ORDER BY Sequencia"), {numero}))
        if (const Outcome<MovementLine> piece = removeLine(r.value(0).toLongLong(), Stock::Keep);
            piece && isProduct(piece->codProd))
            giveBack(*piece, casas);
    // The header is stamped only after its lines are gone; abandon's transaction joins this one.
    abandon(numero);
    tx.commit();
    return true;
}

} // namespace stock
