/*
 * Keeps the telephone book's screen state in plain fields and carries each user event to the
 * Agenda table. listed_ holds the Sequencia of each grdLst row in the same order, so a chosen row
 * index leads back to its record; refreshList rebuilds both together. sequencia_ marks which
 * record the fields belong to, and btnNovo, which ends every successful save or delete, sets it
 * back to 0. Database work runs inside context::guarded, whose result decides whether the success
 * steps follow.
 */
#include "office/Agenda.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "store/Lookups.h"

#include <QSqlRecord>

namespace office {

Agenda::Agenda(context::AppContext& ctx) : ctx_(ctx) {}

void Agenda::load() {
    // The search is cleared first so the list comes up whole.
    txtProcura.clear();
    context::guarded(ctx_, [&] { refreshList(); });
    btnNovo();
}

void Agenda::btnNovo() {
    txtNome.clear();
    txtFone1.clear();
    txtFone2.clear();
    txtCelular.clear();
    txtEmail.clear();
    sequencia_ = 0;
    focus = QStringLiteral("TxtNome");
}

void Agenda::leaveTxtNome() {
    txtNome = txtNome.trimmed().toUpper();
}

void Agenda::changeTxtProcura() {
    context::guarded(ctx_, [&] { refreshList(); });
}

void Agenda::chooseGrdLst(int row) {
    // An index outside the list, such as -1 for no selection, is ignored.
    if (row < 0 || row >= listed_.size()) return;
    context::guarded(ctx_, [&] {
        // Read again from the table rather than taken from grdLst, so the latest stored values
        // come up; when the record is gone, the fields and sequencia_ stay as they were.
        const auto entry = ctx_.db().selectOne(QStringLiteral("SELECT * FROM Agenda WHERE Sequencia = ?"),
                                               {listed_.at(row)});
        if (!entry) {
            // Deleted by another workstation meanwhile.
            refreshList();
            return;
        }
        sequencia_ = listed_.at(row);
        txtNome = entry->value(QStringLiteral("Nome")).toString();
        txtFone1 = entry->value(QStringLiteral("Fone1")).toString();
        txtFone2 = entry->value(QStringLiteral("Fone2")).toString();
        txtCelular = entry->value(QStringLiteral("Celular")).toString();
        txtEmail = entry->value(QStringLiteral("Email")).toString();
        focus = QStringLiteral("TxtNome");
    });
}

bool Agenda::btnGravar() {
    // Trimmed and upper-cased first, so a name of only spaces is refused and the stored name keeps
    // the upper-case rule.
    leaveTxtNome();
    if (txtNome.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Informe o nome!"));
        focus = QStringLiteral("TxtNome");
        return false;
    }
    const QVariantList values{txtNome, txtFone1.trimmed(), txtFone2.trimmed(), txtCelular.trimmed(),
                              txtEmail.trimmed()};
    if (!context::guarded(ctx_, [&] {
            auto& db = ctx_.db();
            if (sequencia_ == 0) {
                db.exec(QStringLiteral(
                            "INSERT INTO Agenda (Nome, Fone1, Fone2, Celular, Email) VALUES (?, ?, ?, ?, ?)"),
                        values);
                sequencia_ = db.lastInsertId();
            } else {
                QVariantList params = values;
                params << sequencia_;
                if (db.exec(QStringLiteral(
                                "UPDATE Agenda SET Nome = ?, Fone1 = ?, Fone2 = ?, Celular = ?, Email = ? "
                                "WHERE Sequencia = ?"),
                            params) == 0) {
                    // Deleted by another workstation meanwhile: what is on the screen is kept
                    // as a new entry.
                    db.exec(
                        QStringLiteral(
                            "INSERT INTO Agenda (Nome, Fone1, Fone2, Celular, Email) VALUES (?, ?, ?, ?, ?)"),
                        values);
                    sequencia_ = db.lastInsertId();
                }
            }
            refreshList();
        }))
        return false;
    // Reached only when guarded reports that the write went through; the fields are then cleared
    // for a new entry.
    ctx_.prompter.info(QStringLiteral("Registro gravado com sucesso!"));
    btnNovo();
    return true;
}

void Agenda::btnExcluir() {
    if (sequencia_ == 0) {
        ctx_.prompter.warning(QStringLiteral("Escolha na lista o registro a excluir!"));
        return;
    }
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja excluir este registro?"), true))
        return;
    if (!context::guarded(ctx_, [&] {
            ctx_.db().exec(QStringLiteral("DELETE FROM Agenda WHERE Sequencia = ?"), {sequencia_});
            refreshList();
        }))
        return;
    btnNovo();
}

void Agenda::refreshList() {
    grdLst.clear();
    listed_.clear();
    const QString part = txtProcura.trimmed().toUpper();
    const QString columns =
        QStringLiteral("SELECT Sequencia, Nome, Fone1, Fone2, Celular, Email FROM Agenda");
    // Ordered by name as the dialect sorts it, then by Sequencia, so equal names keep the order
    // they were added in.
    const QString order = QStringLiteral(" ORDER BY ") + ctx_.db().dialect().ordered(QStringLiteral("Nome")) +
                          QStringLiteral(", Sequencia");
    // The name is found anywhere, accents and case aside.
    const auto rows =
        part.isEmpty()
            ? ctx_.db().select(columns + order)
            : ctx_.db().select(columns + QStringLiteral(" WHERE ") +
                                   ctx_.db().dialect().containsFolded(QStringLiteral("Nome")) + order,
                               {store::Dialect::likeFolded(part)});
    // Columns 1 to 5 go to the grid in the header's order; column 0 goes only to listed_.
    for (const QSqlRecord& row : rows) {
        listed_ << row.value(0).toLongLong();
        grdLst << QStringList{row.value(1).toString(), row.value(2).toString(), row.value(3).toString(),
                              row.value(4).toString(), row.value(5).toString()};
    }
    // With no search text an empty list leaves lblVazio blank, so the message appears only for a
    // search that found nothing.
    lblVazio = grdLst.isEmpty() && !part.isEmpty() ? store::Lookups::NenhumRegistro : QString();
}

} // namespace office
