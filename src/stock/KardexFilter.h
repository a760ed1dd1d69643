#pragma once

#include "stock/StockCard.h"

#include <QDate>
#include <QString>

namespace context {
struct AppContext;
}
namespace stock {

// What the stock-card screens ask: the product, the period and the order of the lines.
// Shared by the card on screen (KardexVideo) and the printed card (Kardex).
class KardexFilter {
public:
    explicit KardexFilter(context::AppContext& ctx);
    virtual ~KardexFilter() = default;

    QString txtCodigo;
    QString lblDescricao;
    QString txtDataInicial; // dd/mm/yyyy
    QString txtDataFinal;
    bool optData = true; // by date; false: by document
    QString focus;       // control to focus after an event, empty: leave it

    // The period starts as the first day of the company's working month (`UltMes`) and
    // ends today.
    void load(const QDate& today = QDate::currentDate());
    // Pads a numeric code to six digits (shops with numeric codes) and shows the product's
    // description, or "Código não cadastrado!".
    void leaveTxtCodigo();
    // The product picker; the chosen code is taken as if typed.
    void btnListaPro();

protected:
    struct Selection {
        QString code;
        QDate first;
        QDate last;
        StockCard::Order order;
    };
    // The product and the period when they are valid; otherwise the reason was shown and
    // the field focused.
    std::optional<Selection> selection();
    // Whether the code names a product (its description in lblDescricao); DbError shown.
    bool lookUp();
    QString paddedCode() const;

    context::AppContext& ctx_;
};

} // namespace stock
