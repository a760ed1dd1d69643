#include "stock/MudaMes.h"

#include "shell/AppContext.h"
#include "shell/Navigator.h"
#include "shell/Prompter.h"
#include "stock/SalesSlots.h"
#include "store/Dates.h"
#include "store/Transaction.h"

#include <algorithm>
#include <optional>

namespace stock {

namespace {

// yyyymm as a count of months, so that gaps can be measured; nullopt when the text is not
// a month.
std::optional<int> monthNumber(const QString& yyyymm) {
    if (yyyymm.size() != 6) return std::nullopt;
    bool yearOk = false, monthOk = false;
    const int year = yyyymm.left(4).toInt(&yearOk);
    const int month = yyyymm.mid(4, 2).toInt(&monthOk);
    if (!yearOk || !monthOk || year < 0 || month < 1 || month > 12) return std::nullopt;
    return year * 12 + month - 1;
}

QString monthText(int number) {
    return QStringLiteral("%1%2")
        .arg(number / 12, 4, 10, QLatin1Char('0'))
        .arg(number % 12 + 1, 2, 10, QLatin1Char('0'));
}

// The working date as yyyymmdd; today when nobody logged in (the command line).
QString workingDay(shell::AppContext& ctx) {
    const QString date = ctx.session.workingDate().trimmed();
    return store::DateToDb(date.isEmpty() ? store::TodayText() : date);
}

// One month forward for every product, in one statement: the slots move one place
// towards the start and the current month starts blank; at a new year the yearly totals
// move back one year and the new year starts at 0. Rows with nothing to move are left
// alone, which spares the bulk of a catalogue that never sold.
void shiftProducts(store::Database& db, bool newYear) {
    const int width = SalesSlots::width;
    const QString blankMonth(width, QLatin1Char(' '));
    // Short or missing texts are padded first, so every row ends with its 240 characters.
    QString sql =
        QStringLiteral("UPDATE Produtos SET Vendas = SUBSTR(COALESCE(Vendas, '') || ?, %1, %2) || ?")
            .arg(width + 1)
            .arg(SalesSlots::length - width);
    QString where = QStringLiteral(" WHERE Vendas IS NULL OR Vendas <> ?");
    if (newYear) {
        // MariaDB assigns left to right with the values already changed, SQLite from the
        // old row; in this order both move each total before it is overwritten.
        sql += QStringLiteral(", VendasPenultimoAno = VendasUltimoAno, VendasUltimoAno = VendasAno, "
                              "VendasAno = 0");
        // A missing total counts as something to move, so it comes out as a number.
        where += QStringLiteral(" OR COALESCE(VendasAno, 1) <> 0 OR COALESCE(VendasUltimoAno, 1) <> 0"
                                " OR COALESCE(VendasPenultimoAno, 1) <> 0");
    }
    db.exec(sql + where, {SalesSlots::blank(), blankMonth, SalesSlots::blank()});
}

} // namespace

MudaMes::MudaMes(shell::AppContext& ctx)
    : lblAviso(QStringLiteral("O TOLV está efetuando a mudança de mês agora, aguarde...\n"
                              "\n"
                              "Não execute nenhuma rotina nem saia do TOLV\n"
                              "enquanto esta janela estiver ativa!\n"
                              "\n"
                              "Dependendo do tamanho do banco de dados\n"
                              "esta rotina pode demorar vários minutos!")),
      ctx_(ctx) {}

bool MudaMes::due(shell::AppContext& ctx, const QDate& today) {
    const QString day = workingDay(ctx);
    const QString ultMes = ctx.company ? ctx.company->text(QStringLiteral("UltMes")).trimmed() : QString();
    // A working date earlier than the stored month (a past date chosen at login) asks
    // nothing: going back would make the next change move the slots a second time.
    const bool later = !monthNumber(ultMes) || day.left(6) > ultMes;
    return day.left(6) != ultMes && later && store::DateToDb(store::FormatDate(today)) >= day;
}

bool MudaMes::check(shell::AppContext& ctx, const QDate& today) {
    if (!ctx.company) return false;
    try {
        ctx.company->load();
    } catch (const store::DbError& e) {
        ctx.prompter.critical(e.text());
        return false;
    }
    if (!due(ctx, today)) return false;
    if (!ctx.session.can(QStringLiteral("MudancaMes"))) {
        ctx.prompter.info(
            QStringLiteral("Atenção! Hoje será necessário executar a rotina de mudança de mês!\n"
                           "Mas você não tem permissão para executar esta rotina, solicite a um\n"
                           "usuário que tenha esta permissão!"));
        return false;
    }
    if (!ctx.prompter.question(
            QStringLiteral("Atenção! Hoje será necessário executar a rotina de mudança de mês!\n"
                           "Aguarde alguns instantes até que a rotina seja concluída!\n"
                           "Tem certeza que deseja efetuar a mudança de mês?"),
            true))
        return false;
    return ctx.navigator.openScreen(QStringLiteral("MudaMes")) == QLatin1String("OK");
}

bool MudaMes::shown(const Progress& progress) {
    result = QStringLiteral("CANCELAR");
    const QString target = workingDay(ctx_).left(6);
    const auto targetNumber = monthNumber(target);
    if (!targetNumber) {
        ctx_.prompter.critical(QStringLiteral("Data inválida!"));
        return false;
    }
    if (!ctx_.company) return false;
    try {
        auto& db = ctx_.db();
        ctx_.company->load();
        if (!ctx_.company->exists())
            throw store::DbError(QStringLiteral("O cadastro da empresa não foi encontrado."));
        QString ultMes = ctx_.company->text(QStringLiteral("UltMes")).trimmed();
        // A blank or damaged UltMes cannot say how far the slots must move; it is only set
        // to the working month below.
        if (auto current = monthNumber(ultMes)) {
            const int total = std::max(0, *targetNumber - *current);
            int done = 0;
            while (ultMes < target) {
                if (!db.selectOne(QStringLiteral("SELECT 1 FROM Produtos LIMIT 1"))) {
                    ctx_.prompter.critical(
                        QStringLiteral("O arquivo de produtos encontra-se vazio!\nNão pode mudar o mês!"));
                    return false;
                }
                const QString next = monthText(*current + 1);
                if (progress)
                    progress(QStringLiteral("Mudando para o mês %1/%2 (%3 de %4)...")
                                 .arg(next.mid(4, 2), next.left(4))
                                 .arg(done + 1)
                                 .arg(total),
                             done, total);
                store::Transaction transaction(db);
                shiftProducts(db, next.left(4) > ultMes.left(4));
                ctx_.company->update({{QStringLiteral("UltMes"), next}});
                transaction.commit();
                ultMes = next;
                ++*current;
                ++done;
            }
            if (progress && total > 0) progress(QStringLiteral("Mudança de mês concluída."), done, total);
        }
        // Never back: a month already moved past stays moved.
        if (ultMes != target && (!monthNumber(ultMes) || ultMes < target))
            ctx_.company->update({{QStringLiteral("UltMes"), target}});
    } catch (const store::DbError& e) {
        ctx_.prompter.critical(e.text());
        return fail();
    }
    ctx_.prompter.info(QStringLiteral("Rotina de mudança de mês efetudada com sucesso !"));
    result = QStringLiteral("OK");
    return true;
}

bool MudaMes::fail() {
    // The record in memory may hold a month whose transaction was rolled back.
    try {
        ctx_.company->load();
    } catch (const store::DbError&) {
    }
    return false;
}

} // namespace stock
