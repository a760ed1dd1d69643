#pragma once

#include <QString>

namespace shell {
class CompanyRecord;
}

namespace reports {

class UsrXRel;
struct ReportInputs;

// Decimal places of a product's price (the product screen's rule).
int priceDecimals(const QString& unit, int casas2);
// The shop's price decimals (`Casas2`); 2 when there is no company record.
int companyCasas2(const shell::CompanyRecord* company);
// The title of a price tier 1..4 (`NomePv1`..`NomePv4`), or a plain name when the shop
// left it blank.
QString tierTitle(const shell::CompanyRecord* company, int tier);
// A stock quantity as the lists show it: Brazilian decimals, no trailing zeros ("12",
// "0,25", "-3").
QString quantityText(double value);

// "RELTABPRE", the price list of the products marked for listing. Params: "ordem"
// ("codigo", the default, or "alfabetica") and "preco" (the tier 1..4, default 1).
int relTabPre(UsrXRel& x, const ReportInputs& in);
// "PRODCOMP": each product that has composition lines, with its cost, followed by its
// components.
int prodComp(UsrXRel& x, const ReportInputs& in);
// "RELPROGRUSUB": every product under its group and subgroup.
int relProGruSub(UsrXRel& x, const ReportInputs& in);
// "ESTOQUEMINIMO": stock-controlled products below their minimum stock, or above their
// maximum. Params: "tipo" ("minimo", the default, or "maximo"), "grupoDe" and "grupoAte"
// (group codes; an empty one leaves that end open).
int estoqueMinimo(UsrXRel& x, const ReportInputs& in);

} // namespace reports
