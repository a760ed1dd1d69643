/*
 * Implements the customer screen on its own rather than through `Cadastro`. Each control has a
 * member, and `enter`/`leave` dispatch control names to event methods. The code is numeric or
 * alphanumeric depending on `Parties::numericCodes`. Entering the name looks the code up in
 * `showCustomer`, which fills the fields and switches to alteration mode, or keeps the typed data
 * for inclusion. Each command normalises the texts, checks the name, tax number and numbers, and
 * writes through `write`, which builds one column list for insert or update. The account grid
 * shows the customer's entries from the optional `CustomerAccount`, totals the unpaid ones and
 * lets a chosen one be settled.
 */
#include "catalogue/Clientes.h"

#include "catalogue/Parties.h"
#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "store/Dates.h"
#include "store/Lookups.h"
#include "store/Numbers.h"

#include <QRegularExpression>

namespace catalogue {

namespace {

const QString table = QStringLiteral("Clientes");
const QString semLancamentos = QStringLiteral("Não há lançamentos para este cliente!");

// The plain fields, by control: the member and whether leaving it upper-cases it.
struct TextField {
    // A pointer to member, so this one table drives clearing in `clearFields`, normalising in
    // `leaveText` and the full pass in `normaliseTexts`.
    const char* control;
    QString Clientes::*text;
    bool upper;
};

// Fields marked false keep their case: the codes, phone, email and URL.
const TextField textFields[] = {
    {"TxtNome", &Clientes::txtNome, true},        {"TxtEndereco", &Clientes::txtEndereco, true},
    {"TxtNumero", &Clientes::txtNumero, true},    {"TxtComplemento", &Clientes::txtComplemento, true},
    {"TxtBairro", &Clientes::txtBairro, true},    {"TxtCodMun", &Clientes::txtCodMun, false},
    {"TxtCodPais", &Clientes::txtCodPais, false}, {"TxtNomePais", &Clientes::txtNomePais, true},
    {"TxtInsc", &Clientes::txtInsc, true},        {"TxtInscMuni", &Clientes::txtInscMuni, true},
    {"TxtFone", &Clientes::txtFone, false},       {"TxtContato", &Clientes::txtContato, true},
    {"TxtEmail", &Clientes::txtEmail, false},     {"TxtURL", &Clientes::txtURL, false},
};

// A birth date typed with a two-digit year: years below 15 are this century's, the others
// the last one's. Other texts go through the date box's usual completion.
QString birthDate(const QString& typed) {
    // Two accepted forms: day/month/two-digit year with "/", "." or "-" separators, or six digits
    // ddmmyy.
    static const QRegularExpression shortYear(
        QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2})$|^(\\d{2})(\\d{2})(\\d{2})$"));
    const QRegularExpressionMatch m = shortYear.match(typed.trimmed());
    if (!m.hasMatch()) return store::NormalizeDate(typed);
    // The slash form fills groups 1 to 3 and the six-digit form groups 4 to 6; `base` points at
    // the day of whichever matched.
    const int base = m.captured(1).isEmpty() ? 4 : 1;
    const int year = m.captured(base + 2).toInt();
    // For example, "5/3/14" becomes "05/03/2014", and "250390" becomes "25/03/1990". Day and month
    // are not checked here; `leaveTxtNasc` parses the result afterwards.
    return QStringLiteral("%1/%2/%3")
        .arg(m.captured(base).toInt(), 2, 10, QLatin1Char('0'))
        .arg(m.captured(base + 1).toInt(), 2, 10, QLatin1Char('0'))
        .arg(year < 15 ? 2000 + year : 1900 + year);
}

} // namespace

Clientes::Clientes(context::AppContext& ctx, CustomerAccount* account, bool novoCliente)
    : ctx_(ctx), account_(account), novoCliente_(novoCliente) {}

const QStringList& Clientes::grdLstHeaders() {
    static const QStringList headers = {QStringLiteral("Código"), QStringLiteral("Nome"),
                                        QStringLiteral("Municipio"), QStringLiteral("UF")};
    return headers;
}

const QStringList& Clientes::grdMovHeaders() {
    static const QStringList headers = {
        QStringLiteral("Seq."),    QStringLiteral("Documento"),  QStringLiteral("Descrição"),
        QStringLiteral("Emissão"), QStringLiteral("Vencimento"), QStringLiteral("Baixa"),
        QStringLiteral("Valor"),   QStringLiteral("Juros"),      QStringLiteral("Pago")};
    return headers;
}

// Stores the person/company choice as the text "True" or "False"; `isFisica` reads these back.
QString Clientes::pessoaText(bool fisica) {
    return fisica ? QStringLiteral("True") : QStringLiteral("False");
}

// "FALSE", "0", "N", "NÃO", "JURIDICA" and "JURÍDICA" mean a company, compared after trimming and
// upper-casing. Any other text means a person.
bool Clientes::isFisica(const QString& pessoa) {
    const QString p = pessoa.trimmed().toUpper();
    // Empty is the screen's default, a person.
    return !(p == QLatin1String("FALSE") || p == QLatin1String("0") || p == QLatin1String("N") ||
             p == QLatin1String("NÃO") || p == QLatin1String("JURIDICA") || p == QLatin1String("JURÍDICA"));
}

// ---- Activation ----

void Clientes::load() {
    result.clear();
    // Must be set before `enterTxtCodigo`, which proposes a code only for numeric codes.
    numericCodes_ = Parties::numericCodes(ctx_, table);
    // Must be set before `clearFields` runs, since the limit is formatted with this many decimals.
    casas2_ = companyCasas2(ctx_.company.get());
    lblLimite = QStringLiteral("Limite de compras ") +
                (ctx_.company ? ctx_.company->text(QStringLiteral("Moeda")).trimmed() : QString());
    chkMostrarPagas =
        ctx_.settings.GetSetting(QStringLiteral("MostrarPagas")).trimmed() == QLatin1String("1");
    // States and grid are read under one guard; a failure leaves both as they were.
    context::guarded(ctx_, [&] {
        estados = Parties::states(ctx_.db());
        refreshGrid();
    });
    enterTxtCodigo();
    focus = QStringLiteral("TxtCodigo");
}

void Clientes::clearFields() {
    optFisica = true;
    for (const TextField& f : textFields)
        (this->*f.text).clear();
    // The defaults for a new customer: a person, sex "M" and the home country's code and name.
    txtSexo = QStringLiteral("M");
    txtCidade.clear();
    txtUF.clear();
    txtCEP.clear();
    txtCodPais = QStringLiteral("1058");
    txtNomePais = QStringLiteral("BRASIL");
    txtCGC.clear();
    txtDesconto = store::FormatNumber(0, 2);
    txtLimite = store::FormatNumber(0, casas2_);
    txtNasc.clear();
    txtObs.clear();
    txtVendedor.clear();
    lblVendedor.clear();
    cidades.clear();
    lookedUpCity_.clear();
    shownCode_.clear();
    // `shownCode_` was just cleared, so this empties the account grid and sets the total to 0.
    refreshAccount();
}

// ---- The code ----

void Clientes::enterTxtCodigo() {
    incluirEnabled = alterarEnabled = excluirEnabled = false;
    clearFields();
    txtCodigo.clear();
    // Alphanumeric codes get no proposal and are left for the user to type.
    if (numericCodes_) context::guarded(ctx_, [&] { txtCodigo = Parties::nextCode(ctx_.db(), table); });
}

void Clientes::leaveTxtCodigo() {
    normaliseCode();
}

bool Clientes::normaliseCode() {
    QString code = txtCodigo.trimmed();
    if (numericCodes_) {
        // An empty numeric code takes the next free code.
        if (code.isEmpty()) {
            context::guarded(ctx_, [&] { code = Parties::nextCode(ctx_.db(), table); });
        } else if (!store::AllDigits(code)) {
            ctx_.prompter.warning(QStringLiteral("Informe um código numérico!"));
            focus = QStringLiteral("TxtCodigo");
            return false;
        }
        txtCodigo = store::FormatCode(code, Parties::numericWidth);
        // Returns false when the code comes out empty, so callers stop.
        return !txtCodigo.isEmpty();
    }
    // Alphanumeric codes are upper-cased and cut to `Parties::codeWidth`.
    txtCodigo = code.toUpper().left(Parties::codeWidth);
    if (txtCodigo.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Você configurou o tipo do código de clientes como Alfanumérico "
                                             "(no cadastro da empresa),\npor isso informe o código "
                                             "alfanumérico do cliente e pressione ENTER!"));
        focus = QStringLiteral("TxtCodigo");
        return false;
    }
    return true;
}

void Clientes::enterTxtNome() {
    // Skipped when this code is already shown, so returning to the name keeps any edits.
    if (txtCodigo.isEmpty() || txtCodigo == shownCode_) return;
    showCustomer(txtCodigo);
}

bool Clientes::showCustomer(const QString& code) {
    std::optional<QSqlRecord> row;
    // A database failure returns false and leaves the screen unchanged.
    if (!context::guarded(ctx_, [&] {
            row = ctx_.db().selectOne(QStringLiteral("SELECT * FROM Clientes WHERE Codigo = ?"), {code});
        }))
        return false;
    txtCodigo = code;
    if (!row) {
        // A new customer: what was typed stays.
        shownCode_.clear();
        refreshAccount();
        incluirEnabled = true;
        alterarEnabled = excluirEnabled = false;
        return false;
    }
    // `fillFrom` clears the fields, and with them `shownCode_`, so the shown code is set only
    // afterwards.
    fillFrom(*row);
    shownCode_ = code;
    incluirEnabled = false;
    alterarEnabled = excluirEnabled = true;
    // The account is read again now that `shownCode_` holds the found code.
    context::guarded(ctx_, [&] { refreshAccount(); });
    return true;
}

void Clientes::fillFrom(const QSqlRecord& row) {
    // Clearing first gives any column not read below its default value.
    clearFields();
    const auto text = [&](const char* column) {
        return row.value(QString::fromLatin1(column)).toString().trimmed();
    };
    optFisica = isFisica(text("Pessoa"));
    txtNome = text("Nome");
    txtSexo = text("Sexo");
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
    txtContato = text("Contato");
    txtEmail = text("Email");
    txtURL = text("URL");
    txtDesconto = store::FormatNumber(row.value(QStringLiteral("Desconto")).toDouble(), 2);
    txtLimite = store::FormatNumber(row.value(QStringLiteral("Limite")).toDouble(), casas2_);
    txtNasc = store::DateToDb(text("Nasc"));
    // The notes are kept as stored, without trimming.
    txtObs = row.value(QStringLiteral("Info")).toString();
    txtVendedor = text("Vendedor");
    // Recording the loaded city means leaving the city unchanged does not overwrite the stored
    // postal code and municipal code.
    lookedUpCity_ = txtCidade;
    context::guarded(ctx_, [&] {
        if (!txtUF.isEmpty()) cidades = Parties::cities(ctx_.db(), txtUF);
        if (!txtVendedor.isEmpty()) lblVendedor = store::Lookups(ctx_.db()).userName(txtVendedor).nome;
    });
}

void Clientes::chooseGrdLst(int row) {
    if (row < 0 || row >= grdLst.size()) return;
    // Column 0 of the grid is the customer code.
    if (showCustomer(grdLst.at(row).value(0))) focus = QStringLiteral("TxtNome");
}

void Clientes::btnListaCod() {
    // An empty answer means nothing was chosen.
    const QString code = ctx_.navigator.openScreen(QStringLiteral("ListaClientes"));
    if (code.isEmpty()) return;
    if (showCustomer(code)) focus = QStringLiteral("TxtNome");
}

void Clientes::btnNovo() {
    enterTxtCodigo();
    focus = QStringLiteral("TxtCodigo");
}

// ---- Tax number, address, dates, numbers, seller ----

void Clientes::clickOptPessoa() {
    // Switching between person and company reformats the tax number for the new kind.
    leaveTxtCGC();
}

void Clientes::leaveTxtCGC() {
    txtCGC = Parties::formatTaxNumber(txtCGC, optFisica);
}

void Clientes::enterTxtInsc() {
    // The tax number is checked on entering the next field; a refusal sends the focus back.
    if (const auto refusal = Parties::taxNumberRefusal(txtCGC)) {
        ctx_.prompter.warning(*refusal);
        focus = QStringLiteral("TxtCGC");
    }
}

void Clientes::chooseTxtUF() {
    txtUF = txtUF.trimmed().toUpper().left(2);
    // The list is cleared first, so a failed query or an empty state leaves no stale cities.
    cidades.clear();
    if (txtUF.isEmpty()) return;
    context::guarded(ctx_, [&] { cidades = Parties::cities(ctx_.db(), txtUF); });
}

void Clientes::enterTxtCidade() {
    if (txtUF.trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informar a UF da cidade!"));
        focus = QStringLiteral("TxtUF");
        return;
    }
    // Loads the cities the first time the field is entered after a state was set.
    if (cidades.isEmpty()) chooseTxtUF();
}

void Clientes::chooseTxtCidade() {
    txtCidade = txtCidade.trimmed().toUpper();
    // An empty or unchanged city is not looked up, so a postal code typed by hand is kept.
    if (txtCidade.isEmpty() || txtCidade == lookedUpCity_) return;
    lookedUpCity_ = txtCidade;
    context::guarded(ctx_, [&] {
        // When the place is not found, the postal code and municipal code stay as they were.
        if (const auto place = Parties::place(ctx_.db(), txtUF, txtCidade)) {
            txtCEP = place->cep;
            txtCodMun = place->codIbge;
        }
    });
}

void Clientes::leaveTxtCEP() {
    txtCEP = Parties::formatCep(txtCEP);
}

void Clientes::leaveTxtNasc() {
    // An empty birth date is accepted and stored empty.
    if (txtNasc.trimmed().isEmpty()) {
        txtNasc.clear();
        return;
    }
    const QDate date = store::ParseDateText(birthDate(txtNasc));
    if (!date.isValid()) {
        ctx_.prompter.warning(QStringLiteral("Data inválida!"));
        focus = QStringLiteral("TxtNasc");
        return;
    }
    txtNasc = store::FormatDate(date);
}

void Clientes::leaveTxtDesconto() {
    // Leaving either number field reformats both; the parsed values are not kept.
    double desconto = 0, limite = 0;
    readNumbers(desconto, limite);
}

void Clientes::leaveTxtLimite() {
    double desconto = 0, limite = 0;
    readNumbers(desconto, limite);
}

// Empty text counts as 0. The discount gets 2 decimals and the limit `casas2_`. On the first
// invalid text it warns, focuses that field and returns false, after any earlier field was already
// reformatted.
bool Clientes::readNumbers(double& desconto, double& limite) {
    const struct {
        QString* text;
        double* value;
        int decimals;
        const char* control;
    } fields[] = {{&txtDesconto, &desconto, 2, "TxtDesconto"}, {&txtLimite, &limite, casas2_, "TxtLimite"}};
    for (const auto& f : fields) {
        const std::optional<double> value =
            f.text->trimmed().isEmpty() ? std::optional<double>(0) : store::ParseNumber(*f.text);
        if (!value) {
            ctx_.prompter.warning(QStringLiteral("Valor inválido!"));
            focus = QString::fromLatin1(f.control);
            return false;
        }
        *f.value = *value;
        *f.text = store::FormatNumber(*value, f.decimals);
    }
    return true;
}

void Clientes::leaveTxtVendedor() {
    txtVendedor = txtVendedor.trimmed();
    lblVendedor.clear();
    if (txtVendedor.isEmpty()) return;
    // Seller codes are padded to 4 digits before the lookup.
    txtVendedor = store::FormatCode(txtVendedor, 4);
    std::optional<store::Lookups::User> seller;
    if (!context::guarded(ctx_, [&] {
            seller = store::Lookups(ctx_.db()).userName(txtVendedor, store::Lookups::Missing::Empty);
        }))
        return;
    // An unknown seller is refused and the field is cleared.
    if (!seller->found) {
        ctx_.prompter.warning(QStringLiteral("Vendedor não cadastrado!"));
        txtVendedor.clear();
        focus = QStringLiteral("TxtVendedor");
        return;
    }
    lblVendedor = seller->nome;
}

void Clientes::leaveTxtSexo() {
    const QString sexo = txtSexo.trimmed().toUpper().left(1);
    // Anything not starting with "F", including empty text, becomes "M".
    txtSexo = sexo == QLatin1String("F") ? sexo : QStringLiteral("M");
}

// Applies every leave normalisation, so a command pressed without leaving a field still writes the
// same texts.
void Clientes::normaliseTexts() {
    for (const TextField& f : textFields)
        leaveText(QString::fromLatin1(f.control));
    txtCidade = txtCidade.trimmed().toUpper();
    leaveTxtCEP();
    leaveTxtSexo();
}

void Clientes::enter(const QString& control) {
    static const std::pair<const char*, void (Clientes::*)()> events[] = {
        {"TxtCodigo", &Clientes::enterTxtCodigo},
        {"TxtNome", &Clientes::enterTxtNome},
        {"TxtInsc", &Clientes::enterTxtInsc},
        {"TxtCidade", &Clientes::enterTxtCidade}};
    // Control names not in the table are ignored.
    for (const auto& [name, event] : events)
        if (control == QLatin1String(name)) (this->*event)();
}

void Clientes::leave(const QString& control) {
    static const std::pair<const char*, void (Clientes::*)()> events[] = {
        {"TxtCodigo", &Clientes::leaveTxtCodigo},
        {"TxtCGC", &Clientes::leaveTxtCGC},
        {"TxtUF", &Clientes::chooseTxtUF},
        {"TxtCidade", &Clientes::chooseTxtCidade},
        {"TxtCEP", &Clientes::leaveTxtCEP},
        {"TxtNasc", &Clientes::leaveTxtNasc},
        {"TxtDesconto", &Clientes::leaveTxtDesconto},
        {"TxtLimite", &Clientes::leaveTxtLimite},
        {"TxtVendedor", &Clientes::leaveTxtVendedor},
        {"TxtSexo", &Clientes::leaveTxtSexo}};
    for (const auto& [name, event] : events)
        if (control == QLatin1String(name)) return (this->*event)();
    // Any other control falls through to `leaveText`, which acts only on the controls in
    // `textFields`.
    leaveText(control);
}

void Clientes::leaveText(const QString& control) {
    for (const TextField& f : textFields) {
        if (control != QLatin1String(f.control)) continue;
        QString& text = this->*f.text;
        text = f.upper ? text.trimmed().toUpper() : text.trimmed();
        return;
    }
}

// ---- Commands ----

void Clientes::write(bool insert, double desconto, double limite) {
    // One column list serves both insert and update, and every write marks `Atualizado` as "S".
    store::Database::ColumnValues values = {
        {QStringLiteral("Pessoa"), pessoaText(optFisica)},
        {QStringLiteral("Nome"), txtNome},
        {QStringLiteral("Sexo"), txtSexo},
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
        {QStringLiteral("Contato"), txtContato},
        {QStringLiteral("Email"), txtEmail},
        {QStringLiteral("URL"), txtURL},
        {QStringLiteral("Desconto"), desconto},
        {QStringLiteral("Limite"), limite},
        {QStringLiteral("Nasc"), store::DateToDb(txtNasc)},
        {QStringLiteral("Info"), txtObs},
        {QStringLiteral("Vendedor"), txtVendedor},
        {QStringLiteral("Atualizado"), QStringLiteral("S")},
    };
    store::Database& db = ctx_.db();
    if (insert) {
        // Only an insert writes the code, first, along with empty `Dpc` and `Duc`.
        values.prepend({QStringLiteral("Codigo"), txtCodigo});
        values.append({QStringLiteral("Dpc"), QString()});
        values.append({QStringLiteral("Duc"), QString()});
        db.insert(table, values);
        return;
    }
    QStringList assignments;
    QVariantList params;
    for (const auto& [column, value] : values) {
        assignments << db.quote(column) + QStringLiteral(" = ?");
        params << value;
    }
    // The code is the last parameter, matching the WHERE placeholder after the SET list.
    params << txtCodigo;
    db.exec(
        QStringLiteral("UPDATE Clientes SET %1 WHERE Codigo = ?").arg(assignments.join(QStringLiteral(", "))),
        params);
}

void Clientes::btnIncluir() {
    // The order is code, texts, code and name, tax number, numbers, then the duplicate check and
    // insert under one guard.
    if (!normaliseCode()) return;
    normaliseTexts();
    if (txtCodigo.isEmpty() || txtNome.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Informe o código e o nome do cliente!"));
        focus = txtCodigo.isEmpty() ? QStringLiteral("TxtCodigo") : QStringLiteral("TxtNome");
        return;
    }
    leaveTxtCGC();
    if (const auto refusal = Parties::taxNumberRefusal(txtCGC)) {
        ctx_.prompter.warning(*refusal);
        focus = QStringLiteral("TxtCGC");
        return;
    }
    double desconto = 0, limite = 0;
    if (!readNumbers(desconto, limite)) return;
    bool written = false;
    context::guarded(ctx_, [&] {
        // An existing code warns and returns inside the guard, so `written` stays false and
        // nothing else runs.
        if (ctx_.db().selectOne(QStringLiteral("SELECT Codigo FROM Clientes WHERE Codigo = ?"),
                                {txtCodigo})) {
            ctx_.prompter.warning(QStringLiteral("Já existe um cliente com este código!"));
            focus = QStringLiteral("TxtCodigo");
            return;
        }
        write(true, desconto, limite);
        written = true;
    });
    if (!written) return;
    // When the screen was opened for a new customer, it keeps the screen as it is and hands the
    // new code back through `result`.
    if (novoCliente_) {
        result = txtCodigo;
        return;
    }
    context::guarded(ctx_, [&] { refreshGrid(); });
    enterTxtCodigo();
    focus = QStringLiteral("TxtCodigo");
}

void Clientes::btnAlterar() {
    normaliseTexts();
    if (txtNome.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Informe o nome do cliente!"));
        focus = QStringLiteral("TxtNome");
        return;
    }
    leaveTxtCGC();
    if (const auto refusal = Parties::taxNumberRefusal(txtCGC)) {
        ctx_.prompter.warning(*refusal);
        focus = QStringLiteral("TxtCGC");
        return;
    }
    double desconto = 0, limite = 0;
    if (!readNumbers(desconto, limite)) return;
    // The update and the grid refresh share one guard; a failure keeps the screen as typed.
    if (!context::guarded(ctx_, [&] {
            write(false, desconto, limite);
            refreshGrid();
        }))
        return;
    enterTxtCodigo();
    focus = QStringLiteral("TxtCodigo");
}

void Clientes::btnExcluir() {
    // Deletes by `shownCode_`, so the row removed is the one shown even if the code box was edited
    // since.
    if (shownCode_.isEmpty()) return;
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja excluir o cadastro deste cliente?"),
                                true))
        return;
    // The user confirms first, then permission is asked.
    if (!ctx_.navigator.permissao()) return;
    if (!context::guarded(ctx_, [&] {
            ctx_.db().exec(QStringLiteral("DELETE FROM Clientes WHERE Codigo = ?"), {shownCode_});
            refreshGrid();
        }))
        return;
    enterTxtCodigo();
    focus = QStringLiteral("TxtCodigo");
}

void Clientes::btnCadVeiculo() {
    // Cleared first, so `veiculosDe` stays empty whenever no customer is shown.
    veiculosDe.clear();
    if (shownCode_.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor editar o cliente primeiramente!"));
        return;
    }
    veiculosDe = shownCode_;
}

void Clientes::btnSair() {
    // A screen opened for a new customer reports "CANCELAR" on leaving; any other screen reports
    // "OK".
    result = novoCliente_ ? QStringLiteral("CANCELAR") : QStringLiteral("OK");
}

// ---- The lists ----

void Clientes::refreshGrid() {
    // Not guarded here; every caller wraps it in `context::guarded`.
    grdLst.clear();
    for (const QSqlRecord& row :
         ctx_.db().select(QStringLiteral("SELECT Codigo, Nome, Cidade, UF FROM Clientes ORDER BY Codigo")))
        grdLst << QStringList{row.value(0).toString().trimmed(), row.value(1).toString().trimmed(),
                              row.value(2).toString().trimmed(), row.value(3).toString().trimmed()};
}

// Unpaid entries always count towards the total, even when paid rows are hidden. For example, 100
// unpaid and 50 paid give a total of 100, with the paid row listed only when `chkMostrarPagas` is
// set.
void Clientes::refreshAccount() {
    grdMov.clear();
    movSequences_.clear();
    // `grdMov` and `movSequences_` are refilled side by side, so the selection is reset to none.
    grdMovRow = -1;
    double total = 0;
    if (account_ && !shownCode_.isEmpty()) {
        for (const CustomerAccount::Entry& e : account_->entries(shownCode_)) {
            const bool paid = e.pago.trimmed().toUpper() == QLatin1String("S");
            if (!paid) total += e.valorLiquido;
            if (paid && !chkMostrarPagas) continue;
            grdMov << QStringList{store::FormatCode(e.sequencia, 5),
                                  e.documento,
                                  e.descricao,
                                  e.emissao,
                                  e.vencimento,
                                  e.dataBaixa,
                                  store::FormatNumber(e.valorLiquido, casas2_),
                                  store::FormatNumber(e.juros, casas2_),
                                  e.pago};
            movSequences_ << e.sequencia;
        }
    }
    // The total uses 2 decimals, while the rows use `casas2_`.
    lblTotal = store::FormatNumber(total, 2);
}

void Clientes::clickChkMostrarPagas() {
    // The checkbox is saved to the settings, so the next `load` starts with the same choice.
    ctx_.settings.SaveSetting(QStringLiteral("MostrarPagas"),
                              chkMostrarPagas ? QStringLiteral("1") : QStringLiteral("0"));
    context::guarded(ctx_, [&] { refreshAccount(); });
}

void Clientes::btnPagar() {
    if (grdMov.isEmpty()) {
        ctx_.prompter.warning(semLancamentos);
        return;
    }
    // The selected row must index `movSequences_`, which lines up with the visible rows.
    if (grdMovRow < 0 || grdMovRow >= movSequences_.size()) {
        ctx_.prompter.warning(QStringLiteral("Selecione na listagem a conta a baixar!"));
        focus = QStringLiteral("GrdMov");
        return;
    }
    // Without an account, or when settling fails, the grid is not refreshed.
    if (!account_ || !account_->settle(movSequences_.at(grdMovRow))) return;
    context::guarded(ctx_, [&] { refreshAccount(); });
}

} // namespace catalogue
