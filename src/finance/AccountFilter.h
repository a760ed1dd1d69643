#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace finance {

// The choices of the account lists, on screen and printed: company, a date condition,
// customer or supplier, kind, situation and tax. Both build their query from here, and the
// printed list travels as report params (params() / fromParams()).
struct AccountFilter {
    enum class DateKind { None, Referencia, Vencimento, Periodo, Desde };
    enum class Tax { Todos, SemImposto, ComImposto };

    QString razaoSocial = QStringLiteral("999"); // "999": every company
    DateKind dateKind = DateKind::None;
    QDate date;      // Referencia: due up to it; Vencimento: due on it
    QDate de, ate;   // Periodo
    QString emissor; // empty: every customer or supplier
    QString tipo = QStringLiteral("R");
    bool ativas = true;
    bool baixadas = false;
    Tax tax = Tax::Todos;
    bool byDueDate = false;

    // The WHERE condition (without the word) with its bound values, and the ORDER BY list.
    QString where(QVariantList& values) const;
    QString orderBy() const;

    // The open accounts of a kind due up to `date`, of every company, customer and supplier.
    static AccountFilter overdue(const QString& tipo, const QDate& date, bool byDueDate);

    QVariantMap params() const;
    static AccountFilter fromParams(const QVariantMap& params);
};

} // namespace finance
