/*
 * Edits the Vendedores table from one screen model. grdLst lists every code and name; the text
 * fields and check boxes hold one user; newRecord_ and lblModo say whether the screen is including
 * or altering. The flags() table ties each check box member to its column, so loading, clearing
 * and writing walk the same list in the same order. Database work runs inside context::guarded,
 * and each write rebuilds grdLst afterwards.
 */
#include "shell/Vendedores.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/PasswordHash.h"
#include "context/Prompter.h"
#include "store/Numbers.h"

#include <QSqlRecord>
#include <algorithm>

namespace shell {

namespace {

const QString inclusao = QStringLiteral(" Inclusão");
const QString alteracao = QStringLiteral(" Alteração/Exclusão");

} // namespace

// One static table, built on the first call. Its order fixes both the column list the buttons
// build and the values rowValues makes, so a new flag needs an entry here and its bool member in
// the header.
std::span<const Vendedores::Flag> Vendedores::flags() {
    static const Flag list[] = {
        {"SuperUsuario", "Super usuário", &Vendedores::chkSuperUsuario},
        {"CadastroProdutos", "Cadastro de produtos", &Vendedores::chkCadastroProdutos},
        {"EntradasEstoque", "Entradas no estoque", &Vendedores::chkEntradasEstoque},
        {"SaidasEstoque", "Saídas do estoque", &Vendedores::chkSaidasEstoque},
        {"Atualizacao", "Atualização de preços", &Vendedores::chkAtualizacao},
        {"Relatorios", "Relatórios", &Vendedores::chkRelatorios},
        {"FluxoCaixa", "Fluxo de caixa", &Vendedores::chkFluxoCaixa},
        {"Pagar", "Contas a pagar", &Vendedores::chkPagar},
        {"Receber", "Contas a receber", &Vendedores::chkReceber},
        {"Orcamento", "Orçamentos e ordens de serviço", &Vendedores::chkOrcamento},
        {"PrecoCusto", "Ver preço de custo nas vendas", &Vendedores::chkPrecoCusto},
        {"Cheques", "Cheques", &Vendedores::chkCheques},
        {"Balcao", "Vendas no balcão", &Vendedores::chkBalcao},
        {"Troca", "Trocas e devoluções", &Vendedores::chkTroca},
        {"Pedidos", "Pedidos de compra", &Vendedores::chkPedidos},
        {"Clientes", "Clientes", &Vendedores::chkClientes},
        {"Fornecedores", "Fornecedores", &Vendedores::chkFornecedores},
        {"Gerenciais", "Relatórios gerenciais", &Vendedores::chkGerenciais},
        {"MudancaMes", "Mudança de mês", &Vendedores::chkMudancaMes},
        {"ConfigGeral", "Configurações gerais", &Vendedores::chkConfigGeral},
        {"FrenteCaixa", "Somente frente de caixa", &Vendedores::chkFrenteCaixa},
        {"AlteraPreco", "Alterar preço nas vendas", &Vendedores::chkAlteraPreco},
        {"Consignacoes", "Consignações", &Vendedores::chkConsignacoes},
        {"ExcLanc", "Excluir lançamentos", &Vendedores::chkExcLanc},
        {"LiberarCompras", "Liberar vendas a clientes inadimplentes", &Vendedores::chkLiberarCompras},
        {"AcertosEstoque", "Acertos de estoque", &Vendedores::chkAcertosEstoque},
    };
    return list;
}

Vendedores::Vendedores(context::AppContext& ctx) : ctx_(ctx) {}

void Vendedores::load() {
    // btnNovo runs after the list load whatever guarded returns, so the screen always opens in
    // inclusion mode.
    context::guarded(ctx_, [&] { refreshList(); });
    btnNovo();
}

void Vendedores::btnNovo() {
    clearFields();
    // Inclusion mode: enterTxtCodigo will now propose the next code.
    newRecord_ = true;
    lblModo = inclusao;
    focus = QStringLiteral("TxtCodigo");
}

void Vendedores::enterTxtCodigo() {
    // Only a new record gets a proposed code; entering the field of a loaded user leaves his code
    // alone.
    if (!newRecord_) return;
    context::guarded(ctx_, [&] { txtCodigo = nextCode(); });
}

void Vendedores::leaveTxtCodigo() {
    txtCodigo = store::FormatCode(txtCodigo, 4);
    // Nothing to look up when the field was left empty.
    if (txtCodigo.isEmpty()) return;
    // Typing the code of an existing user brings that user up, as choosing him in the list.
    context::guarded(ctx_, [&] {
        const auto row = ctx_.db().selectOne(QStringLiteral("SELECT Codigo FROM Vendedores WHERE Codigo = ?"),
                                             {txtCodigo});
        if (row) {
            const QString code = txtCodigo;
            // The code's position in grdLst, or grdLst.size() when the list does not hold it, as
            // when another workstation added the user after the last refreshList.
            const qsizetype index = std::find_if(grdLst.cbegin(), grdLst.cend(),
                                                 [&](const QStringList& r) { return r.value(0) == code; }) -
                                    grdLst.cbegin();
            // chooseGrdLst reloads the whole record from the table, not from grdLst.
            if (index < grdLst.size()) chooseGrdLst(int(index));
        } else if (!newRecord_) {
            // Another code: what is on the screen becomes a new user.
            newRecord_ = true;
            lblModo = inclusao;
        }
    });
}

void Vendedores::leaveTxtNome() {
    // Names are kept trimmed and upper case; rowValues applies the same rule when this was
    // skipped.
    txtNome = txtNome.trimmed().toUpper();
}

void Vendedores::leaveTxtCaixa() {
    txtCaixa = store::FormatCode(txtCaixa, 3);
}

void Vendedores::enterTxtSenha() {
    ctx_.prompter.info(
        QStringLiteral("Mesmo que um atendente não opere o caixa, ele deve ter um caixa de referência!\n"
                       "Se o estabelecimento possuir apenas um caixa, informe 001!"));
}

void Vendedores::chooseGrdLst(int row) {
    // Out-of-range rows, such as -1 for no selection, are ignored.
    if (row < 0 || row >= grdLst.size()) return;
    context::guarded(ctx_, [&] {
        const auto user = ctx_.db().selectOne(QStringLiteral("SELECT * FROM Vendedores WHERE Codigo = ?"),
                                              {grdLst.at(row).value(0)});
        if (!user) {
            // Deleted by another workstation meanwhile.
            refreshList();
            return;
        }
        // Clearing first also empties txtSenha: the stored hash is never loaded back.
        clearFields();
        txtCodigo = user->value(QStringLiteral("Codigo")).toString();
        txtNome = user->value(QStringLiteral("Nome")).toString();
        txtCaixa = user->value(QStringLiteral("Caixa")).toString();
        for (const Flag& flag : flags())
            this->*flag.member = user->value(QString::fromLatin1(flag.column)).toInt() != 0;
        newRecord_ = false;
        lblModo = alteracao;
        focus = QStringLiteral("TxtNome");
    });
}

void Vendedores::btnIncluir() {
    // The button may be pressed without leaving those fields, so both are padded here, e.g. cash
    // register "1" becomes "001" and code "7" becomes "0007".
    leaveTxtCaixa();
    txtCodigo = store::FormatCode(txtCodigo, 4);
    if (!checkFields(true)) return;
    context::guarded(ctx_, [&] {
        auto& db = ctx_.db();
        // A code already in use is refused, not overwritten; btnAlterar is the way to change that
        // user.
        if (db.selectOne(QStringLiteral("SELECT Codigo FROM Vendedores WHERE Codigo = ?"), {txtCodigo})) {
            ctx_.prompter.warning(QStringLiteral("Código já cadastrado!"));
            focus = QStringLiteral("TxtCodigo");
            return;
        }
        QStringList columns{QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("Senha"),
                            QStringLiteral("Caixa")};
        for (const Flag& flag : flags())
            columns << QString::fromLatin1(flag.column);
        // Columns this screen does not edit start at zero rather than empty.
        columns << QStringLiteral("Comissao") << QStringLiteral("NFe") << QStringLiteral("Confia");
        // rowValues gives Codigo, Nome, Senha, Caixa and the flags; the three values appended
        // match Comissao, NFe and Confia, keeping values the same length and order as columns.
        QVariantList values = rowValues(context::PasswordHash::hash(txtSenha));
        values << 0.0 << 0 << 0;
        store::Database::ColumnValues row;
        // Pairs each column with the value at the same index: with 26 flags, index 4 is
        // SuperUsuario, 29 is AcertosEstoque and 30 is Comissao, 33 pairs in all.
        for (qsizetype i = 0; i < columns.size(); ++i)
            row.append({columns[i], values.at(i)});
        db.insert(QStringLiteral("Vendedores"), row);
        refreshList();
        // The user now exists; his password is stored and is not shown back.
        txtSenha.clear();
        // The screen now edits the stored user, so a second click on Incluir would meet the
        // duplicate check.
        newRecord_ = false;
        lblModo = alteracao;
    });
}

void Vendedores::btnAlterar() {
    leaveTxtCaixa();
    txtCodigo = store::FormatCode(txtCodigo, 4);
    if (!checkFields(false)) return;
    context::guarded(ctx_, [&] {
        auto& db = ctx_.db();
        // Only an existing code can be altered; a new code goes through btnIncluir.
        if (!db.selectOne(QStringLiteral("SELECT Codigo FROM Vendedores WHERE Codigo = ?"), {txtCodigo})) {
            ctx_.prompter.critical(QStringLiteral("Código não cadastrado !"));
            focus = QStringLiteral("TxtCodigo");
            return;
        }
        QStringList columns{QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("Senha"),
                            QStringLiteral("Caixa")};
        for (const Flag& flag : flags())
            columns << QString::fromLatin1(flag.column);
        // With no password typed, the empty Senha value is only a placeholder that the loop skips,
        // so the stored hash stays.
        QVariantList values =
            rowValues(txtSenha.isEmpty() ? QString() : context::PasswordHash::hash(txtSenha));
        QStringList assignments;
        QVariantList params;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            // An empty password field keeps the stored one.
            if (columns.at(i) == QLatin1String("Senha") && txtSenha.isEmpty()) continue;
            // Column names go through db.quote and values are bound as parameters.
            assignments << db.quote(columns.at(i)) + QStringLiteral(" = ?");
            params << values.at(i);
        }
        // The code comes last, for the WHERE placeholder after every SET value.
        params << txtCodigo;
        // Without a new password this sets Codigo, Nome, Caixa and the 26 flags, 29 assignments;
        // Codigo is set to the same code it matches.
        db.exec(QStringLiteral("UPDATE Vendedores SET %1 WHERE Codigo = ?")
                    .arg(assignments.join(QStringLiteral(", "))),
                params);
        refreshList();
        txtSenha.clear();
        newRecord_ = false;
        lblModo = alteracao;
    });
}

void Vendedores::btnExcluir() {
    // Padded so that "7" finds user 0007.
    txtCodigo = store::FormatCode(txtCodigo, 4);
    context::guarded(ctx_, [&] {
        auto& db = ctx_.db();
        // An empty code and a code not in the table get the same message.
        if (txtCodigo.isEmpty() ||
            !db.selectOne(QStringLiteral("SELECT Codigo FROM Vendedores WHERE Codigo = ?"), {txtCodigo})) {
            ctx_.prompter.critical(QStringLiteral("Código não cadastrado !"));
            focus = QStringLiteral("TxtCodigo");
            return;
        }
        ctx_.prompter.warning(QStringLiteral(
            "Atenção! Se este registro for excluído, não será mais possível utilizar este código!"));
        // Answering no leaves the record and the screen as they are.
        if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja excluir este registro?"), true))
            return;
        db.exec(QStringLiteral("DELETE FROM Vendedores WHERE Codigo = ?"), {txtCodigo});
        refreshList();
        // After deleting, the screen returns to inclusion mode with empty fields.
        btnNovo();
    });
}

QString Vendedores::nextCode() {
    qint64 highest = 0;
    // Codes are text in the table, so they are parsed and compared as numbers; a code that does
    // not parse is skipped. E.g. 0001, 0007 and ABC give highest 7, so the next is 0008.
    for (const QSqlRecord& row : ctx_.db().select(QStringLiteral("SELECT Codigo FROM Vendedores"))) {
        bool ok = false;
        const qint64 code = row.value(0).toString().trimmed().toLongLong(&ok);
        if (ok && code > highest) highest = code;
    }
    // With no users highest stays 0, giving 0001.
    return store::FormatCode(highest + 1, 4);
}

bool Vendedores::checkFields(bool inclusion) {
    // Code 0000 is the built-in administrator and cannot be a user's.
    const bool badCode = txtCodigo.isEmpty() || txtCodigo == QLatin1String("0000");
    // Only inclusion demands a password; in alteration an empty one keeps the stored hash.
    const bool noPassword = inclusion && txtSenha.isEmpty();
    if (!badCode && !txtCaixa.isEmpty() && !noPassword) return true;
    ctx_.prompter.warning(QStringLiteral("Os dados do usuário estão incorretos!"));
    // Focus goes to the first failing field in this order: code, cash register, password.
    focus = badCode              ? QStringLiteral("TxtCodigo")
            : txtCaixa.isEmpty() ? QStringLiteral("TxtCaixa")
                                 : QStringLiteral("TxtSenha");
    return false;
}

// Codigo, Nome, Senha, Caixa and the flags, in the order of the columns written.
QVariantList Vendedores::rowValues(const QString& senha) const {
    // Nome is normalised here as leaveTxtNome does, so a name typed without leaving the field is
    // stored the same way.
    QVariantList values{txtCodigo, txtNome.trimmed().toUpper(), senha, txtCaixa};
    for (const Flag& flag : flags())
        values << (this->*flag.member ? 1 : 0);
    return values;
}

void Vendedores::refreshList() {
    // Rebuilt from scratch and ordered by Codigo; with codes padded to four digits, text order is
    // also numeric order.
    grdLst.clear();
    for (const QSqlRecord& row :
         ctx_.db().select(QStringLiteral("SELECT Codigo, Nome FROM Vendedores ORDER BY Codigo")))
        grdLst << QStringList{row.value(0).toString(), row.value(1).toString()};
}

void Vendedores::clearFields() {
    txtCodigo.clear();
    txtNome.clear();
    txtCaixa.clear();
    txtSenha.clear();
    // Every flag is reset through the table, so no check box carries over from the previous user.
    for (const Flag& flag : flags())
        this->*flag.member = false;
}

} // namespace shell
