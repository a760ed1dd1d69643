#pragma once

#include "output/BarcodeDrawing.h"

#include <QString>

namespace output {

// Which barcode a product label carries: Interleaved 2 of 5 when the shop's product codes
// are numeric (`TipoCod` "Numérico", see context::CompanyRecord::numericCodes), Code 128
// otherwise. With the workstation's EAN-13 option on, a `CodBarra` that is a valid EAN-13
// is drawn as EAN-13 instead, the symbology shop scanners read by default; any other code
// keeps the usual choice.
class LabelBarcode {
public:
    enum class Kind { Interleaved2of5, Code128, Ean13 };

    static Kind Choose(const QString& codBarra, bool numericCodes, bool ean13Option);

    // The drawing of the chosen kind (EAN-13 takes no space widening).
    static BarcodeDrawing Encode(const QString& codBarra, bool numericCodes, bool ean13Option,
                                 int widening);
};

} // namespace output
