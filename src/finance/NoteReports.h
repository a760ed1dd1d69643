#pragma once

namespace reports {
class UsrXRel;
struct ReportInputs;
} // namespace reports

namespace finance {

// Both reports print the receivables the caller names: "sequencias", the accounts' sequences
// separated by commas (what the instalment screen wrote), or else "idmov", the sale's
// document number; by due date. They refuse (reports::ReportRefused) a list or number that
// is not made of digits, "Não há lançamentos para este cupom!" when nothing is left to print
// and "Erro: Cliente não cadastrado:" with the code when an account's customer is missing.

// "RELNP": one promissory note per instalment, filled in on the picture of the blank form,
// the notes one under the other down the pages.
int relNP(reports::UsrXRel& x, const reports::ReportInputs& in);

// "RELCARNE": the payment booklet, one slip per instalment for the customer to bring along,
// two slips a row with dashed cut marks between them.
int relCarne(reports::UsrXRel& x, const reports::ReportInputs& in);

} // namespace finance
