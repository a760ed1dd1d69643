/*
 * Lists and edits the segment >> division entries of one quote. `load` fills the segment and
 * division choices and the grid. `fillGrid` rebuilds the grid rows together with `sequencias_`,
 * which holds each row's SegDiv key at the same index. `btnIncluir` and `btnExcluir` change the
 * table and then call `fillGrid`, so `grdLstRow` must be chosen again after each change.
 */
#include "catalogue/CriaSegDiv.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "store/Database.h"
#include "store/Transaction.h"

#include <QSqlRecord>

namespace catalogue {

namespace {

QStringList choices(store::Database& db, const QString& table) {
    QStringList list;
    for (const QSqlRecord& row :
         db.select(QStringLiteral("SELECT Codigo, Descricao FROM %1 ORDER BY %2, Codigo")
                       .arg(db.quote(table), db.dialect().ordered(QStringLiteral("Descricao")))))
        list << row.value(0).toString() + QLatin1Char('-') + row.value(1).toString();
    return list;
}

} // namespace

CriaSegDiv::CriaSegDiv(context::AppContext& ctx, int orcamento, QString cliente)
    : lblOrcamento(QString::number(orcamento)), lblCliente(std::move(cliente)), ctx_(ctx),
      orcamento_(orcamento) {}

void CriaSegDiv::load() {
    context::guarded(ctx_, [&] {
        segmentos = choices(ctx_.db(), QStringLiteral("Segmentos"));
        divisoes = choices(ctx_.db(), QStringLiteral("Divisoes"));
        fillGrid();
    });
    focus = QStringLiteral("TxtSegmento");
}

void CriaSegDiv::fillGrid() {
    grdLst.clear();
    sequencias_.clear();
    for (const QSqlRecord& row : ctx_.db().select(
             QStringLiteral("SELECT Sequencia, Descricao FROM SegDiv WHERE CodOrc = ? ORDER BY Sequencia"),
             {orcamento_})) {
        const int sequencia = row.value(0).toInt();
        sequencias_ << sequencia;
        // Sequence 42 shows as "00042".
        grdLst << QStringList{QStringLiteral("%1").arg(sequencia, 5, 10, QLatin1Char('0')),
                              row.value(1).toString()};
    }
    // The rows may have shifted, so any earlier selection is dropped.
    grdLstRow = -1;
}

bool CriaSegDiv::btnIncluir() {
    const QString segmento = txtSegmento.trimmed();
    const QString divisao = txtDivisao.trimmed();
    if (segmento.isEmpty() || divisao.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informar o Segmento >> Divisão!"));
        focus = segmento.isEmpty() ? QStringLiteral("TxtSegmento") : QStringLiteral("TxtDivisao");
        return false;
    }
    // The entries read "001-DESCRICAO": the code is the first three characters, the
    // description starts at the fifth.
    const QString descricao = segmento.mid(4) + QStringLiteral(" \u00BB ") + divisao.mid(4);
    if (!context::guarded(ctx_, [&] {
            ctx_.db().exec(
                QStringLiteral(
                    "INSERT INTO SegDiv (CodOrc, Segmento, Divisao, Descricao) VALUES (?, ?, ?, ?)"),
                {orcamento_, segmento.left(3), divisao.left(3), descricao});
            fillGrid();
        }))
        return false;
    txtSegmento.clear();
    txtDivisao.clear();
    focus = QStringLiteral("TxtSegmento");
    return true;
}

bool CriaSegDiv::btnExcluir() {
    // The selection is checked against `sequencias_`, which `fillGrid` keeps the same length as
    // the grid.
    if (grdLstRow < 0 || grdLstRow >= sequencias_.size()) {
        ctx_.prompter.warning(QStringLiteral("Favor selecione na listagem o registro a excluir!"));
        return false;
    }
    ctx_.prompter.warning(QStringLiteral("Atencão! Os lançamentos do orçamento referentes a este Segmento >> "
                                         "Divisão serão excluídos também!"));
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja excluir o registro selecionado?"),
                                true))
        return false;
    const int sequencia = sequencias_[grdLstRow];
    if (!context::guarded(ctx_, [&] {
            // The quote's lines of this entry and the entry itself are committed together, lines
            // first.
            store::Transaction transaction(ctx_.db());
            ctx_.db().exec(QStringLiteral("DELETE FROM MovOrc WHERE Numero = ? AND SegDiv = ?"),
                           {orcamento_, sequencia});
            ctx_.db().exec(QStringLiteral("DELETE FROM SegDiv WHERE Sequencia = ?"), {sequencia});
            transaction.commit();
            fillGrid();
        }))
        return false;
    return true;
}

} // namespace catalogue
