/*
 * Runs the RazaoSocial register on the common Cadastro cycle, adding two field lists and a CNPJ
 * check. layout gives the table, the ten fields, the two grid columns and the required Nome. load
 * fills the UF list before the base load runs. Entering Cidade fills the city list from the UF
 * typed, and leaving CNPJ validates it. Both hooks set focus to send the user back to the field at
 * fault.
 */
#include "catalogue/RazaoSocial.h"

#include "context/AppContext.h"
#include "context/Prompter.h"
#include "store/TaxNumbers.h"

namespace catalogue {

namespace {

using Kind = RegisterField::Kind;

Register layout() {
    // Each field entry gives the column, the control, the caption and the length, then a kind and
    // an input mask where given.
    Register r;
    r.title = QStringLiteral("Cadastro de Responsáveis/Razões Sociais");
    r.table = QStringLiteral("RazaoSocial");
    r.fields = {
        {QStringLiteral("Nome"), QStringLiteral("TxtNome"), QStringLiteral("Razão Social:"), 50},
        {QStringLiteral("CNPJ"), QStringLiteral("TxtCNPJ"), QStringLiteral("CNPJ:"), 18},
        {QStringLiteral("InscEst"), QStringLiteral("TxtInscEst"), QStringLiteral("Insc. Estadual:"), 15},
        {QStringLiteral("Endereco"), QStringLiteral("TxtEndereco"), QStringLiteral("Endereço:"), 35},
        {QStringLiteral("Bairro"), QStringLiteral("TxtBairro"), QStringLiteral("Bairro:"), 25},
        {QStringLiteral("UF"), QStringLiteral("TxtUF"), QStringLiteral("UF:"), 2, Kind::List},
        {QStringLiteral("Cidade"), QStringLiteral("TxtCidade"), QStringLiteral("Cidade:"), 30, Kind::List},
        {QStringLiteral("CEP"), QStringLiteral("TxtCEP"), QStringLiteral("CEP:"), 11, Kind::Text,
         QStringLiteral("99.999-999;_")},
        {QStringLiteral("Fone"), QStringLiteral("TxtFone"), QStringLiteral("Fone:"), 50},
        {QStringLiteral("Email"), QStringLiteral("TxtEmail"), QStringLiteral("E-mail:"), 50},
    };
    r.gridHeaders = {QStringLiteral("Código"), QStringLiteral("Nome")};
    r.gridWidths = {6, 0};
    r.gridColumns = {QStringLiteral("Codigo"), QStringLiteral("Nome")};
    r.required = QStringLiteral("Nome");
    r.requiredMessage = QStringLiteral("Favor informar a Razão Social!");
    return r;
}

} // namespace

RazaoSocial::RazaoSocial(context::AppContext& ctx) : Cadastro(ctx, layout()) {}

void RazaoSocial::load() {
    // Found by column name through indexOf, so the list follows the UF field if the layout order
    // changes.
    lists[indexOf(QStringLiteral("UF"))] = states();
    Cadastro::load();
}

void RazaoSocial::enterField(int index) {
    // Only Cidade has a list that depends on another field; entering any other field changes
    // nothing.
    if (index != indexOf(QStringLiteral("Cidade"))) return;
    const QString uf = field(QStringLiteral("UF")).trimmed();
    // With no UF, the city list keeps whatever it held and the user is sent back to TxtUF.
    if (uf.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informar a UF da cidade!"));
        focus = QStringLiteral("TxtUF");
        return;
    }
    // Upper-cased, so a typed "sp" loads the same cities as "SP".
    lists[index] = cities(uf.toUpper());
}

bool RazaoSocial::checkField(int index) {
    // Every field but CNPJ passes, and so does an empty CNPJ; only a filled one has to pass
    // validCnpj.
    if (index != indexOf(QStringLiteral("CNPJ")) || fields[index].trimmed().isEmpty()) return true;
    if (store::TaxNumbers::validCnpj(fields[index])) return true;
    ctx_.prompter.warning(QStringLiteral("CNPJ inválido!"));
    focus = QStringLiteral("TxtCNPJ");
    return false;
}

} // namespace catalogue
