#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace context {
class CompanyRecord;
}
namespace store {
class Database;
}

namespace finance {

// The cash book: every entry of every cash register, table `Caixa`. This is its only
// writer. A register is open from an "ABERTURA DE CAIXA" entry until a "FECHAMENTO DE
// CAIXA" one; its balance counts from its last opening.
//
// Each call is one statement (nested in the caller's transaction when there is one, so a
// closing that writes a document, its cash entry and its instalments commits them whole).
class CashBook {
public:
    using Clock = std::function<QDateTime()>;

    static inline const QString abertura = QStringLiteral("ABERTURA DE CAIXA");
    static inline const QString fechamento = QStringLiteral("FECHAMENTO DE CAIXA");

    // What asks for an open register when the company keeps a cash flow (`FluxoCaixa`).
    enum class Operation { Sale, Exits, Entries, PurchaseOrders };

    // One row of the book as the screen and the reports show it.
    struct Entry {
        qint64 sequencia = 0;
        QString numero, tipo, conta, descricao, tipoPgto, data /*yyyymmdd*/;
        qint64 idMov = 0;
        double valor = 0;
        double saldo = 0; // the register's balance after this entry
        // "E" and "A" add to the balance, anything else takes from it.
        bool adds() const { return tipo == QLatin1String("E") || tipo == QLatin1String("A"); }
    };

    explicit CashBook(store::Database& db, Clock now = {});

    // A register's number as stored: three digits, "001" when the user has none.
    static QString registerNumber(const QString& typed);

    // Appends one entry to register `numero` and returns its `Sequencia`. The account is
    // looked up by its description in `Plano` for its code and nature ("E" for an entry
    // account, "S" otherwise); the opening and closing accounts fall back to "001" and
    // "004" when the chart lacks them. `data` is the business date (dd/mm/yyyy); the
    // computer's date and time are taken when written. Nothing is read from `Caixa`.
    qint64 LancaCaixa(const QString& numero, qint64 idMov, const QString& data, const QString& descricao,
                      double valor, const QString& conta, const QString& tipoPgto);

    // Appends an entry whose kind and account the caller knows ("E"/"S", "002"/"003" of a
    // settlement); its `Sequencia`.
    qint64 post(const QString& numero, const QString& tipo, const QString& conta, qint64 idMov,
                const QString& data, const QString& descricao, double valor, const QString& tipoPgto);

    // The payment forms (`FormaPgto`), by description.
    QStringList paymentForms();

    // Deletes one entry (an administrator's correction).
    void remove(qint64 sequencia);

    // Whether the register is open: its last entry is not a closing (a register without
    // entries is closed). Reads only that last entry.
    bool CaixaAberto(const QString& numero);

    // The open-register guard: empty when the operation may go on (no cash flow kept, or
    // the register is open), otherwise the message that stops it.
    QString guard(const context::CompanyRecord* company, const QString& numero, Operation operation);
    static QString guardMessage(Operation operation);

    // The register's entries from its last opening on (all of them when it was never
    // opened), each with the running balance rounded to cents.
    QList<Entry> sinceOpening(const QString& numero);
    // The register's entries dated from `de` to `ate` (both included), by date and
    // sequence; the balance starts again at the value of each opening in the period.
    QList<Entry> inPeriod(const QString& numero, const QDate& de, const QDate& ate);

private:
    QList<Entry> read(const QString& where, const QVariantList& values);

    store::Database& db_;
    Clock clock_;
};

} // namespace finance
