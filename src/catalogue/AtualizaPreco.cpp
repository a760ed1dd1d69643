/*
 * Drives the price update screen as plain state that a view reads and writes. load fills the
 * captions and the type list for the mode, and txtPorcentoLostFocus checks the sign. btnAtualizar
 * does the work: in update mode it reads the request once from the fields, then each pass asks for
 * a scope and hands the request to PriceUpdate::update. In undo mode PriceUpdate::restore runs
 * with only the scope. Both run inside context::guarded, and changed_ records that some pass
 * succeeded, so btnCancelar then reports OK.
 */
#include "catalogue/AtualizaPreco.h"

#include "catalogue/Listings.h"
#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "store/Numbers.h"

namespace catalogue {

void AtualizaPreco::load() {
    const bool undo = mode_ == Mode::Retornar;
    caption = undo ? QStringLiteral("Retornar Preços") : QStringLiteral("Atualização de Preços");
    label1 = undo ? QStringLiteral("Retornar ao preço antes da última atualização") : QString();
    btnAtualizarCaption = undo ? QStringLiteral("Retornar") : QStringLiteral("Atualizar");
    valuesVisible = !undo;
    cmbTipoAtuItems = {tipoIndividual, tipoGeral, tipoGrupo, tipoSubGrupo};
    cmbTipoAtu = tipoIndividual;
    focus = QStringLiteral("CmbTipoAtu");
}

void AtualizaPreco::setChkVenda(bool on) {
    chkVenda = on;
    if (on) chkCompra = false;
}

void AtualizaPreco::setChkCompra(bool on) {
    chkCompra = on;
    if (on) chkVenda = false;
}

bool AtualizaPreco::txtPorcentoLostFocus() {
    const QString sign = txtMargem.trimmed();
    // The sign is trimmed, so " + " passes. Anything else, empty included, warns and moves the
    // focus back to TxtMargem.
    if (sign == QLatin1String("+") || sign == QLatin1String("-")) return true;
    ctx_.prompter.warning(QStringLiteral("Informar + para acréscimo ou - para decréscimo!"));
    focus = QStringLiteral("TxtMargem");
    return false;
}

std::optional<std::pair<PriceUpdate::Scope, QString>> AtualizaPreco::chooseScope() {
    using Scope = PriceUpdate::Scope;
    if (cmbTipoAtu == tipoGeral) {
        txtDescricao = QStringLiteral("Atualização Geral (todos produtos)");
        return std::pair{Scope::All, QString()};
    }
    if (cmbTipoAtu == tipoIndividual) {
        // The individual type asks the navigator for a product code. An empty code cancels with
        // nullopt.
        const QString code = ctx_.navigator.listaProd();
        if (code.isEmpty()) return std::nullopt;
        txtDescricao = code;
        return std::pair{Scope::Product, code};
    }
    const bool group = cmbTipoAtu == tipoGrupo;
    const QStringList row = Listings::show(ctx_, group ? Listings::grupos(ctx_) : Listings::subGrupos(ctx_));
    // Both listings end with the description and the code.
    if (row.size() < 2 || row.last().trimmed().isEmpty()) return std::nullopt;
    // Example: a row ending ["Bebidas", " 12 "] gives code "12" and txtDescricao "12 - Bebidas".
    const QString code = row.last().trimmed();
    txtDescricao = code + QStringLiteral(" - ") + row.at(row.size() - 2).trimmed();
    return std::pair{group ? Scope::Group : Scope::SubGroup, code};
}

std::optional<PriceUpdate::Request> AtualizaPreco::readRequest() {
    PriceUpdate::Request request;
    if (!txtPorcentoLostFocus()) return std::nullopt;
    const std::optional<double> amount = store::ParseNumber(txtPorcento);
    // A value that is not a number would be taken as 0 and still overwrite the price kept
    // for the undo: it is refused.
    if (!amount || *amount < 0) {
        ctx_.prompter.warning(QStringLiteral("Valor inválido!"));
        focus = QStringLiteral("TxtPorcento");
        return std::nullopt;
    }
    // Anything but "+" is a decrease here, since txtPorcentoLostFocus has already accepted only
    // "+" or "-".
    request.raise = txtMargem.trimmed() == QLatin1String("+");
    request.amount = *amount;
    // A fixed value wins over adding a value, which wins over a percentage. optPorcento itself is
    // not read, so the kind is Percent whenever the other two are off.
    request.kind = optValorFixo    ? PriceUpdate::Kind::FixedValue
                   : optSomarValor ? PriceUpdate::Kind::AddValue
                                   : PriceUpdate::Kind::Percent;
    // The update works on cost unless sale is checked. chkCompra is not read here, because its
    // setter already clears chkVenda.
    request.onCost = !chkVenda;
    return request;
}

bool AtualizaPreco::btnAtualizar() {
    const bool undo = mode_ == Mode::Retornar;
    std::optional<PriceUpdate::Request> request;
    // In undo mode nothing is read from the fields. The request stays empty and only the scope is
    // used.
    if (!undo && !(request = readRequest())) return false;
    // The loop repeats only for single products. A general, group or subgroup pass ends it.
    for (;;) {
        const auto scope = chooseScope();
        if (!scope) return false;
        // The progress bar starts from zero on every pass.
        barraValue = 0;
        barraMax = 0;
        const auto progress = [&](int done, int total) {
            barraValue = done;
            barraMax = total;
            if (progressed) progressed();
        };
        const bool done = context::guarded(ctx_, [&] {
            if (undo) {
                PriceUpdate::restore(ctx_.db(), scope->first, scope->second, progress);
            } else {
                request->scope = scope->first;
                request->code = scope->second;
                // The update gets the company's decimal places and today's date along with the
                // request.
                PriceUpdate::update(ctx_.db(), *request, companyCasas2(ctx_.company.get()),
                                    QDate::currentDate(), progress);
            }
        });
        // guarded returns false when the work failed. The screen then stays open and changed_
        // keeps its earlier value.
        if (!done) return false;
        changed_ = true;
        if (scope->first != PriceUpdate::Scope::Product) {
            ctx_.prompter.info(undo ? QStringLiteral("Retorno de preços efetuado com sucesso!")
                                    : QStringLiteral("Atualização efetuada com sucesso!"));
            // A bulk pass returns false, so the screen stays open for another update.
            return false;
        }
        ctx_.prompter.info(undo ? QStringLiteral("Preço retornado com sucesso!")
                                : QStringLiteral("Produto atualizado com sucesso!"));
        // Declining another product closes the screen with OK. Accepting loops back to chooseScope
        // with the same request.
        if (!ctx_.prompter.question(undo ? QStringLiteral("Retornar o preço de outro produto?")
                                         : QStringLiteral("Atualizar outro produto?"))) {
            result = QStringLiteral("OK");
            return true;
        }
    }
}

void AtualizaPreco::btnCancelar() {
    // Cancel still reports OK once any pass changed prices, so the caller can tell that prices
    // moved.
    result = changed_ ? QStringLiteral("OK") : QStringLiteral("CANCELAR");
}

} // namespace catalogue
