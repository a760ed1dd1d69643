#pragma once

#include "catalogue/ProductSearch.h"
#include "support/LoginFixture.h"

#include <QVariantMap>

namespace testing_support {

// A database at the current level with a way to put products into it.
class ListaProdFixture : public LoginFixture {
protected:
    // A product with its texts; `more` sets any other column (Pv2, QuantInicial, Imagem...).
    void addProduct(const QString& codigo, const QString& descricao, const QString& referencia = {},
                    const QString& codBarra = {}, const QVariantMap& more = {}) {
        QVariantMap values = {
            {QStringLiteral("Codigo"), codigo},         {QStringLiteral("Descricao"), descricao},
            {QStringLiteral("Referencia"), referencia}, {QStringLiteral("CodBarra"), codBarra},
            {QStringLiteral("Imagem"), QString()},      {QStringLiteral("Unidade"), QStringLiteral("UN")}};
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            values.insert(it.key(), it.value());
        ctx.db().insert(QStringLiteral("Produtos"), values);
    }
    static QStringList codes(const QList<catalogue::ProductRow>& rows) {
        QStringList list;
        for (const catalogue::ProductRow& row : rows)
            list << row.codigo;
        return list;
    }
};

} // namespace testing_support
