/*
 * Asks for an entry document number in an input box and opens the RELDOCENTRA report for it.
 * result stays CANCELAR when the box is cancelled or left blank.
 */
#include "stock/RelDocEntra.h"

#include "context/AppContext.h"
#include "context/Navigator.h"
#include "context/Prompter.h"

namespace stock {

RelDocEntra::RelDocEntra(context::AppContext& ctx) : ctx_(ctx) {}

void RelDocEntra::load() {
    result = QStringLiteral("CANCELAR");
    const std::optional<QString> typed =
        ctx_.prompter.input(QStringLiteral("Informe o número do documento de entrada:"), caption);
    if (!typed || typed->trimmed().isEmpty()) return;
    ctx_.navigator.openReport(QStringLiteral("RELDOCENTRA"), {{QStringLiteral("numero"), typed->trimmed()}});
    result = QStringLiteral("OK");
}

} // namespace stock
