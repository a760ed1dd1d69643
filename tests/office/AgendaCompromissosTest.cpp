/*
 * Tests the appointment agenda, AgendaCompromissos, in two ways. Rows written straight into its
 * table check which reminders forDay returns for a day under each repeat kind. A model driven
 * through its fields and buttons checks saving, editing, listing per day and deleting. The
 * fixture's ctx holds the database and the session, and prompter records each message and supplies
 * the answers to confirmations. Steps within one test build on each other, because every save or
 * delete changes the rows that later checks count.
 */
#include "office/AgendaCompromissos.h"

#include "support/LoginFixture.h"

using office::AgendaCompromissos;

namespace {

class AgendaCompromissosTest : public testing_support::LoginFixture {
protected:
    // Writes Data as yyyyMMdd text and Tipo as its one-character code straight into the table,
    // bypassing the model's validation, so forDay is checked against rows exactly as stored.
    void add(const char* data, const char* tipo, const QString& lembrete) {
        ctx.db().exec(
            QStringLiteral("INSERT INTO AgendaCompromissos (Data, Tipo, Lembrete) VALUES (?, ?, ?)"),
            {QString::fromLatin1(data), QString::fromLatin1(tipo), lembrete});
    }
    // Reduces forDay's result to the reminder texts in the order returned, so the expected lists
    // below also fix that order, e.g. dentista before entrega on 15/03/2024.
    QStringList on(const QDate& day) {
        QStringList reminders;
        for (const auto& c : AgendaCompromissos::forDay(ctx.db(), day))
            reminders << c.lembrete;
        return reminders;
    }
};

} // namespace

// A monthly row dated the 31st also matches a shorter month's last day (29/02/2024, 30/04/2024)
// but not 28/02/2024, which is not February's last day in a leap year; no row matches before its
// own Data, so 10/12/2023, a Sunday and a 10th, gets nothing.
TEST_F(AgendaCompromissosTest, ForDayFollowsEachKind) {
    add("20240315", "F", QStringLiteral("dentista")); // only on 15/03/2024
    add("20240110", "M", QStringLiteral("aluguel"));  // every 10th from January 2024
    add("20240131", "M", QStringLiteral("folha"));    // every 31st, or the month's last day
    add("20240301", "1", QStringLiteral("missa"));    // Sundays from 01/03/2024
    add("20240301", "6", QStringLiteral("entrega"));  // Fridays from 01/03/2024
    add("20240301", "7", QStringLiteral("feira"));    // Saturdays from 01/03/2024
    const struct {
        QDate day;
        QStringList expected;
    } cases[] = {
        {{2024, 3, 15}, {QStringLiteral("dentista"), QStringLiteral("entrega")}}, // a Friday
        {{2025, 3, 15}, {QStringLiteral("feira")}},                               // a Saturday, another year
        {{2024, 3, 10}, {QStringLiteral("aluguel"), QStringLiteral("missa")}},    // a Sunday
        {{2023, 12, 10}, {}},                                                     // before they start
        {{2024, 2, 29}, {QStringLiteral("folha")}},                               // last day of February
        {{2024, 2, 28}, {}},
        {{2024, 3, 31}, {QStringLiteral("folha"), QStringLiteral("missa")}},
        {{2024, 4, 30}, {QStringLiteral("folha")}},
        {{2024, 3, 1}, {QStringLiteral("entrega")}}, // from their own date on
        {{2024, 3, 4}, {}},                          // a Monday
    };
    // Streaming the ISO date labels each failed expectation with the day that failed.
    for (const auto& c : cases)
        EXPECT_EQ(on(c.day), c.expected) << c.day.toString(Qt::ISODate).toStdString();
}

TEST_F(AgendaCompromissosTest, AddsChangesAndDeletesAppointments) {
    ctx.session.setWorkingDate(QStringLiteral("15/03/2024"));
    AgendaCompromissos s(ctx);
    // load takes the day listed in grdDia, while txtData takes the session's working date set just
    // above.
    s.load(QDate(2024, 3, 15));
    EXPECT_EQ(s.txtDia, QStringLiteral("15/03/2024"));
    EXPECT_EQ(s.txtData, QStringLiteral("15/03/2024")) << "a new appointment starts on the working date";
    EXPECT_EQ(s.cmbTipo, QStringLiteral("Somente na data"));
    // Nine captions; the view test expects the same count of entries in its combo box.
    EXPECT_EQ(AgendaCompromissos::kindCaptions().size(), 9);

    // grdDia shows the line break inside the reminder as a space.
    s.txtLembrete = QStringLiteral("Pagar fornecedor\nBanco do Brasil");
    ASSERT_TRUE(s.btnGravar());
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Registro gravado com sucesso!")});
    EXPECT_EQ(s.grdDia, (QList<QStringList>{{QStringLiteral("Somente na data"),
                                             QStringLiteral("Pagar fornecedor Banco do Brasil")}}));

    // A short day/month/year date is accepted and stored as 20240402, and the Tuesday caption is
    // stored as Tipo "3".
    s.txtData = QStringLiteral("2/4/24");
    s.cmbTipo = QStringLiteral("Toda terça-feira");
    s.txtLembrete = QStringLiteral("Reunião");
    ASSERT_TRUE(s.btnGravar());
    const auto row = ctx.db().selectOne(
        QStringLiteral("SELECT Data, Tipo, Lembrete FROM AgendaCompromissos WHERE Lembrete = 'Reunião'"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(0).toString(), QStringLiteral("20240402"));
    EXPECT_EQ(row->value(1).toString(), QStringLiteral("3"));
    // grdLst lists every stored appointment, with the date shown as dd/MM/yyyy and the kind as its
    // caption.
    ASSERT_EQ(s.grdLst.size(), 2);
    EXPECT_EQ(s.grdLst.at(1), (QStringList{QStringLiteral("02/04/2024"), QStringLiteral("Toda terça-feira"),
                                           QStringLiteral("Reunião")}));

    // Changing it into a monthly one.
    s.chooseGrdLst(1);
    // Choosing a row loads it into the fields, so the next btnGravar updates that row instead of
    // adding one, which is why the count stays at 2.
    EXPECT_EQ(s.txtData, QStringLiteral("02/04/2024"));
    EXPECT_EQ(s.cmbTipo, QStringLiteral("Toda terça-feira"));
    s.cmbTipo = QStringLiteral("Todo mês, no dia da data");
    ASSERT_TRUE(s.btnGravar());
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM AgendaCompromissos")).toInt(), 2);
    EXPECT_EQ(ctx.db()
                  .scalar(QStringLiteral("SELECT Tipo FROM AgendaCompromissos WHERE Data = '20240402'"))
                  .toString(),
              QStringLiteral("M"));

    // Another day's list.
    s.txtDia = QStringLiteral("2/5/2024");
    // leaveTxtDia reloads grdDia for the typed day: on 02/05/2024 only the now monthly appointment
    // of the 2nd appears, not the single one of 15/03.
    s.leaveTxtDia();
    EXPECT_EQ(s.grdDia,
              (QList<QStringList>{{QStringLiteral("Todo mês, no dia da data"), QStringLiteral("Reunião")}}));

    prompter.clear();
    s.chooseGrdLst(0);
    // The queued No makes btnExcluir keep the row, which the unchanged count confirms.
    prompter.answer(false);
    s.btnExcluir();
    EXPECT_TRUE(prompter.asked().front().defaultNo);
    EXPECT_EQ(prompter.asked().front().text, QStringLiteral("Tem certeza que deseja excluir este registro?"));
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM AgendaCompromissos")).toInt(), 2);
    // With Yes queued the chosen row is deleted and grdLst is refreshed to the one left.
    prompter.answer(true);
    s.btnExcluir();
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM AgendaCompromissos")).toInt(), 1);
    EXPECT_EQ(s.grdLst.size(), 1);
}

// Each case breaks one field only; the model shows one warning and sets focus to the widget to
// correct, and the final count of 0 shows that no case was saved.
TEST_F(AgendaCompromissosTest, RefusesIncompleteAppointments) {
    AgendaCompromissos s(ctx);
    s.load(QDate(2024, 3, 15));
    const struct {
        const char* data;
        const char* tipo;
        const char* lembrete;
        const char* message;
        const char* focus;
    } cases[] = {
        {"31/02/2024", "Somente na data", "x", "Data inválida!", "TxtData"},
        {"01/03/2024", "Quando quiser", "x", "Informe quando o compromisso se repete!", "CmbTipo"},
        {"01/03/2024", "Somente na data", "  ", "Informe o compromisso!", "TxtLembrete"},
    };
    for (const auto& c : cases) {
        prompter.clear();
        s.txtData = QString::fromLatin1(c.data);
        s.cmbTipo = QString::fromUtf8(c.tipo);
        s.txtLembrete = QString::fromLatin1(c.lembrete);
        EXPECT_FALSE(s.btnGravar());
        EXPECT_EQ(prompter.shown(), testing_support::OneMessage(QString::fromUtf8(c.message),
                                                                context::Prompter::Icon::Warning));
        EXPECT_EQ(s.focus, QString::fromLatin1(c.focus));
    }
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM AgendaCompromissos")).toInt(), 0);
}
