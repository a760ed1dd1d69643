#include "stock/MudaMes.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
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

// mm/yyyy of a yyyymm month.
QString shownMonth(const QString& yyyymm) {
    return yyyymm.mid(4, 2) + QLatin1Char('/') + yyyymm.left(4);
}

QString monthText(int number) {
    return QStringLiteral("%1%2")
        .arg(number / 12, 4, 10, QLatin1Char('0'))
        .arg(number % 12 + 1, 2, 10, QLatin1Char('0'));
}

// The working date as yyyymmdd; today when nobody logged in (the command line).
QString workingDay(context::AppContext& ctx) {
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

MudaMes::MudaMes(context::AppContext& ctx)
    : lblAviso(QStringLiteral("O TOLV está efetuando a mudança de mês agora, aguarde...\n"
                              "\n"
                              "Não execute nenhuma rotina nem saia do TOLV\n"
                              "enquanto esta janela estiver ativa!\n"
                              "\n"
                              "Dependendo do tamanho do banco de dados\n"
                              "esta rotina pode demorar vários minutos!")),
      ctx_(ctx) {}

bool MudaMes::due(context::AppContext& ctx, const QDate& today) {
    const QString day = workingDay(ctx);
    const QString ultMes = ctx.company ? ctx.company->text(QStringLiteral("UltMes")).trimmed() : QString();
    // A working date earlier than the stored month (a past date chosen at login) asks
    // nothing: going back would make the next change move the slots a second time.
    const bool later = !monthNumber(ultMes) || day.left(6) > ultMes;
    return day.left(6) != ultMes && later && store::DateToDb(today) >= day;
}

bool MudaMes::check(context::AppContext& ctx, const QDate& today, bool asked) {
    if (!ctx.company) return false;
    if (!context::guarded(ctx, [&] { ctx.company->load(); })) return false;
    if (!due(ctx, today)) {
        if (!asked) return false;
        const QString day = workingDay(ctx);
        const QString ultMes = ctx.company->text(QStringLiteral("UltMes")).trimmed();
        if (day > store::DateToDb(today))
            ctx.prompter.info(QStringLiteral("A data de trabalho (%1) é posterior a hoje: a mudança de mês "
                                             "só é feita quando o mês chegar.")
                                  .arg(store::DateToDb(day)));
        else if (day.left(6) == ultMes)
            ctx.prompter.info(
                QStringLiteral("O mês de trabalho já é o atual (%1): não há mudança de mês a fazer.")
                    .arg(shownMonth(ultMes)));
        else
            ctx.prompter.info(
                QStringLiteral("O mês de trabalho (%1) é posterior ao da data de trabalho (%2): "
                               "não há mudança de mês a fazer.")
                    .arg(shownMonth(ultMes), store::DateToDb(day)));
        return false;
    }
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

bool MudaMes::shown(const Progress& progress, const QDate& today) {
    result = QStringLiteral("CANCELAR");
    const QString day = workingDay(ctx_);
    const QString target = day.left(6);
    const auto targetNumber = monthNumber(target);
    if (!targetNumber) {
        ctx_.prompter.critical(QStringLiteral("Data inválida!"));
        return false;
    }
    // Months not yet lived would wipe the statistics of the months to come.
    if (day > store::DateToDb(today)) {
        ctx_.prompter.critical(QStringLiteral("A data de trabalho (%1) é posterior a hoje: a mudança de mês "
                                              "só vai até o mês corrente.")
                                   .arg(store::DateToDb(day)));
        return false;
    }
    if (!ctx_.company) return false;
    try {
        auto& db = ctx_.db();
        ctx_.company->load();
        if (!ctx_.company->exists()) {
            ctx_.prompter.critical(QStringLiteral("O cadastro da empresa não foi encontrado."));
            return fail();
        }
        QString ultMes = ctx_.company->text(QStringLiteral("UltMes")).trimmed();
        // A blank or damaged UltMes cannot say how far the slots must move; it is only set
        // to the working month below.
        if (auto current = monthNumber(ultMes)) {
            if (*targetNumber < *current) {
                // Going back would make the next change move the slots a second time.
                ctx_.prompter.critical(QStringLiteral("O mês de trabalho já é %1, posterior ao da data %2: "
                                                      "a mudança de mês não volta meses.")
                                           .arg(shownMonth(ultMes), store::DateToDb(day)));
                return false;
            }
            if (*targetNumber == *current) {
                ctx_.prompter.info(
                    QStringLiteral("O mês de trabalho já é o atual (%1): não há mudança de mês a fazer.")
                        .arg(shownMonth(ultMes)));
                result = QStringLiteral("OK");
                return true;
            }
            const int total = *targetNumber - *current;
            if (total > longRun && askLongRuns &&
                !ctx_.prompter.question(
                    QStringLiteral("Serão mudados %1 meses, de %2 até %3: as vendas de cada produto nesses "
                                   "meses ficarão zeradas nas estatísticas.\n"
                                   "Tem certeza que deseja efetuar a mudança de mês?")
                        .arg(total)
                        .arg(shownMonth(ultMes), shownMonth(target)),
                    true)) {
                ctx_.prompter.info(QStringLiteral("Mudança de mês cancelada: nada foi alterado."));
                return false;
            }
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
                if (!step(ultMes, next)) {
                    // Another workstation moved the month meanwhile: it does the rest.
                    ctx_.company->load();
                    ctx_.prompter.info(
                        QStringLiteral("O mês de trabalho foi mudado por outra estação durante "
                                       "esta rotina (agora é %1); esta estação parou sem mudar "
                                       "novamente o que já foi mudado.")
                            .arg(shownMonth(ctx_.company->text(QStringLiteral("UltMes")))));
                    return fail();
                }
                ultMes = next;
                ++*current;
                ++done;
            }
            ctx_.company->load();
            if (progress && total > 0) progress(QStringLiteral("Mudança de mês concluída."), done, total);
        } else if (ultMes != target) {
            ctx_.company->update({{QStringLiteral("UltMes"), target}});
        }
    } catch (const store::DbError& e) {
        ctx_.prompter.critical(e.text());
        return fail();
    }
    ctx_.prompter.info(QStringLiteral("Rotina de mudança de mês efetudada com sucesso !"));
    result = QStringLiteral("OK");
    return true;
}

bool MudaMes::step(const QString& from, const QString& next) {
    auto& db = ctx_.db();
    store::Transaction transaction(db);
    // Read under the write lock (SQLite's immediate transaction, MariaDB's row lock): two
    // workstations starting from the same month cannot both move the slots.
    const QString stored = db.scalar(QStringLiteral("SELECT UltMes FROM Empresa") + db.dialect().forUpdate())
                               .toString()
                               .trimmed();
    if (stored != from) return false;
    shiftProducts(db, next.left(4) > from.left(4));
    db.exec(QStringLiteral("UPDATE Empresa SET UltMes = ?"), {next});
    transaction.commit();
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
