#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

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
        QString vendedor; // the seller's name, "ADMINISTRADOR" for the administrator
        QString data;     // dd/mm/yyyy
        QString hora;
        QString cliente; // the customer's name, "NÃO CADASTRADO" when unknown
        double valorConta = 0;
    };
    // The list's columns and their widths in characters.
    static const QStringList& headings();
    static const QList<int>& widths();

    explicit ClosedSales(store::Database& db) : db_(db) {}

    // The closed sales issued from `de` to `ate` (either may be left invalid: no bound on
    // that side), by number. Each seller's and customer's name is read once.
    QList<Row> list(const QDate& de = {}, const QDate& ate = {});
    // A row's cells as the list shows them, money at `casas2` places.
    static QStringList texts(const Row& row, int casas2);

private:
    store::Database& db_;
};

} // namespace sales
