#pragma once

#include "context/DatabaseUpgrade.h"
#include "finance/CashBook.h"
#include "stock/MovementWriter.h"
#include "support/ContextFixture.h"

#include <QSqlRecord>
#include <QStringList>

namespace testing_support {

// A shop as a first login leaves it (the chart of cash accounts included), showing "R$"
// and keeping a cash flow, a user at register 002 working on 10/01/2025, and an open
// purchase document (number `numero`) of supplier 000007.
class PurchaseFixture : public ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        context::DatabaseUpgrade::prepareFirstUse(ctx);
        setFluxoCaixa(1);
        ctx.company->update({{QStringLiteral("Moeda"), QStringLiteral("R$")}});
        ctx.session.setUser(QStringLiteral("0001"), QStringLiteral("ANA"), QStringLiteral("002"));
        ctx.session.setWorkingDate(QStringLiteral("10/01/2025"));
        numero = openDocument();
    }

    // A new open purchase of supplier 000007; its number.
    qint64 openDocument() {
        stock::DocumentHeader header;
        header.tipoMov = QStringLiteral("01");
        header.documento = QStringLiteral("NF 881");
        header.vendedor = QStringLiteral("0001");
        header.cliente = QStringLiteral("000007");
        header.dataEmissao = QDate(2025, 1, 9);
        return stock::MovementWriter(db()).open(header);
    }

    store::Database& db() { return ctx.db(); }
    void setFluxoCaixa(int on) { ctx.company->update({{QStringLiteral("FluxoCaixa"), on}}); }
    void openRegister() {
        finance::CashBook(db()).LancaCaixa(QStringLiteral("002"), 0, QStringLiteral("10/01/2025"),
                                           finance::CashBook::abertura, 0, finance::CashBook::abertura,
                                           QStringLiteral("VARIOS"));
    }

    // The rows of a query, each as its values joined by "|".
    QStringList rows(const QString& sql, const QVariantList& values = {}) {
        QStringList list;
        for (const QSqlRecord& r : db().select(sql, values)) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells << r.value(i).toString().trimmed();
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
