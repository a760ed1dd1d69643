#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <span>

namespace context {
struct AppContext;
}
namespace shell {

// The users register: the shop's users (also its salesmen) with code, name, cash register,
// password and permission flags.
//
// The password is stored only as a hash, which cannot be shown back. A user chosen from the
// list therefore loads with an empty txtSenha, and BtnAlterar keeps the stored password when
// txtSenha is still empty; typing one replaces it. A new user must be given a password.
class Vendedores {
public:
    explicit Vendedores(context::AppContext& ctx);

    QString txtCodigo, txtNome, txtCaixa, txtSenha;
    QString lblModo;              // " Inclusão" or " Alteração/Exclusão"
    bool chkSuperUsuario = false; // the permission check boxes, one per column of Vendedores
    bool chkCadastroProdutos = false, chkEntradasEstoque = false, chkSaidasEstoque = false,
         chkAtualizacao = false, chkRelatorios = false, chkFluxoCaixa = false, chkPagar = false,
         chkReceber = false, chkOrcamento = false, chkPrecoCusto = false, chkCheques = false,
         chkBalcao = false, chkTroca = false, chkPedidos = false, chkClientes = false,
         chkFornecedores = false, chkGerenciais = false, chkMudancaMes = false, chkConfigGeral = false,
         chkFrenteCaixa = false, chkAlteraPreco = false, chkConsignacoes = false, chkExcLanc = false,
         chkLiberarCompras = false, chkAcertosEstoque = false;
    QList<QStringList> grdLst; // code and name of every user, by code
    QString focus;             // control to focus after an event ("TxtCodigo"), empty: leave it

    // A check box of the screen: its column in Vendedores, its caption and its member.
    struct Flag {
        const char* column;
        const char* caption;
        bool Vendedores::*member;
    };
    static std::span<const Flag> flags();

    bool newRecord() const { return newRecord_; }

    void load();                // the list, then a new record
    void btnNovo();             // clears the fields: inclusion mode
    void enterTxtCodigo();      // inclusion: proposes the next code
    void leaveTxtCodigo();      // "7" becomes "0007"
    void leaveTxtNome();        // upper case
    void leaveTxtCaixa();       // "1" becomes "001"
    void enterTxtSenha();       // the reminder about the reference cash register
    void chooseGrdLst(int row); // loads that user: alteration mode
    void btnIncluir();
    void btnAlterar();
    void btnExcluir();

    // The code a new user gets: the highest code plus 1, "0001" for the first.
    QString nextCode();

private:
    bool checkFields(bool inclusion);
    QVariantList rowValues(const QString& senha) const;
    void refreshList();
    void clearFields();

    context::AppContext& ctx_;
    bool newRecord_ = true;
};

} // namespace shell
