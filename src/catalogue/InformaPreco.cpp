/*
 * Reads one price from the text box; the focus stays on TxtPreco until a number is accepted or the
 * dialog is cancelled.
 */
#include "catalogue/InformaPreco.h"

#include "context/AppContext.h"
#include "context/Prompter.h"
#include "store/Numbers.h"

namespace catalogue {

void InformaPreco::load() {
    focus = QStringLiteral("TxtPreco");
}

// Zero passes and a negative value is refused; on refusal `result` keeps its earlier value.
bool InformaPreco::btnOK() {
    const std::optional<double> price = store::ParseNumber(txtPreco);
    if (!price || *price < 0) {
        ctx_.prompter.warning(QStringLiteral("Valor inválido!"));
        focus = QStringLiteral("TxtPreco");
        return false;
    }
    value = *price;
    result = QStringLiteral("OK");
    return true;
}

void InformaPreco::btnCancelar() {
    result = QStringLiteral("CANCELAR");
}

} // namespace catalogue
