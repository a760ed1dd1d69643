/*
 * Screen logic for reversing lines of a closed movement document, either an exit or an entry
 * according to `txtTipoMov`. The user finds a document by its order number, typed or picked from a
 * list; show() loads its header labels and grid lines, and the user marks lines. btnEstornar()
 * reverses the marked lines in one transaction, undoing stock, optionally posting to the cash
 * book, and reducing the document's value. btnSair() can then stamp an emptied document so it
 * leaves the list. Failures are handled through context::guarded, and `focus` tells the form which
 * control to select next.
 */
#include "stock/Estorno.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/CashBook.h"
#include "reports/ListDocument.h"
#include "stock/MovementTypes.h"
#include "stock/MovementWriter.h"
#include "stock/StockCard.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <QSqlRecord>
#include <algorithm>

namespace stock {

namespace {

// The stamp written into TipoPgto and DadosPgto of a dropped document; documentList() filters it
// out.
const QString cancelledStamp = QStringLiteral("CUPOM CANCELADO");

// The register of the document's customer or supplier.
QString partnerTable(const QString& tipoMov) {
    return MovementTypes::namesCustomer(tipoMov) ? QStringLiteral("Clientes") : QStringLiteral("Fornecedores");
}

} // namespace

// The clock is kept and handed to the movement and cash writers, which use it when they write.
Estorno::Estorno(context::AppContext& ctx, Clock now) : ctx_(ctx), clock_(std::move(now)) {}

void Estorno::load() {
    focus = QStringLiteral("TxtCupom");
}

bool Estorno::exits() const {
    // Any type text other than `entradas` is treated as exits, including an empty field.
    return txtTipoMov.trimmed() != entradas;
}

int Estorno::casas() const {
    // Company decimal settings are clamped to 0..10; without a company record both default to 2.
    return ctx_.company ? std::clamp(ctx_.company->integer(QStringLiteral("Casas")), 0, 10) : 2;
}

int Estorno::casas2() const {
    return ctx_.company ? std::clamp(ctx_.company->integer(QStringLiteral("Casas2")), 0, 10) : 2;
}

bool Estorno::btnListar() {
    const QString typed = txtCupom.trimmed();
    // Order numbers start at 1; 0 is the number of every document still open.
    if (!store::AllDigits(typed) || typed.toLongLong() <= 0) {
        ctx_.prompter.warning(QStringLiteral("Favor informar o número de identificação do cupom!"));
        focus = QStringLiteral("TxtCupom");
        return false;
    }
    // Exit types are the codes from '20' upward and entry types those below it; the lowest Numero
    // wins if an order number repeats.
    const QString sql = QStringLiteral("SELECT Numero FROM IdMovimento WHERE TipoMov %1 ? AND Ordem = ? "
                                       "ORDER BY Numero")
                            .arg(exits() ? QStringLiteral(">=") : QStringLiteral("<"));
    const auto found = context::guarded(ctx_, [&] {
        return ctx_.db().scalar(sql, {QStringLiteral("20"), typed.toLongLong()});
    });
    // With no value from guarded, the action ends without touching the screen state.
    if (!found) return false;
    // No matching document clears every label and line, and sets `numero_` to 0, so btnEstornar()
    // and btnSair() do nothing until a new search.
    if (!found->isValid()) {
        numero_ = 0;
        lines.clear();
        lblTipoMov.clear();
        lblDocumento.clear();
        lblCliente.clear();
        lblData.clear();
        lblTotal.clear();
        ctx_.prompter.warning(QStringLiteral("Cupom não encontrado!"));
        focus = QStringLiteral("TxtCupom");
        return false;
    }
    txtCupom = typed;
    if (!context::guarded(ctx_, [&] { show(found->toLongLong()); })) return false;
    focus = QStringLiteral("GrdLst");
    return true;
}

void Estorno::show(qint64 numero) {
    store::Database& db = ctx_.db();
    const auto header =
        db.selectOne(QStringLiteral("SELECT TipoMov, Documento, Cliente, DataEmissao, HoraEmissao, "
                                    "ValorConta FROM IdMovimento WHERE Numero = ?"),
                     {numero});
    // A missing header leaves `numero_` at 0 with an empty grid.
    numero_ = header ? numero : 0;
    lines.clear();
    if (!header) return;
    const QString tipoMov = header->value(0).toString();
    const QVariant tipo =
        db.scalar(QStringLiteral("SELECT Descricao FROM TipoMovimentos WHERE Codigo = ?"), {tipoMov});
    lblTipoMov = tipo.isValid() ? tipoMov + QStringLiteral(" - ") + tipo.toString() : tipoMov;
    lblDocumento = header->value(1).toString();
    const QVariant nome = db.scalar(QStringLiteral("SELECT Nome FROM ") + partnerTable(tipoMov) +
                                        QStringLiteral(" WHERE Codigo = ?"),
                                    {header->value(2).toString()});
    // A partner code missing from its register prints " NAO CADASTRADO".
    lblCliente = nome.isValid() ? nome.toString() : QStringLiteral(" NAO CADASTRADO");
    lblData = store::FormatDate(store::DateFromDb(header->value(3).toString())) + QStringLiteral(" ") +
              header->value(4).toString();
    lblTotal = store::FormatNumber(header->value(5).toDouble(), casas2());

    const auto rows =
        db.select(QStringLiteral(
                      "SELECT m.Sequencia, m.Sinal, m.NatMov, m.CodProd, m.Descricao, m.Quant, m.Unidade, "
                      "m.PreUnit, m.PreTot, m.Conta, p.Codigo, p.Descricao, p.Referencia FROM Movimentos m "
                      "LEFT JOIN Produtos p ON p.Codigo = m.CodProd WHERE m.Numero = ? ORDER BY m.Sequencia"),
                  {numero});
    for (const QSqlRecord& r : rows) {
        if (r.value(9).toInt() == 777) continue; // a kit's component: it goes with its kit
        Line l;
        l.sequencia = r.value(0).toLongLong();
        // The join can repeat a movement line when its product code matches more than one Produtos
        // row; only the first copy is kept, which relies on the ORDER BY Sequencia.
        if (!lines.isEmpty() && lines.last().sequencia == l.sequencia) continue; // a product code held twice
        l.sinal = r.value(1).toString();
        l.natMov = r.value(2).toString();
        l.codProd = r.value(3).toString();
        if (l.codProd == MovementWriter::freeLine) {
            // Otherwise the description and reference come from the product register, and an
            // unregistered product shows `notRegistered`.
            l.descricao = r.value(4).toString(); // a free line says what it was
        } else if (r.value(10).isNull()) {
            l.descricao = notRegistered;
        } else {
            l.descricao = r.value(11).toString();
            l.referencia = r.value(12).toString();
        }
        l.quant = r.value(5).toDouble();
        l.unidade = r.value(6).toString();
        l.preUnit = r.value(7).toDouble();
        l.preTot = r.value(8).toDouble();
        lines << l;
    }
}

std::optional<reports::ListDocument> Estorno::documentList() {
    const bool saida = exits();
    reports::ListDocument list;
    // The list shows at most `listedDocuments` documents, newest order numbers first.
    list.LstInicia(270);
    list.LstFonte(QStringLiteral("Tahoma"), 10);
    list.LstColuna(QStringLiteral("Ordem"), 8);
    list.LstColuna(QStringLiteral("Data"), 10);
    list.LstColuna(QStringLiteral("Documento"), 15);
    list.LstColuna(saida ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"), 30);
    list.LstColuna(QStringLiteral("Valor"), 12);
    list.LstCores(15, reports::ListDocument::headingColour(), reports::ListDocument::rowColour(), Qt::white,
                  reports::ListDocument::gridColour());
    list.titulo = saida ? QStringLiteral("Listagem de Documentos de Saída")
                        : QStringLiteral("Listagem de Documentos de Entrada");
    list.fundo = reports::ListDocument::documentBackground();
    // Closed documents only (an order number is given at closing), without those already
    // taken off the list of receipts.
    const QString sql =
        QStringLiteral(
            "SELECT h.Ordem, h.DataEmissao, h.Documento, h.ValorConta, "
            "(SELECT MAX(c.Nome) FROM Clientes c WHERE c.Codigo = h.Cliente), "
            "(SELECT MAX(f.Nome) FROM Fornecedores f WHERE f.Codigo = h.Cliente), h.TipoMov "
            "FROM IdMovimento h WHERE h.TipoMov %1 ? AND h.Ordem > 0 AND COALESCE(h.TipoPgto, '') <> ? "
            "ORDER BY h.Ordem DESC LIMIT %2")
            .arg(saida ? QStringLiteral(">=") : QStringLiteral("<"))
            .arg(listedDocuments);
    const bool read = context::guarded(ctx_, [&] {
        for (const QSqlRecord& r : ctx_.db().select(sql, {QStringLiteral("20"), cancelledStamp})) {
            // Both partner names are fetched; the document's type decides which one is printed.
            const bool supplier = partnerTable(r.value(6).toString()) == QLatin1String("Fornecedores");
            list.LstCelula(r.value(0).toString());
            list.LstCelula(store::FormatDate(store::DateFromDb(r.value(1).toString())));
            list.LstCelula(r.value(2).toString());
            list.LstCelula(r.value(supplier ? 5 : 4).toString());
            list.LstCelula(store::FormatNumber(r.value(3).toDouble(), casas2()));
            list.LstFimLinha();
        }
    });
    if (!read) return std::nullopt;
    return list;
}

void Estorno::btnNumId() {
    const std::optional<reports::ListDocument> list = documentList();
    if (!list) return;
    const QStringList chosen = ctx_.navigator.openList(*list);
    // "ESC" or a blank first cell means the list was dismissed; the first cell is the Ordem
    // column, fed back into the search.
    if (chosen.isEmpty() || chosen.first() == QLatin1String("ESC") || chosen.first().trimmed().isEmpty())
        return;
    txtCupom = chosen.first().trimmed();
    btnListar();
}

bool Estorno::btnEstornar() {
    QList<qint64> marked;
    for (const Line& l : lines)
        if (l.marked) marked << l.sequencia;
    // Nothing happens without a shown document and at least one marked line.
    if (numero_ == 0 || marked.isEmpty()) return false;
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja estornar os lançamentos marcados?"),
                                true))
        return false;
    // The cash question is asked before the transaction, so no prompt is shown while the header
    // row is locked.
    const bool toCash = ctx_.prompter.question(QStringLiteral("Lançar valores estornados no caixa?"));

    int reversed = 0;
    const bool done = context::guarded(ctx_, [&] {
        store::Database& db = ctx_.db();
        store::Transaction tx(db);
        // The header first: two workstations reversing lines of one document take turns.
        const auto header = db.selectOne(
            QStringLiteral("SELECT ValorConta FROM IdMovimento WHERE Numero = ?") + db.dialect().forUpdate(),
            {numero_});
        MovementWriter writer(db, clock_);
        finance::CashBook cash(db, clock_);
        const QString caixa = finance::CashBook::registerNumber(ctx_.session.caixa());
        const QString data = store::FormatDate(store::ParseDateText(ctx_.session.workingDateOrToday()));
        const auto post = [&](const QString& tipo, const QString& conta, const QString& descricao,
                              double valor) {
            cash.post(caixa, tipo, conta, numero_, data, descricao.left(50), valor, QString());
        };
        double amount = 0;
        for (const qint64 sequencia : marked) {
            const std::optional<MovementLine> l = writer.line(sequencia);
            // Each line is re-read inside the transaction; one that is gone or belongs to another
            // document is skipped without counting.
            if (!l || l->numero != numero_) continue; // reversed or deleted meanwhile
            const bool plus = l->sinal != QLatin1String("-");
            if (l->codProd == MovementWriter::freeLine) {
                // A free line has no stock, so it is removed with the stock kept.
                if (!writer.removeLine(sequencia, MovementWriter::Stock::Keep)) continue;
                // An extra item is paid back, a discount taken back, whatever the cash answer.
                if (plus)
                    post(QStringLiteral("S"), QStringLiteral("003"),
                         QStringLiteral("ESTORNO DE PRODUTO EXTRA"), l->preTot);
                else
                    post(QStringLiteral("E"), QStringLiteral("002"), QStringLiteral("ESTORNO DE DESCONTO"),
                         l->preTot);
                amount += plus ? l->preTot : -l->preTot;
                ++reversed;
                continue;
            }
            // Only a "+" exit line is a sale; reverseSaleLine returns its stock itself, so no
            // changeStock follows.
            if (plus && !l->isEntry()) {
                // A sale: its stock, statistics and lot come back (a kit's through its components).
                if (!writer.reverseSaleLine(sequencia, casas())) continue;
            } else {
                if (!writer.removeLine(sequencia, MovementWriter::Stock::Keep)) continue;
                // An entry leaves the stock; a line of sign "-" undoes the opposite move.
                writer.changeStock(l->codProd, l->isEntry() == plus ? -l->quant : l->quant);
            }
            // Cash postings happen only for "+" lines and only when the user agreed; entries use
            // account 002 and exits 003, with NatMov as the posting type.
            if (plus && toCash)
                post(l->natMov, l->isEntry() ? QStringLiteral("002") : QStringLiteral("003"),
                     QStringLiteral("ESTORNO: ") + StockCard::quantityText(l->quant, 0) +
                         QStringLiteral(" ") + l->descricao,
                     l->preTot);
            // A line counts in the document's value with its sign, so it leaves it with its sign.
            amount += plus ? l->preTot : -l->preTot;
            ++reversed;
        }
        // The value is reduced by the signed sum, e.g. ValorConta 100 with a "+" line of 30 and a
        // "-" line of 5 reversed gives 75.
        if (header && amount != 0)
            db.exec(QStringLiteral("UPDATE IdMovimento SET ValorConta = ? WHERE Numero = ?"),
                    {store::Round(header->value(0).toDouble() - amount, casas2()), numero_});
        tx.commit();
    });
    // If the guarded work failed, nothing is reported as reversed, so `result` is not set to "OK".
    if (!done) reversed = 0;
    // The document is reloaded either way, so reversed lines disappear from the grid and marks are
    // cleared.
    context::guarded(ctx_, [&] { show(numero_); });
    if (reversed > 0) result = QStringLiteral("OK");
    return reversed > 0;
}

void Estorno::btnSair() {
    // Only a shown document whose lines have all been reversed can be dropped from the list of
    // receipts.
    if (numero_ == 0 || !lines.isEmpty()) return;
    if (!ctx_.prompter.question(QStringLiteral("Deseja excluir este documento da relação de cupons?")))
        return;
    context::guarded(ctx_, [&] {
        ctx_.db().exec(QStringLiteral("UPDATE IdMovimento SET TipoPgto = ?, DadosPgto = ? WHERE Numero = ?"),
                       {cancelledStamp, cancelledStamp, numero_});
    });
}

QStringList Estorno::columns() {
    return {QStringLiteral("Sinal"),     QStringLiteral("Seq."),        QStringLiteral("Código"),
            QStringLiteral("Descrição"), QStringLiteral("Ref."),        QStringLiteral("Quant."),
            QStringLiteral("UN"),        QStringLiteral("Preço Unit."), QStringLiteral("Preço Total")};
}

// One row per line in the order of `columns()`, with the sequence zero-padded to six digits.
QList<QStringList> Estorno::gridRows() const {
    QList<QStringList> rows;
    for (const Line& l : lines)
        rows << QStringList{l.sinal,
                            store::FormatCode(l.sequencia, 6),
                            l.codProd,
                            l.descricao,
                            l.referencia,
                            StockCard::quantityText(l.quant, casas()),
                            l.unidade,
                            store::FormatNumber(l.preUnit, casas2()),
                            store::FormatNumber(l.preTot, casas2())};
    return rows;
}

} // namespace stock
