// The price tiers screen.
#include "catalogue/CadPrecos.h"
#include "support/ContextFixture.h"

#include <tuple>

using catalogue::CadPrecos;

namespace {

// Three tier names are set in the company record, along with group 001 and subgroup 010. 000002
// points at subgroup 011, which has no SubGrupos row. 000003 points at group 002, which has no
// Grupos row.
class CadPrecosTest : public testing_support::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        ctx.company->update({{QStringLiteral("NomePv1"), QStringLiteral("VAREJO")},
                             {QStringLiteral("NomePv2"), QStringLiteral("ATACADO")},
                             {QStringLiteral("NomePv3"), QStringLiteral("CARTAO")}});
        ctx.db().exec(QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('001', 'BEBIDAS')"));
        ctx.db().exec(QStringLiteral(
            "INSERT INTO SubGrupos (Codigo, Grupo, Descricao) VALUES ('010', '001', 'SUCOS')"));
        // Tiers 2 to 4 start at 1 on every product, so any change a test makes shows against that
        // baseline.
        for (const auto& [code, pv, grupo, subgrupo] : {std::tuple{"000001", 20.0, "001", "010"},
                                                        {"000002", 10.0, "001", "011"},
                                                        {"000003", 8.0, "002", ""}})
            ctx.db().insert(
                QStringLiteral("Produtos"),
                store::Database::ColumnValues{{QStringLiteral("Codigo"), QLatin1String(code)},
                                              {QStringLiteral("Descricao"), QStringLiteral("P")},
                                              {QStringLiteral("Imagem"), QString()},
                                              {QStringLiteral("Pv"), pv},
                                              {QStringLiteral("Pv2"), 1.0},
                                              {QStringLiteral("Pv3"), 1.0},
                                              {QStringLiteral("Pv4"), 1.0},
                                              {QStringLiteral("Grupo"), QLatin1String(grupo)},
                                              {QStringLiteral("SubGrupo"), QLatin1String(subgrupo)}});
    }
    // Reads one price column in product code order. The name is pasted into the SQL, so pass only
    // literal column names.
    QList<double> column(const char* name) {
        QList<double> out;
        for (const QSqlRecord& r : ctx.db().select(
                 QStringLiteral("SELECT %1 FROM Produtos ORDER BY Codigo").arg(QLatin1String(name))))
            out << r.value(0).toDouble();
        return out;
    }
};

} // namespace

TEST_F(CadPrecosTest, TypedTiersAreStoredAndTheNextProductShown) {
    CadPrecos s(ctx);
    s.load();
    // Tier labels come from NomePv1 to NomePv3 of the company record.
    EXPECT_EQ(s.lblPreco[0], QStringLiteral("VAREJO"));
    EXPECT_EQ(s.lblPreco[2], QStringLiteral("CARTAO"));
    ASSERT_EQ(s.grdLst.size(), 3);
    // Picking row 0 fills the four price texts from 000001, with a comma and two decimals.
    s.grdLstClick(0);
    EXPECT_EQ(s.txtPreco[0], QStringLiteral("20,00"));
    s.txtPreco = {QStringLiteral("21"), QStringLiteral("19,50"), QStringLiteral("18"), QStringLiteral("17")};
    // Saving writes the four texts to the selected product and moves to the next row, which shows
    // 000002's price 10,00.
    s.btnGravar();
    EXPECT_EQ(s.grdLstRow, 1);
    EXPECT_EQ(s.txtPreco[0], QStringLiteral("10,00"));
    // Only 000001 got 19,50 in Pv2; the other two keep 1.
    EXPECT_EQ(column("Pv2"), (QList<double>{19.5, 1, 1}));
    s.txtPreco[3] = QStringLiteral("x");
    s.btnGravar();
    // An unreadable tier text is refused with a warning. Pv still shows the 21 from the first
    // save.
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Valor inválido!"));
    EXPECT_EQ(column("Pv"), (QList<double>{21, 10, 8}));
}

TEST_F(CadPrecosTest, ATierMovesOverItsScopeAfterTheQuestion) {
    CadPrecos s(ctx);
    s.load();
    // The group list starts with the "all" entry and holds only groups present in Grupos, so 002
    // is absent.
    EXPECT_EQ(s.cmbGrupoItems, (QStringList{CadPrecos::todos, QStringLiteral("001-BEBIDAS")}));
    // Tier 3, "-" 5 over all products: Pv3 follows Pv, Pv stays.
    s.txtSinal[2] = QStringLiteral("-");
    s.txtPorcento[2] = QStringLiteral("5");
    prompter.answer(true);
    // Tier numbers passed here count from 1, while the text arrays count from 0: tier 3 reads
    // txtSinal[2] and txtPorcento[2].
    s.btnAtuPv(3);
    EXPECT_EQ(prompter.asked().last().text,
              QStringLiteral("Tem certeza que deseja atualizar o preco CARTAO de todos produtos?"));
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Rotina concluída com sucesso!"));
    // Pv3 = Pv × 0.95, so 20 → 19, 10 → 9.5 and 8 → 7.6.
    EXPECT_EQ(column("Pv3"), (QList<double>{19, 9.5, 7.6}));
    EXPECT_EQ(column("Pv"), (QList<double>{20, 10, 8}));

    // The first tier of one subgroup is the sale price itself.
    s.cmbGrupo = QStringLiteral("001-BEBIDAS");
    // Choosing a group fills the subgroup list, again only with rows present in SubGrupos.
    s.cmbGrupoClick();
    EXPECT_EQ(s.cmbSubGrupoItems, (QStringList{CadPrecos::todos, QStringLiteral("010-SUCOS")}));
    s.cmbSubGrupo = QStringLiteral("010-SUCOS");
    s.txtPorcento[0] = QStringLiteral("10");
    prompter.answer(true);
    s.btnAtuPv(1);
    EXPECT_EQ(
        prompter.asked().last().text,
        QStringLiteral("Tem certeza que deseja atualizar o preco VAREJO de todos os produtos do sub-grupo "
                       "010-SUCOS?"));
    // Only 000001 is in subgroup 010, so only its Pv rises 10%: 20 → 22.
    EXPECT_EQ(column("Pv"), (QList<double>{22, 10, 8}));

    // A group alone; No changes nothing; a wrong sign is refused before the question.
    s.cmbSubGrupo = CadPrecos::todos;
    s.txtPorcento[1] = QStringLiteral("10");
    prompter.answer(false);
    // The group scope covers 000001 and 000002, but the No answer leaves Pv2 at 1 on both.
    s.btnAtuPv(2);
    EXPECT_EQ(prompter.asked().last().text,
              QStringLiteral("Tem certeza que deseja atualizar o preco ATACADO de todos os produtos do grupo "
                             "001-BEBIDAS?"));
    EXPECT_EQ(column("Pv2"), (QList<double>{1, 1, 1}));
    s.txtSinal[1] = QStringLiteral("*");
    // The bad sign is refused before any question, so no scripted answer is used.
    s.btnAtuPv(2);
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Informar + para acréscimo ou - para decréscimo!"));

    prompter.answer(true);
    // After Yes, Pv4 ends equal to Pv on all three products, 000003 included, although group 001
    // is still chosen.
    s.btnAtuPre();
    EXPECT_EQ(column("Pv4"), (QList<double>{22, 10, 8}));
    // All four scripted answers were used: three by the tier updates and one by this command.
    EXPECT_TRUE(prompter.scriptDone());

    // This fixture grants no access for this command, so it stops with the denial message.
    s.btnConfGeral();
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Permissão de acesso negada!"));
}
