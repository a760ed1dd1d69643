#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace store {
class Database;
}
namespace sales {

// The closed sales, as the list they are chosen from for a reprint shows them: every exit
// document marked closed, by number.
class ClosedSales {
public:
    struct Row {
        qint64 numero = 0;
        qint64 ordem = 0; // the cupom number
        QString documento;
        QString vendedor;               // the seller's name, "ADMINISTRADOR" for the administrator
        bool vendedorCadastrado = true; // false when the seller's code is in no register
        QString data;                   // dd/mm/yyyy
        QString hora;
        QString cliente; // the customer's name, "NÃO CADASTRADO" when unknown
        double valorConta = 0;
    };
    // The list's columns and their widths in characters.
    static const QStringList& headings();
    static const QList<int>& widths();

    // Which closed sales to list; what is left empty does not narrow the list.
    struct Filter {
        QDate de;                    // issued on or after
        QDate ate;                   // issued on or before
        std::optional<qint64> ordem; // the cupom number
        QString cliente;             // the customer's code
        bool semCancelados = false;  // leave out the sales finalised as cancelled
    };

    explicit ClosedSales(store::Database& db) : db_(db) {}

    // The closed sales issued from `de` to `ate` (either may be left invalid: no bound on
    // that side), by number. Each seller's and customer's name is read once.
    QList<Row> list(const QDate& de = {}, const QDate& ate = {});
    QList<Row> list(const Filter& filter);
    // A row's cells as the list shows them, money at `casas2` places.
    static QStringList texts(const Row& row, int casas2);

private:
    store::Database& db_;
};

} // namespace sales
