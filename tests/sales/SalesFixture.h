#pragma once

#include "context/DatabaseUpgrade.h"
#include "support/ContextFixture.h"

#include <QSqlRecord>
#include <QStringList>

namespace testing_support {

// A shop as a first login leaves it (the chart of cash accounts included), which keeps a
// cash flow and shows "R$", a seller at register 002 working on 31/01/2025, a customer, and
// an open counter sale (number `numero`, cupom 125) to put on terms.
class SalesFixture : public ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        context::DatabaseUpgrade::prepareFirstUse(ctx);
        ctx.company->update(
            {{QStringLiteral("Moeda"), QStringLiteral("R$")}, {QStringLiteral("FluxoCaixa"), 1}});
        ctx.session.setUser(QStringLiteral("0001"), QStringLiteral("ANA"), QStringLiteral("002"));
        ctx.session.setWorkingDate(QStringLiteral("31/01/2025"));
        db().exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000042', 'JOANA')"));
        numero = db().insert(QStringLiteral("IdMovimento"),
                             {{QStringLiteral("TipoMov"), QStringLiteral("20")},
                              {QStringLiteral("SitConta"), QStringLiteral("F")},
                              {QStringLiteral("Documento"), QStringLiteral("BALCAO")},
                              {QStringLiteral("Vendedor"), QStringLiteral("0001")},
                              {QStringLiteral("DataEmissao"), QStringLiteral("20250131")},
                              {QStringLiteral("Ordem"), 125},
                              {QStringLiteral("TipoVenda"), QStringLiteral("CANCELADO")}});
    }

    store::Database& db() { return ctx.db(); }

    // The rows of a query, each as its values joined by "|".
    QStringList rows(const QString& sql) {
        QStringList list;
        for (const QSqlRecord& r : db().select(sql)) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells << r.value(i).toString();
            list << cells.join(QLatin1Char('|'));
        }
        return list;
    }
    int count(const QString& table) {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }

    qint64 numero = 0;
};

} // namespace testing_support
