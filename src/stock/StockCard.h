#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace context {
class CompanyRecord;
}
namespace store {
class Database;
}

namespace stock {

// The stock card of one product over a period: the balance before the period, every line
// of the period with the name of the other party and the running balance, and the totals
// of entries and exits. The screen, the printed card and the command line show the same
// rows.
class StockCard {
public:
    enum class Order { Data, Documento };

    struct Line {
        QString natMov;
        QString tipoMov;
        QDate dataMov;
        qint64 sequencia = 0;
        QString documento;
        QString nome; // the supplier's name on entries, the customer's on exits
        double quant = 0;
        QString unidade;
        double precoUnit = 0; // PreCompra on entries, PreUnit on exits
        double precoTotal = 0;
        double saldo = 0; // after this line
    };
    struct Totals {
        int lines = 0;
        double quant = 0;
        double value = 0;
    };
    // How numbers are written: quantities with `casas` decimals (0: as many as they have,
    // up to three), money with `casas2`.
    struct Decimals {
        int casas = 0;
        int casas2 = 2;
    };

    static inline const QString saldoAnteriorText = QStringLiteral("SALDO ANTERIOR");
    static inline const QString entradasText = QStringLiteral("ENTRADAS:");
    static inline const QString saidasText = QStringLiteral("SAÍDAS:");
    static inline const QString notRegistered = QStringLiteral("NÃO CADASTRADO");

    // The word that names an order in the printed card's parameters and on the command
    // line ("data", "documento"), and the order a word names (nullopt for any other word).
    static QString orderWord(Order order);
    static std::optional<Order> orderNamed(const QString& word);

    // The card of `code` from `first` to `last` (both days included); nullopt when there is
    // no such product. Throws store::DbError.
    static std::optional<StockCard> read(store::Database& db, const QString& code, const QDate& first,
                                         const QDate& last, Order order);

    // "Nat", "Tipo", "Data", "Seq", "Documento", "Cliente/fornecedor", "Quant", "UN",
    // "Preço Unit", "Preço Total", "Saldo".
    static const QStringList& columns();
    // Columns that hold numbers (aligned right).
    static bool numeric(int column);
    // The shop's decimals; the defaults without a company record.
    static Decimals decimals(const context::CompanyRecord* company);
    // A product code as typed for the card: a shop with numeric codes types them without
    // their zeros ("3" is "000003").
    static QString typedCode(const context::CompanyRecord* company, const QString& typed);
    // A quantity as the card writes it.
    static QString quantityText(double value, int casas);

    // The rows as shown: "SALDO ANTERIOR" with the balance before the period, one row per
    // line, then "ENTRADAS:" and "SAÍDAS:" with the number of lines (under "Seq"), the
    // quantity and the value. Label rows carry their text in the first column.
    QList<QStringList> rows(const Decimals& decimals) const;

    QString codigo;
    QString descricao;
    double saldoAnterior = 0;
    QList<Line> lines;
    Totals entradas;
    Totals saidas;
};

} // namespace stock
