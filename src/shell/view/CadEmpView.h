#pragma once

#include "widgets/ScreenDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace widgets {
class ComboList;
class DateBox;
class NumberBox;
} // namespace widgets

namespace shell {

class CadEmp;

// The company screen. Show it after CadEmp::load(); it closes only once the company has a name.
class CadEmpView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit CadEmpView(CadEmp& model, QWidget* parent = nullptr);

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseFile(QLineEdit* target);
    void gravar();
    // The check of a TxtCNPJ just left; false when it failed (the message was shown).
    bool checkCnpj();

    CadEmp& model_;
    Bindings<CadEmp> bindings_;
    QLineEdit *txtNome_, *txtNomeFantasia_, *txtEndereco_, *txtCidade_, *txtUF_, *txtCEP_, *txtDDD_,
        *txtTelefone_, *txtEMail_, *txtCNPJ_, *txtCadEst_;
    QCheckBox *chkFluxo_, *chkComissao_;
    widgets::NumberBox* txtComissao_;
    widgets::DateBox* txtDataInicial_;
    QComboBox* txtTipoCod_;
    QLineEdit* txtCodPro_;
    widgets::ComboList* cmbImpressora_;
    QLineEdit* txtSaidaImp_;
    QRadioButton *optPadrao_, *optDialogo_;
    QComboBox* modelo_;
    QLineEdit *txtLogotipo_, *txtImgLogo_;
    QPlainTextEdit* txtObservacao_;
    widgets::NumberBox* txtValOrc_;
    QCheckBox *chkShowCR_, *chkShowCP_;
    widgets::NumberBox *txtCasas_, *txtCasas2_;
    QCheckBox* chkCodBarra_;
    widgets::NumberBox* txtTamCodBarra_;
    QCheckBox* chkRef_;
    QLineEdit *txtNomeRef1_, *txtNomeRef2_;
    QCheckBox *chkEsgotando_, *chkValidade_, *chkCliNum_, *chkForNum_, *chkInfoUsuario_, *chkLancarCaixa_,
        *chkObsCli_, *chkExcBalcao_, *chkAltDesc_;
    widgets::NumberBox* txtQuantIni_;
    QCheckBox* chkImprimir_;
    QLineEdit *txtMoeda_, *txtNomeMoeda_;
    QCheckBox* chkOS_;
    bool cnpjPending_ = false; // TxtCNPJ was left and is still to be checked
};

} // namespace shell
