/*
 * Tests the Vendedores user-register screen model on a ContextFixture database, driving it as the
 * form would. btnNovo clears the form for inclusion, enterTxtCodigo proposes the next free code,
 * the leave methods normalise what was typed, and btnIncluir, btnAlterar and btnExcluir write to
 * the Vendedores table. Rows are read back with plain SQL. The checks cover the hashed password, a
 * 0 or 1 written for every entry of Vendedores::flags, and the list grdLst and mode label lblModo
 * following each change.
 */
#include "shell/Vendedores.h"
#include "context/AppContext.h"
#include "context/PasswordHash.h"
#include "support/ContextFixture.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

using context::Prompter;
using shell::Vendedores;

namespace {

// The single warning every refused include or alter shows, whichever field is wrong.
const QString incorrect = QStringLiteral("Os dados do usuário estão incorretos!");

class VendedoresTest : public testing_support::ContextFixture {
protected:
    // Returns no value when no row has that code, so a deleted user tests false.
    std::optional<QSqlRecord> user(const QString& code) {
        return ctx.db().selectOne(QStringLiteral("SELECT * FROM Vendedores WHERE Codigo = ?"), {code});
    }
    int users() { return ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Vendedores")).toInt(); }

    // Types a new user the way the screen is filled in, and includes him.
    void include(Vendedores& s, const QString& nome, const QString& senha) {
        // btnNovo then enterTxtCodigo, so the next free code is proposed. leaveTxtCaixa pads "1"
        // to "001" before the password is typed.
        s.btnNovo();
        s.enterTxtCodigo();
        s.txtNome = nome;
        s.txtCaixa = QStringLiteral("1");
        s.leaveTxtCaixa();
        s.txtSenha = senha;
        s.btnIncluir();
    }
};

} // namespace

TEST_F(VendedoresTest, NewUserGetsTheNextCodeAHashedPasswordAndFlagsAsOneOrZero) {
    Vendedores s(ctx);
    s.load();
    // A freshly loaded screen starts in inclusion mode with focus on the code box.
    EXPECT_EQ(s.lblModo, QStringLiteral(" Inclusão"));
    EXPECT_EQ(s.focus, QStringLiteral("TxtCodigo"));
    s.enterTxtCodigo();
    // With an empty table the first proposed code is "0001"; after one include the next one is
    // "0002".
    EXPECT_EQ(s.txtCodigo, QStringLiteral("0001"));

    s.txtNome = QStringLiteral("ana souza");
    s.leaveTxtNome();
    s.txtCaixa = QStringLiteral("1");
    s.leaveTxtCaixa();
    EXPECT_EQ(s.txtCaixa, QStringLiteral("001"));
    // Entering the password box shows an information note about the reference caixa.
    s.enterTxtSenha();
    ASSERT_EQ(
        prompter.shown(),
        testing_support::OneMessage(
            QStringLiteral("Mesmo que um atendente não opere o caixa, ele deve ter um caixa de referência!\n"
                           "Se o estabelecimento possuir apenas um caixa, informe 001!"),
            Prompter::Icon::Information));
    s.txtSenha = QStringLiteral("abc");
    s.chkBalcao = true;
    s.chkConfigGeral = true;
    s.btnIncluir();
    // Exactly one message, the note from entering the password box: the include itself shows none.
    EXPECT_EQ(prompter.shown().size(), 1) << prompter.lastText().toStdString();

    const auto row = user(QStringLiteral("0001"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(QStringLiteral("Nome")).toString(), QStringLiteral("ANA SOUZA"));
    EXPECT_EQ(row->value(QStringLiteral("Caixa")).toString(), QStringLiteral("001"));
    const QString stored = row->value(QStringLiteral("Senha")).toString();
    EXPECT_TRUE(context::PasswordHash::isHash(stored));
    // The typed password appears in the stored column in no letter case. It still verifies when
    // given in upper case.
    EXPECT_FALSE(stored.contains(QStringLiteral("ABC"), Qt::CaseInsensitive));
    EXPECT_TRUE(context::PasswordHash::verify(stored, QStringLiteral("ABC")));
    // Every flag column is written and never NULL: 1 for the two ticked boxes, 0 for all the rest.
    for (const Vendedores::Flag& flag : Vendedores::flags()) {
        const QString column = QString::fromLatin1(flag.column);
        SCOPED_TRACE(column.toStdString());
        const QVariant value = row->value(column);
        EXPECT_FALSE(value.isNull());
        const bool ticked = column == QLatin1String("Balcao") || column == QLatin1String("ConfigGeral");
        EXPECT_EQ(value.toInt(), ticked ? 1 : 0);
    }
    EXPECT_EQ(s.grdLst, (QList<QStringList>{{QStringLiteral("0001"), QStringLiteral("ANA SOUZA")}}));
    // After inclusion the screen moves to alteration mode on the new row.
    EXPECT_EQ(s.lblModo, QStringLiteral(" Alteração/Exclusão"));
    EXPECT_TRUE(s.txtSenha.isEmpty()) << "the password is never shown back";

    s.btnNovo();
    EXPECT_TRUE(s.txtNome.isEmpty());
    EXPECT_FALSE(s.chkBalcao);
    s.enterTxtCodigo();
    EXPECT_EQ(s.txtCodigo, QStringLiteral("0002"));
}

TEST_F(VendedoresTest, IncorrectDataIsRefused) {
    const struct {
        const char* codigo;
        const char* caixa;
        const char* senha;
        const char* focus;
    } cases[] = {
        {"0001", "", "abc", "TxtCaixa"},
        {"0001", "001", "", "TxtSenha"},
        {"0", "001", "abc", "TxtCodigo"}, // the administrator's code
        {"", "001", "abc", "TxtCodigo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        prompter.clear();
        // A fresh screen for each case, so nothing typed in one case carries into the next.
        Vendedores s(ctx);
        s.load();
        s.txtCodigo = QString::fromLatin1(c.codigo);
        s.txtNome = QStringLiteral("BETO");
        s.txtCaixa = QString::fromLatin1(c.caixa);
        s.txtSenha = QString::fromLatin1(c.senha);
        s.btnIncluir();
        ASSERT_EQ(prompter.shown(), testing_support::OneMessage(incorrect, Prompter::Icon::Warning));
        EXPECT_EQ(s.focus, QString::fromLatin1(c.focus));
        EXPECT_EQ(users(), 0);
    }
}

TEST_F(VendedoresTest, AlteringKeepsThePasswordUnlessANewOneIsTyped) {
    Vendedores s(ctx);
    s.load();
    include(s, QStringLiteral("ANA"), QStringLiteral("abc"));
    include(s, QStringLiteral("BETO"), QStringLiteral("xyz"));
    const QString anaHash = user(QStringLiteral("0001"))->value(QStringLiteral("Senha")).toString();

    // Typing an existing code brings the user up, as choosing him in the list does.
    s.btnNovo();
    s.txtCodigo = QStringLiteral("1");
    // Leaving the box pads "1" to "0001" and loads the existing user into the form.
    s.leaveTxtCodigo();
    EXPECT_EQ(s.txtCodigo, QStringLiteral("0001"));
    EXPECT_EQ(s.txtNome, QStringLiteral("ANA"));
    EXPECT_EQ(s.lblModo, QStringLiteral(" Alteração/Exclusão"));

    // chooseGrdLst takes a zero-based row of the list, which is in code order, so row 1 is user
    // 0002.
    s.chooseGrdLst(1);
    EXPECT_EQ(s.txtCodigo, QStringLiteral("0002"));
    s.chooseGrdLst(0);
    EXPECT_EQ(s.txtCodigo, QStringLiteral("0001"));
    EXPECT_EQ(s.txtCaixa, QStringLiteral("001"));
    // The password box stays empty on choosing a user. Altering with it empty keeps the stored
    // hash, which the check below compares with anaHash.
    EXPECT_TRUE(s.txtSenha.isEmpty());
    s.txtNome = QStringLiteral("ANA MARIA");
    s.chkPagar = true;
    s.chkSuperUsuario = true;
    s.btnAlterar();
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
    auto row = user(QStringLiteral("0001"));
    EXPECT_EQ(row->value(QStringLiteral("Nome")).toString(), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(row->value(QStringLiteral("Pagar")).toInt(), 1);
    EXPECT_EQ(row->value(QStringLiteral("SuperUsuario")).toInt(), 1);
    EXPECT_EQ(row->value(QStringLiteral("Senha")).toString(), anaHash);
    EXPECT_EQ(s.grdLst.value(0), (QStringList{QStringLiteral("0001"), QStringLiteral("ANA MARIA")}));

    // Unticking is written as 0; a typed password replaces the old one.
    s.chooseGrdLst(0);
    // Choosing the row again reloads the flag just saved.
    EXPECT_TRUE(s.chkPagar);
    s.chkPagar = false;
    s.txtSenha = QStringLiteral("nova");
    s.btnAlterar();
    row = user(QStringLiteral("0001"));
    EXPECT_EQ(row->value(QStringLiteral("Pagar")).toInt(), 0);
    // The new password verifies in upper case, like the one stored on inclusion.
    EXPECT_TRUE(context::PasswordHash::verify(row->value(QStringLiteral("Senha")).toString(),
                                              QStringLiteral("NOVA")));
    // Altering touches only the chosen row; user 0002 is unchanged.
    EXPECT_EQ(user(QStringLiteral("0002"))->value(QStringLiteral("Nome")).toString(), QStringLiteral("BETO"));

    // The cash register is still required when altering.
    s.chooseGrdLst(0);
    // Clearing the caixa makes the alter refuse, and the stored "001" stays.
    s.txtCaixa.clear();
    s.btnAlterar();
    EXPECT_EQ(prompter.texts(), QStringList{incorrect});
    EXPECT_EQ(user(QStringLiteral("0001"))->value(QStringLiteral("Caixa")).toString(), QStringLiteral("001"));
}

TEST_F(VendedoresTest, DeletionAsksWithNoAsTheDefault) {
    Vendedores s(ctx);
    s.load();
    include(s, QStringLiteral("ANA"), QStringLiteral("abc"));
    s.chooseGrdLst(0);

    // Declined first: the warning is shown, then a question whose default is No, and both the user
    // and the list entry remain.
    prompter.answer(false);
    s.btnExcluir();
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral(
                  "Atenção! Se este registro for excluído, não será mais possível utilizar este código!")});
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked()[0].text, QStringLiteral("Tem certeza que deseja excluir este registro?"));
    EXPECT_TRUE(prompter.asked()[0].defaultNo);
    EXPECT_TRUE(user(QStringLiteral("0001")));
    EXPECT_EQ(s.grdLst.size(), 1);

    // Accepted: the row and its list entry go, and the screen returns to inclusion mode with an
    // empty code.
    prompter.answer(true);
    s.btnExcluir();
    EXPECT_FALSE(user(QStringLiteral("0001")));
    EXPECT_TRUE(s.grdLst.isEmpty());
    EXPECT_EQ(s.lblModo, QStringLiteral(" Inclusão"));
    EXPECT_TRUE(s.txtCodigo.isEmpty());
    // Both queued replies were used.
    EXPECT_TRUE(prompter.scriptDone());
}
