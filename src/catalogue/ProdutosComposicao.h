#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace context {
struct AppContext;
}
namespace store {
class Database;
}

namespace catalogue {

// The composition part of the product register: the products a kit is made of, with their
// quantities, the kit's cost and the decimals of the totals. Produtos owns it, tells it which
// product is on the screen and writes every change of the lines together with the kit's new
// cost and prices.
class ProdutosComposicao {
public:
    // A change of the kit's lines, run inside the transaction that rewrites the kit.
    using Change = std::function<void(store::Database&)>;
    // What the composition asks of the product on the screen.
    struct Kit {
        std::function<QString()> code; // the code the fields hold (or are being typed for)
        std::function<bool()> stored;  // that product is stored, not being included
        // Writes the change with the kit's cost, prices and price history; false (with the
        // reason shown) when nothing was written.
        std::function<bool(const Change&)> write;
    };

    // `focus` is the screen's: the composition's events move it like the product's do.
    ProdutosComposicao(context::AppContext& ctx, QString& focus, Kit kit);

    // ---- The fields ----
    bool chkComposicao = false;
    QString txtCodigo2, lblDescComp, lblUnidade, txtQuantidade2;
    QString txtCasas;           // decimals of the totals (the option "CasasComposicao")
    QList<QStringList> grdLst2; // "0001", code, description, unit, quantity, total PC, total PV
    QString lblCusto;
    QString lblCustoCaption; // with the currency symbol
    QStringList grdLst2Headers() const;

    // What the screen read when it opened: whether codes are numeric, the price decimals of
    // the shop (the totals' when the option is not set) and its quantity decimals.
    void load(bool numericCodes, int priceDecimals, int quantityDecimals);
    void clear(); // no kit on the screen
    // The lines of the product just shown; the kit box ticked when it has any.
    void show();
    int decimals() const; // of the totals

    // ---- Events ----
    void clickChkComposicao();
    void leaveTxtCodigo2();
    void enterTxtQuantidade2();
    void leaveTxtQuantidade2();
    void btnListaPro2(); // or F1 in the component's code
    void btnIncluir2();
    void btnExcluir2(int row); // or Ctrl+Delete on that row of GrdLst2
    void leaveTxtCasas();

private:
    void refresh();
    bool composeAllowed();
    QString componentCode() const;

    context::AppContext& ctx_;
    QString& focus_;
    Kit kit_;
    bool numericCodes_ = false;
    int priceDecimals_ = 2;
    int quantityDecimals_ = 0;
    QList<qint64> sequences_; // the Sequencia of each grdLst2 row
};

} // namespace catalogue
