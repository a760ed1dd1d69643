/*
 * Reads and writes the rows of ContasPagRec through store::Database. Inserts and rewrites take the
 * screen's combined "code - text" fields and split them. Every read goes through one column list
 * and rowOf, which take the columns by position and must stay in the same order. settle runs in a
 * store::Transaction with the row locked. A partial settlement becomes a reduced open row plus a
 * new settled "(PARCIAL)" row, and cash rows go through cash_ before the commit.
 */
#include "finance/Accounts.h"

#include "store/Database.h"
#include "store/Dates.h"
#include "store/Lookups.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <QSqlRecord>

namespace finance {

namespace {

// "01 - NOTA FISCAL" as its code and description; a text without "-" is all description.
std::pair<QString, QString> codeAndText(const QString& combined) {
    // Only the first "-" splits, so "01 - NOTA - X" gives code "01" and text "NOTA - X".
    const qsizetype dash = combined.indexOf(QLatin1Char('-'));
    // Without a dash the code is empty, which toInt turns into 0 when written.
    if (dash < 0) return {QString(), combined.trimmed()};
    return {combined.left(dash).trimmed(), combined.mid(dash + 1).trimmed()};
}

} // namespace

qint64 Accounts::IncluiConta(const NewAccount& a) {
    const auto [codTipoDoc, tipoDoc] = codeAndText(a.tipoDoc);
    const auto [codCenCus, centroCustos] = codeAndText(a.centroCustos);
    qint64 ordem = 0;
    // An idMov of 0 means no source document, and Ordem stays 0.
    if (a.idMov != 0)
        ordem = db_.scalar(QStringLiteral("SELECT Ordem FROM IdMovimento WHERE Numero = ?"), {a.idMov})
                    .toLongLong();
    // Banco, Agencia, DescBaixa, Juros, Desconto and ValorPago are literals, leaving 19 marks for
    // the 19 values below, which must follow the column order.
    db_.exec(QStringLiteral(
                 "INSERT INTO ContasPagRec (IdMov, Tipo, CodTipoDoc, TipoDoc, NumeroDoc, CodCenCus, "
                 "CentroCustos, RazaoSocial, Emissor, Descricao, Valor, ValorLiquido, Imposto, "
                 "DataEmissao, DataVencimento, Situacao, DataBaixa, Pago, Banco, Agencia, DescBaixa, "
                 "Juros, Desconto, ValorPago, Ordem) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', '', 0, 0, 0, ?)"),
             {a.idMov, a.tipo, codTipoDoc.toInt(), tipoDoc, a.numeroDoc, codCenCus.toInt(), centroCustos,
              a.razaoSocial, a.emissor, a.descricao, a.valor, a.valorLiquido, a.imposto,
              store::DateToDb(a.emissao), store::DateToDb(a.vencimento), a.situacao,
              store::DateToDb(a.dataBaixa), a.pago, ordem});
    return db_.lastInsertId();
}

// IdMov, Tipo, Situacao, Pago and the settlement columns are left as they are.
void Accounts::rewrite(qint64 sequencia, const NewAccount& a) {
    const auto [codTipoDoc, tipoDoc] = codeAndText(a.tipoDoc);
    const auto [codCenCus, centroCustos] = codeAndText(a.centroCustos);
    db_.exec(QStringLiteral(
                 "UPDATE ContasPagRec SET CodTipoDoc = ?, TipoDoc = ?, NumeroDoc = ?, CodCenCus = ?, "
                 "CentroCustos = ?, RazaoSocial = ?, Emissor = ?, Descricao = ?, Valor = ?, "
                 "ValorLiquido = ?, Imposto = ?, DataEmissao = ?, DataVencimento = ? WHERE Sequencia = ?"),
             {codTipoDoc.toInt(), tipoDoc, a.numeroDoc, codCenCus.toInt(), centroCustos, a.razaoSocial,
              a.emissor, a.descricao, a.valor, a.valorLiquido, a.imposto, store::DateToDb(a.emissao),
              store::DateToDb(a.vencimento), sequencia});
}

void Accounts::remove(qint64 sequencia) {
    db_.exec(QStringLiteral("DELETE FROM ContasPagRec WHERE Sequencia = ?"), {sequencia});
}

// An empty table gives 1.
qint64 Accounts::nextSequence() {
    return db_.scalar(QStringLiteral("SELECT COALESCE(MAX(Sequencia), 0) + 1 FROM ContasPagRec"))
        .toLongLong();
}

store::Outcome<Accounts::Settled> Accounts::settle(qint64 sequencia, const Settlement& s,
                                                   const QString& workingDate, int casas2,
                                                   const std::optional<CashPosting>& posting) {
    // Every refusal below returns before any write, so only the commit makes the changes final.
    store::Transaction transaction(db_);
    // The dialect's lock suffix holds the row, so the situation read below stays true until the
    // commit.
    const auto row = db_.selectOne(QStringLiteral("SELECT * FROM ContasPagRec WHERE Sequencia = ?") +
                                       db_.dialect().forUpdate(),
                                   {sequencia});
    if (!row)
        return store::Outcome<Settled>::refused(
            QStringLiteral("Erro: Sequência não encontrada: %1").arg(sequencia));
    if (row->value(QStringLiteral("Situacao")).toString().trimmed() == QLatin1String("B"))
        return store::Outcome<Settled>::refused(QStringLiteral("Esta conta já foi baixada!"));
    // Both values are compared at casas2 places. E.g. a value of 100.004 settled with 100 at 2
    // places gives 100 == 100, a full settlement.
    const double valor = row->value(QStringLiteral("Valor")).toDouble();
    const double amount = store::Round(s.valor, casas2);
    if (amount > store::Round(valor, casas2))
        return store::Outcome<Settled>::refused(
            QStringLiteral("O valor a baixar não pode ser maior do que o valor da conta!"));
    // Pago is cut to its first letter in upper case: "SIM" becomes "S" and "NÃO" becomes "N". It
    // is stored as that letter and tested below.
    const QString pago = s.pago.trimmed().left(1).toUpper();
    const bool full = amount == store::Round(valor, casas2);
    if (full) {
        db_.exec(
            QStringLiteral("UPDATE ContasPagRec SET Situacao = 'B', DescBaixa = ?, DataBaixa = ?, Pago = ?, "
                           "Juros = ?, Desconto = ?, ValorPago = ? WHERE Sequencia = ?"),
            {s.descBaixa, store::DateToDb(s.dataBaixa), pago, s.juros, s.desconto, s.valorPago, sequencia});
    } else {
        // E.g. value 100, tax 10 and amount 30 leave Valor 70 and ValorLiquido 60. The sibling
        // gets value and net value 30, with imposto left at 0.
        const double imposto = row->value(QStringLiteral("Imposto")).toDouble();
        const double rest = store::Round(valor - amount, casas2);
        db_.exec(
            QStringLiteral("UPDATE ContasPagRec SET Valor = ?, ValorLiquido = ?, Juros = ?, Desconto = ?, "
                           "ValorPago = ? WHERE Sequencia = ?"),
            {rest, store::Round(rest - imposto, casas2), s.juros, s.desconto, s.valorPago, sequencia});
        // The sibling copies the row's fields trimmed, with code and description joined as "code -
        // text" so that IncluiConta splits them back.
        const auto text = [&](const char* column) {
            return row->value(QLatin1String(column)).toString().trimmed();
        };
        NewAccount part;
        part.idMov = row->value(QStringLiteral("IdMov")).toLongLong();
        part.tipo = text("Tipo");
        part.tipoDoc = text("CodTipoDoc") + QStringLiteral(" - ") + text("TipoDoc");
        part.numeroDoc = text("NumeroDoc");
        part.centroCustos = text("CodCenCus") + QStringLiteral(" - ") + text("CentroCustos");
        part.razaoSocial = text("RazaoSocial");
        part.emissor = text("Emissor");
        part.descricao = text("Descricao") + QStringLiteral(" (PARCIAL)");
        part.valor = part.valorLiquido = amount;
        part.emissao = store::DateToDb(text("DataEmissao"));
        part.vencimento = store::DateToDb(text("DataVencimento"));
        part.situacao = QStringLiteral("B");
        // The working date, not the one typed in the dialog, as it has always been.
        part.dataBaixa = workingDate;
        part.pago = pago;
        // IncluiConta looks Ordem up again from IdMov, inside the same transaction.
        IncluiConta(part);
    }

    // Cash rows are written only for a paid settlement ("S") with a posting given; otherwise only
    // the account table changes.
    if (pago == QLatin1String("S") && posting) {
        const bool receivable = row->value(QStringLiteral("Tipo")).toString().trimmed() == QLatin1String("R");
        const qint64 idMov = row->value(QStringLiteral("IdMov")).toLongLong();
        // A receivable and its interest post "E" with account "002", and a payable posts "S" with
        // "003". The discount row takes the opposite direction.
        const QString in = QStringLiteral("E"), out = QStringLiteral("S");
        const QString inAccount = QStringLiteral("002"), outAccount = QStringLiteral("003");
        // A non-empty posting tipoPgto replaces every row's form, the discount rows' fixed texts
        // included.
        const auto form = [&](const QString& own) {
            return posting->tipoPgto.isEmpty() ? own : posting->tipoPgto;
        };
        // The settled amount is posted, rounded, not valorPago.
        cash_.post(posting->numero, receivable ? in : out, receivable ? inAccount : outAccount, idMov,
                   posting->data, s.caixaDescricao, amount, form(s.tipoPgto));
        // Interest and discount rows are written only when non-zero.
        if (s.juros != 0)
            cash_.post(posting->numero, receivable ? in : out, receivable ? inAccount : outAccount, idMov,
                       posting->data, QStringLiteral("JUROS - ") + s.caixaDescricao, s.juros,
                       form(s.tipoPgto));
        if (s.desconto != 0)
            cash_.post(posting->numero, receivable ? out : in, receivable ? outAccount : inAccount, idMov,
                       posting->data, QStringLiteral("DESCONTO - ") + s.caixaDescricao, s.desconto,
                       form(receivable ? QStringLiteral("DESCONTO CONCEDIDO")
                                       : QStringLiteral("DESCONTO RECEBIDO")));
    }
    transaction.commit();
    // Full or Partial with an empty message.
    return {full ? Settled::Full : Settled::Partial, {}};
}

// E.g. 1000 at 0.033 per day for 30 days: rate 0.99, interest 9.90 at 2 places.
double Accounts::interest(double amount, double percentPerDay, int days, int casas2) {
    const double rate = store::Round(percentPerDay * days, 2);
    return store::Round(amount * rate / 100, casas2);
}

// E.g. 100 + 2.5 − 1 = 101.5.
double Accounts::totalPaid(double amount, double juros, double desconto, int casas2) {
    return store::Round(amount + juros - desconto, casas2);
}

double Accounts::overdueTotal(const QString& emissor, const QDate& date) {
    // Only open ("A") receivables due strictly before the date count; COALESCE gives 0 when there
    // are none.
    return db_
        .scalar(QStringLiteral("SELECT COALESCE(SUM(ValorLiquido), 0) FROM ContasPagRec WHERE Tipo = 'R' AND "
                               "Situacao = 'A' AND Emissor = ? AND DataVencimento < ?"),
                {emissor, store::DateToDb(date)})
        .toDouble();
}

int Accounts::deleteByDocument(qint64 idMov) {
    return db_.exec(QStringLiteral("DELETE FROM ContasPagRec WHERE IdMov = ?"), {idMov});
}

int Accounts::deleteSettled(const QString& tipo, const QDate& date) {
    // Due dates equal to `date` are included (<=), unlike the strict < of overdueTotal.
    return db_.exec(
        QStringLiteral("DELETE FROM ContasPagRec WHERE Tipo = ? AND Situacao = 'B' AND DataVencimento <= ?"),
        {tipo, store::DateToDb(date)});
}

QString Accounts::Row::documento() const {
    // Trimmed so a missing type or number leaves no stray space, e.g. "NOTA" with an empty number
    // gives "NOTA".
    return (tipoDoc + QLatin1Char(' ') + numeroDoc).trimmed();
}

namespace {

// The columns an account is read from, in the order rowOf takes them: a list of many
// accounts reads each value by its position, not by its name.
const char* const rowColumns[] = {"Sequencia", "IdMov",     "Tipo",        "Situacao",       "CodTipoDoc",
                                  "TipoDoc",   "NumeroDoc", "CodCenCus",   "CentroCustos",   "RazaoSocial",
                                  "Emissor",   "Descricao", "DataEmissao", "DataVencimento", "DataBaixa",
                                  "Pago",      "Valor",     "Imposto",     "ValorLiquido",   "Juros",
                                  "Desconto",  "ValorPago"};

QString selectRows() {
    // Built from rowColumns, so a column added there needs a read at the same position in rowOf.
    QStringList columns;
    for (const char* column : rowColumns)
        columns << QLatin1String(column);
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM ContasPagRec ");
}

// One account from a row read by selectRows(); `value(i)` is its i-th column.
template <typename Value> Accounts::Row rowOf(const Value& value) {
    // Each read advances `column`, so the statements below must follow rowColumns exactly: 22
    // columns, 22 reads.
    int column = 0;
    const auto text = [&] { return value(column++).toString().trimmed(); };
    const auto number = [&] { return value(column++).toDouble(); };
    Accounts::Row row;
    row.sequencia = value(column++).toLongLong();
    row.idMov = value(column++).toLongLong();
    row.tipo = text();
    row.situacao = text();
    row.codTipoDoc = text();
    row.tipoDoc = text();
    row.numeroDoc = text();
    row.codCenCus = text();
    row.centroCustos = text();
    row.razaoSocial = text();
    row.emissor = text();
    row.descricao = text();
    row.emissao = store::DateToDb(text());
    row.vencimento = store::DateToDb(text());
    row.dataBaixa = store::DateToDb(text());
    row.pago = text();
    row.valor = number();
    row.imposto = number();
    row.valorLiquido = number();
    row.juros = number();
    row.desconto = number();
    row.valorPago = number();
    return row;
}

// The accounts of `condition` (a WHERE and ORDER BY after the table's name).
QList<Accounts::Row> readRows(store::Database& db, const QString& condition, const QVariantList& values) {
    QList<Accounts::Row> rows;
    // The condition follows the trailing space of selectRows.
    auto cursor = db.cursor(selectRows() + condition, values);
    while (cursor.next())
        rows << rowOf([&cursor](int i) { return cursor.value(i); });
    return rows;
}

} // namespace

QString Accounts::emissorName(store::Database& db, const QString& tipo, const QString& emissor) {
    store::Lookups lookups(db);
    // Any tipo other than "P" looks up a customer.
    return tipo == QLatin1String("P") ? lookups.supplierName(emissor).nome
                                      : lookups.customerName(emissor).nome;
}

QHash<QString, QString> Accounts::emissorNames(store::Database& db, const QString& tipo,
                                               const QList<Row>& rows) {
    QHash<QString, QString> names;
    // Each distinct code is looked up once, e.g. 50 rows of 3 customers make 3 lookups.
    for (const Row& row : rows)
        if (!names.contains(row.emissor)) names.insert(row.emissor, emissorName(db, tipo, row.emissor));
    return names;
}

QList<Accounts::Row> Accounts::filtered(const AccountFilter& filter) {
    QVariantList values;
    // where appends its bind values to `values` in the order of its marks, and they are passed
    // together below.
    const QString where = filter.where(values);
    return readRows(db_, QStringLiteral("WHERE ") + where + QStringLiteral(" ORDER BY ") + filter.orderBy(),
                    values);
}

QStringList Accounts::companies(store::Database& db) {
    store::Lookups lookups(db);
    // Code "000" is listed first, then the RazaoSocial codes ordered by name through the dialect.
    QStringList list{lookups.issuerName(QStringLiteral("000"))};
    for (const QSqlRecord& r : db.select(QStringLiteral("SELECT Codigo FROM RazaoSocial ORDER BY ") +
                                         db.dialect().ordered(QStringLiteral("Nome"))))
        list << lookups.issuerName(r.value(0).toString().trimmed());
    return list;
}

QList<Accounts::Row> Accounts::ofDocument(qint64 idMov) {
    return readRows(db_, QStringLiteral("WHERE IdMov = ? ORDER BY DataVencimento, Sequencia"), {idMov});
}

QList<Accounts::Row> Accounts::receivablesOf(const QString& emissor) {
    return readRows(db_, QStringLiteral("WHERE Tipo = 'R' AND Emissor = ? ORDER BY Sequencia"), {emissor});
}

QList<Accounts::Row> Accounts::bySequences(const QList<qint64>& sequencias) {
    // An empty list returns at once, as "IN ()" is not valid SQL.
    if (sequencias.isEmpty()) return {};
    QStringList marks;
    QVariantList values;
    for (const qint64 sequencia : sequencias) {
        marks << QStringLiteral("?");
        values << sequencia;
    }
    return readRows(db_,
                    QStringLiteral("WHERE Sequencia IN (") + marks.join(QStringLiteral(", ")) +
                        QStringLiteral(") ORDER BY DataVencimento, Sequencia"),
                    values);
}

std::optional<Accounts::Row> Accounts::find(qint64 sequencia) {
    // The same column list as the lists, so rowOf reads it by position too.
    const auto r = db_.selectOne(selectRows() + QStringLiteral("WHERE Sequencia = ?"), {sequencia});
    if (!r) return std::nullopt;
    return rowOf([&r](int i) { return r->value(i); });
}

} // namespace finance
