#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}

namespace catalogue {

// The supplier register: one supplier per code with address, tax number, contacts, notes
// and the shop's own evaluation of him. Codes are numeric (six digits, the next one
// proposed) or alphanumeric (typed, upper case), by the company's CodForNum.
class Fornecedores {
public:
    explicit Fornecedores(context::AppContext& ctx);

    // ---- The fields ----
    QString txtCodigo;
    QString lblMensagem; // " Inclusão" or " Alteração/Exclusão"
    QString txtNome, txtContato;
    QString txtEndereco, txtNumero, txtComplemento, txtBairro;
    QString txtCidade, txtUF, txtCEP, txtCodMun;
    QString txtCodPais = QStringLiteral("1058"), txtNomePais = QStringLiteral("BRASIL");
    QString txtCGC, txtInsc, txtInscMuni;
    QString txtFone, txtEmail, txtURL;
    QString txtObs, txtAvaliacao;

    QStringList estados, cidades;

    static const QStringList& grdLstHeaders();
    QList<QStringList> grdLst; // Código, Nome, Municipio, UF, by code

    bool incluirEnabled = false, alterarEnabled = false, excluirEnabled = false;
    QString focus;
    QString result; // "OK" when closed

    bool numericCodes() const { return numericCodes_; }
    const QString& shownCode() const { return shownCode_; }

    // ---- Events ----
    void load();
    void enterTxtCodigo();
    void leaveTxtCodigo();
    void enterTxtNome();
    void leaveTxtCGC();
    void enterTxtInsc();
    void chooseTxtUF();
    void enterTxtCidade();
    void chooseTxtCidade();
    void leaveTxtCEP();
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
    void btnSair() { result = QStringLiteral("OK"); }

private:
    void clearFields();
    bool normaliseCode();
    void normaliseTexts();
    void leaveText(const QString& control);
    bool checkTaxNumber();
    bool showSupplier(const QString& code);
    void fillFrom(const QSqlRecord& row);
    void refreshGrid();
    void write(bool insert);

    context::AppContext& ctx_;
    bool numericCodes_ = false;
    QString shownCode_;
    QString lookedUpCity_;
};

} // namespace catalogue
