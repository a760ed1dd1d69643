#pragma once

#include "catalogue/CustomerAccount.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}

namespace catalogue {

// The customer register: one customer per code with address, tax number, contacts, the
// standing discount, the credit limit and the usual seller; beside it the customer's account
// of receivables, from which one can be settled.
//
// Codes are numeric (six digits, the next one proposed) or alphanumeric (typed, upper case),
// by the company's CodCliNum. Opened to create a customer for another screen (`novoCliente`),
// a successful inclusion closes the screen with the new code as its `result`.
class Clientes {
public:
    // `account` may be null: the account view then stays empty.
    Clientes(context::AppContext& ctx, CustomerAccount* account = nullptr, bool novoCliente = false);

    // ---- The fields ----
    QString txtCodigo;
    bool optFisica = true; // a natural person (CPF); off: a company (CNPJ)
    QString txtNome, txtSexo = QStringLiteral("M");
    QString txtEndereco, txtNumero, txtComplemento, txtBairro;
    QString txtCidade, txtUF, txtCEP, txtCodMun;
    QString txtCodPais = QStringLiteral("1058"), txtNomePais = QStringLiteral("BRASIL");
    QString txtCGC, txtInsc, txtInscMuni;
    QString txtFone, txtContato, txtEmail, txtURL;
    QString txtDesconto, txtLimite;
    QString txtNasc;
    QString txtObs;
    QString txtVendedor, lblVendedor;
    QString lblLimite; // "Limite de compras " + the currency symbol

    // ---- Lists ----
    QStringList estados; // the states' Sigla
    QStringList cidades; // the cities of txtUF

    // ---- The customer list ----
    static const QStringList& grdLstHeaders();
    QList<QStringList> grdLst; // Código, Nome, Municipio, UF, by code

    // ---- The customer's account ----
    static const QStringList& grdMovHeaders();
    QList<QStringList> grdMov;
    int grdMovRow = -1;
    QString lblTotal;
    bool chkMostrarPagas = false;

    // ---- What the view shows ----
    bool incluirEnabled = false, alterarEnabled = false, excluirEnabled = false;
    QString focus;  // control to focus after an event, empty: leave it
    QString result; // the new customer's code (new-customer mode), or "CANCELAR"
    // Set by btnCadVeiculo: the customer whose vehicles the view is to open now.
    QString veiculosDe;
    QString veiculosTitulo;

    bool novoCliente() const { return novoCliente_; }
    // The program's context, for the vehicle register the view opens over this one.
    context::AppContext& context() { return ctx_; }
    bool numericCodes() const { return numericCodes_; }
    // The customer shown (his record exists), empty while typing a new one.
    const QString& shownCode() const { return shownCode_; }

    // How the natural-person option is kept in the text column Pessoa, and read back.
    static QString pessoaText(bool fisica);
    static bool isFisica(const QString& pessoa);

    // ---- Events ----
    void load(); // the lists, the grid, an empty screen on the code
    void enterTxtCodigo();
    void leaveTxtCodigo();
    void enterTxtNome();
    void clickOptPessoa(); // the CPF/CNPJ form follows the choice
    void leaveTxtCGC();
    void enterTxtInsc(); // the tax number is checked on the way on
    void chooseTxtUF();  // the state changed: its cities
    void enterTxtCidade();
    void chooseTxtCidade(); // or leaving it: the postal code and IBGE code of the city
    void leaveTxtCEP();
    void leaveTxtNasc();
    void leaveTxtDesconto();
    void leaveTxtLimite();
    void leaveTxtVendedor();
    void leaveTxtSexo();
    // Entering and leaving any field by its control's name: the events above, and the plain
    // texts trimmed, the names and address upper-cased.
    void enter(const QString& control);
    void leave(const QString& control);

    void chooseGrdLst(int row);
    void btnNovo();
    void btnIncluir();
    void btnAlterar();
    void btnExcluir();
    void btnListaCod();
    void btnCadVeiculo();
    void clickChkMostrarPagas();
    void btnPagar();
    void btnSair();

private:
    void clearFields();
    // The code as kept (padded or upper-cased); false after the message when it cannot be.
    bool normaliseCode();
    void normaliseTexts();
    void leaveText(const QString& control);
    bool showCustomer(const QString& code);
    void fillFrom(const QSqlRecord& row);
    void refreshGrid();
    void refreshAccount();
    bool readNumbers(double& desconto, double& limite);
    // Writes the screen's customer (an update unless `insert`); inside a guard.
    void write(bool insert, double desconto, double limite);

    context::AppContext& ctx_;
    CustomerAccount* account_;
    bool novoCliente_;
    bool numericCodes_ = false;
    QString shownCode_;
    QString lookedUpCity_; // the city whose postal code was last filled
    QList<qint64> movSequences_;
    int casas2_ = 2;
};

} // namespace catalogue
