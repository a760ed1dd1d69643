#pragma once

#include "stock/LabelSheet.h"

#include <QString>
#include <QVariantMap>

namespace context {
struct AppContext;
}
namespace reports {
class ReportCatalogue;
class UsrXRel;
struct ReportInputs;
} // namespace reports

namespace stock {

// The barcode labels, report "CODBARRA": one label per unit of each line of a document, per
// unit of each product's stock, or a fixed number per product, laid out on the sheet of
// "Etiquetas.ini", row by row; a full sheet goes on on a new page.
//
// Params: "origem" ("DOCUMENTO", "ESTOQUE" or "FIXA"); "documento" (the document number of
// its lines) or "numero" (the entry's own number); "de", "ate" (product codes) and "quant"
// (labels per product for "FIXA"); the workstation's choices "folha" (the ten sheet numbers
// separated by commas; the usual sheet when absent), "descricao", "preco", "codigo" and
// "ean13" ("1" or "0").
class LabelReport {
public:
    static inline const QString code = QStringLiteral("CODBARRA");
    static inline const QString documento = QStringLiteral("DOCUMENTO");
    static inline const QString estoque = QStringLiteral("ESTOQUE");
    static inline const QString fixa = QStringLiteral("FIXA");
    static inline const QString semCodBarra = QStringLiteral("Código de barras não cadastrado!");
    static inline const QString naoEncontrado = QStringLiteral("Código não encontrado: ");
    // The workstation setting that draws valid EAN-13 codes as EAN-13.
    static inline const QString ean13Setting = QStringLiteral("EtiquetaEAN13");
    // One barcode unit on the page, in twips (a screen pixel).
    static constexpr double twipsPerModule = 15;

    static void registerIn(reports::ReportCatalogue& catalogue);
    static int write(reports::UsrXRel& x, const reports::ReportInputs& in);

    // The sheet and the text choices of this workstation, as the report's params.
    static QVariantMap workstationParams(const context::AppContext& ctx);
    static QString sheetParam(const LabelSheet& sheet);
    static LabelSheet sheetFrom(const QString& param);
};

} // namespace stock
