#pragma once

#include <QString>

#include <array>

namespace context {
struct AppContext;
}

namespace sales {

struct ReceiptLayout;

// The receipt layout screen: the column widths, closing message, feed and margin of the
// text receipt, kept in this workstation's Cupom.cfg.
class ConfigCupom {
public:
    static inline const QString caption = QStringLiteral("Configurar cupom");
    static inline const QString warningText =
        QStringLiteral("Atenção! Esta configuração só é válida para\nimpressoras matriciais e comandas!\n"
                       "Veja se a configuração está correta no cadastro da empresa!");
    static inline const QString restoredText =
        QStringLiteral("Configurações padrões restauradas com sucesso!");
    static inline const QString noSaleText = QStringLiteral("Não há nenhuma venda fechada para visualizar!");
    static constexpr int messageField = 8;
    // The largest width or count a field takes.
    static constexpr int largest = 999;

    explicit ConfigCupom(context::AppContext& ctx);

    // TxtPos0 to TxtPos7: P0 to P7; TxtPos8: the closing message; TxtPos9: P8 (empty lines
    // after the receipt); TxtPos10: P9 (left margin).
    std::array<QString, 11> txtPos;
    bool chkCondensado = true;
    QString focus;
    QString result = QStringLiteral("CANCELAR"); // "OK" once written

    // Shows the fields from the file (the defaults without one), then the warning that the
    // layout only serves text printers.
    void load();
    // Writes the layout; a field that is not a whole number from 0 to `largest` is refused.
    bool btnOK();
    // Fills the fields with the standard layout; the file is written only by btnOK.
    void btnRestaurar();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }
    // The receipt of the last closed sale as the fields lay it out, on the preview screen,
    // before anything is written.
    void btnVisualizar();

    // The layout the fields hold over the one in the file; false when a number does not read
    // (its field in *bad).
    bool layout(ReceiptLayout& out, int* bad = nullptr) const;
    void show(const ReceiptLayout& layout);

private:
    // The layout typed, or a warning about the field that does not read.
    bool typedLayout(ReceiptLayout& out);

    context::AppContext& ctx_;
};

} // namespace sales
