/*
 * Implements the register cycle shared by the small registers, driven by a `Register` description
 * that gives the table, key, fields and grid. `fields` and `lists` hold one entry per described
 * field, by the same index as `reg_.fields`. `load` fills the grid and proposes a code.
 * `enterData` looks the typed code up through `showEntry`, which sets the three command flags to
 * inclusion mode when no row exists and to alteration and deletion mode when one does. Each
 * command normalises and checks every field, writes through `ctx_.db()` inside `context::guarded`,
 * then refreshes the grid and starts a new entry with `btnNovo`. When `keyWidth` is 0 the key is a
 * database number that is never typed or inserted.
 */
#include "catalogue/Cadastro.h"

#include "catalogue/Listings.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "store/Numbers.h"

namespace catalogue {

namespace {

// The one warning for every refused code: in `leaveTxtCodigo`, `enterData` and `btnIncluir`.
const QString notNumeric = QStringLiteral("Informe um código numérico!");

// The number a code starts with, as a code that is not all digits still counts by its
// leading digits ("12A" is 12).
qint64 leadingNumber(const QString& text) {
    // Digits are read only until the first other character. " 12A" gives 12. "A12", "" and "000"
    // give 0, which the callers treat as a refused code.
    qint64 value = 0;
    for (const QChar c : text.trimmed()) {
        if (!c.isDigit()) break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

} // namespace

// Adds one empty text and one empty list per described field, so every index into `fields` and
// `lists` matches `reg_.fields`.
Cadastro::Cadastro(context::AppContext& ctx, Register description) : ctx_(ctx), reg_(std::move(description)) {
    title = reg_.title;
    for (qsizetype i = 0; i < reg_.fields.size(); ++i) {
        fields << QString();
        lists << QStringList();
    }
}

QString& Cadastro::field(const QString& column) {
    // The column must be a described field's column: the index from `indexOf` is used unchecked,
    // and -1 is not a valid position.
    return fields[indexOf(column)];
}

int Cadastro::indexOf(const QString& column) const {
    // A linear search over the described fields that returns -1 when none matches. `canInclude`
    // relies on that to pass registers that have no required column.
    for (qsizetype i = 0; i < reg_.fields.size(); ++i)
        if (reg_.fields[i].column == column) return int(i);
    return -1;
}

QString Cadastro::quotedTable() const {
    return ctx_.db().quote(reg_.table);
}

// The grid comes first, then the fields are cleared. A register whose key is a database number
// gets its number at once; the others wait for a typed code.
void Cadastro::load() {
    refreshGrid();
    clearFields();
    if (sequenceKey()) {
        btnNovo();
    } else {
        txtCodigo.clear();
        focus = QStringLiteral("TxtCodigo");
    }
}

QString Cadastro::gridQuery(QVariantList&) const {
    // `gridOrder` is put into the SQL as written. Without it the rows are sorted by the quoted
    // key.
    const QString order = reg_.gridOrder.isEmpty() ? ctx_.db().quote(reg_.key) : reg_.gridOrder;
    // The base query binds nothing and leaves `params` empty. Overrides may append values for
    // their own placeholders.
    return QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(quotedTable(), order);
}

// Each cell is read by column name in `gridColumns` order, so the query must return those columns.
// `SELECT *` does.
QStringList Cadastro::gridRow(const QSqlRecord& row) {
    QStringList cells;
    for (const QString& column : reg_.gridColumns)
        cells << row.value(column).toString();
    return cells;
}

// `grdLst` and `gridKeys_` are cleared together and filled row by row, so a grid row index is also
// the index of its key in `chooseGrdLst`. A failed query leaves both empty.
void Cadastro::refreshGrid() {
    grdLst.clear();
    gridKeys_.clear();
    context::guarded(ctx_, [&] {
        QVariantList params;
        const QString sql = gridQuery(params);
        for (const QSqlRecord& row : ctx_.db().select(sql, params)) {
            grdLst << gridRow(row);
            gridKeys_ << row.value(reg_.key).toString();
        }
    });
}

void Cadastro::clearFields() {
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i] = reg_.fields[i].kind == RegisterField::Kind::Option ? QStringLiteral("1") : QString();
    // Forgetting the shown code makes `enterData` look the code up again, even when it is
    // unchanged.
    shownCode_.clear();
}

QString Cadastro::nextCode() {
    // The highest key in the table. On an empty table it is NULL, which counts as 0 below.
    const QVariant last = ctx_.db().scalar(
        QStringLiteral("SELECT MAX(%1) FROM %2").arg(ctx_.db().quote(reg_.key), quotedTable()));
    // For example, a last code of "007" gives 7 + 1 = 8. That is shaped to `reg_.keyWidth` digits,
    // or left as the plain "8" for database-numbered keys.
    const qint64 next = (last.isNull() ? 0 : leadingNumber(last.toString())) + 1;
    return sequenceKey() ? QString::number(next) : store::FormatCode(next, reg_.keyWidth);
}

void Cadastro::enterTxtCodigo() {
    if (sequenceKey()) return; // the number is shown, not typed
    // Every command stays off until the code has been looked up.
    alterarEnabled = excluirEnabled = incluirEnabled = false;
    clearFields();
    // The proposed code replaces whatever the code box held.
    context::guarded(ctx_, [&] { txtCodigo = nextCode(); });
}

bool Cadastro::leaveTxtCodigo() {
    txtCodigo = txtCodigo.trimmed();
    // An empty code passes here and is refused later in `enterData`. Database-numbered keys are
    // never checked.
    if (txtCodigo.isEmpty() || sequenceKey()) return true;
    if (!store::AllDigits(txtCodigo)) {
        // Typing takes digits only; a pasted text can still bring letters.
        ctx_.prompter.warning(notNumeric);
        txtCodigo.clear();
        focus = QStringLiteral("TxtCodigo");
        return false;
    }
    // Padded to the register's key width, so a typed "7" is compared and stored in the same shape
    // as the codes from `nextCode`.
    txtCodigo = store::FormatCode(txtCodigo, reg_.keyWidth);
    return true;
}

// Also runs after each successful include, alter and delete, so the screen always comes back to a
// fresh entry.
void Cadastro::btnNovo() {
    clearFields();
    alterarEnabled = excluirEnabled = false;
    if (sequenceKey()) {
        // If the next number cannot be read, inclusion stays off and the focus is not moved.
        if (!context::guarded(ctx_, [&] { txtCodigo = nextCode(); })) return;
        incluirEnabled = true;
        // Database-numbered keys are not typed, so typing starts at the first data field.
        if (!reg_.fields.isEmpty()) focus = reg_.fields.first().control;
    } else {
        incluirEnabled = false;
        txtCodigo.clear();
        focus = QStringLiteral("TxtCodigo");
    }
}

// Returns true only when the row is found. A database failure returns false and changes nothing,
// while a missing row returns false and switches to inclusion mode.
bool Cadastro::showEntry(const QString& code) {
    std::optional<QSqlRecord> row;
    if (!context::guarded(ctx_, [&] {
            // Database-numbered keys are bound as numbers and the others as text, so the
            // comparison matches the key column's type.
            const QVariant key = sequenceKey() ? QVariant(code.toLongLong()) : QVariant(code);
            row = ctx_.db().selectOne(
                QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(quotedTable(), ctx_.db().quote(reg_.key)),
                {key});
        }))
        return false;
    // The shown code is recorded even for a missing row. Coming back to the first field then does
    // not look it up again and wipe what was typed for the new entry.
    shownCode_ = code;
    if (!row) {
        incluirEnabled = true;
        alterarEnabled = excluirEnabled = false;
        return false;
    }
    for (qsizetype i = 0; i < reg_.fields.size(); ++i) {
        const QVariant value = row->value(reg_.fields[i].column);
        // A stored boolean is turned back into the "1" or "0" that Option fields use.
        fields[i] = reg_.fields[i].kind == RegisterField::Kind::Option
                        ? (value.toBool() ? QStringLiteral("1") : QStringLiteral("0"))
                        : value.toString();
    }
    incluirEnabled = false;
    alterarEnabled = excluirEnabled = true;
    // The hook runs after the fields are filled and the flags set, so overrides see the final
    // state.
    shown();
    return true;
}

void Cadastro::enterData() {
    // A database-numbered key only needs a number proposed when it has none yet.
    if (sequenceKey()) {
        if (txtCodigo.isEmpty()) btnNovo();
        return;
    }
    if (!leaveTxtCodigo()) return;
    // Refuses an empty code and any code whose leading number is 0, such as "000".
    if (txtCodigo.isEmpty() || leadingNumber(txtCodigo) == 0) {
        ctx_.prompter.warning(notNumeric);
        focus = QStringLiteral("TxtCodigo");
        return;
    }
    // Coming back to the first field of the entry already shown keeps what was typed.
    if (txtCodigo == shownCode_) return;
    // The result is not needed: `showEntry` sets the mode itself.
    showEntry(txtCodigo);
}

void Cadastro::enterField(int) {}

// Indices outside the described fields are ignored, so controls that are not data fields can call
// this.
void Cadastro::leaveField(int index) {
    if (index < 0 || index >= fields.size()) return;
    normalise(index);
    checkField(index);
}

// Memo and Option fields are left exactly as they are.
void Cadastro::normalise(int index) {
    const RegisterField& f = reg_.fields[index];
    if (f.kind == RegisterField::Kind::Text || f.kind == RegisterField::Kind::List) {
        fields[index] = fields[index].trimmed().toUpper();
        // The column holds no more; the field refuses more typing, a paste is cut here.
        if (f.maxLength > 0) fields[index] = fields[index].left(f.maxLength);
    }
}

bool Cadastro::hasListing() const {
    return catalogue::Listings::tables().contains(reg_.table);
}

std::optional<reports::ListDocument> Cadastro::listing() {
    return catalogue::Listings::ofTable(ctx_, reg_.table);
}

// Does nothing when the register has no listing, or when `listing()` returns nullopt.
void Cadastro::btnListaCod() {
    if (!hasListing()) return;
    const std::optional<reports::ListDocument> list = listing();
    if (!list) return;
    const QStringList cells = ctx_.navigator.openList(*list);
    // Listings place the code in different columns; its heading finds it.
    for (int i = 0; i < list->columns().size() && i < cells.size(); ++i) {
        // The code column is found by its heading. If no column is headed "Código", or the chosen
        // row has fewer cells, the code box is left unchanged.
        if (list->columns()[i].heading != QStringLiteral("Código")) continue;
        txtCodigo = cells[i].trimmed();
        if (showEntry(txtCodigo) && !reg_.fields.isEmpty()) focus = reg_.fields.first().control;
        return;
    }
}

void Cadastro::chooseGrdLst(int row) {
    // Rows outside the grid are ignored. The key comes from `gridKeys_`, which is kept aligned
    // with `grdLst`.
    if (row < 0 || row >= gridKeys_.size()) return;
    txtCodigo = gridKeys_[row];
    if (showEntry(txtCodigo) && !reg_.fields.isEmpty()) focus = reg_.fields.first().control;
}

QVariant Cadastro::stored(int index) const {
    const RegisterField& f = reg_.fields[index];
    // Option fields are stored as the integers 1 and 0.
    if (f.kind == RegisterField::Kind::Option) return fields[index] == QLatin1String("1") ? 1 : 0;
    if (!f.inputMask.isEmpty()) {
        // A mask left blank is an empty value, not its punctuation.
        bool anyDigit = false;
        for (const QChar c : fields[index])
            anyDigit = anyDigit || c.isLetterOrNumber();
        // For example, a postal code mask left as "  .   -   " holds no letter or digit, so an
        // empty string is stored.
        if (!anyDigit) return QString();
    }
    return fields[index];
}

bool Cadastro::readyToWrite() {
    // Every field is normalised before any check runs, so the checks see the final texts.
    for (qsizetype i = 0; i < fields.size(); ++i)
        normalise(int(i));
    // Stops at the first field whose check fails; the override has already shown why.
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (!checkField(int(i))) return false;
    return true;
}

QStringList Cadastro::states() {
    QStringList result;
    // On a database failure the list comes back empty.
    context::guarded(ctx_, [&] {
        for (const QSqlRecord& row :
             ctx_.db().select(QStringLiteral("SELECT Sigla FROM Estados ORDER BY Codigo")))
            result << row.value(0).toString();
    });
    return result;
}

QStringList Cadastro::cities(const QString& uf) {
    QStringList result;
    context::guarded(ctx_, [&] {
        for (const QSqlRecord& row :
             ctx_.db().select(QStringLiteral("SELECT Cidade FROM CEP WHERE UF = ? ORDER BY Cidade"), {uf}))
            result << row.value(0).toString();
    });
    return result;
}

bool Cadastro::canInclude() {
    const int required = indexOf(reg_.required);
    // When the required column is named and empty after trimming, a warning is shown and the focus
    // moves to that field.
    if (required >= 0 && fields[required].trimmed().isEmpty()) {
        ctx_.prompter.warning(reg_.requiredMessage);
        focus = reg_.fields[required].control;
        return false;
    }
    return true;
}

void Cadastro::btnIncluir() {
    if (!incluirEnabled) return;
    // A typed code must be all digits and not 0 before it can be included.
    if (!sequenceKey() && (!store::AllDigits(txtCodigo) || leadingNumber(txtCodigo) == 0)) {
        ctx_.prompter.warning(notNumeric);
        focus = QStringLiteral("TxtCodigo");
        return;
    }
    if (!readyToWrite() || !canInclude()) return;
    store::Database::ColumnValues values;
    // A database-numbered key is left out so the database assigns it; any other key is written
    // first.
    if (!sequenceKey()) values.append({reg_.key, txtCodigo});
    for (qsizetype i = 0; i < reg_.fields.size(); ++i)
        values.append({reg_.fields[i].column, stored(int(i))});
    // Runs after the described fields, so overrides add their columns at the end.
    fixedColumns(values);
    // On a failed insert the screen keeps what was typed and the grid is not refreshed.
    if (!context::guarded(ctx_, [&] { ctx_.db().insert(reg_.table, values); })) return;
    refreshGrid();
    btnNovo();
}

void Cadastro::btnAlterar() {
    if (!alterarEnabled) return;
    if (!readyToWrite() || !canAlter()) return;
    QStringList sets;
    QVariantList values;
    for (qsizetype i = 0; i < reg_.fields.size(); ++i) {
        // Every described field is written back. The key goes only into the WHERE clause.
        sets << ctx_.db().quote(reg_.fields[i].column) + QStringLiteral(" = ?");
        values << stored(int(i));
    }
    // The key is the last parameter, matching the WHERE placeholder after the SET list.
    values << (sequenceKey() ? QVariant(txtCodigo.toLongLong()) : QVariant(txtCodigo));
    if (!context::guarded(ctx_, [&] {
            ctx_.db().exec(
                QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                    .arg(quotedTable(), sets.join(QStringLiteral(", ")), ctx_.db().quote(reg_.key)),
                values);
        }))
        return;
    refreshGrid();
    btnNovo();
}

void Cadastro::btnExcluir() {
    if (!excluirEnabled) return;
    if (!canDelete()) return;
    // The order is the register's own rule first, then administrator permission when
    // `adminDeletion` is set, then the user's confirmation.
    if (reg_.adminDeletion && !ctx_.navigator.permissao()) return;
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja excluir este registro?"), true))
        return;
    if (!context::guarded(ctx_, [&] {
            ctx_.db().exec(
                QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quotedTable(), ctx_.db().quote(reg_.key)),
                {sequenceKey() ? QVariant(txtCodigo.toLongLong()) : QVariant(txtCodigo)});
        }))
        return;
    refreshGrid();
    btnNovo();
}

} // namespace catalogue
