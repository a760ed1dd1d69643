#pragma once

#include "support/LoginFixture.h"

#include <QVariantMap>

namespace testing_support {

// A database at the current level with a way to put customers and suppliers into it.
class CustomerFixture : public LoginFixture {
protected:
    // A customer; `more` sets any other column (Nasc, Vendedor, Fone...).
    void addCustomer(const QString& codigo, const QString& nome, const QString& cidade = {},
                     const QString& uf = {}, const QString& cgc = {}, const QVariantMap& more = {}) {
        add(QStringLiteral("Clientes"), codigo, nome, cidade, uf, cgc, more);
    }
    void addSupplier(const QString& codigo, const QString& nome, const QString& cidade = {},
                     const QString& uf = {}, const QString& cgc = {}, const QVariantMap& more = {}) {
        add(QStringLiteral("Fornecedores"), codigo, nome, cidade, uf, cgc, more);
    }

private:
    void add(const QString& table, const QString& codigo, const QString& nome, const QString& cidade,
             const QString& uf, const QString& cgc, const QVariantMap& more) {
        QVariantMap values = {{QStringLiteral("Codigo"), codigo},
                              {QStringLiteral("Nome"), nome},
                              {QStringLiteral("Cidade"), cidade},
                              {QStringLiteral("UF"), uf},
                              {QStringLiteral("CGC"), cgc}};
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            values.insert(it.key(), it.value());
        ctx.db().insert(table, values);
    }
};

} // namespace testing_support
