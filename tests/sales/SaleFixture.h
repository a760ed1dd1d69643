/*
 * Fills a logged-in fixture with a shop ready to sell and gives the sale tests helpers to read the
 * database back. SetUp sets the company's decimals, currency and price names, and logs user 0001
 * into register 001 with the ExcLanc permission. It then inserts users, products, a kit's
 * composition and customers straight into the tables. openRegister is left for the tests that
 * close sales to call first. stock, count and rows query through ctx.db(), rows turning each
 * record into one text.
 */
#pragma once

#include "context/AppContext.h"
#include "finance/CashBook.h"
#include "support/LoginFixture.h"

#include <QSqlRecord>

namespace testing_support {

// A shop ready to sell: the company's decimals and currency, a logged-in seller on register
// 001 with an open register, a few products (one a kit) and customers.
class SaleFixture : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        ctx.company->update({{QStringLiteral("Casas"), 2},
                             {QStringLiteral("Casas2"), 2},
                             {QStringLiteral("Moeda"), QStringLiteral("R$")},
                             {QStringLiteral("QuantIni"), 1},
                             {QStringLiteral("NomePv1"), QStringLiteral("VAREJO")},
                             {QStringLiteral("NomePv2"), QStringLiteral("ATACADO")}});
        ctx.session.setUser(QStringLiteral("0001"), QStringLiteral("MARIA"), QStringLiteral("001"));
        // ExcLanc at 1 lets removals pass the permission check unless a test drops it to 0.
        ctx.session.setPermission(QStringLiteral("ExcLanc"), 1);
        ctx.session.setWorkingDate(QStringLiteral("04/03/2025"));
        addUser(QStringLiteral("0001"), QStringLiteral("MARIA"), QString(), QStringLiteral("001"));
        addUser(QStringLiteral("0002"), QStringLiteral("JOÃO"), QString(), QStringLiteral("001"));
        // Stocks and prices are chosen for the checks: the pen has 10 in stock and a second price
        // of 2,00, the rubber has 0 so it raises the stock question, and the gift has a zero
        // price.
        addProduct(QStringLiteral("000001"), QStringLiteral("CANETA AZUL"), 10, 2.5, 2.0, QStringLiteral("7891000000011"));
        addProduct(QStringLiteral("000002"), QStringLiteral("CADERNO"), 5, 10, 9, QStringLiteral("7891000000028"));
        addProduct(QStringLiteral("000003"), QStringLiteral("BORRACHA"), 0, 1.5, 1.2, QString());
        addProduct(QStringLiteral("000004"), QStringLiteral("BRINDE"), 3, 0, 0, QString());
        // A kit of two pens and one rubber.
        addProduct(QStringLiteral("000010"), QStringLiteral("KIT ESCOLAR"), 0, 6, 5, QString());
        // The kit holds no stock of its own; selling one moves 2 pens and 1 rubber.
        addComponent(QStringLiteral("000010"), QStringLiteral("000001"), 2);
        addComponent(QStringLiteral("000010"), QStringLiteral("000003"), 1);
        // Customer 000001 has a limit of 0, a 5% discount and seller 0002; 000002 has a limit of
        // 30 and no discount.
        addCustomer(QStringLiteral("000001"), QStringLiteral("ANA COMPRADORA"), 0, 5, QStringLiteral("0002"));
        addCustomer(QStringLiteral("000002"), QStringLiteral("BETO LIMITADO"), 30, 0, QString());
    }

    void addProduct(const QString& code, const QString& name, double quant, double pv, double pv2,
                    const QString& barcode) {
        // Only code, barcode, name, quantity, pv and pv2 vary; the other columns get fixed values.
        ctx.db().exec(QStringLiteral("INSERT INTO Produtos (Codigo, CodBarra, Descricao, Unidade, Referencia, "
                                     "Imagem, Estoque, Quant, QuantInicial, Vendas, VendasAno, Pc, Pv, Pv2, Pv3, "
                                     "Pv4, PS) VALUES (?, ?, ?, 'UN', 'REF', '', 1, ?, 0, '', 0, 1, ?, ?, 0, 0, "
                                     "'P')"),
                      {code, barcode, name, quant, pv, pv2});
    }
    void addComponent(const QString& kit, const QString& component, double quant) {
        ctx.db().exec(QStringLiteral("INSERT INTO Composicao (Codigo, CodComp, Quant) VALUES (?, ?, ?)"),
                      {kit, component, quant});
    }
    void addCustomer(const QString& code, const QString& name, double limite, double desconto,
                     const QString& vendedor) {
        ctx.db().exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome, Limite, Desconto, Vendedor) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {code, name, limite, desconto, vendedor});
    }
    void openRegister() {
        // Turns on the company's cash flow and posts an opening of 50 in cash for register 001, so
        // closings find an open register to post to.
        ctx.company->update({{QStringLiteral("FluxoCaixa"), 1}});
        finance::CashBook(ctx.db()).LancaCaixa(QStringLiteral("001"), 0, QStringLiteral("04/03/2025"),
                                               finance::CashBook::abertura, 50, finance::CashBook::abertura,
                                               QStringLiteral("DINHEIRO"));
    }

    // Read as a double, so a component sold short reads as a negative number.
    double stock(const QString& code) {
        return ctx.db().scalar(QStringLiteral("SELECT Quant FROM Produtos WHERE Codigo = ?"), {code}).toDouble();
    }
    // Takes a whole statement such as SELECT COUNT(*), not a table name.
    qint64 count(const QString& sql, const QVariantList& values = {}) {
        return ctx.db().scalar(sql, values).toLongLong();
    }
    // Rows of a query as "a|b|c" texts.
    QStringList rows(const QString& sql, const QVariantList& values = {}) {
        QStringList out;
        for (const QSqlRecord& r : ctx.db().select(sql, values)) {
            QStringList cells;
            // Each value goes through toString, so numbers compare as Qt writes them, such as 19
            // or 20.01.
            for (int i = 0; i < r.count(); ++i)
                cells << r.value(i).toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

} // namespace testing_support
