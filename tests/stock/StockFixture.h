#pragma once

#include "stock/SalesSlots.h"
#include "support/ContextFixture.h"

#include <QSqlRecord>

namespace testing_support {

// The shared workstation (ContextFixture) with products with sales statistics to put
// into it.
class StockFixture : public ContextFixture {
protected:
    struct Sales {
        QString vendas;
        double ano = 0, ultimoAno = 0, penultimoAno = 0;
    };

    // Slots given from the current month back: {5, 0, 2} is 5 this month, nothing the
    // month before, 2 the month before that.
    static QString slots(const QList<double>& fromCurrent) {
        QString text = stock::SalesSlots::blank();
        for (int i = 0; i < fromCurrent.size(); ++i)
            if (fromCurrent[i] != 0)
                text = stock::SalesSlots::withSlot(text, stock::SalesSlots::currentMonth - i, fromCurrent[i]);
        return text;
    }

    void addProduct(const QString& code, const Sales& sales) {
        ctx.db().exec(QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Imagem, Vendas, VendasAno, "
                                     "VendasUltimoAno, VendasPenultimoAno) VALUES (?, ?, '', ?, ?, ?, ?)"),
                      {code, QStringLiteral("PRODUTO ") + code, sales.vendas, sales.ano, sales.ultimoAno,
                       sales.penultimoAno});
    }

    Sales product(const QString& code) {
        const auto row =
            ctx.db().selectOne(QStringLiteral("SELECT Vendas, VendasAno, VendasUltimoAno, "
                                              "VendasPenultimoAno FROM Produtos WHERE Codigo = ?"),
                               {code});
        if (!row) return {};
        return {row->value(0).toString(), row->value(1).toDouble(), row->value(2).toDouble(),
                row->value(3).toDouble()};
    }

    void setUltMes(const QString& yyyymm) { ctx.company->update({{QStringLiteral("UltMes"), yyyymm}}); }

    // What another workstation reads.
    QString storedUltMes() {
        return ctx.db().scalar(QStringLiteral("SELECT UltMes FROM Empresa")).toString();
    }
};

} // namespace testing_support
