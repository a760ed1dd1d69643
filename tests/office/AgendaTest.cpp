/*
 * Tests the phone book model Agenda against its table. On save, names are trimmed and upper-cased
 * and the form is cleared for the next entry. Choosing a row and saving updates that entry, and
 * deletion asks first with No as the default. Searching narrows grdLst by part of the name,
 * ignoring accents and case. stored() reads the table back on its own, so the checks do not rely
 * on the model's listing.
 */
#include "office/Agenda.h"

#include "support/LoginFixture.h"

#include <QSqlRecord>

using office::Agenda;

namespace {

class AgendaTest : public testing_support::LoginFixture {
protected:
    // Ordered by Sequencia rather than by name, so it can differ from grdLst: after both saves
    // grdLst puts ANA first while stored() still starts with JOÃO's row.
    QList<QStringList> stored() {
        QList<QStringList> rows;
        for (const QSqlRecord& r : ctx.db().select(
                 QStringLiteral("SELECT Nome, Fone1, Fone2, Celular, Email FROM Agenda ORDER BY Sequencia")))
            rows << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                                r.value(3).toString(), r.value(4).toString()};
        return rows;
    }
    // btnNovo first, so the save inserts a new row rather than updating a chosen one; an ASSERT
    // failing inside this void helper ends only the helper, not the calling test.
    void add(Agenda& s, const QString& nome, const QString& fone) {
        s.btnNovo();
        s.txtNome = nome;
        s.txtFone1 = fone;
        ASSERT_TRUE(s.btnGravar());
    }
};

} // namespace

TEST_F(AgendaTest, AddsChangesAndDeletesEntries) {
    Agenda s(ctx);
    s.load();
    EXPECT_TRUE(s.grdLst.isEmpty());

    // leaveTxtNome trims the spaces and upper-cases the whole name, accented letters included.
    s.txtNome = QStringLiteral(" joão da silva ");
    s.leaveTxtNome();
    EXPECT_EQ(s.txtNome, QStringLiteral("JOÃO DA SILVA"));
    s.txtFone1 = QStringLiteral("(11) 3333-4444");
    s.txtCelular = QStringLiteral("(11) 99999-0000");
    s.txtEmail = QStringLiteral("joao@exemplo.com.br");
    ASSERT_TRUE(s.btnGravar());
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Registro gravado com sucesso!")});
    EXPECT_EQ(stored(), (QList<QStringList>{
                            {QStringLiteral("JOÃO DA SILVA"), QStringLiteral("(11) 3333-4444"), QString(),
                             QStringLiteral("(11) 99999-0000"), QStringLiteral("joao@exemplo.com.br")}}));
    EXPECT_TRUE(s.txtNome.isEmpty()) << "ready for the next entry";
    // A sequencia of 0 means no entry is chosen, so the next save inserts.
    EXPECT_EQ(s.sequencia(), 0);
    add(s, QStringLiteral("ANA"), QStringLiteral("1111"));
    EXPECT_EQ(s.grdLst.size(), 2);
    EXPECT_EQ(s.grdLst.front().front(), QStringLiteral("ANA")) << "listed by name";

    // Changing the chosen entry.
    s.chooseGrdLst(1);
    // Row 1, because grdLst is sorted by name and ANA takes row 0.
    EXPECT_EQ(s.txtNome, QStringLiteral("JOÃO DA SILVA"));
    EXPECT_NE(s.sequencia(), 0);
    s.txtFone2 = QStringLiteral("3333-5555");
    // Typed in lower case without leaving the field, yet stored upper-cased, so the save does its
    // own normalising.
    s.txtNome = QStringLiteral("joão silva");
    ASSERT_TRUE(s.btnGravar());
    EXPECT_EQ(stored().size(), 2);
    EXPECT_EQ(stored().front().at(0), QStringLiteral("JOÃO SILVA"));
    EXPECT_EQ(stored().front().at(2), QStringLiteral("3333-5555"));

    // Deleting asks first, No being the default.
    prompter.clear();
    // Row 0 is ANA, so after the confirmed deletion only JOÃO SILVA remains.
    s.chooseGrdLst(0);
    prompter.answer(false);
    s.btnExcluir();
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked().front().text, QStringLiteral("Tem certeza que deseja excluir este registro?"));
    EXPECT_TRUE(prompter.asked().front().defaultNo);
    EXPECT_EQ(stored().size(), 2);
    prompter.answer(true);
    s.btnExcluir();
    EXPECT_EQ(stored().size(), 1);
    EXPECT_EQ(stored().front().front(), QStringLiteral("JOÃO SILVA"));
    EXPECT_EQ(s.grdLst.size(), 1);
    // Deletion also clears the choice, so a following save would insert.
    EXPECT_EQ(s.sequencia(), 0);
}

// A blank name is refused before anything is written, and btnExcluir with no row chosen only shows
// a message.
TEST_F(AgendaTest, RefusesAnEntryWithoutNameAndADeletionWithoutChoice) {
    Agenda s(ctx);
    s.load();
    s.txtFone1 = QStringLiteral("1234");
    s.txtNome = QStringLiteral("   ");
    EXPECT_FALSE(s.btnGravar());
    EXPECT_EQ(prompter.shown(), testing_support::OneMessage(QStringLiteral("Informe o nome!"),
                                                            context::Prompter::Icon::Warning));
    EXPECT_EQ(s.focus, QStringLiteral("TxtNome"));
    s.btnExcluir();
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Escolha na lista o registro a excluir!"));
    EXPECT_TRUE(stored().isEmpty());
}

// Four entries are added, then each typed search is run through changeTxtProcura and the narrowed
// grdLst is compared; an empty search lists all four by name.
TEST_F(AgendaTest, FindsByPartOfTheName) {
    Agenda s(ctx);
    s.load();
    add(s, QStringLiteral("MARIA JOSÉ"), QStringLiteral("1"));
    add(s, QStringLiteral("JOSÉ CARLOS"), QStringLiteral("2"));
    add(s, QStringLiteral("PEDRO"), QStringLiteral("3"));
    add(s, QStringLiteral("100% PEÇAS"), QStringLiteral("4"));
    const struct {
        const char* typed;
        QStringList names;
    } cases[] = {
        {"josé", {QStringLiteral("JOSÉ CARLOS"), QStringLiteral("MARIA JOSÉ")}},
        {"PED", {QStringLiteral("PEDRO")}},
        {"jose", {QStringLiteral("JOSÉ CARLOS"), QStringLiteral("MARIA JOSÉ")}}, // accents aside
        {"pecas", {QStringLiteral("100% PEÇAS")}},
        {"0%", {QStringLiteral("100% PEÇAS")}},
        {"x'y", {}}, // bound, not pasted into the statement
        {"",
         {QStringLiteral("100% PEÇAS"), QStringLiteral("JOSÉ CARLOS"), QStringLiteral("MARIA JOSÉ"),
          QStringLiteral("PEDRO")}},
    };
    for (const auto& c : cases) {
        s.txtProcura = QString::fromUtf8(c.typed);
        s.changeTxtProcura();
        QStringList names;
        for (const QStringList& row : s.grdLst)
            names << row.front();
        EXPECT_EQ(names, c.names) << c.typed;
        // Only a search that found no one says so.
        EXPECT_EQ(s.lblVazio,
                  names.isEmpty() && *c.typed ? QStringLiteral("Nenhum registro encontrado") : QString())
            << c.typed;
    }
    // A row of the narrowed list is the entry shown there.
    s.txtProcura = QStringLiteral("pedro");
    s.changeTxtProcura();
    // The index refers to the narrowed list: row 0 here is PEDRO, while in the full list it is
    // 100% PEÇAS.
    s.chooseGrdLst(0);
    EXPECT_EQ(s.txtNome, QStringLiteral("PEDRO"));
    EXPECT_EQ(s.txtFone1, QStringLiteral("3"));
}
