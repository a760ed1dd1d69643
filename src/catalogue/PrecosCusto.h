#pragma once

#include "catalogue/PurchaseHistory.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}

namespace catalogue {

// The purchase-price history of one product with its average cost; a price of the history
// can be corrected by the administrator.
class PrecosCusto {
public:
    static inline const QString caption = QStringLiteral("Preços de Custo e Custo Médio");
    static inline const QStringList headers = {QStringLiteral("Seq."),   QStringLiteral("Data compra"),
                                               QStringLiteral("Quant."), QStringLiteral("Preço compra"),
                                               QStringLiteral("Total"),  QStringLiteral("Fornecedor")};

    explicit PrecosCusto(context::AppContext& ctx) : ctx_(ctx) {}

    QString txtCodigo;
    QString lblDescricao;
    QList<QStringList> grdLst;
    QString txtCustoMedio;
    QString focus;

    void load();
    // Leaving the code: pads a numeric code, shows the product and lists its purchases.
    void txtCodigoLostFocus();
    // The product picker, then the list.
    void btnListaPro();
    // Double-click on a row: the administrator's password, then the new price on the
    // dialog "InformaPreco" (which answers nothing when cancelled). The list is shown again.
    void grdLstDblClick(int row);

private:
    void list();

    context::AppContext& ctx_;
    QList<PurchaseHistory::Row> rows_;
};

} // namespace catalogue
