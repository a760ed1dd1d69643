#pragma once

#include "sales/PrinterOptions.h"
#include "sales/ReceiptLayout.h"
#include "sales/TextReport.h"

#include <QString>

namespace context {
struct AppContext;
}

namespace sales {

// A page that shows whether the receipt printer is set up right: the layout's line width as
// a ruler, the accented letters as the workstation prints them (in the chosen code page, or
// replaced), a line in bold and one without, the feed lines of the layout, then the counter
// sale's drawer pulse and the paper cut when it is on.
class PrinterTestPage {
public:
    static inline const QString upperAccents = QStringLiteral("ÁÀÂÃ ÉÊ Í ÓÔÕ Ú Ç º");
    static inline const QString lowerAccents = QStringLiteral("áàâã éê í óôõ ú ç");
    static inline const QString boldText = QStringLiteral("NEGRITO LIGADO");
    static inline const QString plainText = QStringLiteral("NEGRITO DESLIGADO");

    // The page for the layout, the printer model (the company's `Modelo`) and the options,
    // printed (bytes with the control codes) or previewed.
    static TextReport build(const ReceiptLayout& layout, const QString& modelo, const PrinterOptions& options,
                            bool print = true);
    // A ruler `width` characters long: "----+----1----+----2...", the tens' digit at every
    // tenth column.
    static QString ruler(int width);

    // Prints the page on `port` (the preview for "VIDEO"); every failure told to the user.
    // False when it did not go out.
    static bool print(context::AppContext& ctx, const QString& port, const ReceiptLayout& layout,
                      const PrinterOptions& options);
};

} // namespace sales
