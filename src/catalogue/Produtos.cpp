/*
 * Backs the product registration screen, whose public fields mirror its controls; enter() and
 * leave() send each control name to a handler that normalises, checks or derives values such as
 * unit price, markup and sale price. load() must run first to read the company's decimals, the
 * settings and the lookup lists. The screen moves between a new-product state (incluindo_) and a
 * shown-product state through showProduct. Saves pass prepareWrite and then one transaction
 * writing the row and its change log entry. The grid stays sorted by code, either read again or
 * patched in place.
 */
#include "catalogue/Produtos.h"

#include "catalogue/ProductPricing.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "store/ChangeLog.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

namespace catalogue {

namespace {

const QString tableName = QStringLiteral("Produtos");
const QString notFound = QStringLiteral("NÃO CADASTRADO");

const QString incompleteText = QStringLiteral("Os dados do produto estão incompletos!");
const QString qiuZeroText = QStringLiteral("Quantidade de itens por unidade não pode ser zero!");
const QString barcodeTakenText = QStringLiteral("Código de barra já cadastrado!");
const QString invalidNumberText =
    QStringLiteral("Valor inválido! Informe somente algarismos, com uma vírgula antes das decimais.");
const QString notNumericText = QStringLiteral("Informe um código numérico!");
const QString codeTooLongText = QStringLiteral("O código do produto pode ter no máximo 10 caracteres!");
const QString barcodeTooLongText = QStringLiteral("O código de barras pode ter no máximo 20 caracteres!");
const QString codeTakenText = QStringLiteral("Já existe um produto com este código!");
const QString imageMissingText = QStringLiteral("Arquivo de imagem não encontrado!");
const QString notImageText = QStringLiteral("O arquivo escolhido não é uma imagem!");

constexpr int codeWidth = 10;    // Produtos.Codigo
constexpr int barcodeWidth = 20; // Produtos.CodBarra
constexpr int numericWidth = 6;  // numeric codes are shown with six digits

// The number a code starts with ("000012" is 12, "12A" is 12, "" is 0).
qint64 leadingNumber(const QString& text) {
    // Example: "0012A" gives 12. A code that starts with a letter gives 0, which the callers treat
    // as not numeric.
    qint64 value = 0;
    for (const QChar c : text.trimmed()) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

// The code of a list entry "001 - BEBIDAS"; a typed code of digits is padded to three.
QString listCode(const QString& text) {
    // Example: "1 - BEBIDAS" gives "1", which is all digits and becomes "001"; "abc - x" gives
    // "ABC". Only the first three characters are kept.
    const QString code = text.section(QStringLiteral(" - "), 0, 0).trimmed().toUpper();
    return (store::AllDigits(code) ? store::FormatCode(code, 3) : code).left(3);
}

// The list entry whose code is `code`, or the code alone.
QString listEntry(const QStringList& list, const QString& code) {
    // An empty code gives an empty entry. A code missing from the list comes back bare, so the
    // field still shows it.
    if (code.isEmpty()) return QString();
    for (const QString& entry : list)
        if (listCode(entry) == code) return entry;
    return code;
}

// A number field's text: empty is 0; anything that is not a number gives nullopt.
std::optional<double> numberOf(const QString& text) {
    // A blank text counts as zero, so an untouched field never fails a check; any other text is
    // left to store::ParseNumber.
    if (text.trimmed().isEmpty()) return 0.0;
    return store::ParseNumber(text);
}

} // namespace

// Ties a control name to the screen's text member and to the matching Numbers member through
// pointers to members, so that one loop can format, read or round every number field. `kind`
// chooses the decimals.
struct Produtos::NumberField {
    enum class Kind { Price, Quantity, Percent };
    QString control;
    QString Produtos::*text;
    double Numbers::*value;
    Kind kind;
};

const QList<Produtos::NumberField>& Produtos::numberFields() {
    using K = NumberField::Kind;
    // readNumbers checks the fields in this order, so the first bad field in this list is the one
    // that gets focus.
    static const QList<NumberField> fields = {
        {QStringLiteral("TxtQIU"), &Produtos::txtQIU, &Numbers::qiu, K::Quantity},
        {QStringLiteral("TxtPc"), &Produtos::txtPc, &Numbers::pc, K::Price},
        {QStringLiteral("TxtAcrescimo"), &Produtos::txtAcrescimo, &Numbers::acrescimo, K::Percent},
        {QStringLiteral("TxtPv"), &Produtos::txtPv, &Numbers::pv, K::Price},
        {QStringLiteral("TxtEstMin"), &Produtos::txtEstMin, &Numbers::estMin, K::Quantity},
        {QStringLiteral("TxtEstMax"), &Produtos::txtEstMax, &Numbers::estMax, K::Quantity},
        {QStringLiteral("TxtQuantInicial"), &Produtos::txtQuantInicial, &Numbers::quantInicial, K::Quantity},
        {QStringLiteral("TxtAliqICMS"), &Produtos::txtAliqICMS, &Numbers::icms, K::Percent},
        {QStringLiteral("TxtAliqIPI"), &Produtos::txtAliqIPI, &Numbers::ipi, K::Percent},
        {QStringLiteral("TxtAliqICMSSubst"), &Produtos::txtAliqICMSSubst, &Numbers::icmsSubst, K::Percent},
        {QStringLiteral("TxtAliqISS"), &Produtos::txtAliqISS, &Numbers::iss, K::Percent},
    };
    return fields;
}

namespace {

// The plain texts: trimmed, upper-cased and cut to their column on leaving.
struct TextField {
    const char* control;
    QString catalogue::Produtos::*text;
    int width;
};

// The widths are applied both when a field is left and by normaliseTexts before a write.
const TextField textFields[] = {
    {"TxtDescricao", &catalogue::Produtos::txtDescricao, 100},
    {"TxtReferencia", &catalogue::Produtos::txtReferencia, 25},
    {"TxtLocal", &catalogue::Produtos::txtLocal, 35},
    {"TxtNCM", &catalogue::Produtos::txtNCM, 8},
    {"TxtCFOP", &catalogue::Produtos::txtCFOP, 4},
    {"TxtCF", &catalogue::Produtos::txtCF, 3},
    {"TxtSitTrib", &catalogue::Produtos::txtSitTrib, 3},
};

} // namespace

// The composition part gets three callbacks: the code on the screen, whether a stored product is
// shown (not incluindo_), and changeComposition, which wraps each line change in a write of the
// product. It also shares `focus`.
Produtos::Produtos(context::AppContext& ctx)
    : composicao(ctx, focus,
                 {[this] { return shownCode_; }, [this] { return !incluindo_; },
                  [this](const ProdutosComposicao::Change& change) { return changeComposition(change); }}),
      ctx_(ctx) {}

const QStringList& Produtos::psItems() {
    static const QStringList items = {QStringLiteral("P - Produto"), QStringLiteral("S - Serviço")};
    return items;
}

const QStringList& Produtos::grdLstHeaders() {
    static const QStringList headers = {
        QStringLiteral("Código"),     QStringLiteral("Descrição"),       QStringLiteral("UN"),
        QStringLiteral("Referência"), QStringLiteral("Preço de compra"), QStringLiteral("Preço de venda")};
    return headers;
}

// ---- Activation ----

void Produtos::load() {
    // Each way out that refuses the screen sets result to "CANCELAR"; it is cleared first so an
    // earlier refusal does not stay.
    result.clear();
    if (!ctx_.company || !ctx_.company->exists()) {
        ctx_.prompter.warning(QStringLiteral("Favor efetuar o cadastro da empresa!"));
        result = QStringLiteral("CANCELAR");
        return;
    }
    // A false result from guarded, or false returned by the body, cancels the screen the same way.
    const auto done = context::guarded(ctx_, [&]() -> bool {
        store::Database& db = ctx_.db();
        if (!db.selectOne(QStringLiteral("SELECT 1 FROM Grupos")) ||
            !db.selectOne(QStringLiteral("SELECT 1 FROM SubGrupos"))) {
            ctx_.prompter.warning(
                QStringLiteral("Favor efetuar os cadastros de Grupos e Sub-grupos primeiramente!"));
            result = QStringLiteral("CANCELAR");
            return false;
        }
        const context::CompanyRecord& company = *ctx_.company;
        numericCodes_ = company.numericCodes();
        const QVariant casas2 = company.value(QStringLiteral("Casas2"));
        // A NULL Casas2 gives 2. Any stored value is clamped to 0..10, as is Casas, before it
        // reaches FormatNumber and Round.
        casas2_ = casas2.isNull() ? 2 : std::clamp(casas2.toInt(), 0, 10);
        casasQuant = std::clamp(company.integer(QStringLiteral("Casas")), 0, 10);
        const QString moeda = company.text(QStringLiteral("Moeda"));
        lblPcCaption = QStringLiteral("P. Compra ") + moeda;
        lblPvCaption = QStringLiteral("Preço Venda ") + moeda;

        desativarAcrescimo_ =
            ctx_.settings.GetSetting(QStringLiteral("DesativarAcrescimo")).trimmed().toDouble() != 0;
        // With the markup turned off, the price handlers stop before deriving Pv from Pc.
        calcularEnabled = !desativarAcrescimo_;
        acertoAvailable = ctx_.navigator.hasScreen(QStringLiteral("AcertaEstoque"));
        cadForAvailable = ctx_.navigator.hasScreen(QStringLiteral("Fornecedores"));
        chkAtuList = ctx_.settings.GetSetting(QStringLiteral("AtuList")).trimmed().toDouble() != 0;
        chkRepetir = ctx_.settings.GetSetting(QStringLiteral("RepetirCampos")).trimmed().toDouble() != 0;
        composicao.load(numericCodes_, casas2_, casasQuant);

        unidades.clear();
        for (const QSqlRecord& row : db.select(QStringLiteral("SELECT Descricao FROM Unidades ORDER BY ") +
                                               db.dialect().ordered(QStringLiteral("Descricao"))))
            unidades << row.value(0).toString().trimmed();
        grupos.clear();
        for (const QSqlRecord& row :
             db.select(QStringLiteral("SELECT Codigo, Descricao FROM Grupos ORDER BY Codigo")))
            grupos << row.value(0).toString() + QStringLiteral(" - ") + row.value(1).toString();
        locais.clear();
        for (const QSqlRecord& row : db.select(QStringLiteral("SELECT Descricao FROM Locais ORDER BY ") +
                                               db.dialect().ordered(QStringLiteral("Descricao"))))
            locais << row.value(0).toString().trimmed();
        return true;
    });
    if (!done || !*done) {
        result = QStringLiteral("CANCELAR");
        return;
    }
    // The grid and the cleared fields are formatted with the decimals set above, so they come only
    // after a successful read.
    refreshGrid();
    refreshCount();
    resetToCode();
}

// ---- Screen states ----

void Produtos::clearFields() {
    // Resets every field to a new product's defaults; the code and the screen state are left to
    // the callers. fillFrom also starts here, so any column it does not read keeps these defaults.
    txtPS = psItems().first();
    txtCodigoBarra.clear();
    txtGrupo.clear();
    txtSubGrupo.clear();
    subGrupos.clear();
    txtDescricao.clear();
    // With repeated fields the unit is left empty so that entering it brings the last one.
    txtUnidade = chkRepetir && saved_ ? QString() : QStringLiteral("UN");
    txtReferencia.clear();
    txtLocal.clear();
    txtFornecedor.clear();
    lblFornecedor.clear();
    chkEstoque = chkListar = true;
    txtCalcular = QStringLiteral("N");
    txtImagem.clear();
    imagemAceita_.clear();
    imgImagem.clear();
    txtNCM.clear();
    txtCFOP.clear();
    txtCF.clear();
    txtSitTrib.clear();
    // The decimals follow the default unit: "UN", or an empty unit, gets casas2.
    casas = ProductPricing::priceDecimals(txtUnidade, casas2_);
    // Numbers starts at zero. QIU alone starts at 1, because a QIU of 0 is refused when saving.
    Numbers zero;
    zero.qiu = 1;
    for (const NumberField& f : numberFields())
        formatNumber(f, zero.*f.value);
    // Empty minimum and maximum stock can take the last product's.
    if (chkRepetir && saved_) txtEstMin = txtEstMax = QString();
    // quantMovida_ holds the stored Quant. lblQuant shows QuantInicial plus it, which is 0 on a
    // new product.
    quantMovida_ = 0;
    lblPu = QLatin1Char(' ') + store::FormatNumber(0, casas);
    lblQuant = store::FormatNumber(0, casasQuant);
    impostosVisible = false;
    impostosTitle.clear();
    composicao.clear();
}

// Back to an empty new-product state waiting for a code. No command is enabled until a code is
// left and looked up.
void Produtos::resetToCode() {
    clearFields();
    txtCodigo.clear();
    shownCode_.clear();
    incluindo_ = true;
    incluirEnabled = alterarEnabled = excluirEnabled = false;
    quantInicialLocked = false;
    focus = QStringLiteral("TxtCodigo");
}

void Produtos::btnNovo() {
    resetToCode();
    // Without numeric codes the user types one and inclusion is enabled at once. With numeric
    // codes the next number is drawn and looked up, which normally finds no row and so opens a new
    // product.
    if (!numericCodes_) {
        incluirEnabled = true;
        return;
    }
    if (!context::guarded(ctx_, [&] { txtCodigo = nextCode(); })) return;
    showProduct(txtCodigo);
    focus = QStringLiteral("TxtPS");
}

QString Produtos::nextCode() {
    store::Database& db = ctx_.db();
    // `next` starts at the number in CodPro. It is raised past the highest numeric code found in
    // the table.
    qint64 next = leadingNumber(ctx_.company->text(QStringLiteral("CodPro")));
    // The highest numeric code. Within one length, text order is number order, so each length
    // is read from the top through the index until a code of digits only; longer lengths
    // first, and shorter ones only while they could still hold a larger number ("000050"
    // is smaller than "99").
    const QString lowest = QStringLiteral("0");
    // The bounds "0" and ten nines keep to codes that start with a digit, and the length is capped
    // at codeWidth.
    const int longest =
        std::min(db.scalar(QStringLiteral(
                               "SELECT MAX(LENGTH(Codigo)) FROM Produtos WHERE Codigo >= ? AND Codigo <= ?"),
                           {lowest, QString(codeWidth, QLatin1Char('9'))})
                     .toInt(),
                 codeWidth);
    // Example: longest 6 gives largest 999999. Each shorter length divides it by 10, and the loop
    // stops once no code of that length could pass `highest`.
    qint64 largest = 1; // the largest number of `length` digits
    for (int i = 0; i < longest; ++i)
        largest *= 10;
    --largest;
    qint64 highest = -1;
    constexpr int page = 50;
    for (int length = longest; length > 0 && largest > highest; --length, largest /= 10) {
        // Each length is read from the top, 50 rows at a time, and the first all-digit code is
        // that length's largest number. A page shorter than 50 means the length has no more rows.
        for (int offset = 0;; offset += page) {
            const QList<QSqlRecord> rows =
                db.select(QStringLiteral("SELECT Codigo FROM Produtos WHERE Codigo >= ? AND Codigo <= ? "
                                         "AND LENGTH(Codigo) = ? ORDER BY Codigo DESC LIMIT ? OFFSET ?"),
                          {lowest, QString(length, QLatin1Char('9')), length, page, offset});
            const auto digits = std::find_if(rows.cbegin(), rows.cend(), [](const QSqlRecord& row) {
                return store::AllDigits(row.value(0).toString());
            });
            if (digits != rows.cend()) {
                highest = std::max(highest, digits->value(0).toString().toLongLong());
                break;
            }
            if (rows.size() < page) break;
        }
    }
    // Example: CodPro "000010" and a highest code "000012" give 13. With a highest code of 7, next
    // stays 10.
    if (highest >= next) next = highest + 1;
    next = std::max<qint64>(next, 1); // "000000" is the free line of documents, never a product
    const QString code = store::FormatCode(next, numericWidth);
    // CodPro is written only when the new code differs from it, so a call that finds nothing new
    // writes nothing.
    if (code != ctx_.company->text(QStringLiteral("CodPro")))
        ctx_.company->update({{QStringLiteral("CodPro"), code}});
    return code;
}

// ---- The code ----

void Produtos::leaveTxtCodigo() {
    QString code = txtCodigo.trimmed();
    if (code.isEmpty()) {
        // A blank code with numeric codes draws the next number; without them it simply stays
        // blank.
        if (!numericCodes_) return;
        if (!context::guarded(ctx_, [&] { code = nextCode(); })) return;
    } else if (numericCodes_) {
        // A code of value 0, such as "000", is refused just as letters are, in line with
        // nextCode's floor of 1.
        if (!store::AllDigits(code) || leadingNumber(code) == 0) {
            // Typing takes digits only; a pasted text can still bring letters.
            ctx_.prompter.warning(notNumericText);
            txtCodigo.clear();
            focus = QStringLiteral("TxtCodigo");
            return;
        }
        // Example: "42" becomes "000042".
        code = store::FormatCode(code, numericWidth);
    }
    // A padded numeric code longer than ten digits is also stopped here.
    if (code.size() > codeWidth) {
        ctx_.prompter.warning(codeTooLongText);
        focus = QStringLiteral("TxtCodigo");
        return;
    }
    txtCodigo = code;
    // Coming back to the code of the product on the screen keeps what was typed.
    if (code == shownCode_) return;
    showProduct(code);
}

bool Produtos::showProduct(const QString& code) {
    std::optional<QSqlRecord> row;
    // The row is read inside guarded. A failed read returns false and leaves the screen state as
    // it was.
    if (!context::guarded(ctx_, [&] {
            row = ctx_.db().selectOne(QStringLiteral("SELECT * FROM Produtos WHERE Codigo = ?"), {code});
            if (row) {
                txtCodigo = code;
                fillFrom(*row);
            }
        }))
        return false;
    if (!row) {
        // A new code after a product was shown starts afresh; a code changed while typing a
        // new product keeps what was typed.
        if (!incluindo_) clearFields();
        txtCodigo = code;
        shownCode_ = code;
        incluindo_ = true;
        incluirEnabled = true;
        alterarEnabled = excluirEnabled = false;
        quantInicialLocked = false;
        return false;
    }
    // A stored product switches the screen to editing: change and delete are on, include is off,
    // and the initial quantity is locked.
    shownCode_ = code;
    incluindo_ = false;
    incluirEnabled = false;
    alterarEnabled = excluirEnabled = true;
    quantInicialLocked = true;
    return true;
}

void Produtos::fillFrom(const QSqlRecord& row) {
    clearFields();
    const auto text = [&](const char* column) { return row.value(QString::fromLatin1(column)).toString(); };
    const auto number = [&](const char* column) { return row.value(QString::fromLatin1(column)).toDouble(); };
    txtCodigoBarra = text("CodBarra");
    txtDescricao = text("Descricao");
    txtUnidade = text("Unidade");
    txtGrupo = listEntry(grupos, text("Grupo"));
    // The subgroup list depends on the group, so it is loaded before the subgroup entry is looked
    // up in it.
    loadSubGroups();
    txtSubGrupo = listEntry(subGrupos, text("SubGrupo"));
    txtFornecedor = text("Fornecedor");
    lblFornecedor = text("NomeFornecedor");
    txtReferencia = text("Referencia");
    txtLocal = text("Local");
    const QString ps = text("PS").trimmed().toUpper();
    // "S" and "P" map to the list entries, and a blank PS counts as "P". Any other stored value is
    // shown as it is.
    txtPS = ps == QLatin1String("S")                   ? psItems()[1]
            : ps.isEmpty() || ps == QLatin1String("P") ? psItems()[0]
                                                       : ps;
    chkEstoque = row.value(QStringLiteral("Estoque")).toInt() != 0;
    chkListar = row.value(QStringLiteral("Listar")).toInt() != 0;
    // casas must follow the stored unit before the prices below are formatted.
    casas = ProductPricing::priceDecimals(txtUnidade, casas2_);
    Numbers n;
    n.qiu = number("QIU");
    n.pc = number("Pc");
    n.acrescimo = number("Acrescimo");
    n.pv = number("Pv");
    n.estMin = number("EstMin");
    n.estMax = number("EstMax");
    n.quantInicial = number("QuantInicial");
    n.icms = number("AliqICMS");
    n.ipi = number("AliqIPI");
    n.icmsSubst = number("AliqICMSSubst");
    n.iss = number("AliqISS");
    for (const NumberField& f : numberFields())
        formatNumber(f, n.*f.value);
    // The moved quantity is kept apart so that a change to QuantInicial on the screen can
    // recompute lblQuant.
    quantMovida_ = number("Quant");
    lblPu = QLatin1Char(' ') + store::FormatNumber(number("Pu"), casas);
    lblQuant = store::FormatNumber(n.quantInicial + quantMovida_, casasQuant);
    txtImagem = text("Imagem");
    imagemAceita_ = txtImagem;
    // The picture is shown only when the stored path names an existing file. The path text is kept
    // either way and counts as accepted.
    imgImagem = !txtImagem.trimmed().isEmpty() && QFileInfo(txtImagem).isFile() ? txtImagem : QString();
    txtNCM = text("NCM");
    txtCFOP = text("CFOP");
    txtCF = text("CF");
    txtSitTrib = text("SitTrib");
    // Both read from the same record; the composition also needs the code.
    shownCode_ = txtCodigo;
    composicao.show();
}

void Produtos::chooseGrdLst(int row) {
    // gridKeys_ runs parallel to grdLst. A row outside it does nothing.
    if (row < 0 || row >= gridKeys_.size()) return;
    if (showProduct(gridKeys_[row])) focus = QStringLiteral("TxtPS");
}

void Produtos::btnListaPro() {
    const QString code = ctx_.navigator.listaProd();
    if (code.isEmpty()) return;
    if (showProduct(code)) focus = QStringLiteral("TxtPS");
}

// ---- Barcode, group, subgroup ----

void Produtos::btnRepete() {
    // The product code becomes the barcode and is then checked like a typed one. Focus moves on to
    // the group unless the check sends it elsewhere.
    txtCodigoBarra = txtCodigo;
    focus = QStringLiteral("TxtGrupo");
    leaveTxtCodigoBarra();
}

void Produtos::leaveTxtCodigoBarra() {
    txtCodigoBarra = txtCodigoBarra.trimmed();
    if (txtCodigoBarra.isEmpty()) return;
    if (txtCodigoBarra.size() > barcodeWidth) {
        ctx_.prompter.warning(barcodeTooLongText);
        focus = QStringLiteral("TxtCodigoBarra");
        return;
    }
    std::optional<QSqlRecord> owner;
    if (!context::guarded(ctx_, [&] {
            // The product on the screen is left out, so leaving its own barcode again is no clash.
            // When several products share the barcode, ORDER BY picks the lowest code.
            owner = ctx_.db().selectOne(
                QStringLiteral(
                    "SELECT Codigo FROM Produtos WHERE CodBarra = ? AND Codigo <> ? ORDER BY Codigo"),
                {txtCodigoBarra, txtCodigo});
        }))
        return;
    if (!owner) return;
    if (ctx_.prompter.question(barcodeTakenText + QLatin1Char('\n') +
                               QStringLiteral("Deseja editar o registro?"))) {
        // Choosing to edit replaces the screen with the owning product, and what was typed for the
        // current one is lost.
        if (showProduct(owner->value(0).toString())) focus = QStringLiteral("TxtGrupo");
    } else {
        focus = QStringLiteral("TxtCodigo");
    }
}

QString Produtos::groupCode() const {
    return listCode(txtGrupo);
}

QString Produtos::subGroupCode() const {
    return listCode(txtSubGrupo);
}

QString Produtos::psCode() const {
    // The first letter of the entry: "P - Produto" gives P, and a blank entry also gives P.
    const QString ps = txtPS.trimmed().left(1).toUpper();
    return ps.isEmpty() ? QStringLiteral("P") : ps;
}

void Produtos::loadSubGroups() {
    // Entries read "code - description" for the current group's subgroups. No group leaves the
    // list empty.
    subGrupos.clear();
    const QString group = groupCode();
    if (group.isEmpty()) return;
    for (const QSqlRecord& row : ctx_.db().select(
             QStringLiteral("SELECT Codigo, Descricao FROM SubGrupos WHERE Grupo = ? ORDER BY Codigo"),
             {group}))
        subGrupos << row.value(0).toString() + QStringLiteral(" - ") + row.value(1).toString();
}

void Produtos::chooseTxtGrupo() {
    const QString group = groupCode();
    if (!group.isEmpty()) txtGrupo = listEntry(grupos, group);
    if (!context::guarded(ctx_, [&] { loadSubGroups(); })) return;
    const QString sub = subGroupCode();
    // The chosen subgroup is kept only if the new group's list holds it. listEntry returns the
    // bare code when it finds nothing, hence the comparison with `sub`.
    txtSubGrupo = sub.isEmpty() || listEntry(subGrupos, sub) == sub ? QString() : listEntry(subGrupos, sub);
}

void Produtos::fillRepeated(QString& field, const QString& saved) {
    // Only empty fields are filled, and only with repeat on after rememberSaved has run.
    if (chkRepetir && saved_ && field.trimmed().isEmpty()) field = saved;
}

void Produtos::enterTxtSubGrupo() {
    if (groupCode().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Informe o grupo do produto!"));
        focus = QStringLiteral("TxtGrupo");
        return;
    }
    // The saved subgroup is offered only when the group matches the saved one, since subgroups are
    // listed per group.
    if (saved_ && txtSubGrupo.trimmed().isEmpty() && chkRepetir &&
        listCode(txtGrupo) == listCode(saved_->grupo))
        txtSubGrupo = saved_->subGrupo;
}

void Produtos::enterTxtDescricao() {
    if (subGroupCode().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Informe o Subgrupo do produto!"));
        focus = QStringLiteral("TxtSubGrupo");
        return;
    }
    if (saved_) fillRepeated(txtDescricao, saved_->descricao);
}

void Produtos::leaveTxtUnidade() {
    // A unit is cut to three characters, and a blank one falls back to "UN".
    txtUnidade = txtUnidade.trimmed().toUpper().left(3);
    if (txtUnidade.isEmpty()) txtUnidade = QStringLiteral("UN");
    applyPriceDecimals();
}

void Produtos::applyPriceDecimals() {
    const int wanted = ProductPricing::priceDecimals(txtUnidade, casas2_);
    // Example: going from a unit with casas2 = 2 to "GR" gives 4, and a cost "1,50" is shown as
    // "1,5000".
    if (wanted == casas) return;
    casas = wanted;
    // Prices are brought to the unit's decimals; a text that is not a number waits for its check.
    for (const NumberField& f : numberFields())
        if (f.kind == NumberField::Kind::Price)
            if (const auto value = numberOf(this->*f.text)) formatNumber(f, store::Round(*value, casas));
    if (const auto pu = numberOf(lblPu)) lblPu = QLatin1Char(' ') + store::FormatNumber(*pu, casas);
}

QString Produtos::supplierName(const QString& code) {
    const QVariant name =
        ctx_.db().scalar(QStringLiteral("SELECT Nome FROM Fornecedores WHERE Codigo = ?"), {code});
    // An invalid QVariant means no Fornecedores row has the code.
    return name.isValid() ? name.toString() : notFound;
}

void Produtos::leaveTxtFornecedor() {
    QString code = txtFornecedor.trimmed().toUpper();
    // With CodForNum set, an all-digit supplier code is padded to six digits like product codes:
    // "7" becomes "000007".
    if (ctx_.company->flag(QStringLiteral("CodForNum")) && store::AllDigits(code))
        code = store::FormatCode(code, numericWidth);
    txtFornecedor = code.left(codeWidth);
    if (txtFornecedor.isEmpty()) {
        lblFornecedor.clear();
        return;
    }
    context::guarded(ctx_, [&] { lblFornecedor = supplierName(txtFornecedor); });
}

void Produtos::btnListaFor() {
    // An empty result means the list closed without a choice. Either way focus goes back to the
    // supplier field.
    const QString code = ctx_.navigator.openScreen(QStringLiteral("ListaFornecedores"));
    if (!code.isEmpty()) {
        txtFornecedor = code;
        leaveTxtFornecedor();
    }
    focus = QStringLiteral("TxtFornecedor");
}

// ---- Numbers and prices ----

const Produtos::NumberField* Produtos::numberField(const QString& control) const {
    // Linear search over the eleven number fields. nullptr means the control is not a number
    // field, and leave() then tries the text fields.
    for (const NumberField& f : numberFields())
        if (f.control == control) return &f;
    return nullptr;
}

void Produtos::formatNumber(const NumberField& f, double value) {
    // Prices take the unit's decimals, quantities the shop's Casas, and percents always 2.
    // readNumber uses the same rule, so what is shown and what is read agree.
    const int decimals = f.kind == NumberField::Kind::Price      ? casas
                         : f.kind == NumberField::Kind::Quantity ? casasQuant
                                                                 : 2;
    this->*f.text = store::FormatNumber(value, decimals);
}

bool Produtos::readNumber(const NumberField& f, double& value) {
    const std::optional<double> number = numberOf(this->*f.text);
    // On a bad number the text stays, focus goes to the field and `value` is left untouched.
    if (!number) {
        ctx_.prompter.warning(invalidNumberText);
        focus = f.control;
        return false;
    }
    const int decimals = f.kind == NumberField::Kind::Price      ? casas
                         : f.kind == NumberField::Kind::Quantity ? casasQuant
                                                                 : 2;
    value = store::Round(*number, decimals);
    return true;
}

// Stops at the first field that fails, in numberFields order, leaving focus on that field.
std::optional<Produtos::Numbers> Produtos::readNumbers() {
    Numbers n;
    for (const NumberField& f : numberFields())
        if (!readNumber(f, n.*f.value)) return std::nullopt;
    return n;
}

void Produtos::updatePu(const Numbers& n) {
    // Unit price is cost over items per unit: Pc 12,00 with QIU 6 gives 2,00. A QIU of 0 leaves
    // lblPu as it was.
    if (n.qiu != 0) lblPu = QLatin1Char(' ') + store::FormatNumber(store::Round(n.pc / n.qiu, casas), casas);
}

void Produtos::enterTxtPc() {
    // The cost can be entered only once a supplier is given, and the supplier's name is looked up
    // again on the way in.
    if (txtFornecedor.trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informar o código do fornecedor!"));
        focus = QStringLiteral("TxtFornecedor");
        return;
    }
    context::guarded(ctx_, [&] { lblFornecedor = supplierName(txtFornecedor.trimmed()); });
}

void Produtos::leaveTxtQIU() {
    Numbers n;
    // The unit price is recomputed only when the cost field also reads as a number.
    if (!readNumber(*numberField(QStringLiteral("TxtQIU")), n.qiu)) return;
    formatNumber(*numberField(QStringLiteral("TxtQIU")), n.qiu);
    if (const auto pc = numberOf(txtPc)) {
        n.pc = store::Round(*pc, casas);
        updatePu(n);
    }
}

void Produtos::leaveTxtPc() {
    Numbers n;
    const NumberField& pc = *numberField(QStringLiteral("TxtPc"));
    if (!readNumber(pc, n.pc)) return;
    formatNumber(pc, n.pc);
    if (const auto qiu = numberOf(txtQIU)) {
        n.qiu = *qiu;
        updatePu(n);
    }
}

void Produtos::leaveTxtAcrescimo() {
    Numbers n;
    const NumberField& acrescimo = *numberField(QStringLiteral("TxtAcrescimo"));
    if (!readNumber(acrescimo, n.acrescimo)) return;
    formatNumber(acrescimo, n.acrescimo);
    // With the markup turned off, only the markup field is formatted and Pv is left alone.
    if (desativarAcrescimo_) return;
    if (!readNumber(*numberField(QStringLiteral("TxtPc")), n.pc)) return;
    // Example: Pc 10,00 with a markup of 30 gives Pv 13,00. A markup of 0 copies the cost into Pv.
    n.pv = n.acrescimo != 0 ? ProductPricing::priceWithMarkup(n.pc, n.acrescimo, casas) : n.pc;
    formatNumber(*numberField(QStringLiteral("TxtPv")), n.pv);
}

void Produtos::leaveTxtPv() {
    Numbers n;
    const NumberField& pv = *numberField(QStringLiteral("TxtPv"));
    if (!readNumber(pv, n.pv)) return;
    formatNumber(pv, n.pv);
    if (desativarAcrescimo_) return;
    const NumberField& acrescimo = *numberField(QStringLiteral("TxtAcrescimo"));
    if (!readNumber(*numberField(QStringLiteral("TxtPc")), n.pc) || !readNumber(acrescimo, n.acrescimo))
        return;
    // Example of the second branch: Pc 10,00 and Pv 12,50 with markup 0 give a markup of 25,00.
    if (n.acrescimo != 0) {
        // The markup rules: a price typed over it is replaced.
        formatNumber(pv, ProductPricing::priceWithMarkup(n.pc, n.acrescimo, casas));
    } else if (const auto markup = ProductPricing::Movp(n.pc, n.pv)) {
        formatNumber(acrescimo, *markup); // with no cost the markup stays as it was
    }
}

void Produtos::leaveTxtCalcular() {
    txtCalcular = txtCalcular.trimmed().toUpper();
    if (desativarAcrescimo_) return;
    // Every number field must read correctly before anything is computed, even when the answer is
    // not "S".
    const std::optional<Numbers> n = readNumbers();
    if (!n) return;
    if (txtCalcular != QLatin1String("S")) return;
    // The taxes and the markup add up to one percent: ICMS 18, IPI 5 and a markup of 30 give 53,
    // so Pc 10,00 becomes Pv 15,30.
    const double total = n->icms + n->ipi + n->icmsSubst + n->iss + n->acrescimo;
    formatNumber(*numberField(QStringLiteral("TxtPv")),
                 total == 0 ? n->pc : ProductPricing::priceWithMarkup(n->pc, total, casas));
}

void Produtos::enterTxtQuantInicial() {
    double qiu = 0;
    if (!readNumber(*numberField(QStringLiteral("TxtQIU")), qiu)) return;
    // A zero QIU sends focus back to it before the initial stock is typed. prepareWrite enforces
    // the same rule when saving.
    if (qiu == 0) {
        ctx_.prompter.warning(qiuZeroText);
        focus = QStringLiteral("TxtQIU");
    }
}

// ---- Entering and leaving by name ----

void Produtos::enter(const QString& control) {
    // The checks that need no saved product come first. The rest only fill fields from the last
    // saved product, so they end early when there is none.
    if (control == QLatin1String("TxtSubGrupo")) return enterTxtSubGrupo();
    if (control == QLatin1String("TxtDescricao")) return enterTxtDescricao();
    if (control == QLatin1String("TxtPc")) return enterTxtPc();
    if (control == QLatin1String("TxtQuantInicial")) return enterTxtQuantInicial();
    if (control == QLatin1String("TxtQuantidade2")) return composicao.enterTxtQuantidade2();
    if (!saved_) return;
    if (control == QLatin1String("TxtGrupo")) {
        if (chkRepetir && txtGrupo.trimmed().isEmpty()) {
            txtGrupo = saved_->grupo;
            chooseTxtGrupo();
        }
    } else if (control == QLatin1String("TxtUnidade")) {
        fillRepeated(txtUnidade, saved_->unidade);
        applyPriceDecimals();
    } else if (control == QLatin1String("TxtReferencia")) {
        fillRepeated(txtReferencia, saved_->referencia);
    } else if (control == QLatin1String("TxtLocal")) {
        fillRepeated(txtLocal, saved_->local);
    } else if (control == QLatin1String("TxtFornecedor")) {
        fillRepeated(txtFornecedor, saved_->fornecedor);
    } else if (control == QLatin1String("TxtEstMin") || control == QLatin1String("TxtEstMax")) {
        QString& field = control == QLatin1String("TxtEstMin") ? txtEstMin : txtEstMax;
        const QString& last = control == QLatin1String("TxtEstMin") ? saved_->estMin : saved_->estMax;
        // numberOf's fallback of 1 keeps a non-numeric text as it is. Only a real zero is cleared,
        // then filled from the saved value or set back to 0 in the quantity format.
        if (numberOf(field).value_or(1) == 0) field.clear(); // a zero counts as empty here
        fillRepeated(field, last);
        if (field.isEmpty()) field = store::FormatNumber(0, casasQuant);
    }
}

void Produtos::leave(const QString& control) {
    // Named handlers come first. Any other number field is only read, rounded and reformatted; any
    // other listed text field is trimmed, upper-cased and cut; an unknown control does nothing.
    if (control == QLatin1String("TxtCodigo")) return leaveTxtCodigo();
    if (control == QLatin1String("TxtCodigoBarra")) return leaveTxtCodigoBarra();
    if (control == QLatin1String("TxtGrupo")) return chooseTxtGrupo();
    if (control == QLatin1String("TxtUnidade")) return leaveTxtUnidade();
    if (control == QLatin1String("TxtFornecedor")) return leaveTxtFornecedor();
    if (control == QLatin1String("TxtQIU")) return leaveTxtQIU();
    if (control == QLatin1String("TxtPc")) return leaveTxtPc();
    if (control == QLatin1String("TxtAcrescimo")) return leaveTxtAcrescimo();
    if (control == QLatin1String("TxtPv")) return leaveTxtPv();
    if (control == QLatin1String("TxtCalcular")) return leaveTxtCalcular();
    if (control == QLatin1String("TxtImagem")) return leaveTxtImagem();
    if (control == QLatin1String("TxtCodigo2")) return composicao.leaveTxtCodigo2();
    if (control == QLatin1String("TxtCasas")) return composicao.leaveTxtCasas();
    if (control == QLatin1String("TxtQuantidade2")) return composicao.leaveTxtQuantidade2();
    if (const NumberField* f = numberField(control)) {
        double value = 0;
        if (!readNumber(*f, value)) return;
        formatNumber(*f, value);
        // lblQuant shows the on-hand total, QuantInicial plus the moved quantity.
        if (control == QLatin1String("TxtQuantInicial"))
            lblQuant = store::FormatNumber(value + quantMovida_, casasQuant);
        return;
    }
    for (const TextField& f : textFields)
        if (control == QLatin1String(f.control))
            this->*f.text = (this->*f.text).trimmed().toUpper().left(f.width);
}

void Produtos::normaliseTexts() {
    // Applies the leave-time text rules all at once, so what is written has the same form even
    // when a field was never left.
    for (const TextField& f : textFields)
        this->*f.text = (this->*f.text).trimmed().toUpper().left(f.width);
    txtUnidade = txtUnidade.trimmed().toUpper().left(3);
    txtCodigoBarra = txtCodigoBarra.trimmed();
    txtCalcular = txtCalcular.trimmed().toUpper();
    QString supplier = txtFornecedor.trimmed().toUpper();
    if (ctx_.company->flag(QStringLiteral("CodForNum")) && store::AllDigits(supplier))
        supplier = store::FormatCode(supplier, numericWidth);
    txtFornecedor = supplier.left(codeWidth);
}

// ---- The picture ----

namespace {

// Empty when the file can be the product's picture, else why not.
QString pictureProblem(const QString& path) {
    // Existence is checked before format, so a missing file gets the missing-file message rather
    // than the not-an-image one.
    if (!QFileInfo(path).isFile()) return imageMissingText;
    if (!QImageReader(path).canRead()) return notImageText;
    return QString();
}

} // namespace

void Produtos::chooseImagem(const QString& path) {
    if (path.trimmed().isEmpty()) return; // the dialog was closed without a choice
    if (const QString problem = pictureProblem(path); !problem.isEmpty()) {
        ctx_.prompter.warning(problem);
        return;
    }
    // The chosen path becomes the text, the accepted path and the shown picture all at once.
    txtImagem = imagemAceita_ = imgImagem = path;
}

void Produtos::leaveTxtImagem() {
    const QString path = txtImagem.trimmed();
    // Leaving with the accepted path unchanged skips the file checks. A rejected path is replaced
    // by the last accepted one.
    if (path == imagemAceita_.trimmed()) return;
    if (!path.isEmpty()) {
        if (const QString problem = pictureProblem(path); !problem.isEmpty()) {
            ctx_.prompter.warning(problem);
            txtImagem = imagemAceita_;
            focus = QStringLiteral("TxtImagem");
            return;
        }
    }
    // A blank path clears the picture without any check.
    txtImagem = imagemAceita_ = imgImagem = path;
}

bool Produtos::clickImgImagem() {
    if (txtImagem.trimmed().isEmpty()) {
        ctx_.prompter.info(QStringLiteral("Não há imagem cadastrada para este produto!"));
        return false;
    }
    if (!QFileInfo(txtImagem).isFile()) {
        ctx_.prompter.warning(imageMissingText);
        return false;
    }
    return true;
}

// ---- Commands ----

void Produtos::btnLock() {
    // Locking needs nothing. Unlocking asks the navigator for permission, then warns before
    // opening the field.
    if (!quantInicialLocked) {
        quantInicialLocked = true;
        return;
    }
    if (!ctx_.navigator.permissao()) return;
    ctx_.prompter.warning(
        QStringLiteral("Atenção! Este campo só poderá ser alterado se na inclusão do produto\n"
                       "houve algum erro ao informar o estoque inicial!"));
    quantInicialLocked = false;
    focus = QStringLiteral("TxtQuantInicial");
}

void Produtos::btnImpostos() {
    if (txtCodigo.trimmed().isEmpty() || txtDescricao.trimmed().isEmpty()) {
        ctx_.prompter.warning(
            QStringLiteral("Favor informe os dados do produto ou edite as informações do mesmo!"));
        return;
    }
    // The tax panel's title is "code - description".
    impostosTitle = txtCodigo.trimmed() + QStringLiteral(" - ") + txtDescricao.trimmed();
    impostosVisible = true;
    focus = QStringLiteral("TxtAliqICMS");
}

void Produtos::btnSairImpostos() {
    impostosVisible = false;
    focus = QStringLiteral("BtnImpostos");
}

void Produtos::btnAcerto() {
    if (!ctx_.session.can(QStringLiteral("AcertosEstoque"))) {
        ctx_.prompter.warning(QStringLiteral("Você não possui permissão para fazer acertos no estoque!"));
        return;
    }
    ctx_.navigator.openScreen(QStringLiteral("AcertaEstoque"));
    // The adjustment changed the stock: the product is read again.
    if (!incluindo_ && !shownCode_.isEmpty()) showProduct(shownCode_);
}

void Produtos::btnCadFor() {
    if (!ctx_.session.can(QStringLiteral("Fornecedores"))) {
        ctx_.prompter.warning(QStringLiteral("Permissão de acesso negada!"));
        return;
    }
    ctx_.navigator.openScreen(QStringLiteral("Fornecedores"));
    // The supplier screen may have changed the name, so it is looked up again.
    if (!txtFornecedor.trimmed().isEmpty()) leaveTxtFornecedor();
}

void Produtos::clickChkAtuList() {
    ctx_.settings.SaveSetting(QStringLiteral("AtuList"),
                              chkAtuList ? QStringLiteral("1") : QStringLiteral("0"));
}

void Produtos::clickChkRepetir() {
    ctx_.settings.SaveSetting(QStringLiteral("RepetirCampos"),
                              chkRepetir ? QStringLiteral("1") : QStringLiteral("0"));
}

// ---- Writing ----

bool Produtos::complete(bool inclusion) {
    // Checked in screen order, so focus goes to the first missing field. Description and unit are
    // tested untrimmed because prepareWrite normalises them first. The supplier is required only
    // for a new product.
    const struct {
        bool missing;
        const char* control;
    } required[] = {
        {txtCodigo.trimmed().isEmpty(), "TxtCodigo"}, {groupCode().isEmpty(), "TxtGrupo"},
        {subGroupCode().isEmpty(), "TxtSubGrupo"},    {txtDescricao.isEmpty(), "TxtDescricao"},
        {txtUnidade.isEmpty(), "TxtUnidade"},         {inclusion && txtFornecedor.isEmpty(), "TxtFornecedor"},
    };
    for (const auto& r : required) {
        if (!r.missing) continue;
        ctx_.prompter.warning(incompleteText);
        focus = QString::fromLatin1(r.control);
        return false;
    }
    return true;
}

bool Produtos::barcodeFree() {
    // A blank barcode never clashes. Any other product with the same barcode blocks the write.
    if (txtCodigoBarra.isEmpty()) return true;
    const QVariant owner =
        ctx_.db().scalar(QStringLiteral("SELECT Codigo FROM Produtos WHERE CodBarra = ? AND Codigo <> ?"),
                         {txtCodigoBarra, txtCodigo});
    if (!owner.isValid()) return true;
    ctx_.prompter.warning(barcodeTakenText);
    focus = QStringLiteral("TxtCodigoBarra");
    return false;
}

std::optional<Produtos::Numbers> Produtos::prepareWrite(bool inclusion) {
    // The order matters. Texts are normalised and the code settled first, then decimals are set
    // from the final unit before the numbers are read and reformatted as they will be stored.
    // Required fields, QIU and the barcode come last. The first failure sets focus and returns
    // nullopt.
    normaliseTexts();
    if (inclusion) {
        QString code = txtCodigo.trimmed();
        if (numericCodes_ && !code.isEmpty()) {
            if (!store::AllDigits(code) || leadingNumber(code) == 0) {
                ctx_.prompter.warning(notNumericText);
                focus = QStringLiteral("TxtCodigo");
                return std::nullopt;
            }
            code = store::FormatCode(code, numericWidth);
        }
        txtCodigo = code;
    } else {
        txtCodigo = shownCode_; // the product on the screen is the one rewritten
    }
    if (txtCodigo.size() > codeWidth) {
        ctx_.prompter.warning(codeTooLongText);
        focus = QStringLiteral("TxtCodigo");
        return std::nullopt;
    }
    if (txtCodigoBarra.size() > barcodeWidth) {
        ctx_.prompter.warning(barcodeTooLongText);
        focus = QStringLiteral("TxtCodigoBarra");
        return std::nullopt;
    }
    casas = ProductPricing::priceDecimals(txtUnidade, casas2_);
    std::optional<Numbers> n = readNumbers();
    if (!n) return std::nullopt;
    for (const NumberField& f : numberFields())
        formatNumber(f, (*n).*f.value);
    if (!complete(inclusion)) return std::nullopt;
    if (n->qiu == 0) {
        ctx_.prompter.warning(qiuZeroText);
        focus = QStringLiteral("TxtQIU");
        return std::nullopt;
    }
    const auto done = context::guarded(ctx_, [&]() -> bool {
        if (!barcodeFree()) return false;
        return true;
    });
    if (!done || !*done) return std::nullopt;
    return n;
}

// `columns` and `values` are parallel lists: the n-th value binds to the n-th column, so both must
// change together.
void Produtos::writeProduct(const Numbers& n, bool insert) {
    store::Database& db = ctx_.db();
    QStringList columns = {
        QStringLiteral("CodBarra"),
        QStringLiteral("Descricao"),
        QStringLiteral("Unidade"),
        QStringLiteral("Grupo"),
        QStringLiteral("SubGrupo"),
        QStringLiteral("Fornecedor"),
        QStringLiteral("NomeFornecedor"),
        QStringLiteral("Referencia"),
        QStringLiteral("Local"),
        QStringLiteral("PS"),
        QStringLiteral("Estoque"),
        QStringLiteral("Listar"),
        QStringLiteral("QIU"),
        QStringLiteral("Pc"),
        QStringLiteral("Pu"),
        QStringLiteral("Acrescimo"),
        QStringLiteral("Pv"),
        QStringLiteral("EstMin"),
        QStringLiteral("EstMax"),
        QStringLiteral("QuantInicial"),
        QStringLiteral("Imagem"),
        QStringLiteral("AliqICMS"),
        QStringLiteral("AliqIPI"),
        QStringLiteral("AliqICMSSubst"),
        QStringLiteral("AliqISS"),
        QStringLiteral("NCM"),
        QStringLiteral("CFOP"),
        QStringLiteral("CF"),
        QStringLiteral("SitTrib"),
        QStringLiteral("Lote"),
    };
    // Pu is stored as Pc / QIU, rounded to price decimals; prepareWrite has already refused a QIU
    // of 0. NomeFornecedor is looked up at write time and is "NÃO CADASTRADO" for an unknown
    // supplier.
    QVariantList values = {
        txtCodigoBarra,
        txtDescricao,
        txtUnidade,
        groupCode(),
        subGroupCode(),
        txtFornecedor,
        supplierName(txtFornecedor),
        txtReferencia,
        txtLocal,
        psCode(),
        chkEstoque ? 1 : 0,
        chkListar ? 1 : 0,
        n.qiu,
        n.pc,
        store::Round(n.pc / n.qiu, casas),
        n.acrescimo,
        n.pv,
        n.estMin,
        n.estMax,
        n.quantInicial,
        txtImagem.trimmed(),
        n.icms,
        n.ipi,
        n.icmsSubst,
        n.iss,
        txtNCM,
        txtCFOP,
        txtCF,
        txtSitTrib,
        0,
    };
    // An update sets only the shared columns, so dates, sales, UltimoPreco, Quant and tiers 2 to 4
    // keep their values. The code is appended last for the WHERE placeholder.
    if (!insert) {
        QStringList sets;
        for (const QString& column : columns)
            sets << db.quote(column) + QStringLiteral(" = ?");
        values << txtCodigo;
        db.exec(QStringLiteral("UPDATE Produtos SET ") + sets.join(QStringLiteral(", ")) +
                    QStringLiteral(" WHERE Codigo = ?"),
                values);
        return;
    }
    // What only a new product starts with: no dates, sales or movements yet.
    const QString noDate;
    // Fifteen more columns for an insert, matched one for one by the values on the next line.
    columns << QStringLiteral("Codigo") << QStringLiteral("Dur") << QStringLiteral("Dpc")
            << QStringLiteral("Duc") << QStringLiteral("Duv") << QStringLiteral("UltimoPreco")
            << QStringLiteral("Quant") << QStringLiteral("Puc") << QStringLiteral("Vendas")
            << QStringLiteral("VendasAno") << QStringLiteral("VendasUltimoAno")
            << QStringLiteral("VendasPenultimoAno") << QStringLiteral("Pv2") << QStringLiteral("Pv3")
            << QStringLiteral("Pv4");
    values << txtCodigo << noDate << noDate << noDate << noDate << 0.0 << 0.0 << 0.0
           << QString(240, QLatin1Char(' ')) << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    // Column names go through db.quote and every value through a placeholder.
    QStringList quoted, marks;
    for (const QString& column : columns) {
        quoted << db.quote(column);
        marks << QStringLiteral("?");
    }
    db.exec(QStringLiteral("INSERT INTO Produtos (%1) VALUES (%2)")
                .arg(quoted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
            values);
}

QString Produtos::workingDate() const {
    const QString date = ctx_.session.workingDate();
    // The session's working date, or today's when none is set, in the database's date form.
    return store::DateToDb(date.isEmpty() ? store::TodayText() : date);
}

void Produtos::addPriceHistory(double pc) {
    // Each history line records a quantity of 1 at the given cost, under the current code and
    // supplier.
    ctx_.db().exec(
        QStringLiteral("INSERT INTO PrecosCompra (CodPro, DataCompra, Quant, PrecoCompra, Fornecedor) "
                       "VALUES (?, ?, 1, ?, ?)"),
        {txtCodigo, workingDate(), pc, txtFornecedor});
}

void Produtos::rememberSaved() {
    // A snapshot of the fields that repeat mode fills in. Group and subgroup are kept as full list
    // entries.
    saved_ = Saved{txtDescricao, txtUnidade,    txtFornecedor, txtGrupo, txtSubGrupo,
                   txtLocal,     txtReferencia, txtEstMin,     txtEstMax};
}

void Produtos::btnIncluir() {
    if (!incluirEnabled) return;
    const std::optional<Numbers> n = prepareWrite(true);
    if (!n) return;
    store::Database& db = ctx_.db();
    const auto done = context::guarded(ctx_, [&]() -> bool {
        store::Transaction tx(db);
        // Another workstation may have taken the code since it was looked up.
        if (db.selectOne(QStringLiteral("SELECT 1 FROM Produtos WHERE Codigo = ?") + db.dialect().forUpdate(),
                         {txtCodigo})) {
            ctx_.prompter.warning(codeTakenText);
            focus = QStringLiteral("TxtCodigo");
            return false;
        }
        // CodPro is read with the dialect's forUpdate and then moved one past its own value, not
        // past the code just saved: "000010" becomes "000011" even when a typed code was used.
        const QString codPro =
            db.scalar(QStringLiteral("SELECT CodPro FROM Empresa") + db.dialect().forUpdate()).toString();
        db.exec(QStringLiteral("UPDATE Empresa SET CodPro = ?"),
                {store::FormatCode(leadingNumber(codPro) + 1, numericWidth)});
        writeProduct(*n, true);
        addPriceHistory(n->pc);
        // The change log entry is written in the same transaction as the row.
        store::ChangeLog::record(db, tableName, txtCodigo);
        tx.commit();
        return true;
    });
    if (!done || !*done) return;
    // The company record is read again so that the next nextCode sees the new CodPro.
    context::guarded(ctx_, [&] { ctx_.company->load(); });
    rememberSaved();
    // With AtuList the whole grid is read again. Otherwise only this row is put in its sorted
    // place.
    if (chkAtuList)
        refreshGrid();
    else
        putGridRow(txtCodigo, gridRow(txtCodigo, txtDescricao, txtUnidade, txtReferencia, n->pc, n->pv));
    refreshCount();
    resetToCode();
}

void Produtos::btnAlterar() {
    if (!alterarEnabled) return;
    const std::optional<Numbers> n = prepareWrite(false);
    if (!n) return;
    store::Database& db = ctx_.db();
    if (!context::guarded(ctx_, [&] {
            store::Transaction tx(db);
            writeProduct(*n, false);
            store::ChangeLog::record(db, tableName, txtCodigo);
            tx.commit();
        }))
        return;
    rememberSaved();
    // With AtuList the screen also goes back to an empty code. Without it the product stays shown
    // and a confirmation appears.
    if (chkAtuList) {
        refreshGrid();
        resetToCode();
        return;
    }
    putGridRow(txtCodigo, gridRow(txtCodigo, txtDescricao, txtUnidade, txtReferencia, n->pc, n->pv));
    ctx_.prompter.info(QStringLiteral("Registro alterado com sucesso!"));
}

void Produtos::btnExcluir() {
    if (!excluirEnabled) return;
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja excluir este ítem?"), true)) return;
    const QString code = shownCode_;
    store::Database& db = ctx_.db();
    const auto done = context::guarded(ctx_, [&]() -> bool {
        store::Transaction tx(db);
        const std::optional<QSqlRecord> row =
            db.selectOne(QStringLiteral("SELECT QuantInicial, Quant FROM Produtos WHERE Codigo = ?") +
                             db.dialect().forUpdate(),
                         {code});
        // The stock is read again: a sale elsewhere may have changed it since it was shown.
        if (row && store::Round(row->value(0).toDouble() + row->value(1).toDouble(), 6) > 0) {
            ctx_.prompter.warning(
                QStringLiteral("O produto possui itens em estoque, não pode ser excluído!"));
            return false;
        }
        // Movements, composition and price history stay: they are the product's past.
        db.exec(QStringLiteral("DELETE FROM Produtos WHERE Codigo = ?"), {code});
        store::ChangeLog::record(db, tableName, code);
        tx.commit();
        return true;
    });
    if (!done || !*done) return;
    if (chkAtuList)
        refreshGrid();
    else
        removeGridRow(code);
    refreshCount();
    resetToCode();
}

// ---- The product list ----

QStringList Produtos::gridRow(const QString& code, const QString& descricao, const QString& unidade,
                              const QString& referencia, double pc, double pv) const {
    // Each row uses the decimals of its own unit, so gram and millilitre products show 4 places.
    const int decimals = ProductPricing::priceDecimals(unidade, casas2_);
    return {code,
            descricao,
            unidade,
            referencia,
            store::FormatNumber(pc, decimals),
            store::FormatNumber(pv, decimals)};
}

void Produtos::refreshGrid() {
    grdLst.clear();
    gridKeys_.clear();
    // The grid is emptied before the read, so a failed read leaves it empty. grdLstRevision goes
    // up after every change to the grid, this one included.
    context::guarded(ctx_, [&] {
        store::Cursor rows = ctx_.db().cursor(QStringLiteral(
            "SELECT Codigo, Descricao, Unidade, Referencia, Pc, Pv FROM Produtos ORDER BY Codigo"));
        while (rows.next()) {
            const QString code = rows.value(0).toString();
            grdLst << gridRow(code, rows.value(1).toString(), rows.value(2).toString(),
                              rows.value(3).toString(), rows.value(4).toDouble(), rows.value(5).toDouble());
            gridKeys_ << code;
        }
    });
    ++grdLstRevision;
}

void Produtos::refreshCount() {
    context::guarded(ctx_, [&] {
        lblTotalItens =
            QString::number(ctx_.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Produtos")).toLongLong());
    });
}

void Produtos::putGridRow(const QString& code, const QStringList& row) {
    // gridKeys_ is in ORDER BY Codigo order. lower_bound finds the row to replace, or the place to
    // insert at that keeps the order.
    const auto at = std::lower_bound(gridKeys_.cbegin(), gridKeys_.cend(), code);
    const qsizetype index = at - gridKeys_.cbegin();
    if (at != gridKeys_.cend() && *at == code) {
        grdLst[index] = row;
    } else {
        gridKeys_.insert(index, code);
        grdLst.insert(index, row);
    }
    ++grdLstRevision;
}

void Produtos::removeGridRow(const QString& code) {
    const auto at = std::lower_bound(gridKeys_.cbegin(), gridKeys_.cend(), code);
    // A code that is not in the grid is ignored.
    if (at == gridKeys_.cend() || *at != code) return;
    const qsizetype index = at - gridKeys_.cbegin();
    gridKeys_.removeAt(index);
    grdLst.removeAt(index);
    ++grdLstRevision;
}

// ---- Composition ----

void Produtos::recomputeKit(Numbers& n) {
    // The kit's cost is rebuilt from its lines with the composition's decimals. Pv then follows
    // the current markup, so a markup of 0 makes Pv equal the cost.
    n.pc = ProductPricing::CustoComposicao(ctx_.db(), txtCodigo, composicao.decimals());
    n.pv = ProductPricing::priceWithMarkup(n.pc, n.acrescimo, casas);
}

bool Produtos::changeComposition(const ProdutosComposicao::Change& change) {
    // The screen's values are first checked as an update. A bad field stops the line change before
    // anything is written.
    std::optional<Numbers> n = prepareWrite(false);
    if (!n) return false;
    store::Database& db = ctx_.db();
    // The line, the kit's new cost and prices, its price history and the change notice go
    // together or not at all.
    if (!context::guarded(ctx_, [&] {
            store::Transaction tx(db);
            // `change` runs the line's own SQL inside this transaction, before the cost is
            // recomputed, so the new line is counted.
            change(db);
            recomputeKit(*n);
            writeProduct(*n, false);
            addPriceHistory(n->pc);
            store::ChangeLog::record(db, tableName, txtCodigo);
            tx.commit();
        }))
        return false;
    // The screen fields, lblPu and the grid row take the recomputed numbers only after the commit
    // has succeeded.
    for (const NumberField& f : numberFields())
        formatNumber(f, (*n).*f.value);
    updatePu(*n);
    putGridRow(txtCodigo, gridRow(txtCodigo, txtDescricao, txtUnidade, txtReferencia, n->pc, n->pv));
    rememberSaved();
    return true;
}

} // namespace catalogue
