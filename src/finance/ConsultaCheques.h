#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace finance {

// The search of cheques: active and/or settled, received and/or issued, by number, branch,
// customer or supplier name or reference name (the choice kept in `TipoListCheque`), a
// moment after the last key typed.
class ConsultaCheques {
public:
    // The view runs the search this long after the last key.
    static constexpr int waitMs = 400;

    // Opened on the active ("A") or the settled ("B") cheques.
    ConsultaCheques(context::AppContext& ctx, const QString& situacao = QStringLiteral("A"));

    QString caption; // "Consulta de cheques ativos" / "Consulta de cheques baixados"
    bool chkAtivos = true, chkBaixados = false, chkReceber = true, chkPagar = true;
    int tipoListCheque = 0; // OptNumero, OptAgencia, OptCliente, OptNome
    QString txtDescricao;
    // Seq, Numero, Banco, Agencia, Conta, Cliente/Fornecedor, Nome de referência, Data
    // inclusão, Data venc., Bom para, Valor, Data baixa, Destino, Data envio
    QList<QStringList> grdLst;
    QString focus;

    // The remembered search key; every cheque of the situation listed.
    void load();
    // A search key chosen: remembered, and the search runs again.
    void clickOpt(int tipo);
    void clickChk() { buscar(); }
    // The search with the text typed.
    void buscar();

private:
    context::AppContext& ctx_;
};

} // namespace finance
