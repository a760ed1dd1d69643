/*
 * Model for the stock adjustment screen. The view's fields are public strings, and each event
 * method updates them and names the control to focus next. leaveTxtCodigo looks the product up,
 * shows its description and stock on hand, and records its code in shownCode_. btnAcertar adjusts
 * only that shown product, repeating the lookup first when the typed code no longer matches.
 * Database work runs through context::guarded, and an empty result from it means the work failed.
 */
#include "stock/AcertaEstoque.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "stock/StockAdjustment.h"
#include "stock/StockCard.h"
#include "store/Numbers.h"

#include <algorithm>

namespace stock {

AcertaEstoque::AcertaEstoque(context::AppContext& ctx) : ctx_(ctx) {}

int AcertaEstoque::casas() const {
    // The company's decimal places, held between 0 and 10; with no company loaded it is 0.
    return ctx_.company ? std::clamp(ctx_.company->integer(QStringLiteral("Casas")), 0, 10) : 0;
}

void AcertaEstoque::load() {
    focus = QStringLiteral("TxtCodigo");
}

void AcertaEstoque::leaveTxtCodigo() {
    txtCodigo = StockCard::typedCode(ctx_.company.get(), txtCodigo);
    // An empty code changes nothing, so the previous description and quantity stay on screen.
    if (txtCodigo.isEmpty()) return;
    const auto found = context::guarded(ctx_, [&] { return StockAdjustment(ctx_.db()).product(txtCodigo); });
    // The lookup failed, so the fields are left as they were and the cursor returns to the code.
    if (!found) {
        focus = QStringLiteral("TxtCodigo");
        return;
    }
    if (!*found) {
        lblDescricao.clear();
        txtQuant.clear();
        shownCode_.clear();
        ctx_.prompter.warning(notFound);
        focus = QStringLiteral("TxtCodigo");
        return;
    }
    const StockAdjustment::Product& p = **found;
    lblDescricao = p.descricao;
    txtQuant = StockCard::quantityText(p.onHand(casas()), casas());
    shownCode_ = p.codigo;
    focus = QStringLiteral("TxtQuant");
}

void AcertaEstoque::btnListaPro() {
    const QString code = ctx_.navigator.listaProd();
    if (code.isEmpty()) return;
    txtCodigo = code;
    leaveTxtCodigo();
}

void AcertaEstoque::btnAcertar() {
    // The code typed last is the one adjusted, even when the cursor never left it.
    if (StockCard::typedCode(ctx_.company.get(), txtCodigo) != shownCode_ || shownCode_.isEmpty()) {
        // leaveTxtCodigo overwrites txtQuant with the stock on hand, so the quantity the user
        // typed is saved and put back afterwards.
        const QString typedQuant = txtQuant;
        leaveTxtCodigo();
        if (shownCode_.isEmpty() || shownCode_ != txtCodigo) {
            // When the product is not found, leaveTxtCodigo has already warned. Only an empty
            // code, on which it returns silently, needs a warning here.
            if (txtCodigo.isEmpty()) {
                ctx_.prompter.warning(notFound);
                focus = QStringLiteral("TxtCodigo");
            }
            return;
        }
        txtQuant = typedQuant;
    }
    const std::optional<double> counted = store::ParseNumber(txtQuant);
    if (!counted) {
        ctx_.prompter.warning(QStringLiteral("Quantidade inválida!"));
        focus = QStringLiteral("TxtQuant");
        return;
    }
    const auto adjusted = context::guarded(ctx_, [&] {
        return StockAdjustment(ctx_.db()).adjust(shownCode_, *counted, casas(), ctx_.session.userCode());
    });
    // The adjustment failed, so all fields keep what the user typed and can be retried.
    if (!adjusted) return;
    if (!*adjusted) {
        ctx_.prompter.warning(notFound);
        focus = QStringLiteral("TxtCodigo");
        return;
    }
    result = QStringLiteral("OK");
    ctx_.prompter.info(done);
    txtCodigo.clear();
    lblDescricao.clear();
    txtQuant.clear();
    shownCode_.clear();
    focus = QStringLiteral("TxtCodigo");
}

} // namespace stock
