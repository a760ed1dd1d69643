#pragma once

#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace stock {

// The register of movement types: 16 entry rows with the fixed codes "01" to "16" and 16
// exit rows with "20" to "35", each with its description and `Valor` ("X" when the type's
// documents carry money).
class CadTipoMov {
public:
    static inline const QString caption = QStringLiteral("Cadastro de Tipos de Movimentos de Entrada/Saída");
    static constexpr int rows = 16;

    explicit CadTipoMov(context::AppContext& ctx);

    // One entry per row, in code order.
    QStringList txtCodEntra, txtDescEntra, txtValorEnt;
    QStringList txtCodSai, txtDescSai, txtValorSai;
    QString result; // "OK" once written, "CANCELAR"

    // Fills the rows. On this workstation's first opening (option "CorrigirDuplicados" not
    // yet set) the standard types are first written afresh, which also clears duplicates
    // older versions left behind.
    void load();
    // Writes every row whose description is filled (changed or added); true when written,
    // and the screen closes.
    bool btnGravar();
    void btnSair() { result = QStringLiteral("CANCELAR"); }

private:
    void correctDuplicates();

    context::AppContext& ctx_;
};

} // namespace stock
