/*
 * Screen model for one product's purchase-price history. The public fields are what the screen
 * shows and where focus goes. A code typed or picked from the product list leads to list(), which
 * refills the grid and the average cost. A double-click passes the navigator's permission check
 * and the price dialog, then corrects that row's price through PurchaseHistory and lists again.
 * rows_ holds the records behind grdLst row for row, so a grid index finds its sequence number.
 */
#include "catalogue/PrecosCusto.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "store/Lookups.h"
#include "store/Numbers.h"

namespace catalogue {

void PrecosCusto::load() {
    focus = QStringLiteral("TxtCodigo");
}

void PrecosCusto::txtCodigoLostFocus() {
    const QString code = txtCodigo.trimmed();
    if (code.isEmpty()) return;
    const bool numeric = ctx_.company && ctx_.company->numericCodes();
    // Example: with numeric codes, "42" is padded to six digits; a code holding letters stays as
    // trimmed.
    txtCodigo = numeric && store::AllDigits(code) ? store::FormatCode(code, 6) : code;
    list();
}

void PrecosCusto::btnListaPro() {
    const QString code = ctx_.navigator.listaProd();
    if (code.isEmpty()) return;
    txtCodigo = code;
    list();
}

void PrecosCusto::list() {
    // Decimals are read once so prices, totals and the average cost agree.
    const int casas = companyCasas2(ctx_.company.get());
    // Cleared first so a failed query or an empty history shows nothing of the previous product.
    grdLst.clear();
    rows_.clear();
    txtCustoMedio.clear();
    lblDescricao.clear();
    // When guarded reports a failure, list stops here with the fields still cleared.
    if (!context::guarded(ctx_, [&] {
            const auto product = ctx_.db().selectOne(
                QStringLiteral("SELECT Descricao FROM Produtos WHERE Codigo = ?"), {txtCodigo});
            lblDescricao = product ? product->value(0).toString() : store::Lookups::NaoCadastrado;
            rows_ = PurchaseHistory::rows(ctx_.db(), txtCodigo, casas);
        }))
        return;
    if (rows_.isEmpty()) {
        ctx_.prompter.info(QStringLiteral("Nenhum preço de compra encontrado para este código!"));
        focus = QStringLiteral("TxtCodigo");
        return;
    }
    for (const PurchaseHistory::Row& r : rows_)
        grdLst << QStringList{store::FormatCode(r.sequencia, 5),   r.dataCompra,
                              store::FormatNumber(r.quant, 2),     store::FormatNumber(r.precoCompra, casas),
                              store::FormatNumber(r.total, casas), r.fornecedor};
    txtCustoMedio = store::FormatNumber(PurchaseHistory::averageCost(rows_, casas), casas);
}

void PrecosCusto::grdLstDblClick(int row) {
    // The index must fall inside rows_, which mirrors grdLst.
    if (row < 0 || row >= rows_.size()) return;
    if (!ctx_.navigator.permissao()) return;
    // The price dialog has refused what does not read as a price; nothing is a cancel.
    const QString typed = ctx_.navigator.openScreen(QStringLiteral("InformaPreco"));
    const std::optional<double> price = store::ParseNumber(typed);
    // An empty or unreadable answer, or a negative price, leaves the history unchanged.
    if (!price || *price < 0) return;
    const qint64 sequencia = rows_[row].sequencia;
    if (!context::guarded(ctx_, [&] { PurchaseHistory::correct(ctx_.db(), sequencia, *price); })) return;
    list();
}

} // namespace catalogue
