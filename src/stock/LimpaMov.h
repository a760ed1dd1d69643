#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace context {
struct AppContext;
}
namespace stock {

// The clean-up of old records up to a reference date (`txtDataFinal`): stock movements,
// cash-book rows of one register, quotes, bills, purchase orders, and the products'
// quantities. Every command deletes or zeroes data, so before it asks, the program writes
// a consistent copy of the database into the backup folder and names it in the question;
// a wrong date can be undone by restoring that copy. The copy is removed when the user
// answers No. Each command is one transaction.
//
// The movement clean-up cuts documents and their lines at the same date: everything
// dated before the reference date goes, and each product's initial quantity takes over
// what the deleted lines contributed, so its balance at any date from the reference date
// on is the same as before.
class LimpaMov {
public:
    // What the long work has reached: the text of `LblCont`, products done, in all.
    using Progress = std::function<void(const QString& text, int done, int total)>;

    static inline const QString caption = QStringLiteral("Limpeza de registros de movimentos");

    explicit LimpaMov(context::AppContext& ctx);

    QString txtDataFinal; // the reference date, dd/mm/yyyy (a two-digit year is completed)
    QString lblCont;      // progress: "000012 de 000300"

    // Leaving the date field: completes what was typed.
    void leaveTxtDataFinal();

    // The eight commands; each true when it changed the database.
    bool btnLimpaMov(const Progress& progress = {});
    bool btnLimpaCaixa();
    bool btnOrcamento();
    bool btnPagRec();
    bool btnPedidos();
    bool btnProdutos();
    bool btnZeraQuantIni();
    bool brnProdZerados();
    // The reminder shown on leaving.
    void btnSair();

    // The copy written before the last command asked; empty when none was kept.
    QString lastCopy() const { return lastCopy_; }
    // Where a copy made at `moment` goes: BackupTolv/Limpeza + yyyyMMdd-hhmmss + ".db" in
    // the workstation folder.
    QString copyPath(const QDateTime& moment) const;

private:
    std::optional<QDate> referenceDate();
    // Writes the copy, then asks `question` with the copy's name below it (or, when no copy
    // could be written, why, and whether to go on without it). True on Yes.
    bool confirm(const QStringList& question);

    context::AppContext& ctx_;
    QString lastCopy_;
};

} // namespace stock
