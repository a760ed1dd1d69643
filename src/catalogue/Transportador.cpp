/*
 * Runs the carrier register on the common Cadastro cycle. load fills the UF list before the base
 * load. Entering Municipio fills the municipality list from the UF typed. Leaving the CNPJ field
 * validates it as a CPF or as a CNPJ, chosen by how many digits it holds. Each failure warns the
 * user and sets focus back to the field at fault.
 */
#include "catalogue/Transportador.h"

#include "context/AppContext.h"
#include "context/Prompter.h"
#include "store/TaxNumbers.h"

namespace catalogue {

namespace {

using Kind = RegisterField::Kind;

Register layout() {
    Register r;
    r.title = QStringLiteral("Cadastro de Transportadores");
    r.table = QStringLiteral("Transportador");
    r.keyWidth = 4;
    r.fields = {
        {QStringLiteral("Nome"), QStringLiteral("TxtNome"), QStringLiteral("Nome:"), 70},
        {QStringLiteral("CNPJ"), QStringLiteral("TxtCNPJ"), QStringLiteral("CNPJ/CPF:"), 18},
        {QStringLiteral("InscEst"), QStringLiteral("TxtInscEst"), QStringLiteral("Insc. Estadual:"), 15},
        {QStringLiteral("Endereco"), QStringLiteral("TxtEndereco"), QStringLiteral("Endereço:"), 50},
        {QStringLiteral("UF"), QStringLiteral("TxtUF"), QStringLiteral("UF:"), 2, Kind::List},
        {QStringLiteral("Municipio"), QStringLiteral("TxtMunicipio"), QStringLiteral("Município:"), 20,
         Kind::List},
    };
    r.gridHeaders = {QStringLiteral("Cód."), QStringLiteral("Nome"), QStringLiteral("CNPJ")};
    r.gridWidths = {6, 0, 18};
    r.gridColumns = {QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("CNPJ")};
    r.required = QStringLiteral("Nome");
    r.requiredMessage = QStringLiteral("Favor informar o nome do Transportador!");
    return r;
}

} // namespace

Transportador::Transportador(context::AppContext& ctx) : Cadastro(ctx, layout()) {}

void Transportador::load() {
    // Found by column name, so the list follows the UF field if the layout order changes.
    lists[indexOf(QStringLiteral("UF"))] = states();
    Cadastro::load();
}

void Transportador::enterField(int index) {
    // Only Municipio has a list that depends on another field; entering any other field changes
    // nothing.
    if (index != indexOf(QStringLiteral("Municipio"))) return;
    const QString uf = field(QStringLiteral("UF")).trimmed();
    // With no UF, the municipality list keeps whatever it held and the user is sent back to TxtUF.
    if (uf.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informar a UF do município!"));
        focus = QStringLiteral("TxtUF");
        return;
    }
    lists[index] = cities(uf.toUpper());
}

bool Transportador::checkField(int index) {
    if (index != indexOf(QStringLiteral("CNPJ"))) return true;
    // Only the digits are validated, so punctuation typed in the field does not count toward the
    // length.
    const QString digits = store::TaxNumbers::digits(fields[index]);
    // An empty field passes, and so does one with no digits at all.
    if (digits.isEmpty()) return true;
    // Twelve digits or more can only be a company's number; fewer, a person's.
    const bool company = digits.size() >= 12;
    if (company ? store::TaxNumbers::validCnpj(digits) : store::TaxNumbers::validCpf(digits)) return true;
    ctx_.prompter.warning(company ? QStringLiteral("CNPJ inválido!") : QStringLiteral("CPF inválido!"));
    focus = QStringLiteral("TxtCNPJ");
    return false;
}

} // namespace catalogue
