#pragma once

namespace reports {
class ReportCatalogue;
class UsrXRel;
struct ReportInputs;
} // namespace reports

namespace sales {

// The graphic receipts of a sale, each by the sale's document number "numero". They refuse
// (reports::ReportRefused) a number that is not one, "RelConta: Número de identificação
// não encontrado!" for a sale that does not exist and "Não há nenhum movimento referente a
// este número" for one without lines.

// "RELCONTA": the sale on a full page for ink-jet and laser printers, titled "titulo" (the
// workstation's DescConta) or "CONTA REFERENTE À VENDA NO BALCÃO"; a sale on credit adds
// "VENDA A PRAZO - VALOR DE CADA PARCELA: " and its due dates.
int relConta(reports::UsrXRel& x, const reports::ReportInputs& in);
// "RELFECHAMENTO": "RELATÓRIO DE FECHAMENTO DE CUPOM/DOCUMENTO", the lines of one closed
// document with its total and payment.
int relFechamento(reports::UsrXRel& x, const reports::ReportInputs& in);
// "RELCOMANDAGRAF": the receipt for a thermal or graphic receipt printer, one column as
// wide as the paper roll; "reduzido" 1 gives the short form on short pages.
int relComandaGraf(reports::UsrXRel& x, const reports::ReportInputs& in);

// Adds the sales reports to the catalogue.
void registerReports(reports::ReportCatalogue& catalogue);

} // namespace sales
