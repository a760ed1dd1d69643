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

class FechaConta;
class IncluiExtras;

// The checkout front of a dedicated till: the operator scans items, gives discounts and
// presses F9; the customer and the payment are taken on the closing screen (FechaConta).
// The sale is the counter sale's, written by the same SaleEngine with the same rules; only
// what the screen shows and asks differs. While no sale has value the till also reaches the
// exchange of goods, payables and receivables.
class FrenteCaixa {
public:
    static inline const QString caption = QStringLiteral("Frente de Caixa");
    static inline const QString caixaLivre = QStringLiteral("CX. LIVRE");
    // The workstation setting that remembers the sale this screen has open.
    static inline const QString recoveryKey = QStringLiteral("VendaFrenteCaixaAberta");
    // The forms of payment that are money in the drawer or the bank: posted without asking.
    static const QStringList& cashForms();

    // The list's columns and widths in characters.
    static const QStringList& columns();
    static const QList<int>& widths();

    using ExtrasDialog = std::function<bool(IncluiExtras&)>;
    using ClosingDialog = std::function<void(FechaConta&)>;
    using Printer = std::function<bool(qint64 numero, const QString& delivery)>;

    explicit FrenteCaixa(context::AppContext& ctx);
    ~FrenteCaixa();

    // The views' dialogs (tests give their own); unset, the extras and the closing are refused.
    ExtrasDialog extrasDialog;
    ClosingDialog closingDialog;
    // The receipt (the receipt printer's port unless replaced).
    Printer printer;
    // The delivery details typed for the receipt (the workstation's, unless replaced).
    std::function<QString()> deliveryText;
    // Shows a product's picture with its description.
    std::function<void(const QString& path, const QString& title)> pictureViewer;

    QString txtCodigo;
    QString txtQuant;
    QString txtDescricao;
    bool txtDescricaoLocked = true;
    QString txtPreco;
    bool txtPrecoLocked = true;
    QString txtTotalItem; // quantity × price of the item being typed
    QString lblQuant;
    QString imgImagem;  // the product's picture, empty for none
    QString imgFundo;   // the screen's background picture, empty for none
    QList<QStringList> lstSaidas;
    QString lblTotalCaption; // "Total " and the currency
    QString lblTotal = caixaLivre;
    QString lblUltimoItem; // the last line, large: its description, then quantity × price = total
    QString lblTotalItens;
    QString lblCupom;
    QString lblHora;
    QString lblVendedor;
    QString txtDesconto;
    bool optPerc = false;
    bool timersRunning = true; // the clock stops while the closing screen is open
    QString focus;
    bool closeRequested = false;
    QString result = QStringLiteral("CANCELAR");

    SaleEngine& engine() { return engine_; }

    // Opens the screen: identifies the user when the shop asks it, offers to continue or
    // cancel a sale this workstation left open, else starts a new one. False: do not open.
    bool load();
    // The clock.
    void tick();
    void leaveTxtCodigo();
    bool btnIncluiMov();
    // The item's total again, after its quantity or price changed.
    void changeItem();
    void changeOptPerc(bool percent);
    void btnExcluiItem(int row);
    void btnDesconto();
    void btnExtra();
    void btnListaPro();
    void btnDigitar();
    void imgImagemClick();
    void btnLogOut();
    // The cash book, for users allowed it.
    void btnFluxoCaixa();
    // F5, F6, F7: only while no sale has value.
    void troca();
    void contasPagar();
    void contasReceber();
    // F9: the closing screen, then the closing it returned. True when the sale was closed.
    bool btnOK();
    void calculadora();
    bool queryClose();

private:
    void newSale();
    void showSale();
    void showTotal();
    QStringList row(const SaleLine& line) const;
    void clearItem();
    bool readItem(bool byCode);
    bool allowed(const QString& permission);
    bool noOpenSale(const QString& what);
    void afterClosing(bool printed);
    bool print(qint64 numero, const QString& delivery);
    QString setting(const QString& key) const;

    context::AppContext& ctx_;
    SaleEngine engine_;
    std::optional<SaleProduct> current_;
    QString moeda_;
    bool closedByUser_ = false;
};

} // namespace sales
