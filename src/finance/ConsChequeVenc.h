#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace finance {

// The active cheques due in a period, received and/or issued, on screen.
class ConsChequeVenc {
public:
    static inline const QString caption = QStringLiteral("Cheques a vencer");

    explicit ConsChequeVenc(context::AppContext& ctx) : ctx_(ctx) {}

    QString txtDataInicial, txtDataFinal;
    bool chkReceber = true, chkPagar = true;
    // Seq, Numero, Banco, Agencia, Conta, Cliente/Fornecedor, Nome de referência, Data
    // inclusão, Data venc., Bom para, Valor; then a line per kind listed with its total.
    QList<QStringList> grdLst;
    QString focus;

    // The working month, listed.
    void load();
    // "Data inválida!" for a date that is none; otherwise lists the period.
    bool btnListar();
    void clickChkReceber() { btnListar(); }
    void clickChkPagar() { btnListar(); }

private:
    context::AppContext& ctx_;
};

} // namespace finance
