#pragma once

#include "finance/ChequeBook.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace finance {

// The register of cheques received from customers ("R") or issued to suppliers ("P"):
// typed by hand, read by the optical reader or repeated from the last one for a run of
// cheques of one book; the list of the kind's cheques, a click on one loading it for a
// change or a deletion.
class CadCheques {
public:
    CadCheques(context::AppContext& ctx, const QString& tipo);

    QString caption;    // "Cadastro de cheques a receber" / "Cadastro de cheques a pagar"
    QString lblCliente; // "Cliente" / "Fornecedor"
    QString txtSequencia;
    QString txtNumero, txtBanco, txtAgencia, txtConta;
    QString txtCliente; // "000000"
    QString lblNomeCliente;
    QString txtNome; // reference name
    QString txtValor;
    QString txtDataVencimento, txtBomPara;
    // Seq, Numero, Cliente/Fornecedor, Data Venc, Bom para, Valor
    QList<QStringList> grdLst;
    bool btnAlterarEnabled = false, btnExcluirEnabled = false;
    QString focus;
    QString result;

    void load();
    void leaveTxtCliente();
    // The customer or supplier picker.
    void btnCliente();
    // The optical reader's line fills bank, branch, number and account.
    void btnLeitura();
    // The last cheque entered, with the next sequence and the next cheque number.
    void btnRepetir();
    void btnNovo();
    // "Dados incompletos!" without a number or a value; otherwise writes the cheque.
    bool btnIncluir();
    void clickGrdLst(int row);
    bool btnAlterar();
    bool btnExcluir();
    void btnSair() { result = QStringLiteral("OK"); }

    void refresh();

private:
    // The form as a cheque; false (message shown) when it cannot be written.
    bool typed(ChequeBook::Cheque& cheque);
    QString nameOf(const QString& code);
    void show(const ChequeBook::Cheque& cheque);
    int casas2() const;

    context::AppContext& ctx_;
    QString tipo_;
    QList<qint64> listed_;
    qint64 chosen_ = 0;
};

} // namespace finance
