#pragma once

#include "finance/AccountFilter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace context {
struct AppContext;
}
namespace finance {

// The accounts on screen: company, one date condition (a reference date, a due date or a
// period; filling one clears the others), customer or supplier, kind, situation and tax;
// the grid with a last row "TOTAIS", and the same choices printed ("RELCONTASVENC").
class ContasVencVideo {
public:
    static inline const QString caption = QStringLiteral("Contas a pagar e a receber");
    // The same choices, printed only.
    static inline const QString printedCaption = QStringLiteral("Relatório de contas a pagar/receber");
    static inline const QString todas = QStringLiteral("999-TODOS");

    explicit ContasVencVideo(context::AppContext& ctx) : ctx_(ctx) {}

    QString txtRazaoSocial = todas;
    QStringList razaoItems; // todas, then each company as "000-NAME"
    QString txtDataInicial; // reference date: due up to it
    QString txtDataVenc;    // due on it
    QString txtDataIni, txtDataFim;
    QString txtCliFor;             // customer or supplier code; empty: all
    QString lblCliFor;             // its name, "TODOS" for none
    QString cliForCaption() const; // "Fornecedor" for payables, "Cliente" for receivables
    bool chkContasPagar = false, chkContasReceber = true;
    bool chkAtivas = true, chkBaixadas = false;
    bool chkComImposto = false, chkSemImposto = false, chkTodos = true;
    // Seq, Documento, Tipo, Situação, Cliente/Fornecedor, Descrição, Vencimento, Baixa,
    // Emissão, Pago, Valor, Imposto, Líquido, Juros, Desconto, Valor pago
    QList<QStringList> grdLst;
    QString focus;
    QString result;

    // `tipo` "P" or "R" and `situacao` "A"/"B" preset by the opener (empty: as they are).
    void load(const QString& tipo = {}, const QString& situacao = {});
    void changeTxtDataInicial();
    void changeTxtDataVenc();
    void changeTxtDataPeriodo();
    void leaveTxtCliFor();
    // F1 in the code or its list button: the supplier picker for payables, the customer
    // picker for receivables.
    void btnListaCliFor();
    // The kind, and with it whose name the code is.
    void clickChkContasPagar();
    void clickChkContasReceber();
    bool btnListar();
    bool btnImprimir();

    // The choices as typed; nullopt (with the message shown) when a date is none.
    std::optional<AccountFilter> filter();

private:
    QString nameOf(const QString& code);

    context::AppContext& ctx_;
};

} // namespace finance
