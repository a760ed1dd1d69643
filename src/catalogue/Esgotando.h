#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace catalogue {

// The panel of products running out: every product whose stock on hand (QuantInicial +
// Quant) is below its minimum, by code. Shown at start when the shop asks for it.
class Esgotando {
public:
    static inline const QString caption = QStringLiteral("Produtos que estão esgotando");
    static const QStringList& columns(); // Código, Descrição, UN, Estoque, Mínimo

    explicit Esgotando(context::AppContext& ctx);

    QList<QStringList> grdLst; // one row per product, in columns() order
    QString lblTotal;          // "3 produto(s) abaixo do estoque mínimo"
    QString result;            // "OK" once closed

    void load();
    void btnFechaPicEstMin();

private:
    context::AppContext& ctx_;
};

} // namespace catalogue
