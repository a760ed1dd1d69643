#pragma once

#include "store/Outcome.h"

#include <QList>
#include <QString>
#include <optional>

namespace store {
class Database;
}

namespace finance {

// The cheques received from customers (Tipo "R") and issued to suppliers ("P"), table
// `Cheques`. This is its only writer. A cheque is written active ("A", `DataBaixa`
// "99999999", so that active cheques sort after every date), settled once ("B" with the
// date, where it went and when) and deleted one by one or in bulk by settlement period.
class ChequeBook {
public:
    // The settlement date an active cheque carries.
    static inline const QString notSettled = QStringLiteral("99999999");

    // A cheque as the screens type and show it; dates as dd/mm/yyyy (empty: none).
    struct Cheque {
        qint64 sequencia = 0;
        QString tipo;     // "R" or "P"
        QString situacao; // "A" or "B"
        QString numero, banco, agencia, conta;
        QString cliente, nomeCliFor; // customer ("R") or supplier ("P"): code and name
        QString nome;                // reference name
        double valor = 0;
        QString dataInclusao, dataVenc, bomPara;
        QString dataBaixa; // empty while active
        QString destino, dataEnvio;
    };

    // The fields of the optical reader's magnetic line.
    struct MagneticLine {
        QString banco, agencia, numero, conta;
    };
    // Reads the line the optical reader gives: bank from the 2nd character (three), branch
    // from the 5th (four), cheque number from the 14th (six), account from the 26th (ten)
    // with its last digit set apart by "-" (leading zeros dropped as far as needed for the
    // ten characters of its column; ten significant digits go without the dash). A text without ">" is no
    // reading: nullopt.
    static std::optional<MagneticLine> readMagneticLine(const QString& text);
    // The next cheque number of a book: "000123" gives "000124" (same width); a number
    // that does not end in digits stays as it is.
    static QString nextNumber(const QString& numero);

    // How the search looks: `TipoListCheque` 0 to 3.
    enum class Key { Numero = 0, Agencia = 1, Cliente = 2, Nome = 3 };

    explicit ChequeBook(store::Database& db) : db_(db) {}

    // Writes a new active cheque entered on `dataInclusao`; its `Sequencia`.
    qint64 add(const Cheque& cheque, const QString& dataInclusao);
    // Rewrites what the register types (not the situation nor the settlement).
    void rewrite(qint64 sequencia, const Cheque& cheque);
    void remove(qint64 sequencia);
    // The sequence the next cheque will get: the last one + 1, or 1.
    qint64 nextSequence();

    std::optional<Cheque> find(qint64 sequencia);
    // The cheque entered last, of either kind.
    std::optional<Cheque> last();
    // The cheques of one kind, by sequence.
    QList<Cheque> ofKind(const QString& tipo);
    // The active cheques due from `de` to `ate` (dd/mm/yyyy) of the kinds asked for, by due
    // date and number.
    QList<Cheque> due(const QString& de, const QString& ate, bool receber, bool pagar);
    // The cheques of the situations and kinds asked for whose `key` column contains
    // `text` (letter case and accents aside), by that column and sequence.
    QList<Cheque> search(bool ativos, bool baixados, bool receber, bool pagar, Key key, const QString& text);
    // The settled cheques of the kinds asked for, settled from `de` to `ate`, by settlement
    // date and sequence.
    QList<Cheque> settled(const QString& de, const QString& ate, bool receber, bool pagar);

    // Settles the active cheque `sequencia` on `dataBaixa`. Refused ("Cheque não
    // encontrado!") when there is no such active cheque.
    store::Outcome<bool> settle(qint64 sequencia, const QString& dataBaixa, const QString& destino,
                                const QString& dataEnvio);
    // Deletes the cheques settled from `de` to `ate`; an active cheque is never touched.
    // The number of cheques deleted.
    int purge(const QString& de, const QString& ate);

private:
    QList<Cheque> read(const QString& sql, const QVariantList& params);

    store::Database& db_;
};

} // namespace finance
