#pragma once

#include <QString>

namespace reports {
class ReportCatalogue;
class UsrXRel;
struct ReportInputs;
} // namespace reports
namespace context {
class CompanyRecord;
}
namespace catalogue {

// Adds the catalogue's reports (products, customers and suppliers) to the catalogue.
void registerReports(reports::ReportCatalogue& catalogue);

// Decimal places of a product's price (the product screen's rule).
int priceDecimals(const QString& unit, int casas2);
// The shop's price decimals (`Casas2`); 2 when there is no company record.
int companyCasas2(const context::CompanyRecord* company);
// The title of a price tier 1..4 (`NomePv1`..`NomePv4`), or a plain name when the shop
// left it blank.
QString tierTitle(const context::CompanyRecord* company, int tier);
// A stock quantity as the lists show it: Brazilian decimals, no trailing zeros ("12",
// "0,25", "-3").
QString quantityText(double value);

// "RELTABPRE", the price list of the products marked for listing. Params: "ordem"
// ("codigo", the default, or "alfabetica") and "preco" (the tier 1..4, default 1).
int relTabPre(reports::UsrXRel& x, const reports::ReportInputs& in);
// "PRODCOMP": each product that has composition lines, with its cost, followed by its
// components.
int prodComp(reports::UsrXRel& x, const reports::ReportInputs& in);
// "RELPROGRUSUB": every product under its group and subgroup.
int relProGruSub(reports::UsrXRel& x, const reports::ReportInputs& in);
// "ESTOQUEMINIMO": stock-controlled products below their minimum stock, or above their
// maximum. Params: "tipo" ("minimo", the default, or "maximo"), "grupoDe" and "grupoAte"
// (group codes; an empty one leaves that end open).
int estoqueMinimo(reports::UsrXRel& x, const reports::ReportInputs& in);

} // namespace catalogue
