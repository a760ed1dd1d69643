#pragma once

#include "stock/QuantityCorrection.h"

#include <QString>
#include <functional>

namespace context {
struct AppContext;
}
namespace stock {

// The main-window command that corrects every product's stock quantity from its movement
// lines (see QuantityCorrection), up to the working date. It has no fields: load() asks
// the question, the progress window then runs it as soon as it is shown.
class CorrigeQuantEst {
public:
    using Progress = QuantityCorrection::Progress;

    static inline const QString caption = QStringLiteral("Corrigir quantidades em estoque");
    static inline const QString question =
        QStringLiteral("ATENÇÃO! Esta rotina irá corrigir as quantidades em estoque de acordo\n"
                       "com as quantidades constantes no Kardex (movimentos de entrada/saída).\n"
                       "\n"
                       "Tem certeza que deseja executar esta rotina?");
    static inline const QString noProducts = QStringLiteral("Nenhum produto cadastrado!");
    static inline const QString done = QStringLiteral("Quantidades em estoque corrigidas com sucesso!");

    explicit CorrigeQuantEst(context::AppContext& ctx);

    // The command line's --sim answers the question itself.
    bool ask = true;
    QString result = QStringLiteral("CANCELAR"); // "OK" once corrected
    QuantityCorrection::Summary summary;         // what the run changed

    // The question, then whether there are products at all; false when the routine does
    // not go on (the window is then not shown).
    bool load();
    // Runs the correction, reporting its progress, and shows the outcome. True on success.
    bool shown(const Progress& progress = {});

private:
    context::AppContext& ctx_;
};

} // namespace stock
