// The administrator's routines of the main window that have a screen of their own: deleting
// the products of a group, moving the product pictures, changing the working month, and the
// about box.
#include "catalogue/ExcProGru.h"
#include "shell/AlteraMes.h"
#include "shell/MudaCaminho.h"
#include "shell/Sobre.h"
#include "support/LoginFixture.h"

using context::Prompter;
using testing_support::OneMessage;

namespace {

class ShellRoutinesTest : public testing_support::LoginFixture {
protected:
    // Each product gets the description "PRODUTO " followed by its code; the picture defaults to
    // an empty string.
    void addProduct(const QString& codigo, const QString& grupo, const QString& imagem = {}) {
        ctx.db().exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Grupo, Imagem) VALUES (?, ?, ?, ?)"),
            {codigo, QStringLiteral("PRODUTO ") + codigo, grupo, imagem});
    }
    // Returns product codes of one group in code order, so a comparison does not depend on insert
    // order.
    QStringList productsOf(const QString& grupo) {
        QStringList codes;
        for (const QSqlRecord& row : ctx.db().select(
                 QStringLiteral("SELECT Codigo FROM Produtos WHERE Grupo = ? ORDER BY Codigo"), {grupo}))
            codes << row.value(0).toString();
        return codes;
    }
    QString imagem(const QString& codigo) {
        return ctx.db()
            .scalar(QStringLiteral("SELECT Imagem FROM Produtos WHERE Codigo = ?"), {codigo})
            .toString();
    }
};

} // namespace

TEST_F(ShellRoutinesTest, DeletesTheProductsOfAGroup) {
    // Groups are inserted with 002 first, so the combo list having 001 first shows it is sorted by
    // code.
    ctx.db().exec(QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('002', 'LIMPEZA'), "
                                 "('001', 'BEBIDAS')"));
    addProduct(QStringLiteral("000001"), QStringLiteral("001"));
    addProduct(QStringLiteral("000002"), QStringLiteral("001"));
    addProduct(QStringLiteral("000003"), QStringLiteral("002"));

    catalogue::ExcProGru s(ctx);
    s.load();
    EXPECT_EQ(s.cmbGrupoItems,
              (QStringList{QStringLiteral("001 - BEBIDAS"), QStringLiteral("002 - LIMPEZA")}));

    // Nothing chosen.
    EXPECT_FALSE(s.btnExcluir());
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Selecione o grupo dos produtos a excluir!"),
                                           Prompter::Icon::Warning));
    EXPECT_EQ(s.focus, QStringLiteral("CmbGrupo"));

    // Declined: nothing deleted.
    prompter.clear();
    // A bare "2" is read as group 002, as the confirmation question shows.
    s.cmbGrupo = QStringLiteral("2");
    // Queues the reply to the next question; declining leaves group 002's product in place.
    prompter.answer(false);
    EXPECT_FALSE(s.btnExcluir());
    EXPECT_EQ(prompter.asked().last().text,
              QStringLiteral("Tem certeza que deseja excluir todos os produtos do grupo 002?"));
    EXPECT_TRUE(prompter.asked().last().defaultNo);
    EXPECT_EQ(productsOf(QStringLiteral("002")).size(), 1);

    // Confirmed, and another one wanted: the screen stays for it.
    s.cmbGrupo = QStringLiteral("001 - BEBIDAS");
    // Two replies are queued: yes to deleting, and yes to the follow-up offering another deletion.
    // btnExcluir returns false because the screen stays open for it.
    prompter.answer(true);
    prompter.answer(true);
    EXPECT_FALSE(s.btnExcluir());
    EXPECT_EQ(prompter.asked().last().text,
              QStringLiteral("Produtos deletados com sucesso! Deseja fazer nova exclusão?"));
    EXPECT_TRUE(productsOf(QStringLiteral("001")).isEmpty());
    EXPECT_EQ(productsOf(QStringLiteral("002")), QStringList{QStringLiteral("000003")});
    // The chosen group is cleared, ready for the next deletion.
    EXPECT_TRUE(s.cmbGrupo.isEmpty());

    // Leaving now tells the main window products were deleted.
    s.btnSair();
    EXPECT_EQ(s.result, QStringLiteral("OK"));
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(ShellRoutinesTest, MovesEveryPictureToTheNewFolder) {
    // moved keeps only the file name, whether the old path uses slashes, backslashes or no folder,
    // and appends it to the new folder. An empty picture stays empty.
    const struct {
        const char* imagem;
        const char* moved;
    } cases[] = {
        {"/home/loja/fotos/a.jpg", "/srv/imagens/a.jpg"},
        {"C:\\TOLV\\Fotos\\b.JPG", "/srv/imagens/b.JPG"},
        {"c.png", "/srv/imagens/c.png"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::MudaCaminho::moved(QString::fromUtf8(c.imagem), QStringLiteral("/srv/imagens/")),
                  QString::fromUtf8(c.moved))
            << c.imagem;

    // Two products share one picture, one has a Windows-style path and one has none.
    addProduct(QStringLiteral("000001"), QStringLiteral("001"), QStringLiteral("/velha/um.jpg"));
    addProduct(QStringLiteral("000002"), QStringLiteral("001"), QStringLiteral("/velha/um.jpg"));
    addProduct(QStringLiteral("000003"), QStringLiteral("001"), QStringLiteral("X:\\fotos\\tres.jpg"));
    addProduct(QStringLiteral("000004"), QStringLiteral("001"));

    shell::MudaCaminho s(ctx);
    // With no folder chosen, OK warns and puts focus on TxtCaminho.
    EXPECT_FALSE(s.btnOK());
    EXPECT_EQ(prompter.shown(),
              OneMessage(QStringLiteral("Selecione a pasta das imagens"), Prompter::Icon::Warning));
    EXPECT_EQ(s.focus, QStringLiteral("TxtCaminho"));

    prompter.clear();
    // The folder has no trailing slash, yet the stored paths below still get exactly one slash
    // before the file name.
    s.txtCaminho = QStringLiteral("/srv/imagens");
    // Declining the question leaves every picture path unchanged.
    prompter.answer(false);
    EXPECT_FALSE(s.btnOK());
    EXPECT_EQ(imagem(QStringLiteral("000001")), QStringLiteral("/velha/um.jpg"));

    prompter.answer(true);
    EXPECT_TRUE(s.btnOK());
    EXPECT_EQ(
        prompter.asked().last().text,
        QStringLiteral("Tem certeza que deseja mudar todas as pastas das imagens de todos os produtos?"));
    EXPECT_EQ(prompter.shown(),
              OneMessage(QStringLiteral("Alterações concluídas com sucesso!"), Prompter::Icon::Information));
    EXPECT_EQ(s.result, QStringLiteral("OK"));
    EXPECT_EQ(imagem(QStringLiteral("000001")), QStringLiteral("/srv/imagens/um.jpg"));
    EXPECT_EQ(imagem(QStringLiteral("000002")), QStringLiteral("/srv/imagens/um.jpg"));
    EXPECT_EQ(imagem(QStringLiteral("000003")), QStringLiteral("/srv/imagens/tres.jpg"));
    // A product with no picture keeps an empty path instead of getting a bare folder.
    EXPECT_EQ(imagem(QStringLiteral("000004")), QString());
}

TEST_F(ShellRoutinesTest, ChangesTheWorkingMonth) {
    // toUltMes turns MM/YYYY, M/YYYY or MMYYYY into YYYYMM: "3/2024" gives "202403" and "122023"
    // gives "202312". A month outside 1 to 12, a two-digit year, empty text or letters give an
    // empty string.
    const struct {
        const char* typed;
        const char* ultMes; // empty: refused
    } cases[] = {
        {"03/2024", "202403"},
        {"3/2024", "202403"},
        {"122023", "202312"},
        {"13/2024", ""},
        {"00/2024", ""},
        {"03/24", ""},
        {"", ""},
        {"abc", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::AlteraMes::toUltMes(QLatin1String(c.typed)), QLatin1String(c.ultMes)) << c.typed;

    // A stored UltMes of "202401" loads into the box as "01/2024".
    ctx.company->update({{QStringLiteral("UltMes"), QStringLiteral("202401")}});
    shell::AlteraMes s(ctx);
    s.load();
    EXPECT_EQ(s.txtMes, QStringLiteral("01/2024"));

    // "13/2024" is refused with a warning and focus on the box, and UltMes stays as it was.
    s.txtMes = QStringLiteral("13/2024");
    EXPECT_FALSE(s.btnOK());
    EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::Warning);
    EXPECT_EQ(s.focus, QStringLiteral("TxtMes"));
    EXPECT_EQ(ctx.company->text(QStringLiteral("UltMes")), QStringLiteral("202401"));

    prompter.clear();
    // "2/2024" is accepted, shown again padded as "02/2024", and read straight from the Empresa
    // table to show "202402" reached the database.
    s.txtMes = QStringLiteral("2/2024");
    EXPECT_TRUE(s.btnOK());
    EXPECT_EQ(s.result, QStringLiteral("OK"));
    EXPECT_EQ(s.txtMes, QStringLiteral("02/2024"));
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT UltMes FROM Empresa")).toString(),
              QStringLiteral("202402"));
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Mês de trabalho alterado com sucesso!"),
                                           Prompter::Icon::Information));
}

TEST_F(ShellRoutinesTest, AboutBoxShowsTheVersionAndWhereTheDataIs) {
    ctx.company->update({{QStringLiteral("Nome"), QStringLiteral("LOJA DO ZÉ")}});
    shell::Sobre s(ctx);
    s.load();
    EXPECT_EQ(s.lblVersao, QStringLiteral("Versão 4.2.19"));
    EXPECT_EQ(s.lblEmpresa, QStringLiteral("LOJA DO ZÉ"));
    // The data folder shown is the workstation folder, which here is the temporary directory.
    EXPECT_EQ(s.lblPasta, dir.path());
    // Only checked as non-empty.
    EXPECT_FALSE(s.lblBanco.isEmpty());
}
