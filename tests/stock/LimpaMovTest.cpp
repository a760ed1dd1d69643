// The clean-up of old records: balances survive the movement clean-up, every command works
// on a copy written first and named in its question.
#include "stock/LimpaMov.h"
#include "stock/StockBalance.h"

#include "StockFixture.h"
#include "store/Dates.h"

#include <QFileInfo>

using stock::LimpaMov;
using stock::StockBalance;

namespace {

// The clean-up date used by most tests, 10/03/2024.
const QDate reference(2024, 3, 10);

class LimpaMovTest : public testing_support::StockFixture {
protected:
    // Adds a stocked product with the given initial and current quantities. It has sales of 7 in a
    // slot and in VendasAno, which the balance reset must clear.
    void stocked(const QString& code, double quantInicial, double quant) {
        ctx.db().exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Imagem, Estoque, QuantInicial, Quant, "
                           "Vendas, VendasAno) VALUES (?, 'PRODUTO', '', 1, ?, ?, ?, 7)"),
            {code, quantInicial, quant, slots({7})});
    }
    // Adds a movement document header of type 20 on the given date.
    void header(int numero, const QDate& date) {
        ctx.db().exec(QStringLiteral("INSERT INTO IdMovimento (Numero, TipoMov, DataEmissao, Cliente) "
                                     "VALUES (?, '20', ?, '')"),
                      {numero, store::DateToDb(date)});
    }
    // Adds a movement line: natMov E or S gives its direction, while the sign written by this
    // helper is always '+'.
    void line(int numero, const QString& code, const char* natMov, const QDate& date, double quant) {
        ctx.db().exec(
            QStringLiteral("INSERT INTO Movimentos (Numero, NatMov, Sinal, TipoMov, DataMov, CodProd, "
                           "Quant, Ref1, Ref2) VALUES (?, ?, '+', '01', ?, ?, ?, '', '')"),
            {numero, QString::fromLatin1(natMov), store::DateToDb(date), code, quant});
    }
    // Counts the rows of a table, all of them unless a WHERE condition is given.
    int count(const QString& table, const QString& where = QStringLiteral("1 = 1")) {
        return ctx.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") + where)
            .toInt();
    }
    // The question asked last names the copy written before it (of the file, or of every
    // table of a server database); No is its default.
    // The last Yes/No question (the register number's input box comes after it).
    testing_support::ScriptedPrompter::Asked lastQuestion() {
        // Searches from the newest question backwards, so an input box asked after the Yes/No
        // question, such as the caixa register number, is skipped. An empty Asked comes back when
        // no such question was asked.
        for (auto it = prompter.asked().crbegin(); it != prompter.asked().crend(); ++it)
            if (it->text.startsWith(QStringLiteral("Tem certeza"))) return *it;
        return {};
    }
    // The question defaults to No and contains the copy's path. The copy is a non-empty file under
    // BackupTolv/Limpeza in the fixture's directory.
    void expectCopyNamed(const LimpaMov& model) {
        const auto asked = lastQuestion();
        EXPECT_TRUE(asked.defaultNo);
        ASSERT_FALSE(model.lastCopy().isEmpty());
        EXPECT_TRUE(asked.text.contains(model.lastCopy())) << asked.text.toStdString();
        EXPECT_TRUE(model.lastCopy().startsWith(dir.path() + QStringLiteral("/BackupTolv/Limpeza")));
        EXPECT_GT(QFileInfo(model.lastCopy()).size(), 0);
    }
};

// Lines before, on and after the reference date, documents of the same days, a product
// without lines and one whose lines are all older: every balance from the reference date on
// is the same after the clean-up, and documents and lines are cut at the same date.
TEST_F(LimpaMovTest, MovementCleanUpKeepsEveryBalanceFromItsDateOn) {
    // 000001 starts at 5, with a +10 entry before the date, a -3 exit on it and +2 after. 000002
    // has no lines, and 000003 has only two exits before the date.
    stocked(QStringLiteral("000001"), 5, 9);
    stocked(QStringLiteral("000002"), 3, 0);
    stocked(QStringLiteral("000003"), 0, -4);
    header(1, QDate(2024, 3, 1));
    line(1, QStringLiteral("000001"), "E", QDate(2024, 3, 1), 10);
    header(2, reference);
    line(2, QStringLiteral("000001"), "S", reference, 3);
    header(3, QDate(2024, 3, 15));
    line(3, QStringLiteral("000001"), "E", QDate(2024, 3, 15), 2);
    line(0, QStringLiteral("000003"), "S", QDate(2024, 2, 1), 1.5);
    line(0, QStringLiteral("000003"), "S", QDate(2024, 3, 9), 2.5);

    // Balances for four dates, each taken both excluding and including the date, give eight maps
    // to compare after the clean-up.
    const QList<QDate> dates{reference, QDate(2024, 3, 14), QDate(2024, 3, 15), QDate(2025, 1, 1)};
    QList<QHash<QString, double>> before;
    for (const QDate& d : dates)
        for (bool inclusive : {false, true})
            before.append(StockBalance::balances(ctx.db(), d, inclusive));

    LimpaMov model(ctx);
    model.txtDataFinal = QStringLiteral("10/03/24"); // a two-digit year is completed
    prompter.answer(true);
    QStringList shown;
    // The callback receives each progress text; the last one counts all three products.
    EXPECT_TRUE(model.btnLimpaMov([&](const QString& text, int, int) { shown << text; }));
    EXPECT_EQ(model.txtDataFinal, QStringLiteral("10/03/2024"));
    expectCopyNamed(model);
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Movimentos excluídos com sucesso!"));
    EXPECT_EQ(shown.value(shown.size() - 1), QStringLiteral("000003 de 000003"));
    EXPECT_EQ(model.lblCont, QStringLiteral("000003 de 000003"));

    int i = 0;
    for (const QDate& d : dates)
        for (bool inclusive : {false, true})
            EXPECT_EQ(StockBalance::balances(ctx.db(), d, inclusive), before[i++])
                << d.toString(Qt::ISODate).toStdString() << (inclusive ? " inclusive" : "");
    // Rows strictly before 10/03 go: header 1 and the three older lines. Headers 2 and 3 and the
    // lines on and after the date remain. The removed quantities are folded into the initial
    // quantities (5 + 10 = 15 for 000001, 0 - 1.5 - 2.5 = -4 for 000003), which is how every
    // balance stays the same.
    EXPECT_EQ(count(QStringLiteral("IdMovimento")), 2);
    EXPECT_EQ(count(QStringLiteral("IdMovimento"), QStringLiteral("Numero = 2")), 1);
    EXPECT_EQ(count(QStringLiteral("Movimentos")), 2);
    EXPECT_EQ(count(QStringLiteral("Movimentos"), QStringLiteral("Numero = 2")), 1);
    // Stock on hand is untouched.
    EXPECT_EQ(count(QStringLiteral("Produtos"), QStringLiteral("Codigo = '000001' AND Quant = 9")), 1);
}

// Lines without a date (blank or zeros) are not deleted, so they must not be folded into
// the initial quantity too: the balances stay as they were. A product whose initial quantity
// was never set gets 0.
TEST_F(LimpaMovTest, UndatedLinesStayAndAreCountedOnce) {
    // 000001 has 5 initially, a +10 line before the date and two +4 lines without a date, for a
    // balance of 5 + 10 + 4 + 4 = 23. 000002 is inserted without QuantInicial.
    stocked(QStringLiteral("000001"), 5, 0);
    ctx.db().exec(QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Imagem, Estoque) "
                                 "VALUES ('000002', 'PRODUTO', '', 1)"));
    line(0, QStringLiteral("000001"), "E", QDate(2024, 3, 1), 10);
    for (const char* undated : {"", "00000000"})
        ctx.db().exec(QStringLiteral("INSERT INTO Movimentos (Numero, NatMov, Sinal, TipoMov, DataMov, CodProd, "
                                     "Quant, Ref1, Ref2) VALUES (0, 'E', '+', '01', ?, '000001', 4, '', '')"),
                      {QString::fromLatin1(undated)});
    const auto before = StockBalance::balances(ctx.db(), QDate(2024, 6, 1), true);
    EXPECT_DOUBLE_EQ(before.value(QStringLiteral("000001")), 23);

    LimpaMov model(ctx);
    model.txtDataFinal = QStringLiteral("10/03/2024");
    prompter.answer(true);
    // Only the dated line is deleted and folded in (5 + 10 = 15), while the two undated lines stay
    // and still count once.
    EXPECT_TRUE(model.btnLimpaMov());
    EXPECT_EQ(StockBalance::balances(ctx.db(), QDate(2024, 6, 1), true), before);
    EXPECT_EQ(count(QStringLiteral("Movimentos")), 2);
    EXPECT_EQ(count(QStringLiteral("Produtos"), QStringLiteral("Codigo = '000001' AND QuantInicial = 15")), 1);
    // The product with no initial quantity ends with 0 in QuantInicial.
    EXPECT_EQ(count(QStringLiteral("Produtos"), QStringLiteral("Codigo = '000002' AND QuantInicial = 0")), 1);
    EXPECT_EQ(model.lblCont, QStringLiteral("000002 de 000002"));
}

// Without a date the command stops before asking anything. After No it keeps no copy and deletes
// nothing.
TEST_F(LimpaMovTest, NothingChangesWithoutADateOrOnNo) {
    stocked(QStringLiteral("000001"), 5, 0);
    line(0, QStringLiteral("000001"), "E", QDate(2024, 3, 1), 10);
    LimpaMov model(ctx);
    EXPECT_FALSE(model.btnLimpaMov());
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Favor informe a data de referência a excluir!"));
    EXPECT_TRUE(prompter.asked().isEmpty());

    model.txtDataFinal = QStringLiteral("10/03/2024");
    prompter.answer(false);
    EXPECT_FALSE(model.btnLimpaMov());
    // The question's first line is followed by a blank line.
    EXPECT_TRUE(prompter.asked().back().text.startsWith(
        QStringLiteral("Tem certeza que deseja limpar os ítens selecionados?\n\n")));
    EXPECT_TRUE(model.lastCopy().isEmpty());
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("BackupTolv"))).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(count(QStringLiteral("Movimentos")), 1);
}

// The other seven commands, each on rows on both sides of its date.
TEST_F(LimpaMovTest, OtherCommandsDeleteOrZeroUpToTheDate) {
    // Caixa holds register 001 on 01/03 and 11/03 and register 002 on 01/03. Each other table gets
    // one row on the date and one on the day after.
    auto& db = ctx.db();
    for (const auto& [numero, data] :
         {std::pair{"001", "20240301"}, std::pair{"001", "20240311"}, std::pair{"002", "20240301"}})
        db.exec(QStringLiteral("INSERT INTO Caixa (Numero, Tipo, Data, Valor) VALUES (?, 'E', ?, 1)"),
                {QString::fromLatin1(numero), QString::fromLatin1(data)});
    for (const auto& [numero, data] : {std::pair{1, "20240310"}, std::pair{2, "20240311"}}) {
        db.exec(QStringLiteral("INSERT INTO Orcamento (Numero, DataOrc) VALUES (?, ?)"),
                {numero, QString::fromLatin1(data)});
        db.exec(QStringLiteral("INSERT INTO MovOrc (Numero, CodProd) VALUES (?, '000001')"), {numero});
        db.exec(QStringLiteral("INSERT INTO ContasPagRec (Tipo, DataEmissao) VALUES ('P', ?)"),
                {QString::fromLatin1(data)});
        db.exec(QStringLiteral(
                    "INSERT INTO Pedidos (Solicitante, DataPedido, DataEntrega, RazaoSocial, Fornecedor, "
                    "Condicoes, Frete, Mensagem, Observacoes, Tipo, Ativo) "
                    "VALUES ('', ?, '', '', '', '', '', '', '', '', 'S')"),
                {QString::fromLatin1(data)});
        db.exec(
            QStringLiteral("INSERT INTO MovPedidos (Numero, CodProd, Data, Quantidade, Unidade, Descricao, "
                           "Referencia, PrecoUnitario, Total, Tipo, Sinal) "
                           "VALUES (?, '000001', ?, 1, 'UN', '', '', 0, 0, '', '+')"),
            {numero, QString::fromLatin1(data)});
    }
    stocked(QStringLiteral("000001"), 2, 3);
    stocked(QStringLiteral("000002"), 4, 0);
    stocked(QStringLiteral("000003"), 0, 0);

    LimpaMov model(ctx);
    model.txtDataFinal = QStringLiteral("10/03/2024");
    // Each case names the command, its question's first line, its done message and its check. The
    // cases run in order on the same data, so each one sees what the earlier ones left.
    const struct {
        const char* name;
        std::function<bool()> command;
        const char* question; // its first line
        const char* done;
        std::function<void()> check;
    } cases[] = {
        {"caixa", [&] { return model.btnLimpaCaixa(); },
         "Tem certeza que deseja limpar os ítens selecionados?", "Movimentos de caixa excluídos com sucesso!",
         [&] {
             // The typed register 1 matches register 001, so only that register's row up to the
             // date goes; register 002 on the same day stays.
             EXPECT_EQ(count(QStringLiteral("Caixa")), 2);
             EXPECT_EQ(count(QStringLiteral("Caixa"), QStringLiteral("Numero = '001' AND Data = '20240301'")),
                       0);
         }},
        {"orçamentos", [&] { return model.btnOrcamento(); },
         "Tem certeza que deseja limpar os ítens selecionados?",
         "Movimentos de orçamento excluídos com sucesso!",
         [&] {
             // The budget dated 10/03 goes together with its items: these commands also delete
             // rows on the date itself, unlike the movement clean-up.
             EXPECT_EQ(count(QStringLiteral("Orcamento")), 1);
             EXPECT_EQ(count(QStringLiteral("MovOrc"), QStringLiteral("Numero = 2")), 1);
             EXPECT_EQ(count(QStringLiteral("MovOrc")), 1);
         }},
        {"contas", [&] { return model.btnPagRec(); }, "Tem certeza que deseja limpar os ítens selecionados?",
         "Movimentos excluídos com sucesso!", [&] { EXPECT_EQ(count(QStringLiteral("ContasPagRec")), 1); }},
        {"pedidos", [&] { return model.btnPedidos(); },
         "Tem certeza que deseja limpar os pedidos selecionados?", "Pedidos excluídos com sucesso!",
         [&] {
             EXPECT_EQ(count(QStringLiteral("Pedidos")), 1);
             EXPECT_EQ(count(QStringLiteral("MovPedidos")), 1);
         }},
        {"quantidades iniciais", [&] { return model.btnZeraQuantIni(); },
         "Tem certeza que deseja zerar as quantidades iniciais em estoque?",
         "Quantidades iniciais zerados com sucesso!",
         [&] {
             // Every initial quantity becomes 0, while Quant keeps its value of 3.
             EXPECT_EQ(count(QStringLiteral("Produtos"), QStringLiteral("QuantInicial = 0")), 3);
             EXPECT_EQ(count(QStringLiteral("Produtos"), QStringLiteral("Codigo = '000001' AND Quant = 3")),
                       1);
         }},
        {"produtos zerados", [&] { return model.brnProdZerados(); },
         "Tem certeza que deseja excluir todos os produtos\ncom quantidade em estoque igual a zero?",
         "Produtos excluídos com sucesso!", [&] { EXPECT_EQ(count(QStringLiteral("Produtos")), 1); }},
        {"saldos", [&] { return model.btnProdutos(); },
         "Tem certeza que deseja zerar os saldos\nde quantidades no cadastro de produtos?",
         "Saldos zerados com sucesso!",
         [&] {
             // Only 000001, with Quant 3, survived the deletion of zero-stock products. The reset
             // leaves it with no quantities and blank sales slots.
             EXPECT_EQ(count(QStringLiteral("Produtos"), QStringLiteral("Quant = 0 AND QuantInicial = 0 AND "
                                                                        "VendasAno = 0")),
                       1);
             EXPECT_EQ(product(QStringLiteral("000001")).vendas, stock::SalesSlots::blank());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.answer(true);
        // Only the caixa command asks for a register number after its Yes.
        if (QString::fromLatin1(c.name) == QLatin1String("caixa")) prompter.type(QStringLiteral("1"));
        EXPECT_TRUE(c.command());
        expectCopyNamed(model);
        EXPECT_TRUE(lastQuestion().text.startsWith(QString::fromUtf8(c.question) + QStringLiteral("\n\n")))
            << lastQuestion().text.toStdString();
        EXPECT_EQ(prompter.lastText(), QString::fromUtf8(c.done));
        c.check();
    }
    // Every scripted answer and typed value was used.
    EXPECT_TRUE(prompter.scriptDone());

    // An empty register number cancels; the copy made for it is not kept.
    prompter.answer(true);
    // Yes to the question, then an empty register number.
    prompter.type(QString());
    EXPECT_FALSE(model.btnLimpaCaixa());
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Rotina de limpeza do caixa cancelada!"));
    EXPECT_TRUE(model.lastCopy().isEmpty());
    // Both Caixa rows left by the earlier run remain.
    EXPECT_EQ(count(QStringLiteral("Caixa")), 2);
}

} // namespace
