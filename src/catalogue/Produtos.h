#pragma once

#include "catalogue/ProdutosComposicao.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <optional>

namespace context {
struct AppContext;
}

namespace catalogue {

// The product register: one product or service per code with its classification, prices,
// stock levels, tax data, picture and, for a kit, its composition (held by `composicao`).
//
// Numbers are held as the texts typed (Brazilian form); leaving a numeric field reads it,
// refuses text that is not a number, and shows it again with its decimals. Prices use
// ProductPricing::priceDecimals of the unit; quantities the shop's quantity decimals.
class Produtos {
public:
    explicit Produtos(context::AppContext& ctx);
    Produtos(const Produtos&) = delete; // the composition's hooks point at this object
    Produtos& operator=(const Produtos&) = delete;

    // ---- The fields ----
    QString txtCodigo;      // six digits with numeric codes, else free text (at most 10)
    QString txtPS;          // an entry of psItems()
    QString txtCodigoBarra; // at most 20
    QString txtGrupo;       // "001 - BEBIDAS" (an entry of grupos, or a typed code)
    QString txtSubGrupo;    // "001 - REFRIGERANTES"
    QString txtDescricao, txtUnidade, txtReferencia, txtLocal;
    QString txtFornecedor, lblFornecedor;
    bool chkEstoque = true, chkListar = true;
    QString txtQIU, txtPc, lblPu, txtAcrescimo, txtPv;
    QString txtCalcular = QStringLiteral("N"); // "S": taxes are added to the markup
    QString txtEstMin, txtEstMax, txtQuantInicial, lblQuant;
    QString txtImagem;
    QString txtAliqICMS, txtAliqIPI, txtAliqICMSSubst, txtAliqISS;
    QString txtNCM, txtCFOP, txtCF, txtSitTrib;

    // ---- Lists ----
    QStringList unidades, grupos, subGrupos, locais;
    static const QStringList& psItems(); // "P - Produto", "S - Serviço"

    // ---- The product list ----
    static const QStringList& grdLstHeaders();
    QList<QStringList> grdLst; // by code
    int grdLstRevision = 0;    // grows whenever grdLst changes
    QString lblTotalItens;     // the number of products

    // ---- Options ----
    bool chkAtuList = false; // reload the list after each change
    bool chkRepetir = false; // repeat the last saved product's fields

    // ---- What the view shows ----
    bool incluirEnabled = false, alterarEnabled = false, excluirEnabled = false;
    bool quantInicialLocked = false;
    bool calcularEnabled = true; // off when prices are not derived from the markup
    bool impostosVisible = false;
    bool acertoAvailable = false, cadForAvailable = false; // their screens exist in this program
    QString impostosTitle;                                 // code + " - " + description
    QString imgImagem;                  // the picture to show: txtImagem when that file exists
    QString lblPcCaption, lblPvCaption; // with the currency symbol
    int casas = 2;                      // price decimals of the unit typed
    int casasQuant = 0;                 // quantity decimals of the shop
    QString focus;                      // control to focus after an event, empty: leave it
    QString result;                     // "CANCELAR": the screen closes at once

    // ---- Composition ----
    ProdutosComposicao composicao; // a kit's components; moves `focus` like the fields above

    bool incluindo() const { return incluindo_; }
    bool numericCodes() const { return numericCodes_; }

    // ---- Events ----
    void load(); // the activation checks, the lists, the grid, a new product
    void btnNovo();
    void leaveTxtCodigo();
    void chooseGrdLst(int row);
    void btnListaPro(); // or F1 in the code: the product picker
    void btnRepete();   // or Ctrl+Enter in the barcode
    void leaveTxtCodigoBarra();
    void chooseTxtGrupo(); // the group changed: its subgroups
    void enterTxtSubGrupo();
    void enterTxtDescricao();
    void leaveTxtUnidade();
    void leaveTxtFornecedor();
    // `BtnListaFor` or F1 in the supplier: the supplier picker, and the supplier chosen there.
    void btnListaFor();
    void enterTxtPc();
    void leaveTxtQIU();
    void leaveTxtPc();
    void leaveTxtAcrescimo();
    void leaveTxtPv();
    void leaveTxtCalcular();
    void enterTxtQuantInicial();
    void leaveTxtImagem();
    // Entering and leaving any field by its control's name: the rules above, the repeated
    // fields, and the plain texts made upper-case and numbers checked.
    void enter(const QString& control);
    void leave(const QString& control);

    void btnIncluir();
    void btnAlterar();
    void btnExcluir();
    void btnLock();
    void btnImpostos();
    void btnSairImpostos();
    void btnAcerto();
    void btnCadFor();
    // The picture file chosen in the file dialog (empty: none chosen).
    void chooseImagem(const QString& path);
    // A click on the picture: true when the viewer should open.
    bool clickImgImagem();

    void clickChkAtuList();
    void clickChkRepetir();

    // The code a new product gets (CodPro, corrected upward past the highest numeric code
    // and stored). Throws store::DbError.
    QString nextCode();

private:
    struct Numbers {
        double qiu = 0, pc = 0, acrescimo = 0, pv = 0, estMin = 0, estMax = 0, quantInicial = 0;
        double icms = 0, ipi = 0, icmsSubst = 0, iss = 0;
    };
    struct NumberField;
    static const QList<NumberField>& numberFields();
    const NumberField* numberField(const QString& control) const;

    bool readNumber(const NumberField& field, double& value);
    std::optional<Numbers> readNumbers();
    void formatNumber(const NumberField& field, double value);
    void normaliseTexts();
    bool complete(bool inclusion);
    bool barcodeFree();
    // The checks before the product is written; its numbers, or nullopt after the message.
    std::optional<Numbers> prepareWrite(bool inclusion);
    QString groupCode() const;
    QString subGroupCode() const;
    QString psCode() const;
    QString supplierName(const QString& code);
    QString workingDate() const;
    void applyPriceDecimals();
    void updatePu(const Numbers& n);

    void clearFields();
    void resetToCode(); // an empty screen waiting for a code
    bool showProduct(const QString& code);
    void fillFrom(const QSqlRecord& row);
    void loadSubGroups();
    void refreshGrid();
    void refreshCount();
    void putGridRow(const QString& code, const QStringList& row);
    void removeGridRow(const QString& code);
    QStringList gridRow(const QString& code, const QString& descricao, const QString& unidade,
                        const QString& referencia, double pc, double pv) const;
    void rememberSaved();
    void fillRepeated(QString& field, const QString& saved);

    // Writes the product from the screen (an update unless `insert`), inside the caller's
    // transaction.
    void writeProduct(const Numbers& n, bool insert);
    void addPriceHistory(double pc);
    void recomputeKit(Numbers& n);
    // Writes a composition change with everything it recomputes; false (with the reason
    // shown) when nothing was written.
    bool changeComposition(const ProdutosComposicao::Change& change);

    context::AppContext& ctx_;
    bool numericCodes_ = false;
    bool incluindo_ = true;
    QString shownCode_;      // the code whose product the fields hold (or are being typed for)
    double quantMovida_ = 0; // Quant of the product shown
    QStringList gridKeys_;   // the code of each grdLst row
    QString imagemAceita_;   // txtImagem as last accepted
    int casas2_ = 2;
    bool desativarAcrescimo_ = false;

    struct Saved {
        QString descricao, unidade, fornecedor, grupo, subGrupo, local, referencia, estMin, estMax;
    };
    std::optional<Saved> saved_;
};

} // namespace catalogue
