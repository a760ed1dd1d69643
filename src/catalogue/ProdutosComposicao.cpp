/*
 * Keeps the composition screen of a kit: the component code and quantity typed, the grid of the
 * kit's lines, and their total cost. The grid is rebuilt by `refresh` from Composicao left-joined
 * to Produtos. Lines are added and removed only through `kit_.write`, and each change is followed
 * by a fresh read. `load` must run before the grid is first filled, since it sets the code form,
 * the price decimals and the decimals of the totals. Problems are shown as warnings, and `focus_`
 * is set to the control to correct; that string is shared with the owning screen.
 */
#include "catalogue/ProdutosComposicao.h"

#include "catalogue/ProductPricing.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

#include <algorithm>

namespace catalogue {

namespace {

// Shown in the description column when the join found no product for the component.
const QString notFound = QStringLiteral("NÃO CADASTRADO");
const QString unknownCodeText = QStringLiteral("Código não cadastrado!");
const QString invalidNumberText =
    QStringLiteral("Valor inválido! Informe somente algarismos, com uma vírgula antes das decimais.");
const QString kitSelfText = QStringLiteral("Um kit não pode conter a si mesmo!");
const QString composeFirstText = QStringLiteral("Inclua o produto antes de informar a sua composição!");
const QString noComponentText =
    QStringLiteral("Favor informar o código da matéria prima no campo correspondente!");
const QString noQuantityText =
    QStringLiteral("Favor informar a quantidade da matéria prima no campo correspondente!");
const QString casasText = QStringLiteral("Informe de 0 a 10 casas decimais!");

constexpr int numericWidth = 6; // numeric codes are shown with six digits

// Empty text is not all digits, so an empty setting or field falls back to the defaults. Signs,
// spaces and commas are refused too.
bool allDigits(const QString& text) {
    if (text.isEmpty()) return false;
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// A quantity as typed people read it: up to six decimals, trailing zeros dropped down to
// `minimum` decimals.
QString quantityText(double value, int minimum) {
    // For example, "2,500000" with minimum 0 becomes "2,5". "3,000000" gives "3" with minimum 0
    // and "3,00" with minimum 2. Zeros are never removed below `minimum` decimals.
    QString text = store::FormatNumber(value, 6);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0) return text;
    qsizetype end = text.size();
    while (end > comma + 1 + minimum && text[end - 1] == QLatin1Char('0'))
        --end;
    if (end == comma + 1) --end; // no decimals left: no comma either
    return text.left(end);
}

// A quantity's text: empty is 0; anything that is not a number gives nullopt.
std::optional<double> numberOf(const QString& text) {
    // A blank quantity passes this check as 0, but `btnIncluir2` then refuses it as missing.
    if (text.trimmed().isEmpty()) return 0.0;
    return store::ParseNumber(text);
}

} // namespace

// `focus` is a reference to the owner's string, so this object must not outlive that string.
ProdutosComposicao::ProdutosComposicao(context::AppContext& ctx, QString& focus, Kit kit)
    : ctx_(ctx), focus_(focus), kit_(std::move(kit)) {}

QStringList ProdutosComposicao::grdLst2Headers() const {
    // Without a company, the headers carry no currency.
    const QString moeda = ctx_.company ? ctx_.company->text(QStringLiteral("Moeda")) : QString();
    return {QStringLiteral("Seq."),
            QStringLiteral("Código"),
            QStringLiteral("Descrição"),
            QStringLiteral("Unidade"),
            QStringLiteral("Quantidade"),
            QStringLiteral("Total PC ") + moeda,
            QStringLiteral("Total PV ") + moeda};
}

void ProdutosComposicao::load(bool numericCodes, int priceDecimals, int quantityDecimals) {
    numericCodes_ = numericCodes;
    priceDecimals_ = priceDecimals;
    quantityDecimals_ = quantityDecimals;
    lblCustoCaption = QStringLiteral("Custo ") + ctx_.company->text(QStringLiteral("Moeda"));
    // The saved setting is used when it is all digits and at most 10, so "03" gives "3". Any other
    // text, such as "12" or "", falls back to the price decimals.
    const QString casasComposicao = ctx_.settings.GetSetting(QStringLiteral("CasasComposicao")).trimmed();
    txtCasas = allDigits(casasComposicao) && casasComposicao.toInt() <= 10
                   ? QString::number(casasComposicao.toInt())
                   : QString::number(priceDecimals_);
}

void ProdutosComposicao::clear() {
    chkComposicao = false;
    txtCodigo2.clear();
    lblDescComp.clear();
    lblUnidade.clear();
    txtQuantidade2.clear();
    grdLst2.clear();
    sequences_.clear();
    lblCusto.clear();
}

int ProdutosComposicao::decimals() const {
    // `txtCasas` may hold text not yet checked by `leaveTxtCasas`. Such text is ignored, and a
    // number is kept within 0 to 10.
    return allDigits(txtCasas) ? std::clamp(txtCasas.toInt(), 0, 10) : priceDecimals_;
}

void ProdutosComposicao::show() {
    // The check box is ticked only when the kit has at least one line.
    refresh();
    chkComposicao = !grdLst2.isEmpty();
}

void ProdutosComposicao::refresh() {
    grdLst2.clear();
    sequences_.clear();
    lblCusto.clear();
    const QString kit = kit_.code();
    // A kit without a code shows an empty grid and no cost.
    if (kit.isEmpty()) return;
    const int places = decimals();
    double cost = 0;
    // If the guarded read fails, the cost label stays empty.
    if (!context::guarded(ctx_, [&] {
            const QList<QSqlRecord> lines = ctx_.db().select(
                QStringLiteral(
                    "SELECT c.Sequencia, c.CodComp, c.Quant, p.Codigo, p.Descricao, p.Unidade, p.Pc, p.Pv "
                    "FROM Composicao c LEFT JOIN Produtos p ON p.Codigo = c.CodComp "
                    "WHERE c.Codigo = ? ORDER BY c.Sequencia"),
                {kit});
            for (const QSqlRecord& line : lines) {
                const qint64 seq = line.value(0).toLongLong();
                const double quant = line.value(2).toDouble();
                // Column 3 is p.Codigo, and it is null when no product row matched the component
                // code.
                const bool exists = !line.value(3).isNull();
                const double pc = line.value(6).toDouble(), pv = line.value(7).toDouble();
                // The cost is summed unrounded and rounded once at the end. Each line's totals are
                // rounded on their own, so the label can differ from the sum of the shown line
                // totals.
                cost += quant * pc;
                // The sequence is padded to four digits, so 7 shows as "0007".
                grdLst2 << QStringList{QStringLiteral("%1").arg(seq, 4, 10, QLatin1Char('0')),
                                       line.value(1).toString(),
                                       exists ? line.value(4).toString() : notFound,
                                       line.value(5).toString(),
                                       quantityText(quant, quantityDecimals_),
                                       store::FormatNumber(store::Round(quant * pc, places), places),
                                       store::FormatNumber(store::Round(quant * pv, places), places)};
                // This runs parallel to the grid rows and lets `btnExcluir2` map a row back to its
                // Sequencia key.
                sequences_ << seq;
            }
        }))
        return;
    if (!grdLst2.isEmpty()) lblCusto = store::FormatNumber(store::Round(cost, places), places);
}

void ProdutosComposicao::clickChkComposicao() {
    // Only ticking the box moves focus; unticking it leaves focus alone.
    if (chkComposicao) focus_ = QStringLiteral("TxtCodigo2");
}

bool ProdutosComposicao::composeAllowed() {
    // Lines can only be added or removed for a kit already stored under a code.
    if (kit_.stored() && !kit_.code().isEmpty()) return true;
    ctx_.prompter.warning(composeFirstText);
    focus_ = QStringLiteral("TxtCodigo");
    return false;
}

QString ProdutosComposicao::componentCode() const {
    const QString code = txtCodigo2.trimmed();
    // With numeric codes, an all-digit entry is brought to the six-digit form, for example "42"
    // becomes "000042". Other text is kept as typed.
    return numericCodes_ && allDigits(code) ? store::FormatCode(code, numericWidth) : code;
}

void ProdutosComposicao::leaveTxtCodigo2() {
    txtCodigo2 = componentCode();
    // Both labels are cleared first, so an unknown code leaves them empty. `enterTxtQuantidade2`
    // reads that as "not registered".
    lblDescComp.clear();
    lblUnidade.clear();
    if (txtCodigo2.isEmpty()) return;
    context::guarded(ctx_, [&] {
        if (const auto row = ctx_.db().selectOne(
                QStringLiteral("SELECT Descricao, Unidade FROM Produtos WHERE Codigo = ?"), {txtCodigo2})) {
            lblDescComp = row->value(0).toString();
            lblUnidade = row->value(1).toString();
        }
    });
}

void ProdutosComposicao::enterTxtQuantidade2() {
    leaveTxtCodigo2();
    if (txtCodigo2.isEmpty()) {
        ctx_.prompter.warning(noComponentText);
        focus_ = QStringLiteral("TxtCodigo2");
    } else if (lblDescComp.isEmpty() && lblUnidade.isEmpty()) {
        ctx_.prompter.warning(unknownCodeText);
        focus_ = QStringLiteral("TxtCodigo2");
    }
}

void ProdutosComposicao::leaveTxtQuantidade2() {
    // This only validates the text; it is not reformatted.
    if (numberOf(txtQuantidade2)) return;
    ctx_.prompter.warning(invalidNumberText);
    focus_ = QStringLiteral("TxtQuantidade2");
}

void ProdutosComposicao::btnListaPro2() {
    const QString code = ctx_.navigator.listaProd();
    // An empty code means the picker was closed without a choice.
    if (code.isEmpty()) return;
    txtCodigo2 = code;
    leaveTxtCodigo2();
    focus_ = QStringLiteral("TxtQuantidade2");
}

void ProdutosComposicao::btnIncluir2() {
    if (!composeAllowed()) return;
    const QString code = componentCode();
    txtCodigo2 = code;
    if (code.isEmpty()) {
        ctx_.prompter.warning(noComponentText);
        focus_ = QStringLiteral("TxtCodigo2");
        return;
    }
    const std::optional<double> quant = numberOf(txtQuantidade2);
    if (!quant) {
        ctx_.prompter.warning(invalidNumberText);
        focus_ = QStringLiteral("TxtQuantidade2");
        return;
    }
    const QString kit = kit_.code();
    store::Database& db = ctx_.db();
    // The checks run in order: component exists, quantity not zero, then no self-containment. The
    // first one to fail shows its warning and stops.
    const auto done = context::guarded(ctx_, [&]() -> bool {
        if (!db.selectOne(QStringLiteral("SELECT 1 FROM Produtos WHERE Codigo = ?"), {code})) {
            ctx_.prompter.warning(unknownCodeText);
            focus_ = QStringLiteral("TxtCodigo2");
            return false;
        }
        // This also catches an empty quantity, because `numberOf` reads it as 0.
        if (*quant == 0) {
            ctx_.prompter.warning(noQuantityText);
            focus_ = QStringLiteral("TxtQuantidade2");
            return false;
        }
        if (ProductPricing::wouldContain(db, kit, code)) {
            ctx_.prompter.warning(kitSelfText);
            focus_ = QStringLiteral("TxtCodigo2");
            return false;
        }
        return true;
    });
    // `done` is empty when the guarded block failed, and false when a check warned.
    if (!done || !*done) return;
    // No Sequencia is given, so its value comes from the table. The fields are cleared only after
    // the write succeeds.
    const bool written = kit_.write([&](store::Database& d) {
        d.exec(QStringLiteral("INSERT INTO Composicao (Codigo, CodComp, Quant) VALUES (?, ?, ?)"),
               {kit, code, *quant});
    });
    if (!written) return;
    refresh();
    txtCodigo2.clear();
    lblDescComp.clear();
    lblUnidade.clear();
    txtQuantidade2.clear();
    focus_ = QStringLiteral("TxtCodigo2");
}

void ProdutosComposicao::btnExcluir2(int row) {
    // Rows outside the last `refresh`, or with a zero sequence, are ignored.
    if (row < 0 || row >= sequences_.size() || sequences_[row] == 0) return;
    if (!composeAllowed()) return;
    const qint64 sequencia = sequences_[row];
    const QString kit = kit_.code();
    // The delete matches both the sequence and the kit code, so only this kit's line can go.
    if (kit_.write([&](store::Database& d) {
            d.exec(QStringLiteral("DELETE FROM Composicao WHERE Sequencia = ? AND Codigo = ?"),
                   {sequencia, kit});
        }))
        refresh();
}

void ProdutosComposicao::leaveTxtCasas() {
    const QString typed = txtCasas.trimmed();
    // Only 0 to 10 is accepted. "007" passes and is stored as "7".
    if (!allDigits(typed) || typed.toInt() > 10) {
        ctx_.prompter.warning(casasText);
        focus_ = QStringLiteral("TxtCasas");
        return;
    }
    txtCasas = QString::number(typed.toInt());
    // This is the same setting `load` reads, so the choice carries over to the next visit; the
    // totals are then redrawn with the new decimals.
    ctx_.settings.SaveSetting(QStringLiteral("CasasComposicao"), txtCasas);
    refresh();
}

} // namespace catalogue
