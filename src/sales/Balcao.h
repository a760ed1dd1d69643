#pragma once

#include "sales/Prazo.h"
#include "sales/SaleEngine.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace context {
struct AppContext;
}

namespace sales {

class IncluiExtras;

// The counter sale: items rung up one by one, discounts, payment in one or two forms or on
// terms, the receipt, the next sale. The screen always has a sale open; every rule of the
// sale itself is the SaleEngine's.
class Balcao {
public:
    static inline const QString caption = QStringLiteral("Vendas no Balcão");
    static inline const QString caixaLivre = QStringLiteral("CX. LIVRE");
    // The workstation setting that remembers the sale this screen has open.
    static inline const QString recoveryKey = QStringLiteral("VendaBalcaoAberta");

    // The list's columns and widths in characters.
    static const QStringList& columns();
    static const QList<int>& widths();

    using ExtrasDialog = std::function<bool(IncluiExtras&)>;
    using Printer = std::function<bool(qint64 numero, const QString& delivery)>;
    using Drawer = std::function<bool()>;

    explicit Balcao(context::AppContext& ctx);
    ~Balcao();

    // The views' dialogs (tests give their own); unset, the extras and terms are refused.
    ExtrasDialog extrasDialog;
    Prazo::Dialog termsDialog;
    // The receipt and the drawer (the receipt printer's port unless replaced).
    Printer printer;
    Drawer drawer;
    // Whether selling to a customer may go on (the overdue-accounts check, unless replaced).
    std::function<bool(const QString& cliente)> overdueCheck;
    // The delivery details typed for the receipt (the workstation's, unless replaced).
    std::function<QString()> deliveryText;
    // Shows a product's picture with its description.
    std::function<void(const QString& path, const QString& title)> pictureViewer;

    QString txtCodigo;
    bool chkCodBarra = false;
    QString txtQuant;
    QString txtDescricao;
    bool txtDescricaoLocked = true; // unless the shop lets descriptions be edited
    QString txtPreco;
    bool txtPrecoLocked = true; // unless the user may change prices
    QStringList cmbPrecoItems;  // the four tier names
    int cmbPreco = 0;
    QString lblQuant;
    QString imgImagem; // the picture file shown, empty for none
    QList<QStringList> lstSaidas;
    enum class ListChange { None, Appended, Rebuilt };
    ListChange listChange = ListChange::Rebuilt; // what the last event did to lstSaidas
    QString lblTotal = caixaLivre;
    QString lblTotalItens;
    QString lblCupom; // "CUPOM Nº " and the number
    QString txtCliente;
    QString lblCliente;
    QString lblVendedor;
    QStringList tiposPgto; // the payment forms, by description
    QString txtTipoPgto;
    QString txtTipoPgto2;
    QString txtRecebido;
    QString txtRecebido2;
    QString lblTroco;
    QString txtDadosPgto;
    QString txtDesconto;
    bool optPerc = false; // typed discounts are percentages
    // Captions that end in the currency.
    QString lblTotalCaption, lblRecebidoCaption, lblTrocoCaption;
    QString focus;
    bool closeRequested = false; // the view closes after "No" to a new sale
    QString result = QStringLiteral("CANCELAR");

    SaleEngine& engine() { return engine_; }

    // Opens the screen: identifies the user when the shop asks it, offers to continue or
    // cancel a sale this workstation left open, else starts a new one. False: do not open.
    bool load();

    // Reading an item: on leaving the code field or Enter in it.
    void leaveTxtCodigo();
    // Includes the item being typed; Enter in the quantity or the price.
    bool btnIncluiMov();
    void changeCmbPreco(int tier);
    void changeChkCodBarra(bool on);
    void changeOptPerc(bool percent);
    // Deletes the line at `row` of the list (-1: none selected).
    void btnExcluiItem(int row);
    void btnDesconto();
    void btnIncluiDesconto();
    void btnExtra();
    // The customer: on leaving its field (Enter goes on to the payment form).
    void leaveTxtCliente();
    void btnLocCli();
    void btnClientes();
    void btnCadProd();
    void btnListaPro();
    void btnDigitar();
    // The product's picture, or the message that it has none.
    void imgImagemClick();
    void btnLogOut();
    // The change again, after an amount received changed.
    void changeRecebido();
    // F9: closes in cash. True when the sale was closed.
    bool btnOK();
    // F7: closes on terms. True when the sale was closed.
    bool btnPrazo();
    // Esc: opens the drawer after asking.
    void btnAbrirGaveta();
    // F11: the desk calculator.
    void calculadora();
    // The window is being closed: true when it may (an empty sale is stamped cancelled).
    bool queryClose();

private:
    void newSale();
    void showSale();
    void showTotal();
    QStringList row(const SaleLine& line) const;
    void clearItem();
    bool readItem(bool byCode);
    void chooseCustomer(const QString& code);
    void afterClosing(bool printed);
    bool print(qint64 numero, const QString& delivery);
    bool closeOnTerms();
    QString setting(const QString& key) const;

    context::AppContext& ctx_;
    SaleEngine engine_;
    std::optional<SaleProduct> current_;
    QString moeda_;
    bool closedByUser_ = false;
};

} // namespace sales
