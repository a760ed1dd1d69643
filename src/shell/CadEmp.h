#pragma once

#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace shell {

// The company screen: the shop's own data and its shop-wide settings, the Empresa row.
class CadEmp {
public:
    explicit CadEmp(context::AppContext& ctx);

    // Printer kinds; only the first two characters are read, so the texts stay as they
    // have always been stored.
    static const QStringList& printerKinds();
    // Fiscal printer models; the first, empty, is "none".
    static const QStringList& fiscalModels();
    // TxtTipoCod: "Numérico" or "Alfanumérico".
    static const QStringList& codeKinds();

    // The number fields hold the text typed ("2,50"); btnGravar refuses one that is not a number.
    QString txtNome, txtNomeFantasia, txtEndereco, txtCidade, txtUF, txtCEP, txtDDD, txtTelefone, txtEMail;
    QString txtCNPJ, txtCadEst;
    bool chkFluxo = false;
    bool chkComissao = false;
    QString txtComissao = QStringLiteral("0,00");
    QString txtDataInicial; // dd/mm/yyyy
    QString txtTipoCod, txtCodPro;
    QString cmbImpressora, txtSaidaImp;
    bool optPadrao = true; // false: OptDialogo
    QString modelo;        // fiscal printer model; empty when there is none
    QString txtLogotipo, txtImgLogo;
    QString txtObservacao;
    QString txtValOrc = QStringLiteral("0");
    bool chkShowCR = false, chkShowCP = false;
    QString txtCasas = QStringLiteral("0"), txtCasas2 = QStringLiteral("2");
    bool chkCodBarra = false;
    QString txtTamCodBarra = QStringLiteral("0");
    bool chkRef = false;
    QString txtNomeRef1, txtNomeRef2;
    bool chkEsgotando = false, chkValidade = false, chkCliNum = false, chkForNum = false;
    bool chkInfoUsuario = false, chkLancarCaixa = false, chkObsCli = false, chkExcBalcao = false;
    bool chkAltDesc = false;
    QString txtQuantIni = QStringLiteral("1,00");
    bool chkImprimir = false;
    QString txtMoeda, txtNomeMoeda;
    bool chkOS = false;
    QString focus; // control to focus after an event ("TxtCNPJ"), empty: leave it
    QString result = QStringLiteral("CANCELAR"); // "OK" once written

    void load();
    // Checks the CPF or CNPJ typed (formatting it when valid); false after the message.
    bool leaveTxtCNPJ();
    void leaveTxtDataInicial();
    // Writes the Empresa row (result "OK"); false when a check failed (a number field that
    // does not read as a number among them) or the database refused.
    bool btnGravar();
    // True when the screen may close: not while the company has no name.
    bool btnSair();

private:
    context::AppContext& ctx_;
    QString loadedDataInicial_;
};

} // namespace shell
