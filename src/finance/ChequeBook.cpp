/*
 * Keeps table Cheques: it adds, rewrites, settles, deletes and lists cheques, and for the entry
 * screen it parses a magnetic line and increments cheque numbers. Every listing goes through read,
 * which maps columns by name, passes dates through store::DateToDb and turns the unsettled
 * DataBaixa marker into an empty date. The kind filter comes from kinds, which appends its value
 * after those already in the list, so each query's placeholders and values line up in order. A
 * cheque is inserted with Situacao "A", and among these methods only settle moves it to "B".
 */
#include "finance/ChequeBook.h"

#include "store/Database.h"
#include "store/Dates.h"

#include <QSqlRecord>
#include <algorithm>

namespace finance {

namespace {

// The kinds asked for as a condition and its values; nullopt when none is asked for.
std::optional<QString> kinds(bool receber, bool pagar, QVariantList& params) {
    // With neither kind asked for, callers return no rows without querying; with both, no
    // condition is added.
    if (!receber && !pagar) return std::nullopt;
    if (receber && pagar) return QString();
    // The value goes after any already in params, matching the condition's place at the end of the
    // WHERE.
    params << (receber ? QStringLiteral("R") : QStringLiteral("P"));
    return QStringLiteral(" AND Tipo = ?");
}

// The width of the account column, dash included.
constexpr int contaWidth = 10;

// Indexed by Key; search clamps the index to 0..3.
const char* const keyColumns[] = {"Numero", "Agencia", "NomeCliFor", "Nome"};

} // namespace

std::optional<ChequeBook::MagneticLine> ChequeBook::readMagneticLine(const QString& text) {
    // Text without '>' is refused; otherwise fields come from fixed offsets of the trimmed text,
    // and a shorter text yields shorter or empty fields.
    if (!text.contains(QLatin1Char('>'))) return std::nullopt;
    const QString line = text.trimmed();
    MagneticLine read;
    read.banco = line.mid(1, 3);
    read.agencia = line.mid(4, 4);
    read.numero = line.mid(13, 6);
    QString conta = line.mid(25, 10);
    // The dash goes before the last digit: "0001234567" becomes "000123456-7", eleven characters,
    // then loses one leading zero to "00123456-7"; "1234567890" has no zero to lose and ends as
    // "1234567890".
    if (conta.size() > 1) conta.insert(conta.size() - 1, QLatin1Char('-'));
    // With its dash the account must still fit its column: leading zeros go first.
    while (conta.size() > contaWidth && conta.startsWith(QLatin1Char('0')))
        conta.remove(0, 1);
    // An account of ten significant digits keeps them all, without the dash.
    if (conta.size() > contaWidth) conta.remove(QLatin1Char('-'));
    read.conta = conta;
    return read;
}

QString ChequeBook::nextNumber(const QString& numero) {
    const QString typed = numero.trimmed();
    // Counts only trailing ASCII digits, since isDigit alone would also accept digits of other
    // scripts.
    qsizetype digits = 0;
    while (digits < typed.size() && typed.at(typed.size() - 1 - digits).isDigit() &&
           typed.at(typed.size() - 1 - digits).unicode() < 128)
        ++digits;
    // Without trailing digits the number comes back trimmed and unchanged, e.g. "AB".
    if (digits == 0) return typed;
    QString tail = typed.right(digits);
    // Counted by hand, so that no length of number overflows.
    qsizetype i = tail.size() - 1;
    // Carries from the right: "CH099" gives "CH100"; all nines gain a digit, "999" giving "1000".
    for (; i >= 0; --i) {
        if (tail[i] != QLatin1Char('9')) {
            tail[i] = QChar(tail[i].unicode() + 1);
            break;
        }
        tail[i] = QLatin1Char('0');
    }
    if (i < 0) tail.prepend(QLatin1Char('1'));
    return typed.left(typed.size() - digits) + tail;
}

qint64 ChequeBook::add(const Cheque& c, const QString& dataInclusao) {
    // A new cheque is open ("A") with empty destination and sending date and DataBaixa set to
    // notSettled, which read turns back into an empty date; the counterpart name is cut to 70
    // characters.
    return db_.insert(
        QStringLiteral("Cheques"),
        store::Database::ColumnValues{{QStringLiteral("Situacao"), QStringLiteral("A")},
                                      {QStringLiteral("Tipo"), c.tipo},
                                      {QStringLiteral("Cliente"), c.cliente},
                                      {QStringLiteral("Numero"), c.numero},
                                      {QStringLiteral("Banco"), c.banco},
                                      {QStringLiteral("Agencia"), c.agencia},
                                      {QStringLiteral("Conta"), c.conta},
                                      {QStringLiteral("Valor"), c.valor},
                                      {QStringLiteral("Nome"), c.nome},
                                      {QStringLiteral("NomeCliFor"), c.nomeCliFor.left(70)},
                                      {QStringLiteral("DataInclusao"), store::DateToDb(dataInclusao)},
                                      {QStringLiteral("DataVenc"), store::DateToDb(c.dataVenc)},
                                      {QStringLiteral("BomPara"), store::DateToDb(c.bomPara)},
                                      {QStringLiteral("Destino"), QStringLiteral("")},
                                      {QStringLiteral("DataEnvio"), QStringLiteral("")},
                                      {QStringLiteral("DataBaixa"), notSettled}});
}

void ChequeBook::rewrite(qint64 sequencia, const Cheque& c) {
    // Tipo, Situacao, DataInclusao and the settlement columns are left alone, so a rewrite neither
    // reclassifies nor reopens a cheque.
    db_.exec(
        QStringLiteral("UPDATE Cheques SET Cliente = ?, Numero = ?, Banco = ?, Agencia = ?, Conta = ?, "
                       "Valor = ?, Nome = ?, NomeCliFor = ?, DataVenc = ?, BomPara = ? WHERE Sequencia = ?"),
        {c.cliente, c.numero, c.banco, c.agencia, c.conta, c.valor, c.nome, c.nomeCliFor.left(70),
         store::DateToDb(c.dataVenc), store::DateToDb(c.bomPara), sequencia});
}

void ChequeBook::remove(qint64 sequencia) {
    db_.exec(QStringLiteral("DELETE FROM Cheques WHERE Sequencia = ?"), {sequencia});
}

qint64 ChequeBook::nextSequence() {
    // MAX + 1, giving 1 for an empty table; nothing is written.
    return db_.scalar(QStringLiteral("SELECT COALESCE(MAX(Sequencia), 0) + 1 FROM Cheques")).toLongLong();
}

QList<ChequeBook::Cheque> ChequeBook::read(const QString& sql, const QVariantList& params) {
    QList<Cheque> list;
    // Columns are looked up by name, which lets each caller select with "SELECT *".
    for (const QSqlRecord& r : db_.select(sql, params)) {
        const auto text = [&r](const char* column) {
            return r.value(QLatin1String(column)).toString().trimmed();
        };
        const auto date = [&text](const char* column) { return store::DateToDb(text(column)); };
        Cheque c;
        c.sequencia = r.value(QStringLiteral("Sequencia")).toLongLong();
        c.tipo = text("Tipo");
        c.situacao = text("Situacao");
        c.numero = text("Numero");
        c.banco = text("Banco");
        c.agencia = text("Agencia");
        c.conta = text("Conta");
        c.cliente = text("Cliente");
        c.nomeCliFor = text("NomeCliFor");
        c.nome = text("Nome");
        c.valor = r.value(QStringLiteral("Valor")).toDouble();
        c.dataInclusao = date("DataInclusao");
        c.dataVenc = date("DataVenc");
        c.bomPara = date("BomPara");
        c.dataBaixa = text("DataBaixa") == notSettled ? QString() : date("DataBaixa");
        c.destino = text("Destino");
        c.dataEnvio = date("DataEnvio");
        list << c;
    }
    return list;
}

std::optional<ChequeBook::Cheque> ChequeBook::find(qint64 sequencia) {
    const QList<Cheque> found =
        read(QStringLiteral("SELECT * FROM Cheques WHERE Sequencia = ?"), {sequencia});
    // No row with that Sequencia gives nullopt.
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

std::optional<ChequeBook::Cheque> ChequeBook::last() {
    const QList<Cheque> found = read(
        QStringLiteral("SELECT * FROM Cheques WHERE Sequencia = (SELECT MAX(Sequencia) FROM Cheques)"), {});
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

QList<ChequeBook::Cheque> ChequeBook::ofKind(const QString& tipo) {
    return read(QStringLiteral("SELECT * FROM Cheques WHERE Tipo = ? ORDER BY Sequencia"), {tipo});
}

QList<ChequeBook::Cheque> ChequeBook::due(const QString& de, const QString& ate, bool receber, bool pagar) {
    // The two dates bind first; kinds appends the kind after them.
    QVariantList params{store::DateToDb(de), store::DateToDb(ate)};
    const std::optional<QString> kind = kinds(receber, pagar, params);
    if (!kind) return {};
    return read(
        QStringLiteral("SELECT * FROM Cheques WHERE Situacao = 'A' AND DataVenc >= ? AND DataVenc <= ?") +
            *kind + QStringLiteral(" ORDER BY DataVenc, Numero, Sequencia"),
        params);
}

QList<ChequeBook::Cheque> ChequeBook::settled(const QString& de, const QString& ate, bool receber,
                                              bool pagar) {
    QVariantList params{store::DateToDb(de), store::DateToDb(ate)};
    const std::optional<QString> kind = kinds(receber, pagar, params);
    if (!kind) return {};
    return read(
        QStringLiteral("SELECT * FROM Cheques WHERE Situacao = 'B' AND DataBaixa >= ? AND DataBaixa <= ?") +
            *kind + QStringLiteral(" ORDER BY DataBaixa, Sequencia"),
        params);
}

QList<ChequeBook::Cheque> ChequeBook::search(bool ativos, bool baixados, bool receber, bool pagar, Key key,
                                             const QString& text) {
    if (!ativos && !baixados) return {};
    // The clamp keeps any Key value inside keyColumns.
    const QString column = QLatin1String(keyColumns[std::clamp(int(key), 0, 3)]);
    // The search text binds first because the containsFolded condition opens the WHERE.
    QVariantList params{store::Dialect::likeFolded(text.trimmed())};
    QString sql =
        QStringLiteral("SELECT * FROM Cheques WHERE ") +
        db_.dialect().containsFolded(QStringLiteral("COALESCE(") + column + QStringLiteral(", '')"));
    // Only when exactly one situation is chosen is a condition added; both leave it out.
    if (ativos != baixados) {
        sql += QStringLiteral(" AND Situacao = ?");
        params << (ativos ? QStringLiteral("A") : QStringLiteral("B"));
    }
    const std::optional<QString> kind = kinds(receber, pagar, params);
    if (!kind) return {};
    return read(sql + *kind + QStringLiteral(" ORDER BY ") + db_.dialect().ordered(column) +
                    QStringLiteral(", Sequencia"),
                params);
}

store::Outcome<bool> ChequeBook::settle(qint64 sequencia, const QString& dataBaixa, const QString& destino,
                                        const QString& dataEnvio) {
    // Only an open cheque changes; zero changed rows mean a missing or already settled sequence,
    // both refused with the same message.
    const int changed = db_.exec(
        QStringLiteral("UPDATE Cheques SET Situacao = 'B', DataBaixa = ?, DataEnvio = ?, Destino = ? "
                       "WHERE Sequencia = ? AND Situacao = 'A'"),
        {store::DateToDb(dataBaixa), store::DateToDb(dataEnvio), destino, sequencia});
    if (changed == 0) return store::Outcome<bool>::refused(QStringLiteral("Cheque não encontrado!"));
    return {true, {}};
}

int ChequeBook::purge(const QString& de, const QString& ate) {
    // Deletes only settled cheques whose DataBaixa is in the range, and returns what exec returns,
    // the changed-row count that settle also relies on.
    return db_.exec(
        QStringLiteral("DELETE FROM Cheques WHERE Situacao = 'B' AND DataBaixa >= ? AND DataBaixa <= ?"),
        {store::DateToDb(de), store::DateToDb(ate)});
}

} // namespace finance
