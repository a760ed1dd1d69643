/*
 * Backs the price tiers screen: a product grid with four sale prices each, group and subgroup
 * filters, and bulk tier actions. load fills the grid and the group list, and cmbGrupoClick
 * refills the subgroups. grdLstClick puts one product's four prices into txtPreco, and btnGravar
 * writes them back and moves to the next row. The bulk actions validate, confirm with a question
 * that defaults to No, and run PriceTiers inside context::guarded. They then reload the selected
 * row so its fields show the new prices.
 */
#include "catalogue/CadPrecos.h"

#include "catalogue/PriceTiers.h"
#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "store/ChangeLog.h"
#include "store/Numbers.h"
#include "store/Transaction.h"

namespace catalogue {

namespace {

const QString badSign = QStringLiteral("Informar + para acréscimo ou - para decréscimo!");
const QString badValue = QStringLiteral("Valor inválido!");
const QString done = QStringLiteral("Rotina concluída com sucesso!");

} // namespace

QString CadPrecos::codeOf(const QString& entry) {
    // Takes the trimmed text before the first hyphen, so "12-Bebidas" gives "12". An entry without
    // a hyphen comes back whole, trimmed.
    return entry.section(QLatin1Char('-'), 0, 0).trimmed();
}

void CadPrecos::showTitles() {
    // Tier titles are numbered 1 to 4, while lblPreco is indexed 0 to 3.
    for (int i = 0; i < 4; ++i)
        lblPreco[i] = tierTitle(ctx_.company.get(), i + 1);
}

void CadPrecos::load() {
    showTitles();
    grdLst.clear();
    cmbGrupoItems = {todos};
    cmbSubGrupoItems = {todos};
    cmbGrupo = cmbSubGrupo = todos;
    context::guarded(ctx_, [&] {
        for (const QSqlRecord& r : ctx_.db().select(
                 QStringLiteral("SELECT Codigo, Descricao, Referencia FROM Produtos ORDER BY Codigo")))
            grdLst << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString()};
        for (const QSqlRecord& r :
             ctx_.db().select(QStringLiteral("SELECT Codigo, Descricao FROM Grupos ORDER BY Codigo")))
            cmbGrupoItems << r.value(0).toString() + QLatin1Char('-') + r.value(1).toString();
    });
    focus = QStringLiteral("GrdLst");
}

void CadPrecos::cmbGrupoClick() {
    // Subgroups are reset on every group change, so a subgroup of the previous group cannot stay
    // selected.
    cmbSubGrupoItems = {todos};
    cmbSubGrupo = todos;
    const QString grupo = codeOf(cmbGrupo);
    if (cmbGrupo == todos || grupo.isEmpty()) return;
    context::guarded(ctx_, [&] {
        for (const QSqlRecord& r : ctx_.db().select(
                 QStringLiteral("SELECT Codigo, Descricao FROM SubGrupos WHERE Grupo = ? ORDER BY Codigo"),
                 {grupo}))
            cmbSubGrupoItems << r.value(0).toString() + QLatin1Char('-') + r.value(1).toString();
    });
}

void CadPrecos::grdLstClick(int row) {
    // A row out of range is ignored, and grdLstRow keeps its previous value.
    if (row < 0 || row >= grdLst.size()) return;
    grdLstRow = row;
    const int casas = companyCasas2(ctx_.company.get());
    context::guarded(ctx_, [&] {
        const auto r = ctx_.db().selectOne(
            QStringLiteral("SELECT Pv, Pv2, Pv3, Pv4 FROM Produtos WHERE Codigo = ?"), {grdLst[row][0]});
        for (int i = 0; i < 4; ++i)
            txtPreco[i] = r ? store::FormatNumber(r->value(i).toDouble(), casas) : QString();
    });
    focus = QStringLiteral("TxtPreco1");
}

void CadPrecos::btnGravar() {
    // Without a selected row nothing is saved.
    if (grdLstRow < 0 || grdLstRow >= grdLst.size()) return;
    QVariantList values;
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> v = store::ParseNumber(txtPreco[i]);
        // The fields are checked in order. The first one that is not a number or is negative stops
        // the save before any write and gets the focus, for example TxtPreco3.
        if (!v || *v < 0) {
            ctx_.prompter.warning(badValue);
            focus = QStringLiteral("TxtPreco") + QString::number(i + 1);
            return;
        }
        values << *v;
    }
    const QString code = grdLst[grdLstRow][0];
    // The code goes last, matching the placeholder of the WHERE clause.
    values << code;
    if (!context::guarded(ctx_, [&] {
            // The update and its change log entry are committed together. If either throws, commit
            // is skipped and guarded reports failure, so the row does not advance.
            store::Transaction tx(ctx_.db());
            ctx_.db().exec(
                QStringLiteral("UPDATE Produtos SET Pv = ?, Pv2 = ?, Pv3 = ?, Pv4 = ? WHERE Codigo = ?"),
                values);
            store::ChangeLog::record(ctx_.db(), QStringLiteral("Produtos"), code);
            tx.commit();
        }))
        return;
    // After a save the next row is loaded, so prices can be entered down the grid. On the last row
    // the selection stays where it is.
    if (grdLstRow + 1 < grdLst.size()) grdLstClick(grdLstRow + 1);
}

void CadPrecos::btnAtuPre() {
    if (!ctx_.prompter.question(
            QStringLiteral("ATENÇÃO! Esta rotina fará com que todos os preços diferenciados tenham\n"
                           "o mesmo valor do preço de venda de cada produto!\n"
                           "Tem certeza que deseja executar esta rotina?"),
            true))
        return;
    if (!context::guarded(ctx_, [&] { PriceTiers::copySalePrice(ctx_.db()); })) return;
    ctx_.prompter.info(done);
    // Reloads the selected row so its fields show the copied prices.
    if (grdLstRow >= 0) grdLstClick(grdLstRow);
}

void CadPrecos::btnAtuPv(int tier) {
    // Tiers outside 1 to 4 are ignored. The tier is 1-based, while txtSinal, txtPorcento and
    // lblPreco are indexed from 0.
    if (tier < 1 || tier > 4) return;
    const int i = tier - 1;
    const QString sign = txtSinal[i].trimmed();
    if (sign != QLatin1String("+") && sign != QLatin1String("-")) {
        ctx_.prompter.warning(badSign);
        focus = QStringLiteral("TxtSinal") + QString::number(tier);
        return;
    }
    const std::optional<double> percent = store::ParseNumber(txtPorcento[i]);
    if (!percent || *percent < 0) {
        ctx_.prompter.warning(badValue);
        focus = QStringLiteral("TxtPorcento") + QString::number(tier);
        return;
    }
    PriceUpdate::Scope scope = PriceUpdate::Scope::All;
    QString code;
    QString question = QStringLiteral("Tem certeza que deseja atualizar o preco ") + lblPreco[i];
    // A subgroup takes precedence over its group, and with neither chosen every product's tier
    // changes. The question then ends, for example, "do grupo 12-Bebidas?".
    if (cmbSubGrupo != todos && !codeOf(cmbSubGrupo).isEmpty()) {
        scope = PriceUpdate::Scope::SubGroup;
        code = codeOf(cmbSubGrupo);
        question += QStringLiteral(" de todos os produtos do sub-grupo ") + cmbSubGrupo + QStringLiteral("?");
    } else if (cmbGrupo != todos && !codeOf(cmbGrupo).isEmpty()) {
        scope = PriceUpdate::Scope::Group;
        code = codeOf(cmbGrupo);
        question += QStringLiteral(" de todos os produtos do grupo ") + cmbGrupo + QStringLiteral("?");
    } else {
        question += QStringLiteral(" de todos produtos?");
    }
    if (!ctx_.prompter.question(question, true)) return;
    const int casas = companyCasas2(ctx_.company.get());
    if (!context::guarded(ctx_, [&] {
            // The tier is raised when the sign is "+" and lowered when it is "-", rounded to the
            // company's decimal places.
            PriceTiers::updateTier(ctx_.db(), tier, sign == QLatin1String("+"), *percent, scope, code, casas);
        }))
        return;
    ctx_.prompter.info(done);
    if (grdLstRow >= 0) grdLstClick(grdLstRow);
}

void CadPrecos::btnConfGeral() {
    // Only a superuser or a session with the ConfigGeral permission may open the general
    // configuration.
    if (!ctx_.session.superUser() && !ctx_.session.can(QStringLiteral("ConfigGeral"))) {
        ctx_.prompter.warning(QStringLiteral("Permissão de acesso negada!"));
        return;
    }
    ctx_.navigator.openScreen(QStringLiteral("ConfGeral"));
    // The company is reloaded after the configuration screen closes, and the titles are read again
    // so the labels follow it.
    if (ctx_.company) ctx_.company->load();
    showTitles();
}

} // namespace catalogue
