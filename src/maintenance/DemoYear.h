#pragma once

#include "context/Prompter.h"
#include "finance/Accounts.h"
#include "finance/CashBook.h"
#include "maintenance/DemoCatalogue.h"
#include "maintenance/DemoShop.h"
#include "stock/MovementWriter.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

namespace context {
struct AppContext;
}
namespace sales {
class SaleEngine;
}
namespace store {
class Transaction;
}

namespace maintenance {

// The screens the sample shop runs (the login's preparation of a new database, the month
// change, the sales) talk to nobody: their notices are dropped, and the last error is kept
// for the report. Questions are answered No, except those that begin with one of `yesTo`.
class DemoPrompter : public context::Prompter {
public:
    void message(const QString& text, Icon icon, const QString& = {}) override {
        if (icon == Icon::Critical) lastError = text;
    }
    bool question(const QString& text, bool = false, const QString& = {}) override {
        for (const QString& start : yesTo)
            if (text.startsWith(start)) return true;
        return false;
    }
    std::optional<QString> input(const QString&, const QString& = {}, const QString& = {}) override {
        return std::nullopt;
    }
    std::optional<QString> password(const QString&, const QString& = {}) override { return std::nullopt; }

    QString lastError;
    QStringList yesTo;
};

// The sample shop's year: the opening purchases, then day by day the counter sales, the
// purchases that restock what ran low, and the month changes, each written through the
// program's own movement writer (the sales through its sale engine, as the counter sale
// writes them). Batches of lines share one transaction, so a year of a large shop is
// written in minutes; a failure leaves the last batches rolled back.
class DemoYear {
public:
    struct Counts {
        int entries = 0;
        int sales = 0;
        int lines = 0;
        int instalments = 0; // receivables of sales on terms
        int payables = 0;    // instalments of purchases on terms
        int returns = 0;     // sale lines given back through the reversal screen
    };

    DemoYear(context::AppContext& ctx, DemoCatalogue& catalogue, DemoRandom& random,
             const DemoShop::Progress& progress);
    ~DemoYear();

    // Writes the movements of `first` to `last` (both included), about `lines` lines in all,
    // and brings the month statistics to the month of `handOver`. Throws store::DbError.
    Counts run(const QDate& first, const QDate& last, const QDate& handOver, int lines);

private:
    struct Pending {
        int product;
        QDate due;
    };

    struct Receivable {
        qint64 sequencia;
        QString descricao;
        double valor;
        bool payable = false; // a supplier's: paid at the bank, not from the till
    };

    void changeMonth(const QDate& day);
    // The register is opened at the day's first cash movement and closed with its balance
    // when the next day starts.
    void openCash(const QDate& day);
    void closeCash();
    void cashIn(qint64 numero, const QDate& day, const QString& descricao, double valor,
                const QString& tipoPgto);
    // Most customers pay an instalment on its due day; the others stay overdue.
    void collect(const QDate& day);
    void deliver(const QDate& day, bool everything);
    // A supplier's delivery entered as the entry screen does, closed in cash or on terms.
    void purchase(int supplier, const QList<int>& products, const QDate& day, bool opening);
    // A few products counted and their stock adjusted to the count.
    void stocktake(const QDate& day);
    // Goods whose entries carry an expiry date.
    static bool perishable(const DemoProduct& product);
    void sale(const QDate& day);
    // A line of the cash sale `numero` reversed, refunded from the till; the lines it took
    // off the document.
    int giveBack(qint64 numero);
    // The payment of a cash sale: one or two forms, cash paid with round notes.
    void payCash(qint64 numero, const QDate& day);
    // The plan of a sale on terms (a down payment now and then) and its instalments.
    void payOnTerms(qint64 numero, const QDate& day);
    // A failure the engine reported (with the critical icon) stops the shop.
    void check();
    bool sellable(const DemoProduct& product, double quantity) const;
    double quantityFor(const DemoProduct& product);
    int pickProduct();
    void sold(int product, double quantity, const QDate& day);
    // The kits of a component re-read after its cost changed.
    void updateKits(const DemoProduct& component);
    void wrote(int lines);
    void commit();

    context::AppContext& ctx_;
    DemoCatalogue& catalogue_;
    DemoRandom& random_;
    DemoShop::Progress progress_;
    QDateTime clock_;
    stock::MovementWriter writer_;
    finance::CashBook cash_;
    finance::Accounts accounts_;
    std::unique_ptr<sales::SaleEngine> engine_;
    DemoPrompter* prompter_ = nullptr;               // the context's, when it is the demo's
    const QString register_ = QStringLiteral("001"); // the shop's one till
    QDate cashDay_;                                  // the day the register is open for, null when closed
    double cashBalance_ = 0;
    std::multimap<QDate, Receivable> receivables_; // open instalments by due date
    std::unique_ptr<store::Transaction> batch_;
    int batchLines_ = 0;
    Counts counts_;
    int target_ = 0;
    int reported_ = -1;
    std::vector<double> cumulative_;              // running sum of the products' weights
    std::map<int, std::vector<Pending>> pending_; // by supplier, in the order they ran low
    std::vector<bool> ordered_;                   // by product: already waiting for a delivery
    QDate month_;
};

} // namespace maintenance
