#pragma once

#include "finance/Accounts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace context {
struct AppContext;
}
namespace finance {

class Parcelas;

// Entering accounts payable ("P") or receivable ("R") by hand: one account, or one split
// into instalments by the instalment screen; the list of the kind's accounts; changing and
// deleting one after the administrator's authorisation.
class CadContas {
public:
    // Shows the instalment screen, loaded with the account, and waits; true when it wrote.
    using InstalmentDialog = std::function<bool(Parcelas&)>;

    CadContas(context::AppContext& ctx, const QString& tipo, InstalmentDialog instalments);

    QString caption;   // "Cadastro de Contas a Pagar" / "Cadastro de Contas a Receber"
    QString lblCliFor; // "Fornecedor" / "Cliente"
    QString txtSequencia;
    QString txtTipoDoc;
    QStringList tipoDocItems; // "00 - DESCRIÇÃO"
    QString txtNumDoc;
    QString txtCentroCustos;
    QStringList centroItems; // "000 - DESCRIÇÃO"
    QString txtRazaoSocial;
    QStringList razaoItems; // "000-NAME"
    QString txtCliFor;
    QString lblNome;
    QString txtDescricao;
    QString txtValor, txtImposto, txtValorLiquido;
    QString txtEmissao, txtVencimento;
    QString txtParcelar = QStringLiteral("Não");
    const QStringList parcelarItems{QStringLiteral("Sim"), QStringLiteral("Não")};
    bool chkBaixadas = false;
    bool chkDataVenc = false;
    // Seq, Empresa, Documento, Cliente/Fornecedor, Descrição, Emissão, Vencimento, Baixa,
    // Valor; a last row "TOTAL"
    QList<QStringList> grdLst;
    bool btnAlterarEnabled = false, btnExcluirEnabled = false;
    QString focus;
    QString result;

    void load();
    // The net value again after the value or the tax changed.
    void changeTxtValor();
    void changeTxtImposto() { changeTxtValor(); }
    void leaveTxtCliFor();
    // `BtnListaClientes` or F1 in the code: the customer picker (receivables) or the supplier
    // picker (payables), and the code chosen there with its name.
    void btnListaClientes();
    void clickChkBaixadas() { refresh(); }
    void clickChkDataVenc();
    bool btnIncluir();
    void btnNovo();
    void clickGrdLst(int row);
    bool btnAlterar();
    bool btnExcluir();
    void btnSair() { result = QStringLiteral("CANCELAR"); }

    void refresh();

private:
    // The form as an account; false (message shown) when incomplete or a number is none.
    bool typed(Accounts::NewAccount& account);
    QString nameOf(const QString& code);
    int casas2() const;

    context::AppContext& ctx_;
    QString tipo_;
    InstalmentDialog instalments_;
    QList<qint64> listed_;
    qint64 chosen_ = 0;
};

} // namespace finance
