/*
 * Picks a symbology for a label's code and encodes it: EAN-13 only when the option is on and
 * Ean13::IsValid accepts the code; otherwise numericCodes picks Interleaved 2 of 5 or Code 128.
 */
#include "output/LabelBarcode.h"

#include "output/Code128.h"
#include "output/Ean13.h"
#include "output/Interleaved2of5.h"

namespace output {

LabelBarcode::Kind LabelBarcode::Choose(const QString& codBarra, bool numericCodes,
                                        bool ean13Option) {
    if (ean13Option && Ean13::IsValid(codBarra))
        return Kind::Ean13;
    return numericCodes ? Kind::Interleaved2of5 : Kind::Code128;
}

BarcodeDrawing LabelBarcode::Encode(const QString& codBarra, bool numericCodes,
                                    bool ean13Option, int widening) {
    switch (Choose(codBarra, numericCodes, ean13Option)) {
    case Kind::Ean13:
        return Ean13::Encode(codBarra);
    case Kind::Interleaved2of5:
        return Interleaved2of5::Encode(codBarra, widening);
    case Kind::Code128:
        break;
    }
    // Code 128 is returned after the switch, so every Kind returns a drawing. Only the EAN-13 call
    // leaves out the widening.
    return Code128::Encode(codBarra, widening);
}

} // namespace output
