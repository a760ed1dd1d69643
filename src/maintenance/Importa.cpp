/*
 * Backs the import screen: a file is read into either product records or sale lines for the grid,
 * and btnEfetivar acts on whichever kind grdTitle says was loaded last. Products go through
 * ProductImport; sale lines go to the exits screen after permission, till and confirmation checks,
 * and result becomes "OK" only on success.
 */
#include "maintenance/Importa.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/CashBook.h"
#include "reports/ListDocument.h"

#include <QFile>

namespace maintenance {

Importa::Importa(context::AppContext& ctx) : ctx_(ctx) {}

QString Importa::status(int count) {
    return QStringLiteral("Status: ") + QString::number(count) + QStringLiteral(" registros importados.");
}

int Importa::rowCount() const {
    // The grid title decides which list is counted; before any file is loaded neither title
    // matches and the grid is empty.
    return int(grdTitle == produtos ? records_.size() : grdTitle == movimentos ? lines_.size() : 0);
}

QString Importa::cell(int row, int column) const {
    // Rows and columns outside the grid yield an empty cell rather than indexing past the lists.
    if (row < 0 || row >= rowCount() || column < 0 || column >= grdHeadings.size()) return {};
    if (grdTitle == produtos) return records_[row].fields.value(column);
    return SaleLineFile::cells(lines_[row]).value(column);
}

bool Importa::readFile(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ctx_.prompter.critical(QStringLiteral("Não foi possível abrir o arquivo:\n") + path);
        return false;
    }
    bytes = file.readAll();
    return true;
}

void Importa::showProblems(const QList<TabRecords::Problem>& problems) {
    if (problems.isEmpty()) return;
    reports::ListDocument list;
    list.LstInicia();
    list.titulo = ocorrencias;
    list.LstColuna(QStringLiteral("Linha"), 7);
    list.LstColuna(QStringLiteral("Ocorrência"), 90);
    for (const TabRecords::Problem& problem : problems) {
        list.LstCelula(QString::number(problem.line));
        list.LstCelula(problem.reason);
        list.LstFimLinha();
    }
    ctx_.navigator.openList(list);
}

void Importa::btnImportaPro(const QString& path) {
    if (path.isEmpty()) return;
    QByteArray bytes;
    if (!readFile(path, bytes)) return;
    const TabRecords::Result read = ProductImport::read(bytes);
    records_ = read.records;
    stoppedAt_ = read.stoppedAt;
    // Loading one kind empties the other, so grdTitle and the lists stay in step; stoppedAt_ is
    // kept for addProducts to list again.
    lines_.clear();
    grdTitle = produtos;
    grdHeadings = ProductImport::headings();
    lblStatus = status(int(records_.size()));
    // The stop is warned about at once, but the records read before it are kept and can still be
    // added.
    if (stoppedAt_ > 0)
        ctx_.prompter.warning(QStringLiteral("Linha %1: ").arg(stoppedAt_) +
                              TabRecords::stoppedReason(ProductImport::fieldCount) + QLatin1Char('.'));
}

void Importa::btnImportaMov(const QString& path) {
    if (path.isEmpty()) return;
    QByteArray bytes;
    if (!readFile(path, bytes)) return;
    SaleLineFile::Result read = SaleLineFile::read(bytes);
    lines_ = read.lines;
    records_.clear();
    // Zeroed because movement reads report their stop here through the problem list; addProducts
    // must not repeat a stale product stop.
    stoppedAt_ = 0;
    grdTitle = movimentos;
    grdHeadings = SaleLineFile::headings();
    lblStatus = status(int(lines_.size()));
    if (read.stoppedAt > 0)
        read.problems.append({read.stoppedAt, TabRecords::stoppedReason(SaleLineFile::fieldCount)});
    showProblems(read.problems);
}

// Does nothing when no file has been loaded.
void Importa::btnEfetivar(const Progress& progress) {
    if (grdTitle == produtos)
        addProducts(progress);
    else if (grdTitle == movimentos)
        handLines();
}

void Importa::addProducts(const Progress& progress) {
    // The right is checked before anything else, so an empty grid is not reported to a user
    // lacking it.
    if (!ctx_.session.can(QStringLiteral("CadastroProdutos"))) {
        ctx_.prompter.critical(negada);
        return;
    }
    if (records_.isEmpty()) {
        ctx_.prompter.warning(semRegistros);
        return;
    }
    lastImport_ = ProductImport(ctx_).add(records_, progress);
    if (!lastImport_.ok) {
        ctx_.prompter.critical(lastImport_.error);
        return;
    }
    QList<TabRecords::Problem> problems = lastImport_.problems;
    if (stoppedAt_ > 0) problems.append({stoppedAt_, TabRecords::stoppedReason(ProductImport::fieldCount)});
    showProblems(problems);
    lblStatus =
        QStringLiteral("Status: %1 de %2 registros incluídos.").arg(lastImport_.added).arg(records_.size());
    // Zero added still shows the problem list and status, but result stays unset.
    if (lastImport_.added == 0) {
        ctx_.prompter.warning(nenhumProduto);
        return;
    }
    result = QStringLiteral("OK");
    ctx_.prompter.info(sucesso);
}

void Importa::handLines() {
    if (!ctx_.session.can(QStringLiteral("SaidasEstoque"))) {
        ctx_.prompter.critical(negada);
        return;
    }
    // The till is checked before the lines, so a closed register is refused even with an empty
    // grid; an empty optional ends here with no further message, a non-empty text is the refusal.
    const auto refusal = context::guarded(ctx_, [&] {
        return finance::CashBook(ctx_.db()).guard(ctx_.company.get(), ctx_.session.caixa(),
                                                  finance::CashBook::Operation::Sale);
    });
    if (!refusal) return;
    if (!refusal->isEmpty()) {
        ctx_.prompter.critical(*refusal);
        return;
    }
    if (lines_.isEmpty()) {
        ctx_.prompter.warning(semRegistros);
        return;
    }
    if (!ctx_.prompter.question(confirmaBaixa)) return;
    const QString answer = ctx_.navigator.openSaidasImportacao(lines_);
    // An empty answer means the exits screen did not run; any answer other than "OK" leaves result
    // as it was.
    if (answer.isEmpty()) {
        ctx_.prompter.warning(semTelaSaidas);
        return;
    }
    if (answer == QLatin1String("OK")) result = answer;
}

} // namespace maintenance
