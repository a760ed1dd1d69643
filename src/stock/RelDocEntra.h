#pragma once

#include <QString>

namespace context {
struct AppContext;
}
namespace stock {

// "Entradas por documento": asks for the number of an entry document and shows its report
// ("RELDOCENTRA"), which says so when the number names no entry document. A routine
// without a window of its own: the number is typed in an input box.
class RelDocEntra {
public:
    static inline const QString caption = QStringLiteral("Entradas por documento");

    explicit RelDocEntra(context::AppContext& ctx);

    QString result; // "OK" once the report was asked for, "CANCELAR"

    // Asks the number; an empty answer or a cancelled box shows nothing.
    void load();

private:
    context::AppContext& ctx_;
};

} // namespace stock
