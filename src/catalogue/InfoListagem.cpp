#include "catalogue/InfoListagem.h"

#include "reports/ProductReports.h"
#include "shell/AppContext.h"
#include "shell/Navigator.h"

namespace catalogue {

InfoListagem::InfoListagem(shell::AppContext& ctx) : ctx_(ctx) {}

void InfoListagem::load() {
    optPreco.clear();
    for (int tier = 1; tier <= 4; ++tier)
        optPreco << reports::tierTitle(ctx_.company.get(), tier);
}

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
