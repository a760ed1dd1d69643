/*
 * Drives the month-change routine MudaMes directly against the fixture's database. Each run sets
 * the session's working date, builds the screen on the shared context and calls shown() with a
 * callback that records every progress report, then checks that the screen's result string agrees
 * with the returned flag. Sales are kept as a slot text built with SalesSlots; slots() lists
 * values from slot 24 backwards, and each month moves every value one place toward slot 1. The
 * scripted prompter records every message, question and answer, which the tests compare word for
 * word, and a second connection plays another workstation.
 */
#include "stock/MudaMes.h"

#include "StockFixture.h"

using context::Prompter;
using stock::MudaMes;
using stock::SalesSlots;
using testing_support::ScriptedPrompter;

namespace {

// Texts compared word for word with what the prompter shows.
const QString success = QStringLiteral("Rotina de mudança de mês efetudada com sucesso !");
const QString emptyTable = QStringLiteral("O arquivo de produtos encontra-se vazio!\nNão pode mudar o mês!");

class MudaMesTest : public testing_support::StockFixture {
protected:
    // Runs the screen on the given working date.
    bool change(const QString& workingDate) {
        // The working date goes into the shared session before the screen is built, so that run
        // works on it.
        ctx.session.setWorkingDate(workingDate);
        MudaMes screen(ctx);
        // Each report becomes "text done/total", for example "Mudando para o mês 04/2024 (1 de
        // 1)... 0/1" before the only month and "Mudança de mês concluída. 1/1" after it.
        const bool ok = screen.shown([this](const QString& text, int done, int total) {
            progress << QStringLiteral("%1 %2/%3").arg(text).arg(done).arg(total);
        });
        // The screen holds "OK" on success and "CANCELAR" otherwise, so the result must match the
        // returned flag.
        EXPECT_EQ(screen.result, ok ? QStringLiteral("OK") : QStringLiteral("CANCELAR"));
        return ok;
    }

    // Kept across runs within one test; cases that run more than once clear it first.
    QStringList progress;
};

// A product that sold something every month of the last two years: slot n holds n.
QString everyMonth() {
    // Starting from an empty text, withSlot writes each slot in turn, from 1 up to
    // SalesSlots::count.
    QString text;
    for (int n = 1; n <= SalesSlots::count; ++n)
        text = SalesSlots::withSlot(text, n, n);
    return text;
}

} // namespace

TEST_F(MudaMesTest, OneMonthMovesTheSlotsAndKeepsTheYearlyTotals) {
    setUltMes(QStringLiteral("202403"));
    // slots({5}) puts the 5 in slot 24, the newest month.
    addProduct(QStringLiteral("000001"), {slots({5}), 5, 100, 90}); // sold 5 in March
    addProduct(QStringLiteral("000002"), {everyMonth(), 300, 200, 100});
    addProduct(QStringLiteral("000003"), {SalesSlots::blank(), 0, 0, 0});

    ASSERT_TRUE(change(QStringLiteral("15/04/2024")));
    // Exactly one message, with no question asked.
    EXPECT_EQ(prompter.shown(), (QList<ScriptedPrompter::Shown>{{success, Prompter::Icon::Information, {}}}));
    EXPECT_EQ(storedUltMes(), QStringLiteral("202404"));
    // A one-month run reports 0 of 1 before its month and 1 of 1 at the end.
    EXPECT_EQ(progress, QStringList({QStringLiteral("Mudando para o mês 04/2024 (1 de 1)... 0/1"),
                                     QStringLiteral("Mudança de mês concluída. 1/1")}));

    const auto first = product(QStringLiteral("000001"));
    EXPECT_EQ(first.vendas, slots({0, 5})) << "the 5 of March now stands in slot 23";
    // Each slot is 10 characters wide, so slot 23 is characters 220 to 229, with the number
    // aligned left.
    EXPECT_EQ(first.vendas.mid(220, 10), QStringLiteral("5         "));
    // Slot 24 is all spaces, not "0": the zero in slots({0, 5}) is written as an empty slot.
    EXPECT_EQ(first.vendas.mid(230), QString(10, QLatin1Char(' ')));
    // April crosses no January, so the year's total and the two past years' totals stay as they
    // were.
    EXPECT_EQ(first.ano, 5);
    EXPECT_EQ(first.ultimoAno, 100);
    EXPECT_EQ(first.penultimoAno, 90);

    const auto second = product(QStringLiteral("000002"));
    // Every slot moves by one place, whatever it holds.
    EXPECT_EQ(second.vendas, SalesSlots::shifted(everyMonth()));
    EXPECT_EQ(second.ano, 300);
    // An all-blank text stays all blank.
    EXPECT_EQ(product(QStringLiteral("000003")).vendas, SalesSlots::blank());
}

TEST_F(MudaMesTest, GapsAcrossNewYearsMoveTheYearlyTotalsAtEachJanuary) {
    // Each January crossed moves VendasAno into VendasUltimoAno and VendasUltimoAno into
    // VendasPenultimoAno, and starts the year at 0: 202411 to 02/2025 crosses one (10, 20, 30
    // become 0, 10, 20), 202310 to 03/2025 crosses two (0, 0, 10), 202301 to 12/2023 none.
    const struct {
        const char* ultMes;
        const char* workingDate;
        int months;
        double ano, ultimoAno, penultimoAno; // after the change, from 10, 20, 30
        const char* finalMonth;
    } cases[] = {
        {"202411", "10/02/2025", 3, 0, 10, 20, "202502"},   // December, January, February
        {"202310", "01/03/2025", 17, 0, 0, 10, "202503"},   // two new years
        {"202301", "31/12/2023", 11, 10, 20, 30, "202312"}, // within one year
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ultMes);
        // Each case starts from a single product and an empty prompter and progress list.
        ctx.db().exec(QStringLiteral("DELETE FROM Produtos"));
        prompter.clear();
        progress.clear();
        setUltMes(QString::fromLatin1(c.ultMes));
        // slots({7, 0, 1}) puts 7 in slot 24 and 1 in slot 22.
        addProduct(QStringLiteral("000001"), {slots({7, 0, 1}), 10, 20, 30});
        // Only the 17-month case is longer than MudaMes::longRun, so only there is a yes scripted
        // for the question.
        if (c.months > MudaMes::longRun) prompter.answer(true);

        ASSERT_TRUE(change(QString::fromLatin1(c.workingDate)));
        EXPECT_EQ(prompter.texts(), QStringList{success});
        EXPECT_EQ(storedUltMes(), QString::fromLatin1(c.finalMonth));
        // One report per month, plus the closing one.
        EXPECT_EQ(progress.size(), c.months + 1);
        const auto p = product(QStringLiteral("000001"));
        // The monthly history is kept across the new year, one place per month.
        QList<double> expected(c.months, 0);
        expected << 7 << 0 << 1;
        EXPECT_EQ(p.vendas, slots(expected));
        EXPECT_EQ(p.ano, c.ano);
        EXPECT_EQ(p.ultimoAno, c.ultimoAno);
        EXPECT_EQ(p.penultimoAno, c.penultimoAno);
    }
}

TEST_F(MudaMesTest, OnlyMonthsAheadOfUltMesAndNotAfterTodayAreChanged) {
    const QString before = slots({5, 3});
    const QString current =
        QStringLiteral("O mês de trabalho já é o atual (04/2024): não há mudança de mês a fazer.");
    // In all four cases the slots and VendasAno stay untouched; the empty UltMes case ends at
    // 202404 with the success message, recording the month without moving any slot.
    const struct {
        const char* name;
        const char* ultMes;
        const char* workingDate;
        bool ok;
        Prompter::Icon icon;
        const char* message;
        const char* finalMonth;
    } cases[] = {
        {"already the working month", "202404", "15/04/2024", true, Prompter::Icon::Information,
         "O mês de trabalho já é o atual (04/2024): não há mudança de mês a fazer.", "202404"},
        // Never set back: the next change would move the slots a second time.
        {"a later month stored", "202406", "15/04/2024", false, Prompter::Icon::Critical,
         "O mês de trabalho já é 06/2024, posterior ao da data 15/04/2024: a mudança de mês não volta "
         "meses.",
         "202406"},
        {"no month to count from", "", "15/04/2024", true, Prompter::Icon::Information,
         "Rotina de mudança de mês efetudada com sucesso !", "202404"},
        // A date ahead of today would wipe the months to come.
        {"working date after today", "202404", "01/01/2099", false, Prompter::Icon::Critical,
         "A data de trabalho (01/01/2099) é posterior a hoje: a mudança de mês só vai até o mês corrente.",
         "202404"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds one product with 5 and 3 in its newest slots and 8 as the year's
        // total.
        ctx.db().exec(QStringLiteral("DELETE FROM Produtos"));
        prompter.clear();
        setUltMes(QString::fromLatin1(c.ultMes));
        addProduct(QStringLiteral("000001"), {before, 8, 0, 0});
        // change() also checks that the result string agrees with the flag.
        EXPECT_EQ(change(QString::fromLatin1(c.workingDate)), c.ok);
        EXPECT_EQ(prompter.shown(),
                  (QList<ScriptedPrompter::Shown>{{QString::fromUtf8(c.message), c.icon, {}}}));
        EXPECT_EQ(storedUltMes(), QString::fromLatin1(c.finalMonth));
        EXPECT_EQ(product(QStringLiteral("000001")).vendas, before);
        EXPECT_EQ(product(QStringLiteral("000001")).ano, 8);
    }
}

TEST_F(MudaMesTest, MoreThanAYearAtOnceIsAskedFirst) {
    // From 03/2023 to 04/2024 the run would make 13 months, one more than a year.
    const QString question = QStringLiteral(
        "Serão mudados 13 meses, de 03/2023 até 04/2024: as vendas de cada produto nesses meses ficarão "
        "zeradas nas estatísticas.\nTem certeza que deseja efetuar a mudança de mês?");
    setUltMes(QStringLiteral("202303"));
    addProduct(QStringLiteral("000001"), {slots({5}), 5, 0, 0});

    // A scripted no: nothing may change.
    prompter.answer(false);
    EXPECT_FALSE(change(QStringLiteral("15/04/2024")));
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked().front().text, question);
    // The question defaults to no.
    EXPECT_TRUE(prompter.asked().front().defaultNo);
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Mudança de mês cancelada: nada foi alterado.")});
    EXPECT_EQ(storedUltMes(), QStringLiteral("202303"));
    EXPECT_EQ(product(QStringLiteral("000001")).vendas, slots({5}));

    prompter.clear();
    // With a yes the same 13 months go through.
    prompter.answer(true);
    ASSERT_TRUE(change(QStringLiteral("15/04/2024")));
    EXPECT_EQ(storedUltMes(), QStringLiteral("202404"));
    // The one scripted answer was used.
    EXPECT_TRUE(prompter.scriptDone());

    // Twelve months pass without a question.
    prompter.clear();
    // UltMes is put back a year; 04/2023 to 04/2024 is 12 months, which runs without asking.
    setUltMes(QStringLiteral("202304"));
    ASSERT_TRUE(change(QStringLiteral("15/04/2024")));
    EXPECT_TRUE(prompter.asked().isEmpty());
}

TEST_F(MudaMesTest, AMonthAlreadyMovedByAnotherWorkstationIsNotMovedAgain) {
    setUltMes(QStringLiteral("202401"));
    addProduct(QStringLiteral("000001"), {slots({7}), 7, 0, 0});
    // The other workstation read January too, and finishes February while this one is
    // about to start it.
    auto other = database.openAnother();
    ctx.session.setWorkingDate(QStringLiteral("15/03/2024"));
    MudaMes screen(ctx);
    // The first report comes with done 0, before any month is moved; the other connection writes
    // 202402 at that moment, so February, this run's first month, is already done elsewhere.
    const bool ok = screen.shown([&](const QString&, int done, int) {
        if (done == 0) other->exec(QStringLiteral("UPDATE Empresa SET UltMes = '202402'"));
    });
    // The screen finds the stored month changed under it and stops with CANCELAR, moving no slot.
    EXPECT_FALSE(ok);
    EXPECT_EQ(screen.result, QStringLiteral("CANCELAR"));
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("O mês de trabalho foi mudado por outra estação durante esta rotina "
                                         "(agora é 02/2024); esta estação parou sem mudar novamente o que já "
                                         "foi mudado.")});
    EXPECT_EQ(product(QStringLiteral("000001")).vendas, slots({7})) << "this workstation moved nothing";
    // The table keeps the other workstation's 202402, and the context's company record has been
    // brought up to it as well.
    EXPECT_EQ(storedUltMes(), QStringLiteral("202402"));
    EXPECT_EQ(ctx.company->text(QStringLiteral("UltMes")), QStringLiteral("202402"));
}

TEST_F(MudaMesTest, EmptyProductTableRefusesAndKeepsTheMonth) {
    setUltMes(QStringLiteral("202403"));
    // With no product rows the change is refused with a critical message and no month is written.
    EXPECT_FALSE(change(QStringLiteral("15/04/2024")));
    EXPECT_EQ(prompter.shown(), (QList<ScriptedPrompter::Shown>{{emptyTable, Prompter::Icon::Critical, {}}}));
    EXPECT_EQ(storedUltMes(), QStringLiteral("202403"));
}

TEST_F(MudaMesTest, MissingTextsAndTotalsComeOutComplete) {
    setUltMes(QStringLiteral("202412"));
    // Only Codigo and Imagem are given, so Vendas and the yearly totals are left to the table's
    // defaults.
    ctx.db().exec(QStringLiteral("INSERT INTO Produtos (Codigo, Imagem) VALUES ('000009', '')"));
    // From 12/2024 to 01/2025: one month, crossing one January.
    ASSERT_TRUE(change(QStringLiteral("02/01/2025")));
    const auto row = ctx.db().selectOne(QStringLiteral("SELECT Vendas, VendasAno, VendasUltimoAno, "
                                                       "VendasPenultimoAno FROM Produtos"));
    ASSERT_TRUE(row);
    // Vendas comes out as a full blank slot text and VendasAno as 0 rather than null.
    EXPECT_EQ(row->value(0).toString(), SalesSlots::blank());
    EXPECT_FALSE(row->value(1).isNull());
    EXPECT_EQ(row->value(1).toDouble(), 0);
}

TEST_F(MudaMesTest, AFailedMonthIsUndoneWholeAndTheNextRunGoesOnFromThere) {
    setUltMes(QStringLiteral("202411"));
    // 7 in slot 24, with yearly totals 10, 20 and 30.
    addProduct(QStringLiteral("000001"), {slots({7}), 10, 20, 30});
    // The database refuses to store January, after the products of that month were written.
    if (database.isMariaDb())
        ctx.db().exec(QStringLiteral("CREATE TRIGGER Falha BEFORE UPDATE ON Empresa FOR EACH ROW BEGIN "
                                     "IF NEW.UltMes = '202501' THEN SIGNAL SQLSTATE '45000' "
                                     "SET MESSAGE_TEXT = 'disco cheio'; END IF; END"));
    else
        ctx.db().exec(
            QStringLiteral("CREATE TRIGGER Falha BEFORE UPDATE ON Empresa WHEN NEW.UltMes = '202501' "
                           "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));

    // 202411 to 10/02/2025 means December, January and February; December goes through and January
    // fails when UltMes is set to 202501.
    EXPECT_FALSE(change(QStringLiteral("10/02/2025")));
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown().front().icon, Prompter::Icon::Critical);
    // The database's own error text reaches the message.
    EXPECT_TRUE(prompter.lastText().contains(QStringLiteral("disco cheio")))
        << prompter.lastText().toStdString();
    // December is done; January is undone whole, its yearly totals included.
    EXPECT_EQ(storedUltMes(), QStringLiteral("202412"));
    EXPECT_EQ(ctx.company->text(QStringLiteral("UltMes")), QStringLiteral("202412"));
    auto p = product(QStringLiteral("000001"));
    // Only December's move remains: the 7 went from slot 24 to 23, and the totals are as they were
    // before January.
    EXPECT_EQ(p.vendas, slots({0, 7}));
    EXPECT_EQ(p.ano, 10);
    EXPECT_EQ(p.ultimoAno, 20);

    // With the trigger dropped, the same date runs again from the stored 202412.
    ctx.db().exec(QStringLiteral("DROP TRIGGER Falha"));
    prompter.clear();
    progress.clear();
    ASSERT_TRUE(change(QStringLiteral("10/02/2025")));
    EXPECT_EQ(progress.size(), 3) << "two months left, then the end";
    p = product(QStringLiteral("000001"));
    // The 7 has moved three places in all, to slot 21, so the undone January was made only once.
    EXPECT_EQ(p.vendas, slots({0, 0, 0, 7}));
    // January is now crossed once: 10, 20, 30 become 0, 10, 20.
    EXPECT_EQ(p.ano, 0);
    EXPECT_EQ(p.ultimoAno, 10);
    EXPECT_EQ(p.penultimoAno, 20);
    EXPECT_EQ(storedUltMes(), QStringLiteral("202502"));
}

TEST_F(MudaMesTest, CheckAsksOnlyWhenDueAndByPermission) {
    // What is said when a change is due and the user lacks the MudancaMes permission, and the
    // question asked when the user has it.
    const QString noPermission =
        QStringLiteral("Atenção! Hoje será necessário executar a rotina de mudança de mês!\n"
                       "Mas você não tem permissão para executar esta rotina, solicite a um\n"
                       "usuário que tenha esta permissão!");
    const QString question =
        QStringLiteral("Atenção! Hoje será necessário executar a rotina de mudança de mês!\n"
                       "Aguarde alguns instantes até que a rotina seja concluída!\n"
                       "Tem certeza que deseja efetuar a mudança de mês?");
    // Nothing: neither told nor asked; Told: the notice without permission; Asked: the yes/no
    // question.
    enum class Expect { Nothing, Told, Asked };
    // With UltMes at 03/2024 a change is due only when the working date's month is later and that
    // date is not after today; the permission and the answer then decide whether the screen opens,
    // and check() returns true only when it opened and gave "OK".
    const struct {
        const char* name;
        const char* workingDate;
        QDate today;
        bool permission;
        bool yes;
        const char* screenResult;
        Expect expect;
        bool opened;
        bool ran;
    } cases[] = {
        {"same month", "20/03/2024", {2024, 3, 20}, true, false, "", Expect::Nothing, false, false},
        {"working date after today",
         "02/04/2024",
         {2024, 3, 31},
         true,
         false,
         "",
         Expect::Nothing,
         false,
         false},
        {"no permission", "01/04/2024", {2024, 4, 1}, false, false, "", Expect::Told, false, false},
        {"answered no", "01/04/2024", {2024, 4, 2}, true, false, "", Expect::Asked, false, false},
        {"answered yes", "01/04/2024", {2024, 4, 2}, true, true, "OK", Expect::Asked, true, true},
        {"screen failed", "01/04/2024", {2024, 4, 2}, true, true, "CANCELAR", Expect::Asked, true, false},
        // A past working date asks nothing: the stored month is never taken back.
        {"earlier month", "28/02/2024", {2024, 4, 2}, true, false, "", Expect::Nothing, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.clear();
        // Each case has its own navigator, which records the screens opened and returns the
        // scripted result.
        testing_support::ScriptedNavigator screens;
        // A separate context on a second connection, sharing the fixture's prompter.
        context::AppContext other{context::Workstation(dir.path()), prompter, screens};
        other.database = database.openAnother();
        other.company = std::make_unique<context::CompanyRecord>(*other.database);
        other.company->load();
        // Every case starts from 03/2024.
        other.company->update({{QStringLiteral("UltMes"), QStringLiteral("202403")}});
        other.session.setUser(QStringLiteral("0001"), QStringLiteral("ANA"), QStringLiteral("001"));
        other.session.setWorkingDate(QString::fromLatin1(c.workingDate));
        // Level 1 grants the routine and 0 withholds it.
        other.session.setPermission(QStringLiteral("MudancaMes"), c.permission ? 1 : 0);
        // An answer is scripted only where the question is expected, and a screen result only
        // where the screen opens.
        if (c.expect == Expect::Asked) prompter.answer(c.yes);
        if (c.opened) screens.answerScreen(QStringLiteral("MudaMes"), QString::fromLatin1(c.screenResult));

        // due() is asked after check(); in the "answered yes" case it still reports the change
        // due, so the scripted screen left UltMes at 03/2024.
        EXPECT_EQ(MudaMes::check(other, c.today), c.ran);
        EXPECT_EQ(MudaMes::due(other, c.today), c.expect != Expect::Nothing);
        EXPECT_EQ(prompter.shown().isEmpty(), c.expect != Expect::Told);
        if (c.expect == Expect::Told) {
            EXPECT_EQ(prompter.shown(),
                      (QList<ScriptedPrompter::Shown>{{noPermission, Prompter::Icon::Information, {}}}));
        }
        ASSERT_EQ(prompter.asked().size(), c.expect == Expect::Asked ? 1 : 0);
        if (c.expect == Expect::Asked) {
            EXPECT_EQ(prompter.asked().front().text, question);
            EXPECT_TRUE(prompter.asked().front().defaultNo);
        }
        EXPECT_EQ(screens.opened(), c.opened ? QStringList{QStringLiteral("MudaMes")} : QStringList());
        // Every scripted answer was used.
        EXPECT_TRUE(prompter.scriptDone());
    }
}

TEST_F(MudaMesTest, TheMenuSaysWhyNoChangeIsDue) {
    // The three ways no change is due, each with its reason: the same month, a working date after
    // today, and a stored month later than the working date's.
    const struct {
        const char* workingDate;
        QDate today;
        const char* told;
    } cases[] = {
        {"20/03/2024",
         {2024, 3, 20},
         "O mês de trabalho já é o atual (03/2024): não há mudança de mês a fazer."},
        {"02/04/2024",
         {2024, 3, 31},
         "A data de trabalho (02/04/2024) é posterior a hoje: a mudança de mês só é feita quando o mês "
         "chegar."},
        {"28/02/2024",
         {2024, 4, 2},
         "O mês de trabalho (03/2024) é posterior ao da data de trabalho (28/02/2024): não há mudança de mês "
         "a "
         "fazer."},
    };
    setUltMes(QStringLiteral("202403"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.workingDate);
        prompter.clear();
        ctx.session.setWorkingDate(QString::fromLatin1(c.workingDate));
        // Without the third argument, as at startup, check() gives no message.
        EXPECT_FALSE(MudaMes::check(ctx, c.today));
        EXPECT_TRUE(prompter.shown().isEmpty()) << "at start nothing is said";
        // With true, as from the menu, the same refusal comes with its reason as an information
        // message.
        EXPECT_FALSE(MudaMes::check(ctx, c.today, true));
        EXPECT_EQ(prompter.shown(), (QList<ScriptedPrompter::Shown>{
                                        {QString::fromUtf8(c.told), Prompter::Icon::Information, {}}}));
    }
}
