#pragma once

#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
class SettingsStore;
} // namespace context

namespace sales {

// Printing the receipt of a closed sale, the way this workstation's printer takes it: the
// text receipt on a dot-matrix printer or a receipt printer (types "01" and "02"), drawn on
// the preview screen when the port is "VIDEO", or a graphic report through the report
// screen for the other types ("03" "RELCOMANDAGRAF", "04" to "06" "RELCONTA"). Every
// failure is told to the user here; the caller only learns whether the receipt went out.
class SaleReceipt {
public:
    static inline const QString portMissing =
        QStringLiteral("Informe a porta da impressora no cadastro da empresa ou em Configurações Gerais!");
    // The port that shows the text receipt on the screen instead of printing it.
    static inline const QString previewPort = QStringLiteral("VIDEO");

    // Prints the receipt of sale `numero` after its closing; `delivery` is the delivery
    // information asked at the closing (deliveryText), printed under the receipt. False
    // when it did not go out (the reason already shown).
    static bool print(context::AppContext& ctx, qint64 numero, const QString& delivery = {});
    // The main window's reprint: the screen `list` ("ContasFechadas", the closed-sale list,
    // or "CuponsFechados", the closed receipts browser) chooses the sale, printed as at its
    // closing on a text printer, as "RELCOMANDAGRAF" on a type "03" and as "RELFECHAMENTO"
    // on the other graphic types. False when nothing was printed.
    static bool reprint(context::AppContext& ctx, const QString& list = QStringLiteral("ContasFechadas"));
    // The text receipt of sale `numero` on the text printer's port (or the preview).
    static bool printText(context::AppContext& ctx, qint64 numero, const QString& delivery = {});

    // The delivery information of this workstation's last closing: customer name, two
    // address lines and three remarks (the settings "NomeCliente", "Endereco1", "Endereco2",
    // "ObsDelivery1" to "ObsDelivery3"), the given ones one to a line; empty when none is.
    static QString deliveryText(const context::SettingsStore& settings);

    // Whose drawer pulse is sent: the counter sale's or the closing screen's (each a
    // workstation setting of PrinterOptions, with its own default).
    enum class Drawer { Counter, Closing };

    // Opens the cash drawer through the receipt printer's port (LPT1 when none is set);
    // the question before it belongs to the caller. Whatever the printer model, the pulse
    // goes to the port. False, with the reason shown, when the port could not be written.
    static bool openDrawer(context::AppContext& ctx, Drawer which = Drawer::Counter);

    // The printer type: the two digits in front of the workstation's `TipoImpressora`,
    // else the shop's; 1 (a text printer) when neither says.
    static int printerType(const context::AppContext& ctx);
    // The printer kinds as the settings store them ("01 - Matricial em LPT1, LPT2, ..." to
    // "06 - ..."); only their first two characters are read.
    static const QStringList& printerTypes();
    // The receipt printer's port: the workstation's `PortaImpressora`, else `SaidaImp`,
    // else the shop's `SaidaImpressora`; empty when none is set.
    static QString port(const context::AppContext& ctx);
};

} // namespace sales
