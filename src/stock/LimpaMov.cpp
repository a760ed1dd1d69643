/*
 * Deletes or zeroes old records from the screen's commands. Each command first checks the
 * reference date with referenceDate, then confirm writes a database copy and asks the question.
 * Only after a Yes does the command's SQL run inside context::guarded, and a success message is
 * shown only when that call reports success. lastCopy_ is shared between confirm and the callers:
 * it names the copy that was kept, and it is cleared and the file removed when the user declines.
 * The movement clean-up hands its work to MovementCleanup and reports progress through lblCont.
 */
#include "stock/LimpaMov.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "stock/MovementCleanup.h"
#include "stock/SalesSlots.h"
#include "store/Database.h"
#include "store/DatabaseCopy.h"
#include "store/Dates.h"
#include "store/Transaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace stock {

namespace {

const QString limparItens = QStringLiteral("Tem certeza que deseja limpar os ítens selecionados?");

// Six digits, zero-padded; for example, counted(12, 300) gives "000012 de 000300".
QString counted(int done, int total) {
    return QStringLiteral("%1 de %2").arg(done, 6, 10, QLatin1Char('0')).arg(total, 6, 10, QLatin1Char('0'));
}

} // namespace

LimpaMov::LimpaMov(context::AppContext& ctx) : ctx_(ctx) {}

// The name is stamped down to the second of `moment`.
QString LimpaMov::copyPath(const QDateTime& moment) const {
    return QDir(ctx_.workstation.file(QStringLiteral("BackupTolv")))
        .filePath(QStringLiteral("Limpeza") + moment.toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                  QStringLiteral(".db"));
}

void LimpaMov::leaveTxtDataFinal() {
    // Empty text is left as typed, so referenceDate can report it as missing.
    if (!txtDataFinal.trimmed().isEmpty()) txtDataFinal = store::NormalizeDate(txtDataFinal);
}

std::optional<QDate> LimpaMov::referenceDate() {
    // Normalizes first, so a two-digit year is completed before it is parsed.
    leaveTxtDataFinal();
    if (txtDataFinal.trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informe a data de referência a excluir!"));
        return std::nullopt;
    }
    const QDate date = store::ParseDateText(txtDataFinal);
    if (!date.isValid()) {
        ctx_.prompter.warning(QStringLiteral("Data inválida!"));
        return std::nullopt;
    }
    return date;
}

bool LimpaMov::confirm(const QStringList& question) {
    // Cleared first, so a copy that fails leaves no name behind.
    lastCopy_.clear();
    QString text = question.join(QLatin1Char('\n'));
    const QString path = copyPath(QDateTime::currentDateTime());
    const QString problem = store::DatabaseCopy::write(ctx_.db(), path);
    // An empty problem text means the copy was written.
    if (problem.isEmpty()) {
        lastCopy_ = path;
        text += QStringLiteral("\n\nUma cópia do banco de dados foi gravada antes da limpeza em:\n") + path;
    } else {
        text += QStringLiteral("\n\nNão foi possível gravar uma cópia do banco de dados antes da limpeza (") +
                problem + QStringLiteral("). A limpeza não poderá ser desfeita.");
    }
    // No is the default: the commands cannot be taken back from the screen.
    if (ctx_.prompter.question(text, true)) return true;
    // On No the copy is deleted, so a declined command leaves no file.
    if (!lastCopy_.isEmpty()) QFile::remove(lastCopy_);
    lastCopy_.clear();
    return false;
}

bool LimpaMov::btnLimpaMov(const Progress& progress) {
    const auto date = referenceDate();
    // Short-circuit: no copy is written and nothing is asked unless the date is valid.
    if (!date || !confirm({limparItens})) return false;
    const bool done = context::guarded(ctx_, [&] {
        MovementCleanup::run(ctx_.db(), *date, [&](int count, int total) {
            lblCont = counted(count, total);
            // lblCont is updated even when no callback is given.
            if (progress) progress(lblCont, count, total);
        });
    });
    if (done) ctx_.prompter.info(QStringLiteral("Movimentos excluídos com sucesso!"));
    return done;
}

bool LimpaMov::btnLimpaCaixa() {
    const auto date = referenceDate();
    if (!date || !confirm({limparItens})) return false;
    // Asked after the Yes, so the copy already exists; every cancel path below removes it.
    const auto typed = ctx_.prompter.input(QStringLiteral("Informe o número do caixa a limpar"),
                                           QStringLiteral("TOLV"), QStringLiteral("001"));
    bool numeric = false;
    const int number = typed ? typed->trimmed().toInt(&numeric) : 0;
    // Only an integer from 0 to 999 is accepted; an empty answer or a cancelled prompt ends the
    // command.
    if (!typed || typed->trimmed().isEmpty() || !numeric || number < 0 || number > 999) {
        if (!lastCopy_.isEmpty()) QFile::remove(lastCopy_);
        lastCopy_.clear();
        ctx_.prompter.info(QStringLiteral("Rotina de limpeza do caixa cancelada!"));
        return false;
    }
    const bool done = context::guarded(ctx_, [&] {
        ctx_.db().exec(
            QStringLiteral("DELETE FROM Caixa WHERE Numero = ? AND Data >= '19800101' AND Data <= ?"),
            {QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')), store::DateToDb(*date)});
    });
    if (done) ctx_.prompter.info(QStringLiteral("Movimentos de caixa excluídos com sucesso!"));
    return done;
}

bool LimpaMov::btnOrcamento() {
    const auto date = referenceDate();
    if (!date || !confirm({limparItens})) return false;
    const QString cut = store::DateToDb(*date);
    const bool done = context::guarded(ctx_, [&] {
        store::Database& db = ctx_.db();
        store::Transaction transaction(db);
        // The quote lines are deleted first, because they are chosen through their quotes' dates
        // and need those quote rows still present.
        db.exec(QStringLiteral("DELETE FROM MovOrc WHERE Numero IN (SELECT Numero FROM Orcamento "
                               "WHERE DataOrc >= '19800101' AND DataOrc <= ?)"),
                {cut});
        db.exec(QStringLiteral("DELETE FROM Orcamento WHERE DataOrc >= '19800101' AND DataOrc <= ?"), {cut});
        // Commit is reached only when both deletes have run.
        transaction.commit();
    });
    if (done) ctx_.prompter.info(QStringLiteral("Movimentos de orçamento excluídos com sucesso!"));
    return done;
}

bool LimpaMov::btnPagRec() {
    const auto date = referenceDate();
    if (!date || !confirm({limparItens})) return false;
    const bool done = context::guarded(ctx_, [&] {
        ctx_.db().exec(
            QStringLiteral("DELETE FROM ContasPagRec WHERE DataEmissao >= '19800101' AND DataEmissao <= ?"),
            {store::DateToDb(*date)});
    });
    if (done) ctx_.prompter.info(QStringLiteral("Movimentos excluídos com sucesso!"));
    return done;
}

bool LimpaMov::btnPedidos() {
    const auto date = referenceDate();
    if (!date || !confirm({QStringLiteral("Tem certeza que deseja limpar os pedidos selecionados?")}))
        return false;
    const QString cut = store::DateToDb(*date);
    const bool done = context::guarded(ctx_, [&] {
        store::Database& db = ctx_.db();
        store::Transaction transaction(db);
        // Orders and order lines are cut each by their own date column, with no lower bound.
        db.exec(QStringLiteral("DELETE FROM Pedidos WHERE DataPedido <= ?"), {cut});
        db.exec(QStringLiteral("DELETE FROM MovPedidos WHERE Data <= ?"), {cut});
        transaction.commit();
    });
    if (done) ctx_.prompter.info(QStringLiteral("Pedidos excluídos com sucesso!"));
    return done;
}

bool LimpaMov::btnProdutos() {
    if (!referenceDate() || !confirm({QStringLiteral("Tem certeza que deseja zerar os saldos"),
                                      QStringLiteral("de quantidades no cadastro de produtos?")}))
        return false;
    const bool done = context::guarded(ctx_, [&] {
        // Applies to every product whatever the date; Vendas is set to SalesSlots::blank().
        ctx_.db().exec(
            QStringLiteral("UPDATE Produtos SET QuantInicial = 0, Quant = 0, Vendas = ?, VendasAno = 0, "
                           "VendasUltimoAno = 0, VendasPenultimoAno = 0"),
            {SalesSlots::blank()});
    });
    if (done) ctx_.prompter.info(QStringLiteral("Saldos zerados com sucesso!"));
    return done;
}

bool LimpaMov::btnZeraQuantIni() {
    if (!referenceDate() ||
        !confirm({QStringLiteral("Tem certeza que deseja zerar as quantidades iniciais em estoque?")}))
        return false;
    const bool done = context::guarded(
        ctx_, [&] { ctx_.db().exec(QStringLiteral("UPDATE Produtos SET QuantInicial = 0")); });
    if (done) ctx_.prompter.info(QStringLiteral("Quantidades iniciais zerados com sucesso!"));
    return done;
}

bool LimpaMov::brnProdZerados() {
    if (!referenceDate() || !confirm({QStringLiteral("Tem certeza que deseja excluir todos os produtos"),
                                      QStringLiteral("com quantidade em estoque igual a zero?")}))
        return false;
    const bool done = context::guarded(ctx_, [&] {
        // Only products whose initial and current quantities are both zero are deleted.
        ctx_.db().exec(QStringLiteral("DELETE FROM Produtos WHERE QuantInicial = 0 AND Quant = 0"));
    });
    if (done) ctx_.prompter.info(QStringLiteral("Produtos excluídos com sucesso!"));
    return done;
}

void LimpaMov::btnSair() {
    // Only shows the reminder; nothing in the database changes.
    ctx_.prompter.info(QStringLiteral("ATENÇÃO: É recomendável executar a rotina de\n"
                                      "'Compactar e reparar banco de dados', para\n"
                                      "remover definitivamente os registros excluídos!"));
}

} // namespace stock
