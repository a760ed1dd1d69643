/*
 * Builds the price-list dialog: load fills the four tier titles from the company, and OK opens the
 * RELTABPRE report with the chosen order and tier.
 */
#include "catalogue/InfoListagem.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Navigator.h"

namespace catalogue {

InfoListagem::InfoListagem(context::AppContext& ctx) : ctx_(ctx) {}

void InfoListagem::load() {
    optPreco.clear();
    for (int tier = 1; tier <= 4; ++tier)
        optPreco << catalogue::tierTitle(ctx_.company.get(), tier);
}

// Only optAlfabetica picks the order, so optCodigo is not read; a tier outside 1..4, such as 0, is
// sent as 1.
void InfoListagem::btnOK() {
    ctx_.navigator.openReport(
        QStringLiteral("RELTABPRE"),
        {{QStringLiteral("ordem"), optAlfabetica ? QStringLiteral("alfabetica") : QStringLiteral("codigo")},
         {QStringLiteral("preco"), preco >= 1 && preco <= 4 ? preco : 1}});
    result = QStringLiteral("OK");
}

void InfoListagem::btnCancelar() {
    result = QStringLiteral("CANCELAR");
}

} // namespace catalogue
