#pragma once

#include <QString>

namespace context {
struct AppContext;
}
namespace stock {

// The stock adjustment: the user types a product and the quantity counted, and the stock
// is set to it (see StockAdjustment). Opened from the main window and from the product
// screen, for users with the stock-adjustment permission.
class AcertaEstoque {
public:
    static inline const QString caption = QStringLiteral("Acerto de estoque");
    static inline const QString notFound = QStringLiteral("Código não cadastrado !");
    static inline const QString done = QStringLiteral("Acerto efetuado com sucesso!");

    explicit AcertaEstoque(context::AppContext& ctx);

    QString txtCodigo;
    QString lblDescricao;
    QString txtQuant;
    QString focus;                               // control to focus after an event, empty: leave it
    QString result = QStringLiteral("CANCELAR"); // "OK" once an adjustment was made

    void load();
    // The cursor reaches the quantity: the code is padded (numeric codes), the product's
    // description and its stock on hand are shown, or "Código não cadastrado !".
    void leaveTxtCodigo();
    // The product picker; the chosen code is taken as if typed.
    void btnListaPro();
    // Sets the product's stock to the quantity typed; the cursor returns to the code.
    void btnAcertar();

private:
    int casas() const;

    context::AppContext& ctx_;
    QString shownCode_; // the product whose stock txtQuant shows
};

} // namespace stock
