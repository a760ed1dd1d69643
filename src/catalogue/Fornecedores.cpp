/*
 * Holds the supplier register screen: its fields as public strings, its field events dispatched by
 * control name through enter and leave, and its buttons to include, change and delete. Codes are
 * either numeric, proposed by Parties::nextCode and zero-padded, or alphanumeric, as the company
 * setting read at load decides. shownCode_ is the code of the record last loaded from the
 * database; it decides which buttons are enabled and which row btnExcluir deletes. The textFields
 * table lets clearing and normalising walk the plain text fields, while city, UF, CEP, tax number,
 * notes and rating have their own handling.
 */
#include "catalogue/Fornecedores.h"

#include "catalogue/Parties.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "store/Numbers.h"

namespace catalogue {

namespace {

const QString table = QStringLiteral("Fornecedores");
const QString inclusao = QStringLiteral(" Inclusão");
const QString alteracao = QStringLiteral(" Alteração/Exclusão");

// One plain text field: its control name, a pointer to the member that holds it, and whether
// leaving it upper-cases the text.
struct TextField {
    const char* control;
    QString Fornecedores::*text;
    bool upper;
};

const TextField textFields[] = {
    {"TxtNome", &Fornecedores::txtNome, true},
    {"TxtContato", &Fornecedores::txtContato, true},
    {"TxtEndereco", &Fornecedores::txtEndereco, true},
    {"TxtNumero", &Fornecedores::txtNumero, true},
    {"TxtComplemento", &Fornecedores::txtComplemento, true},
    {"TxtBairro", &Fornecedores::txtBairro, true},
    {"TxtCodMun", &Fornecedores::txtCodMun, false},
    {"TxtCodPais", &Fornecedores::txtCodPais, false},
    {"TxtNomePais", &Fornecedores::txtNomePais, true},
    {"TxtInsc", &Fornecedores::txtInsc, true},
    {"TxtInscMuni", &Fornecedores::txtInscMuni, true},
    {"TxtFone", &Fornecedores::txtFone, false},
    {"TxtEmail", &Fornecedores::txtEmail, false},
    {"TxtURL", &Fornecedores::txtURL, false},
};

} // namespace

Fornecedores::Fornecedores(context::AppContext& ctx) : ctx_(ctx) {}

const QStringList& Fornecedores::grdLstHeaders() {
    static const QStringList headers = {QStringLiteral("Código"), QStringLiteral("Nome"),
                                        QStringLiteral("Municipio"), QStringLiteral("UF")};
    return headers;
}

void Fornecedores::load() {
    result.clear();
    // Read once per load; every code check and proposal below uses this answer.
    numericCodes_ = Parties::numericCodes(ctx_, table);
    context::guarded(ctx_, [&] {
        estados = Parties::states(ctx_.db());
        refreshGrid();
    });
    // Starts on an empty form with, for numeric codes, the next code already proposed.
    enterTxtCodigo();
    focus = QStringLiteral("TxtCodigo");
}

void Fornecedores::clearFields() {
    for (const TextField& f : textFields)
        (this->*f.text).clear();
    txtCidade.clear();
    txtUF.clear();
    txtCEP.clear();
    // The country fields were cleared with the other text fields and get their default values back
    // here, so every new supplier starts with them filled.
    txtCodPais = QStringLiteral("1058");
    txtNomePais = QStringLiteral("BRASIL");
    txtCGC.clear();
    txtObs.clear();
    txtAvaliacao.clear();
    cidades.clear();
    // Clearing these makes the next city choice look its CEP up again and marks no record as
    // shown.
    lookedUpCity_.clear();
    shownCode_.clear();
}

void Fornecedores::enterTxtCodigo() {
    incluirEnabled = alterarEnabled = excluirEnabled = false;
    clearFields();
    txtCodigo.clear();
    lblMensagem = inclusao;
    // For alphanumeric codes the field stays empty for the user to type.
    if (numericCodes_) context::guarded(ctx_, [&] { txtCodigo = Parties::nextCode(ctx_.db(), table); });
}

void Fornecedores::leaveTxtCodigo() {
    normaliseCode();
}

bool Fornecedores::normaliseCode() {
    QString code = txtCodigo.trimmed();
    // A numeric code left empty gets the next one, and one with other characters is refused. The
    // result is padded to Parties::numericWidth digits, and the call fails when the padded code is
    // empty.
    if (numericCodes_) {
        if (code.isEmpty()) {
            context::guarded(ctx_, [&] { code = Parties::nextCode(ctx_.db(), table); });
        } else if (!store::AllDigits(code)) {
            ctx_.prompter.warning(QStringLiteral("Informe um código numérico!"));
            focus = QStringLiteral("TxtCodigo");
            return false;
        }
        txtCodigo = store::FormatCode(code, Parties::numericWidth);
        return !txtCodigo.isEmpty();
    }
    // An alphanumeric code is upper-cased and cut to Parties::codeWidth characters; only an empty
    // one is refused.
    txtCodigo = code.toUpper().left(Parties::codeWidth);
    if (txtCodigo.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Você configurou o tipo do código de fornecedores como "
                                             "Alfanumérico (no cadastro da empresa),\npor isso informe o "
                                             "código alfanumérico do fornecedor e pressione ENTER!"));
        focus = QStringLiteral("TxtCodigo");
        return false;
    }
    return true;
}

void Fornecedores::enterTxtNome() {
    // Looks up only a code other than the one shown, so coming back to the name field does not
    // reload the record over unsaved edits.
    if (txtCodigo.isEmpty() || txtCodigo == shownCode_) return;
    showSupplier(txtCodigo);
}

bool Fornecedores::showSupplier(const QString& code) {
    std::optional<QSqlRecord> row;
    if (!context::guarded(ctx_, [&] {
            row = ctx_.db().selectOne(QStringLiteral("SELECT * FROM Fornecedores WHERE Codigo = ?"), {code});
        }))
        return false;
    txtCodigo = code;
    // Unknown code: the screen switches to inclusion and keeps whatever was typed in the other
    // fields; true is returned only when a record was loaded.
    if (!row) {
        shownCode_.clear();
        incluirEnabled = true;
        alterarEnabled = excluirEnabled = false;
        lblMensagem = inclusao;
        return false;
    }
    fillFrom(*row);
    shownCode_ = code;
    incluirEnabled = false;
    alterarEnabled = excluirEnabled = true;
    lblMensagem = alteracao;
    return true;
}

void Fornecedores::fillFrom(const QSqlRecord& row) {
    clearFields();
    // Text columns are trimmed; notes and rating below are taken as stored.
    const auto text = [&](const char* column) {
        return row.value(QString::fromLatin1(column)).toString().trimmed();
    };
    txtNome = text("Nome");
    txtContato = text("Contato");
    txtEndereco = text("Endereco");
    txtNumero = text("Numero");
    txtComplemento = text("Complemento");
    txtBairro = text("Bairro");
    txtCidade = text("Cidade");
    txtUF = text("UF");
    txtCEP = text("CEP");
    txtCodMun = text("CodMun");
    txtCodPais = text("CodPais");
    txtNomePais = text("NomePais");
    txtCGC = text("CGC");
    txtInsc = text("Insc");
    txtInscMuni = text("InscMuni");
    txtFone = text("Fone");
    txtEmail = text("Email");
    txtURL = text("URL");
    txtObs = row.value(QStringLiteral("Observacao")).toString();
    txtAvaliacao = row.value(QStringLiteral("Avaliacao")).toString();
    // Marking the stored city as looked up stops leaving the city field unchanged from overwriting
    // the stored CEP and municipality code.
    lookedUpCity_ = txtCidade;
    if (!txtUF.isEmpty()) context::guarded(ctx_, [&] { cidades = Parties::cities(ctx_.db(), txtUF); });
}

void Fornecedores::chooseGrdLst(int row) {
    // Rows out of range are ignored; the supplier is loaded from the code in the row's first
    // column.
    if (row < 0 || row >= grdLst.size()) return;
    if (showSupplier(grdLst.at(row).value(0))) focus = QStringLiteral("TxtNome");
}

void Fornecedores::btnListaCod() {
    const QString code = ctx_.navigator.openScreen(QStringLiteral("ListaFornecedores"));
    // Nothing is done when the list screen gives back no code.
    if (code.isEmpty()) return;
    if (showSupplier(code)) focus = QStringLiteral("TxtNome");
}

void Fornecedores::btnNovo() {
    enterTxtCodigo();
    focus = QStringLiteral("TxtCodigo");
}

void Fornecedores::leaveTxtCGC() {
    txtCGC = Parties::formatTaxNumber(txtCGC);
}

bool Fornecedores::checkTaxNumber() {
    const auto refusal = Parties::taxNumberRefusal(txtCGC);
    // taxNumberRefusal gives a message only when the number is refused; on refusal focus returns
    // to the tax number field.
    if (!refusal) return true;
    ctx_.prompter.warning(*refusal);
    focus = QStringLiteral("TxtCGC");
    return false;
}

void Fornecedores::enterTxtInsc() {
    // The tax number is checked when focus reaches the next field; the refusal is shown, but the
    // result is not used here.
    checkTaxNumber();
}

void Fornecedores::chooseTxtUF() {
    // The UF is kept as at most two upper-case letters and its city list reloaded; an empty UF
    // leaves the list empty.
    txtUF = txtUF.trimmed().toUpper().left(2);
    cidades.clear();
    if (txtUF.isEmpty()) return;
    context::guarded(ctx_, [&] { cidades = Parties::cities(ctx_.db(), txtUF); });
}

void Fornecedores::enterTxtCidade() {
    if (txtUF.trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informar a UF da cidade!"));
        focus = QStringLiteral("TxtUF");
        return;
    }
    // Cities are loaded here only when the list is still empty.
    if (cidades.isEmpty()) chooseTxtUF();
}

void Fornecedores::chooseTxtCidade() {
    txtCidade = txtCidade.trimmed().toUpper();
    // Looks up only a city other than the last one looked up; when the place is found its CEP and
    // municipality code replace the fields, otherwise they stay.
    if (txtCidade.isEmpty() || txtCidade == lookedUpCity_) return;
    lookedUpCity_ = txtCidade;
    context::guarded(ctx_, [&] {
        if (const auto place = Parties::place(ctx_.db(), txtUF, txtCidade)) {
            txtCEP = place->cep;
            txtCodMun = place->codIbge;
        }
    });
}

void Fornecedores::leaveTxtCEP() {
    txtCEP = Parties::formatCep(txtCEP);
}

void Fornecedores::enter(const QString& control) {
    static const std::pair<const char*, void (Fornecedores::*)()> events[] = {
        {"TxtCodigo", &Fornecedores::enterTxtCodigo},
        {"TxtNome", &Fornecedores::enterTxtNome},
        {"TxtInsc", &Fornecedores::enterTxtInsc},
        {"TxtCidade", &Fornecedores::enterTxtCidade}};
    // A control without an entry event does nothing.
    for (const auto& [name, event] : events)
        if (control == QLatin1String(name)) (this->*event)();
}

void Fornecedores::leave(const QString& control) {
    static const std::pair<const char*, void (Fornecedores::*)()> events[] = {
        {"TxtCodigo", &Fornecedores::leaveTxtCodigo},
        {"TxtCGC", &Fornecedores::leaveTxtCGC},
        {"TxtUF", &Fornecedores::chooseTxtUF},
        {"TxtCidade", &Fornecedores::chooseTxtCidade},
        {"TxtCEP", &Fornecedores::leaveTxtCEP}};
    // A control with its own leave event gets only that one; any other goes to leaveText, which
    // ignores controls outside textFields.
    for (const auto& [name, event] : events)
        if (control == QLatin1String(name)) return (this->*event)();
    leaveText(control);
}

void Fornecedores::leaveText(const QString& control) {
    for (const TextField& f : textFields) {
        if (control != QLatin1String(f.control)) continue;
        QString& text = this->*f.text;
        text = f.upper ? text.trimmed().toUpper() : text.trimmed();
        return;
    }
}

// Applies the leave normalisations before a save, so a field edited without leaving it is still
// trimmed, upper-cased or formatted.
void Fornecedores::normaliseTexts() {
    for (const TextField& f : textFields)
        leaveText(QString::fromLatin1(f.control));
    txtCidade = txtCidade.trimmed().toUpper();
    leaveTxtCEP();
    leaveTxtCGC();
}

void Fornecedores::write(bool insert) {
    // Every insert and update also sets Atualizado to "S".
    store::Database::ColumnValues values = {
        {QStringLiteral("Nome"), txtNome},
        {QStringLiteral("Contato"), txtContato},
        {QStringLiteral("Endereco"), txtEndereco},
        {QStringLiteral("Numero"), txtNumero},
        {QStringLiteral("Complemento"), txtComplemento},
        {QStringLiteral("Bairro"), txtBairro},
        {QStringLiteral("Cidade"), txtCidade},
        {QStringLiteral("UF"), txtUF},
        {QStringLiteral("CEP"), txtCEP},
        {QStringLiteral("CodMun"), txtCodMun},
        {QStringLiteral("CodPais"), txtCodPais},
        {QStringLiteral("NomePais"), txtNomePais},
        {QStringLiteral("CGC"), txtCGC},
        {QStringLiteral("Insc"), txtInsc},
        {QStringLiteral("InscMuni"), txtInscMuni},
        {QStringLiteral("Fone"), txtFone},
        {QStringLiteral("Email"), txtEmail},
        {QStringLiteral("URL"), txtURL},
        {QStringLiteral("Observacao"), txtObs},
        {QStringLiteral("Avaliacao"), txtAvaliacao},
        {QStringLiteral("Atualizado"), QStringLiteral("S")},
    };
    store::Database& db = ctx_.db();
    if (insert) {
        // Codigo goes in only on insert; an update leaves it as it is and uses it to find the row.
        values.prepend({QStringLiteral("Codigo"), txtCodigo});
        db.insert(table, values);
        return;
    }
    QStringList assignments;
    QVariantList params;
    for (const auto& [column, value] : values) {
        assignments << db.quote(column) + QStringLiteral(" = ?");
        params << value;
    }
    // The code comes last, matching the WHERE placeholder after the SET values, which follow the
    // column list in the same order.
    params << txtCodigo;
    db.exec(QStringLiteral("UPDATE Fornecedores SET %1 WHERE Codigo = ?")
                .arg(assignments.join(QStringLiteral(", "))),
            params);
}

void Fornecedores::btnIncluir() {
    // Checks run in order: code, normalised texts, a name, the tax number, then a code not already
    // used; the form is reset only after a successful insert.
    if (!normaliseCode()) return;
    normaliseTexts();
    if (txtNome.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informar o nome do fornecedor!"));
        focus = QStringLiteral("TxtNome");
        return;
    }
    if (!checkTaxNumber()) return;
    bool written = false;
    context::guarded(ctx_, [&] {
        if (ctx_.db().selectOne(QStringLiteral("SELECT Codigo FROM Fornecedores WHERE Codigo = ?"),
                                {txtCodigo})) {
            // The code already exists: nothing is written, written stays false, and focus goes
            // back to the code.
            ctx_.prompter.warning(QStringLiteral("Já existe um fornecedor com este código!"));
            focus = QStringLiteral("TxtCodigo");
            return;
        }
        write(true);
        refreshGrid();
        written = true;
    });
    if (!written) return;
    enterTxtCodigo();
    focus = QStringLiteral("TxtCodigo");
}

void Fornecedores::btnAlterar() {
    // No code check here: the row changed is the one whose code is in txtCodigo.
    normaliseTexts();
    if (txtNome.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informar o nome do fornecedor!"));
        focus = QStringLiteral("TxtNome");
        return;
    }
    if (!checkTaxNumber()) return;
    if (!context::guarded(ctx_, [&] {
            write(false);
            refreshGrid();
        }))
        return;
    enterTxtCodigo();
    focus = QStringLiteral("TxtCodigo");
}

void Fornecedores::btnExcluir() {
    // Deletes the record that was loaded, by shownCode_, not whatever code is typed now.
    if (shownCode_.isEmpty()) return;
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja excluir este registro?"), true))
        return;
    if (!context::guarded(ctx_, [&] {
            ctx_.db().exec(QStringLiteral("DELETE FROM Fornecedores WHERE Codigo = ?"), {shownCode_});
            refreshGrid();
        }))
        return;
    enterTxtCodigo();
    focus = QStringLiteral("TxtCodigo");
}

// Called from inside guarded blocks; the rows come by code, with their texts trimmed.
void Fornecedores::refreshGrid() {
    grdLst.clear();
    for (const QSqlRecord& row : ctx_.db().select(
             QStringLiteral("SELECT Codigo, Nome, Cidade, UF FROM Fornecedores ORDER BY Codigo")))
        grdLst << QStringList{row.value(0).toString().trimmed(), row.value(1).toString().trimmed(),
                              row.value(2).toString().trimmed(), row.value(3).toString().trimmed()};
}

} // namespace catalogue
