/*
 * Holds the state of the product picker. load reads the workstation settings and the company's
 * decimal places, builds the columns from the configured widths, and decides whether the search is
 * forced. Typing goes through changeTxtDescricao, either to jump within the loaded rows or to a
 * pending filter that the timer runs through filtrar. Option clicks save their setting and call
 * reload. showRow is the only place that sets grdLstRow and the picture path, so the current row
 * and its image always agree.
 */
#include "catalogue/ListaProd.h"

#include "catalogue/ConfListaProd.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "store/Collation.h"
#include "store/Lookups.h"
#include "store/Numbers.h"

#include <algorithm>

namespace catalogue {

namespace {

// Shown after either configuration screen closes, because the columns and settings here are read
// only by load.
const QString newSettings = QStringLiteral("As novas configurações terão efeito somente na próxima") +
                            QLatin1Char('\n') +
                            QStringLiteral("vez que a listagem de produtos for executada!");

// A setting counts as on only when it is exactly "1" after trimming; "0", "S" or an empty value
// are all off.
bool isOn(const QString& value) {
    return value.trimmed() == QLatin1String("1");
}

// The value is written even when it is invalid, so callers look at it only when the function
// returns true; " 120 " is accepted, while "5", "600" and "abc" are refused.
bool validTempo(const QString& text, int* value) {
    bool ok = false;
    *value = text.trimmed().toInt(&ok);
    return ok && *value >= 10 && *value <= 500;
}

} // namespace

ListaProd::ListaProd(context::AppContext& ctx, Mode mode) : ctx_(ctx), mode_(mode), search_(ctx.db()) {}

void ListaProd::load() {
    const context::SettingsStore& settings = ctx_.settings;
    // Out-of-range settings are clamped, so a stored 7 becomes 3 and a missing or non-numeric
    // setting gives 0.
    tipoListProd = std::clamp(settings.GetSetting(QStringLiteral("TipoListProd")).toInt(), 0, 3);
    chkBusca = isOn(settings.GetSetting(QStringLiteral("BuscaDireta")));
    chkImagem = isOn(settings.GetSetting(QStringLiteral("MostrarImagem")));
    chkCusto = isOn(settings.GetSetting(QStringLiteral("MostrarPrecoCompra")));
    int tempo = 0;
    const QString stored = settings.GetSetting(QStringLiteral("TempoEspera"));
    // An invalid or missing TempoEspera shows the default of 50 instead of the stored text.
    txtTempoEspera = validTempo(stored, &tempo) ? QString::number(tempo) : QString::number(tempoEsperaPadrao);
    // tier_ picks the sale price used by the PrecoVenda column, as an index from 0 to 3 into the
    // four prices.
    tier_ = std::clamp(settings.GetSetting(QStringLiteral("PrecoVenda")).toInt(), 0, 3);
    // Without a company the decimal places keep their defaults of 2.
    if (ctx_.company) {
        casasPreco_ = std::clamp(ctx_.company->integer(QStringLiteral("Casas2")), 0, 10);
        casasQuant_ = std::clamp(ctx_.company->integer(QStringLiteral("Casas")), 0, 10);
    }

    grdLst.clear();
    lblVazio.clear();
    showRow(-1);
    focus = QStringLiteral("TxtDescricao");
    // If anything in the block fails, the columns are built again, falling back to Codigo and
    // Descricao when no widths were read, and listed then shows the empty-grid message.
    if (!context::guarded(ctx_, [&] {
            widths_ = ConfListaProd::widths(ctx_.db());
            buildColumns();
            // Forcing the search also forces direct search on, whatever the saved option says.
            buscaForcada = mode_ == Mode::Net || search_.count() > fullListMax;
            if (buscaForcada)
                chkBusca = true;
            else
                grdLst = search_.all(tipoListProd);
        })) {
        buildColumns();
    } else if (buscaForcada) {
        // Skipping listed keeps lblVazio empty, so no "nothing found" appears before any search.
        return; // the list waits for a search
    }
    listed();
}

void ListaProd::buildColumns() {
    // These fields are flagged as numbers so their columns are right-aligned.
    static const QStringList numbers = {QStringLiteral("PrecoCompra"), QStringLiteral("PrecoVenda"),
                                        QStringLiteral("Preco1"),      QStringLiteral("Preco2"),
                                        QStringLiteral("Preco3"),      QStringLiteral("Quant")};
    colunas.clear();
    for (const QString& campo : ConfListaProd::campos()) {
        // A field missing from the configured widths reads as 0, so it is hidden like a field set
        // to zero.
        const int width = widths_.value(campo);
        // The purchase-price column is dropped while ChkCusto is off, whatever width is configured
        // for it.
        if (width <= 0 || (campo == QLatin1String("PrecoCompra") && !chkCusto)) continue;
        // The sale-price column follows the tier this workstation sells at.
        const QString titulo = campo == QLatin1String("PrecoVenda")
                                   ? ConfListaProd::nomePreco(tier_, ctx_.company.get())
                                   : ConfListaProd::titulo(campo, ctx_.company.get());
        colunas << Coluna{campo, titulo, width, numbers.contains(campo)};
    }
    // A row with every column hidden would leave nothing to choose from.
    if (colunas.isEmpty())
        for (const char* campo : {"Codigo", "Descricao"})
            colunas << Coluna{QLatin1String(campo), ConfListaProd::titulo(QLatin1String(campo), nullptr), 1,
                              false};
}

// Cells outside the grid or outside the visible columns are empty.
QString ListaProd::cell(int row, int column) const {
    if (row < 0 || row >= grdLst.size() || column < 0 || column >= colunas.size()) return {};
    const ProductRow& p = grdLst.at(row);
    const QString& campo = colunas.at(column).campo;
    // Prices of products sold by the gram or millilitre keep four decimals.
    const QString unit = p.unidade.trimmed().toUpper();
    // The unit is trimmed and upper-cased first, so a unit of " gr" also uses 4 decimals; every
    // other unit uses the company's Casas2.
    const int casas = unit == QLatin1String("GR") || unit == QLatin1String("ML") ? 4 : casasPreco_;
    if (campo == QLatin1String("Codigo")) return p.codigo;
    if (campo == QLatin1String("CodBarra")) return p.codBarra;
    if (campo == QLatin1String("Descricao")) return p.descricao;
    if (campo == QLatin1String("Fornecedor")) return p.nomeFornecedor;
    if (campo == QLatin1String("Local")) return p.local;
    if (campo == QLatin1String("UN")) return p.unidade;
    if (campo == QLatin1String("Referencia")) return p.referencia;
    // The purchase price follows the same decimal rule as the sale prices.
    if (campo == QLatin1String("PrecoCompra")) return store::FormatNumber(p.pc, casas);
    if (campo == QLatin1String("Quant")) return store::FormatNumber(p.estoque, casasQuant_);
    // Index 0 is Pv, and Pv2 to Pv4 follow; the clamps in load and clickOpt keep tier_ within this
    // array.
    const double prices[] = {p.pv, p.pv2, p.pv3, p.pv4};
    if (campo == QLatin1String("PrecoVenda")) return store::FormatNumber(prices[tier_], casas);
    if (campo.startsWith(QLatin1String("Preco")))
        return store::FormatNumber(prices[campo.mid(5).toInt()], casas);
    return {};
}

// The stored text is checked again here, so a tick time outside 10 to 500 falls back to 50 ms.
int ListaProd::tempoEspera() const {
    int value = 0;
    return validTempo(txtTempoEspera, &value) ? value : tempoEsperaPadrao;
}

// The text compared while jumping is the column the search option selects; any option other than
// code, reference or bar code compares the description.
QString ListaProd::searchText(const ProductRow& row) const {
    switch (tipoListProd) {
    case ProductSearch::PorCodigo:
        return row.codigo;
    case ProductSearch::PorReferencia:
        return row.referencia;
    case ProductSearch::PorCodBarra:
        return row.codBarra;
    default:
        return row.descricao;
    }
}

void ListaProd::changeTxtDescricao() {
    // Nothing is loaded while the search is forced, so there are no rows to jump to.
    if (buscaForcada) return;
    if (chkBusca) {
        filtroPendente = true;
        return;
    }
    jump();
}

void ListaProd::jump() {
    for (int i = 0; i < grdLst.size(); ++i) {
        // The first match in list order wins, so the order of the loaded list decides which row
        // gets the focus.
        if (store::Collation::startsWith(searchText(grdLst.at(i)), txtDescricao)) {
            showRow(i);
            return;
        }
    }
    // Staying on the row of an earlier text would let Enter choose a product not typed.
    showRow(-1);
}

// guarded reports a database failure; the caller still runs listed afterwards, so an empty or
// stale grid shows as it is.
void ListaProd::run(const std::function<void()>& query) {
    context::guarded(ctx_, [&] { query(); });
}

void ListaProd::filtrar() {
    filtroPendente = false;
    // The filter uses the current search option and the untrimmed text.
    run([this] { grdLst = search_.filter(tipoListProd, txtDescricao); });
    listed();
}

bool ListaProd::enterTxtDescricao() {
    if (buscaForcada || filtroPendente) {
        filtrar();
        focus = grdLst.isEmpty() ? QStringLiteral("TxtDescricao") : QStringLiteral("GrdLst");
        return false;
    }
    // In the loaded list, Enter with no current row (-1) chooses nothing and leaves the picker
    // open.
    return choose(grdLstRow);
}

// Re-runs the listing after the search option or the direct-search setting changes; a pending
// filter is dropped because the branch taken here replaces it.
void ListaProd::reload() {
    filtroPendente = false;
    if (buscaForcada) {
        // Nothing is listed until a search asks for it.
        if (!grdLst.isEmpty() || !txtDescricao.isEmpty()) filtrar();
    } else if (chkBusca && !txtDescricao.isEmpty()) {
        filtrar();
    } else {
        // The whole list comes back in the new order, and any typed text then jumps again under
        // the new search column.
        run([this] { grdLst = search_.all(tipoListProd); });
        listed();
        if (!txtDescricao.isEmpty()) jump();
    }
    focus = QStringLiteral("TxtDescricao");
}

void ListaProd::clickOpt(int tipo) {
    // The value is clamped before saving, so a bad value never reaches the setting.
    tipoListProd = std::clamp(tipo, 0, 3);
    saveSetting("TipoListProd", QString::number(tipoListProd));
    reload();
}

void ListaProd::clickChkBusca() {
    if (buscaForcada) {
        // The box snaps back on, and nothing is saved, so the user's saved choice for the normal
        // picker is kept.
        chkBusca = true;
        return;
    }
    saveSetting("BuscaDireta", chkBusca ? QStringLiteral("1") : QStringLiteral("0"));
    reload();
}

void ListaProd::clickChkImagem() {
    saveSetting("MostrarImagem", chkImagem ? QStringLiteral("1") : QStringLiteral("0"));
    // Showing the row again makes imgImagem follow the box at once.
    showRow(grdLstRow);
}

void ListaProd::clickChkCusto() {
    saveSetting("MostrarPrecoCompra", chkCusto ? QStringLiteral("1") : QStringLiteral("0"));
    // The widths read in load are reused, so the column appears or disappears without a query.
    buildColumns();
}

bool ListaProd::leaveTxtTempoEspera() {
    int value = 0;
    if (!validTempo(txtTempoEspera, &value)) {
        ctx_.prompter.warning(QStringLiteral("Valor inválido! Valores válidos: 10 a 500!"));
        focus = QStringLiteral("TxtTempoEspera");
        return false;
    }
    // A value typed as " 080" is saved as "80".
    txtTempoEspera = QString::number(value);
    saveSetting("TempoEspera", txtTempoEspera);
    return true;
}

void ListaProd::selectRow(int row) {
    showRow(row);
}

void ListaProd::listed() {
    lblVazio = grdLst.isEmpty() ? store::Lookups::NenhumRegistro : QString();
    // The first row becomes current, or none when the grid is empty.
    showRow(0);
}

void ListaProd::showRow(int row) {
    grdLstRow = row >= 0 && row < grdLst.size() ? row : -1;
    // The path is trimmed; it is empty while the box is off or no row is current.
    imgImagem = chkImagem && grdLstRow >= 0 ? grdLst.at(grdLstRow).imagem.trimmed() : QString();
}

bool ListaProd::choose(int row) {
    if (row < 0 || row >= grdLst.size()) return false;
    result = grdLst.at(row).codigo;
    return true;
}

void ListaProd::btnConfigurar() {
    // When permissao refuses, nothing opens and no message is shown.
    if (!ctx_.navigator.permissao()) return;
    ctx_.navigator.openScreen(QStringLiteral("ConfListaProd"));
    ctx_.prompter.info(newSettings);
}

void ListaProd::btnConfGeral() {
    // This check goes through the session's ConfigGeral right and shows its own refusal, unlike
    // btnConfigurar.
    if (!ctx_.session.can(QStringLiteral("ConfigGeral"))) {
        ctx_.prompter.critical(QStringLiteral("Permissão de acesso negada!"));
        return;
    }
    ctx_.navigator.openScreen(QStringLiteral("ConfGeral"));
    ctx_.prompter.info(newSettings);
}

void ListaProd::saveSetting(const char* key, const QString& value) {
    ctx_.settings.SaveSetting(QLatin1String(key), value);
}

} // namespace catalogue
