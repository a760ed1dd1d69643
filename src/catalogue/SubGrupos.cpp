/*
 * Runs the subgroup register on the common Cadastro cycle, where each subgroup carries a Grupo
 * chosen from a list. load reads the groups into groups_, used to build the grid rows, and into
 * the list entries "code - description". On screen the field holds such an entry, and stored
 * reduces it to the code written to the table. shown turns a stored code back into an entry.
 * Including or altering a subgroup requires its group to exist.
 */
#include "catalogue/SubGrupos.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "store/Numbers.h"

namespace catalogue {

namespace {

Register layout() {
    // No gridColumns are set, because gridRow builds every grid row; gridOrder sorts the rows by
    // group and then by code.
    Register r;
    r.title = QStringLiteral("Cadastro de Sub-Grupos de Produtos");
    r.table = QStringLiteral("SubGrupos");
    r.fields = {
        {QStringLiteral("Grupo"), QStringLiteral("TxtGrupo"), QStringLiteral("Grupo:"), 0,
         RegisterField::Kind::List},
        {QStringLiteral("Descricao"), QStringLiteral("TxtDescricao"), QStringLiteral("Descrição:"), 50}};
    r.gridHeaders = {QStringLiteral("Código"), QStringLiteral("Grupo"), QStringLiteral("Descrição")};
    r.gridWidths = {6, 20, 0};
    r.gridOrder = QStringLiteral("Grupo, Codigo");
    r.required = QStringLiteral("Descricao");
    r.requiredMessage = QStringLiteral("Favor informar a descrição do sub-grupo!");
    return r;
}

// "001 - BEBIDAS" or a typed "1" is the group "001".
QString groupCode(const QString& entry) {
    // Example: "001 - BEBIDAS" is cut at " - " to "001"; a typed "1" has no separator, so it is
    // kept whole and padded to "001".
    return store::FormatCode(entry.section(QStringLiteral(" - "), 0, 0).trimmed(), 3);
}

} // namespace

SubGrupos::SubGrupos(context::AppContext& ctx) : Cadastro(ctx, layout()) {}

void SubGrupos::load() {
    // Both are cleared before reading, so loading the screen again does not repeat the groups.
    groups_.clear();
    lists[0].clear();
    context::guarded(ctx_, [&] {
        for (const QSqlRecord& row :
             ctx_.db().select(QStringLiteral("SELECT Codigo, Descricao FROM Grupos ORDER BY Codigo"))) {
            groups_.insert(row.value(0).toString(), row.value(1).toString());
            lists[0] << row.value(0).toString() + QStringLiteral(" - ") + row.value(1).toString();
        }
    });
    Cadastro::load();
}

QStringList SubGrupos::gridRow(const QSqlRecord& row) {
    const QString grupo = row.value(QStringLiteral("Grupo")).toString();
    // The lookup uses the code exactly as stored in Grupos. A subgroup whose group is missing
    // shows "Não Cadastrado" in the grid.
    const auto found = groups_.constFind(grupo);
    return {row.value(QStringLiteral("Codigo")).toString(),
            found == groups_.cend() ? QStringLiteral("Não Cadastrado")
                                    : grupo + QStringLiteral(" - ") + *found,
            row.value(QStringLiteral("Descricao")).toString()};
}

void SubGrupos::shown() {
    // When shown runs, the field holds the bare stored code. If the group is missing, that code
    // stays in the field and the user is warned.
    const QString grupo = fields[0];
    context::guarded(ctx_, [&] {
        const auto row =
            ctx_.db().selectOne(QStringLiteral("SELECT Descricao FROM Grupos WHERE Codigo = ?"), {grupo});
        if (row)
            fields[0] = grupo + QStringLiteral(" - ") + row->value(0).toString();
        else
            ctx_.prompter.warning(QStringLiteral("Grupo não encontrado!"));
    });
}

QVariant SubGrupos::stored(int index) const {
    // Only the group field is reduced to its code; every other field is stored as the base stores
    // it.
    return index == 0 ? QVariant(groupCode(fields[0])) : Cadastro::stored(index);
}

bool SubGrupos::validGroup() {
    bool known = false;
    // A failed query fails the check without the "Grupo inválido!" warning.
    if (!context::guarded(ctx_, [&] {
            known = ctx_.db()
                        .selectOne(QStringLiteral("SELECT Codigo FROM Grupos WHERE Codigo = ?"),
                                   {groupCode(fields[0])})
                        .has_value();
        }))
        return false;
    if (!known) {
        ctx_.prompter.warning(QStringLiteral("Grupo inválido!"));
        focus = QStringLiteral("TxtGrupo");
    }
    return known;
}

bool SubGrupos::canInclude() {
    // The group is checked first, so the base checks for inclusion run only for a known group.
    return validGroup() && Cadastro::canInclude();
}

bool SubGrupos::canAlter() {
    // Altering needs only a known group; Cadastro::canAlter is not called.
    return validGroup();
}

} // namespace catalogue
