#pragma once

#include "sales/SaleLine.h"
#include "sales/SaleProduct.h"
#include "sales/TermsPlan.h"
#include "stock/MovementWriter.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace context {
struct AppContext;
}

namespace sales {

// Writes every sale-like document: the counter sale, the checkout front, exit documents,
// consignment settlement, quotes and service orders being sold. A sale exists in the
// database from the moment it starts: each item is written with its stock, statistics and
// lot as it is included, and the closing writes the header, the cupom number, the cash
// entries or the instalments in one transaction. The screens differ only in what they show
// and ask; the rules of an item, a discount, a deletion and a closing are all here, with
// their messages (through the context's prompter and the administrator guard of its
// navigator).
//
// The listed lines and the total are kept in memory in line order, so including the
// thousandth item of a sale costs what the tenth does.
class SaleEngine {
public:
    struct Options {
        QString tipoMov = QStringLiteral("20");
        QString documento = QStringLiteral("BALCAO");
        // The workstation setting that remembers the sale left open, so that a sale
        // interrupted by a crash is offered again; empty: not remembered.
        QString recoveryKey;
        // The time written on lines, headers and cash entries; the computer's when unset.
        stock::MovementWriter::Clock clock;
    };

    // A line typed by hand: extras, discounts, quote and service-order lines without a product.
    struct FreeItem {
        QString descricao;
        QString unidade = QStringLiteral("UN");
        double quant = 1;
        double preUnit = 0;
        double preTot = 0;
        double preCompra = 0;
        QString sinal = QStringLiteral("+");
        QString ps = QStringLiteral("P");
    };

    // A catalogue item as the screen has it when it is included.
    struct Item {
        QString codigo; // the product's `Codigo`
        double quant = 0;
        double preco = 0;
        int tier = 0; // the price tier a grouped line goes back to
        QString descricao{};
        QString lote{};
        QString ref2{};
    };

    // The payment of a cash closing, as typed.
    struct CashPayment {
        QString tipoPgto = QStringLiteral("DINHEIRO");
        QString tipoPgto2;
        double recebido = 0;
        double recebido2 = 0;
        QString dadosPgto;
    };

    // A sale found open on this workstation when the screen opens.
    struct OpenSale {
        qint64 numero = 0;
        int itens = 0;
        double total = 0;
    };

    explicit SaleEngine(context::AppContext& ctx);
    SaleEngine(context::AppContext& ctx, Options options);

    // Decimals of quantities (`Casas`) and of money (`Casas2`), and the scale of the total.
    int casas() const { return casas_; }
    int casas2() const { return casas2_; }
    qint64 scale() const { return scale_; }

    // Starts a new sale: its header, with the number the database gave this very row.
    qint64 start();
    // Starts a document whose header the caller fills (an exit document's number, customer,
    // date and freight); the type and document of the options when left empty.
    qint64 start(stock::DocumentHeader header);
    // Goes on with a sale already written (its lines read again).
    void resume(qint64 numero);
    qint64 numero() const { return numero_; }
    // The cupom number of the sale: taken once from `OrdemSaida` and stored in the header.
    std::optional<int> cupom();
    int cupomTaken() const { return cupom_; }

    // The sale this workstation left open (remembered, still open, with lines), if any.
    std::optional<OpenSale> interrupted();
    // Gives back the stock, statistics and lots of an interrupted sale and stamps it
    // cancelled.
    void cancelInterrupted(qint64 numero);

    // The seller of the sale (the logged-in user unless changed).
    void setSeller(const QString& code, const QString& name);
    const QString& seller() const { return vendedor_; }
    const QString& sellerName() const { return vendedorNome_; }

    // The customer of the sale: its credit limit is kept (0: no limit) and any earlier
    // release of it is dropped; with `sellerFromCustomer` the customer's seller becomes the
    // sale's. Every line of the sale gets the customer and the seller.
    void setCustomer(const QString& code, bool sellerFromCustomer);
    const QString& customer() const { return cliente_; }
    // A customer chosen on a sale's screen: the typed code completed when the shop numbers
    // its customers (`CodCliNum`), its name, the overdue check, then the customer with the
    // seller taken from it when the workstation asks (`VendedorCliente`). An empty code, a
    // refused check or a failed read (said) leaves the sale without a customer.
    struct ChosenCustomer {
        QString code;
        QString name;
        bool accepted = true;
        bool failed = false;
    };
    ChosenCustomer chooseCustomer(const QString& typed, const std::function<bool(const QString&)>& overdueCheck);
    double creditLimit() const { return limite_; }
    // The customer's name, or "NÃO CADASTRADO".
    QString customerName(const QString& code);

    // A product by code or barcode; nullopt when not registered.
    std::optional<SaleProduct> product(const QString& code, bool barcode);

    // Includes an item after every check, in order: quantity (above 1000 only with the
    // administrator), credit limit (released for the sale by the administrator), the
    // product, stock warnings (when `avisarEstoque`), zero price, then grouping (when
    // `agrupar`). The line's `Sequencia`, or nullopt when refused (the reason was said).
    std::optional<qint64> include(const Item& item, bool avisarEstoque, bool agrupar);
    // A free line; with `checkLimit` the credit-limit rule applies to its total first.
    std::optional<qint64> includeFree(const FreeItem& item, bool checkLimit);
    // The customer's own discount rate as a line; nullopt when refused or the customer has none.
    std::optional<qint64> customerDiscount();
    // A typed discount: `value` percent of the total, or that amount.
    std::optional<qint64> typedDiscount(double value, bool percent, const QString& moeda);
    // Deletes a listed line after its checks (the administrator when `adminToDelete`, the
    // `ExcLanc` permission, the confirmation); false when not deleted.
    bool remove(qint64 sequencia, bool adminToDelete);

    // The listed lines (kit components are not), in line order.
    const QList<SaleLine>& lines() const { return lines_; }
    // The total as an integer of 10^casas2 units, summed in line order with each step
    // rounded to an integer (halves to even); the one rule of every sale's total.
    static qint64 scaledTotal(const QList<SaleLine>& lines, qint64 scale);
    qint64 scaledTotal() const { return total_; }
    double total() const { return double(total_) / double(scale_); }
    // The change of the amounts received; 0 while they fall short of the total.
    double change(double recebido, double recebido2) const;

    // The checks of a cash closing, with their messages; fills the first amount with the
    // total when left at 0. `focus` names the field to return to when refused.
    bool checkCash(CashPayment& payment, bool valorRecebidoMandatory, QString* focus = nullptr);
    // Closes the sale in cash: the header ("A VISTA"), the cupom number and, with
    // `postToCash`, one cash entry per payment form (the change taken off "DINHEIRO"), in
    // one transaction. The cupom number; nullopt when it failed (said).
    std::optional<int> closeCash(const CashPayment& payment, bool postToCash);
    // Closes the sale on terms: the header ("A PRAZO", the down payment's form), the cupom
    // number, the down payment's cash entry and the receivables, in one transaction. The
    // receivables' sequences; nullopt when it failed (said).
    std::optional<QList<qint64>> closeOnTerms(const TermsPlan& plan, const QString& dadosPgto);

    // A sale left without value is stamped cancelled; false (nothing done) when it has value.
    bool cancelEmpty();

private:
    QList<qint64> writeTerms(const TermsPlan& plan, int cupom);
    std::optional<qint64> writeFree(const FreeItem& item);
    bool limitAllows(double amount);
    void append(const SaleLine& line);
    void reload();
    void remember(qint64 numero);
    QString workingDateText() const;
    QDate workingDate() const;
    stock::MovementLine baseLine() const;

    context::AppContext& ctx_;
    Options options_;
    stock::MovementWriter writer_;
    int casas_ = 2;
    int casas2_ = 2;
    qint64 scale_ = 100;

    qint64 numero_ = 0;
    int cupom_ = 0;
    QList<SaleLine> lines_;
    qint64 total_ = 0;
    QString cliente_;
    double limite_ = 0;
    bool limiteLiberado_ = false;
    QString vendedor_;
    QString vendedorNome_;
};

} // namespace sales
