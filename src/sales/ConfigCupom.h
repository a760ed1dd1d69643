#pragma once

#include <QString>

#include <array>

namespace context {
struct AppContext;
}

namespace sales {

struct ReceiptLayout;
struct PrinterOptions;

// The receipt layout screen: the column widths, closing message, feed and margin of the
// text receipt, kept in this workstation's Cupom.cfg; and this workstation's receipt printer
// options (drawer pulses, code page of the accents, paper cut) with a test page.
class ConfigCupom {
public:
    static inline const QString caption = QStringLiteral("Configurar cupom");
    static inline const QString warningText =
        QStringLiteral("Atenção! Esta configuração só é válida para\nimpressoras matriciais e comandas!\n"
                       "Veja se a configuração está correta no cadastro da empresa!");
    static inline const QString restoredText =
        QStringLiteral("Configurações padrões restauradas com sucesso!");
    static inline const QString noSaleText = QStringLiteral("Não há nenhuma venda fechada para visualizar!");
    static inline const QString badPulseText =
        QStringLiteral("Informe o pulso da gaveta como números de 0 a 255 separados por vírgulas!");
    static inline const QString testSentText = QStringLiteral("Página de teste enviada para %1.");
    static constexpr int messageField = 8;
    // The largest width or count a field takes.
    static constexpr int largest = 999;

    explicit ConfigCupom(context::AppContext& ctx);

    // TxtPos0 to TxtPos7: P0 to P7; TxtPos8: the closing message; TxtPos9: P8 (empty lines
    // after the receipt); TxtPos10: P9 (left margin).
    std::array<QString, 11> txtPos;
    bool chkCondensado = true;
    // The printer options: the drawer pulses as numbers ("27, 118, 140"), the code page's
    // name (PrinterOptions::codePageNames) and the paper cut.
    QString txtGavetaBalcao, txtGavetaFechamento, cmbPaginaCodigo;
    bool chkCorte = false;
    QString focus;
    QString result = QStringLiteral("CANCELAR"); // "OK" once written

    // Shows the fields from the file (the defaults without one), then the warning that the
    // layout only serves text printers.
    void load();
    // Writes the layout and the printer options; a field that is not a whole number from 0
    // to `largest`, or a pulse that does not read, is refused.
    bool btnOK();
    // Fills the fields with the standard layout and printer options; nothing is written
    // before btnOK.
    void btnRestaurar();
    // The test page, as the fields lay it out, on the receipt printer's port; nothing is
    // written.
    void btnTeste();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }
    // The receipt of the last closed sale as the fields lay it out, on the preview screen,
    // before anything is written.
    void btnVisualizar();

    // The layout the fields hold over the one in the file; false when a number does not read
    // (its field in *bad).
    bool layout(ReceiptLayout& out, int* bad = nullptr) const;
    void show(const ReceiptLayout& layout);
    void show(const PrinterOptions& options);
    // The printer options the fields hold; false when a pulse does not read (its field in
    // *bad).
    bool options(PrinterOptions& out, QString* bad = nullptr) const;

private:
    // The layout typed, or a warning about the field that does not read.
    bool typedLayout(ReceiptLayout& out);
    bool typedOptions(PrinterOptions& out);

    context::AppContext& ctx_;
};

} // namespace sales
