/*
 * Plays a year of a shop's business into a new database through the program's own screens, sale
 * engine, stock entry and cash book, so that every row is written as those screens write it. run
 * walks the days in order, and each day does the same steps: change month if needed, close the
 * previous day's till, settle instalments that fall due, receive pending deliveries as purchase
 * documents, then ring up the day's sales. Each sale lowers the tracked stock of what it sold, and
 * a product that falls to its minimum is queued for a later delivery from its supplier. Writes are
 * grouped in one open transaction, committed every batchSize lines and before each month change.
 * clock_ is the shared time source that every writer, engine and screen here reads, so each row
 * carries the simulated moment run last set.
 */
#include "maintenance/DemoYear.h"

#include "context/AppContext.h"
#include "finance/InstalmentPlan.h"
#include "sales/SaleEngine.h"
#include "sales/TermsPlan.h"
#include "stock/Estorno.h"
#include "stock/MudaMes.h"
#include "stock/PurchaseClosing.h"
#include "stock/StockAdjustment.h"
#include "stock/StockEntry.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <QSqlRecord>
#include <algorithm>
#include <cmath>

namespace maintenance {

namespace {

// Lines a batch holds before it is committed; a document is never split.
constexpr int batchSize = 20000;
// Lines of one purchase document at most.
constexpr int purchaseLines = 40;
// Decimal places kept when the tracked stock is lowered in sold.
constexpr int casas = 2;

// How busy a day is: closed on Sundays, half a day on Saturdays, more in December.
double dayWeight(const QDate& day) {
    // A Saturday in December weighs 0.6 * 1.25 = 0.75, and an ordinary weekday in March weighs
    // 1.0.
    if (day.dayOfWeek() == Qt::Sunday) return 0;
    double weight = day.dayOfWeek() == Qt::Saturday ? 0.6 : 1.0;
    switch (day.month()) {
    case 12:
        weight *= 1.25;
        break;
    case 1:
        weight *= 0.85;
        break;
    case 2:
        weight *= 0.9;
        break;
    default:
        break;
    }
    return weight;
}

} // namespace

// writer_, cash_, the sale engine and every screen built below are handed lambdas that return
// clock_, so they stamp their rows with the simulated time rather than keeping a time of their
// own.
DemoYear::DemoYear(context::AppContext& ctx, DemoCatalogue& catalogue, DemoRandom& random,
                   const DemoShop::Progress& progress)
    : ctx_(ctx), catalogue_(catalogue), random_(random), progress_(progress),
      writer_(ctx.db(), [this] { return clock_; }), cash_(ctx.db(), [this] { return clock_; }),
      accounts_(ctx.db(), cash_) {
    sales::SaleEngine::Options options;
    options.clock = [this] { return clock_; };
    engine_ = std::make_unique<sales::SaleEngine>(ctx_, options);
    // The sellers may delete a line they rang up by mistake, and confirm it.
    ctx_.session.setPermission(QStringLiteral("ExcLanc"), 1);
    // If the prompter is not a DemoPrompter, prompter_ stays null: check() then never throws,
    // giveBack does nothing, and no questions are answered here.
    prompter_ = dynamic_cast<DemoPrompter*>(&ctx_.prompter);
    if (prompter_)
        prompter_->yesTo << QStringLiteral("Tem certeza que deseja excluir o lançamento")
                         << QStringLiteral("Tem certeza que deseja estornar")
                         << QStringLiteral("Lançar valores estornados no caixa?");
}

DemoYear::~DemoYear() = default;

// Spreads about `lines` movement lines over the days from first to last, then leaves the database
// in the month of handOver.
DemoYear::Counts DemoYear::run(const QDate& first, const QDate& last, const QDate& handOver, int lines) {
    target_ = lines;
    const auto& products = catalogue_.products;
    // Running sums of the product weights used by pickProduct; weights 2, 1 and 3 give 2, 3, 6.
    cumulative_.clear();
    double sum = 0;
    for (const DemoProduct& product : products)
        cumulative_.push_back(sum += product.weight);
    // One flag per product, set while a restock order is pending, so that sold does not queue the
    // same product twice.
    ordered_.assign(products.size(), false);
    month_ = first;

    std::vector<double> weights;
    // Each day's weight varies by up to 15% either way; remaining starts as the sum of all of them
    // and shrinks as days pass.
    for (QDate day = first; day <= last; day = day.addDays(1))
        weights.push_back(dayWeight(day) * random_.between(0.85, 1.15));
    double remaining = 0;
    for (const double w : weights)
        remaining += w;

    // Restocking's lines against the sales' so far; a first guess until there are some.
    double saleLines = 80, restockLines = 20;
    // A first guess, replaced once sales exist. The 80 seeded into saleLines is subtracted again
    // at the end of the loop so that it never counts as real sale lines.
    double linesPerSale = 2.2;
    int index = 0;
    for (QDate day = first; day <= last; day = day.addDays(1), ++index) {
        // The month change runs before anything else that day, so all of the day's rows fall in
        // the new month.
        if (day.month() != month_.month() || day.year() != month_.year()) changeMonth(day);
        const double weight = weights[std::size_t(index)];
        // Sundays are skipped, except the first day, which always runs so that the opening stock
        // is delivered.
        if (weight == 0 && day != first) continue;
        // The day's share of what is left, deliveries included.
        const double budget = remaining > 0 ? (target_ - counts_.lines) * weight / remaining : 0;
        remaining -= weight;
        // A till left open from an earlier day is closed before the new day writes anything.
        if (cashDay_.isValid() && cashDay_ != day) closeCash();
        clock_ = QDateTime(day, QTime(8, 0));
        collect(day);
        const int restocked = counts_.lines;
        // The first day receives the whole opening stock; its lines stay out of restockLines and
        // it has no sales.
        deliver(day, day == first);
        if (day != first) restockLines += counts_.lines - restocked;
        // The sales take the share of the day that restocking has been leaving them.
        const double share = std::clamp(saleLines / std::max(1.0, saleLines + restockLines), 0.5, 0.97);
        const double sales = day == first ? 0 : budget * share;
        const int start = counts_.lines;
        const int salesBefore = counts_.sales;
        // As many sales as the lines a sale has had on average fill; the fraction left is
        // a sale more on some days.
        const int documents = int(sales / linesPerSale + random_.unit());
        for (int n = 0; n < documents; ++n) {
            // Sales spread over the opening hours, 8:00 to 18:59.
            const int minute = 8 * 60 + std::min(659, n * 660 / documents + random_.below(5));
            clock_ = QDateTime(day, QTime(minute / 60, minute % 60, random_.below(60)));
            sale(day);
        }
        saleLines += counts_.lines - start;
        // The average comes from every sale of the year so far, not just this day's sales.
        if (counts_.sales > 0 && counts_.sales > salesBefore) linesPerSale = (saleLines - 80) / counts_.sales;
    }
    commit();
    // If the hand-over day falls in a month the loop has not reached, that month change runs as
    // well, after the last batch has been committed.
    if (handOver.month() != month_.month() || handOver.year() != month_.year()) changeMonth(handOver);
    if (progress_) progress_(QStringLiteral("Movimentos: 100%"));
    return counts_;
}

// Counts a few shelves and commits them before the working date moves to `day`. The month-change
// screen does the work as it is built; if it is not shown, the prompter's last message (or a
// general one) is thrown. month_ moves only on success.
void DemoYear::changeMonth(const QDate& day) {
    stocktake(day);
    commit();
    ctx_.session.setWorkingDate(store::FormatDate(day));
    stock::MudaMes screen(ctx_);
    if (!screen.shown()) {
        const auto* prompter = dynamic_cast<const DemoPrompter*>(&ctx_.prompter);
        throw store::DbError(prompter && !prompter->lastError.isEmpty()
                                 ? prompter->lastError
                                 : QStringLiteral("A mudança de mês não pôde ser feita."));
    }
    month_ = day;
}

// Receives, as purchase documents, either the full opening stock of every stocked non-kit product
// that has a supplier, or each pending order due on or before `day`. std::map visits the suppliers
// in index order, so the same seed gives the same documents.
void DemoYear::deliver(const QDate& day, bool everything) {
    const auto& products = catalogue_.products;
    std::map<int, QList<int>> due;
    if (everything) {
        for (int i = 0; i < int(products.size()); ++i)
            if (products[std::size_t(i)].stock && !products[std::size_t(i)].kit &&
                products[std::size_t(i)].supplier >= 0)
                due[products[std::size_t(i)].supplier] << i;
    } else {
        for (auto& [supplier, list] : pending_) {
            // Orders due later stay at the front; the ones due now are moved to the back, taken,
            // and then erased from the pending list.
            auto late = std::stable_partition(list.begin(), list.end(),
                                              [&](const Pending& p) { return p.due > day; });
            for (auto it = late; it != list.end(); ++it)
                due[supplier] << it->product;
            list.erase(late, list.end());
        }
    }
    int minute = 7 * 60;
    for (const auto& [supplier, list] : due) {
        // A supplier with 95 items due gets three documents of 40, 40 and 15 lines, stamped one
        // minute apart from 7:00 and never later than 7:59.
        for (qsizetype from = 0; from < list.size(); from += purchaseLines) {
            clock_ = QDateTime(day, QTime(minute / 60, minute % 60, random_.below(60)));
            minute = std::min(minute + 1, 7 * 60 + 59);
            purchase(supplier, list.mid(from, purchaseLines), day, everything);
        }
    }
}

// Enters one supplier invoice the way the entry screen does, with the buyer as user. Each product
// is filled up to its maximum stock; the line's sale price becomes the product's first price, and
// a kit that contains a product whose cost changed reads its new prices back. After closing,
// restocking bought on terms queues each payable at its due date so that collect pays it.
void DemoYear::purchase(int supplier, const QList<int>& items, const QDate& day, bool opening) {
    if (!batch_) batch_ = std::make_unique<store::Transaction>(ctx_.db());
    store::Database& db = ctx_.db();
    DemoParty& from = catalogue_.suppliers[std::size_t(supplier)];
    // The buyer enters the invoice on the day it arrives, as the entry screen has it.
    ctx_.session.setUser(catalogue_.buyer, QString(), register_);
    ctx_.session.setWorkingDate(store::FormatDate(day));
    stock::DocumentHeader header;
    header.tipoMov = QStringLiteral("01");
    // The supplier's counter is padded to six digits: 42 becomes "000042".
    header.documento = QStringLiteral("%1").arg(from.nextInvoice++, 6, 10, QLatin1Char('0'));
    header.vendedor = catalogue_.buyer;
    header.cliente = from.codigo;
    header.dataEmissao = day;
    const stock::EntryDocument doc{writer_.open(header), header.tipoMov, header.documento, from.codigo, day};
    stock::StockEntry::Options options;
    options.workingDate = day;
    options.casas = 2;
    options.casas2 = 2;
    options.vendedor = catalogue_.buyer;
    stock::StockEntry entry(db, options, [this] { return clock_; });
    double total = 0;
    int written = 0;
    for (const int index : items) {
        DemoProduct& product = catalogue_.products[std::size_t(index)];
        // Cleared so that a later sale can queue this product again.
        ordered_[std::size_t(index)] = false;
        stock::EntryItem item;
        item.codigo = product.codigo;
        // A product with a maximum of 50 and 7.5 on hand is bought 43; at least one unit is always
        // bought.
        item.quant = std::max(1.0, std::ceil(product.estMax - product.onHand));
        // Now and then the supplier's price goes up.
        const bool costChanged = !opening && random_.chance(0.12);
        if (costChanged) product.pc = store::Round(product.pc * (1 + random_.between(0.01, 0.06)), 2);
        item.custo = product.pc;
        // Goods that spoil carry their expiry date, a season to a year ahead, kept in the store room.
        if (perishable(product)) {
            item.validade = day.addDays(45 + random_.below(320));
            item.local = QStringLiteral("DEPÓSITO");
        }
        const auto line = entry.addLine(doc, item);
        if (!line) throw store::DbError(line.message);
        product.onHand += item.quant;
        product.pv[0] = line->pv;
        total = store::Round(total + line->total, 2);
        ++written;
        if (costChanged) updateKits(product);
    }
    // Restocking is mostly bought on terms (one to three instalments 30 days apart); the
    // opening stock was paid at once.
    stock::PurchasePayment payment;
    const bool terms = !opening && random_.chance(0.6);
    if (terms) {
        payment.tipoVenda = stock::PurchasePayment::aPrazo;
        payment.tipoPgto = QStringLiteral("NOTA");
        payment.parcelas = 1 + random_.below(3);
        // A total of 100 in three instalments gives 33.33 each, while the amount financed stays
        // the full total.
        payment.valorParcela = store::Round(total / payment.parcelas, 2);
        payment.valorFinanciado = total;
        payment.dataInicial = day;
        payment.mensal = false;
        payment.intervalo = 30;
    }
    const auto ordem = stock::PurchaseClosing(ctx_, [this] { return clock_; }).close(doc.numero, total, payment);
    if (!ordem) throw store::DbError(ordem.message);
    if (terms) {
        for (const finance::Accounts::Row& a : accounts_.ofDocument(doc.numero)) {
            receivables_.emplace(store::ParseDateText(a.vencimento), Receivable{a.sequencia, a.numeroDoc, a.valor, true});
            ++counts_.payables;
        }
    }
    ++counts_.entries;
    wrote(written);
}

// Draws three weighted products; kits, fractional goods, unstocked items and those with fewer than
// three units are skipped. A product with 10 on hand is counted at 9 or 8. The tracked stock and
// the line count change only if the adjustment succeeds, and one product can be drawn twice.
void DemoYear::stocktake(const QDate& day) {
    if (!batch_) batch_ = std::make_unique<store::Transaction>(ctx_.db());
    clock_ = QDateTime(day, QTime(7, 30));
    stock::StockAdjustment adjustment(ctx_.db(), [this] { return clock_; });
    // A few shelves are counted at the month's turn; a unit or two has gone missing.
    for (int n = 0; n < 3; ++n) {
        DemoProduct& product = catalogue_.products[std::size_t(pickProduct())];
        if (!product.stock || product.kit || product.fractional || product.onHand < 3) continue;
        const double counted = product.onHand - 1 - random_.below(2);
        if (!adjustment.adjust(product.codigo, counted, 2, catalogue_.buyer)) continue;
        product.onHand = counted;
        wrote(1);
    }
}

bool DemoYear::perishable(const DemoProduct& product) {
    // Chapters of the goods nomenclature that spoil on the shelf: cement and lime (25),
    // fertilisers (31), paints and varnishes (32), glues (35), other chemicals (38).
    static const QList<int> chapters{25, 31, 32, 35, 38};
    // An NCM starting "3209" gives chapter 32 and counts as perishable; one starting "73" does
    // not.
    return product.ps == QLatin1String("P") && chapters.contains(product.ncm.left(2).toInt());
}

// The kits holding a component whose cost changed were priced again with the line; the
// sales read their new price.
void DemoYear::updateKits(const DemoProduct& component) {
    store::Database& db = ctx_.db();
    for (const int index : component.kits) {
        DemoProduct& kit = catalogue_.products[std::size_t(index)];
        // Reads back what the database now holds for each kit; a kit with no row keeps its prices
        // in memory unchanged.
        if (const auto row = db.selectOne(QStringLiteral("SELECT Pc, Pv FROM Produtos WHERE Codigo = ?"), {kit.codigo})) {
            kit.pc = row->value(0).toDouble();
            kit.pv[0] = row->value(1).toDouble();
        }
    }
}

// Weighted draw: the first running sum greater than the point. With sums 2, 3, 6 and a point of
// 2.5 it returns 1. The catalogue must not be empty, since back() is read, and the min keeps the
// index inside the list.
int DemoYear::pickProduct() {
    const double at = random_.unit() * cumulative_.back();
    const auto found = std::upper_bound(cumulative_.begin(), cumulative_.end(), at);
    return int(std::min<std::ptrdiff_t>(found - cumulative_.begin(), std::ptrdiff_t(cumulative_.size()) - 1));
}

double DemoYear::quantityFor(const DemoProduct& product) {
    const QString& unit = product.unidade;
    if (product.fractional) {
        if (unit == QLatin1String("KG")) return 0.25 * random_.between(2, 20);
        if (unit == QLatin1String("M3")) return 0.5 * random_.between(1, 6);
        return 0.5 * random_.between(2, 60);
    }
    if (unit == QLatin1String("SC")) return random_.between(1, 10);
    if (unit == QLatin1String("M2")) return random_.between(10, 80);
    const double r = random_.unit();
    // Counted goods are usually single units: one with a chance of 0.7, two with 0.18, otherwise
    // three to six.
    return r < 0.7 ? 1 : r < 0.88 ? 2 : random_.between(3, 6);
}

// A kit can be sold only if every component has perKit * quantity on hand. Goods that keep no
// stock can always be sold.
bool DemoYear::sellable(const DemoProduct& product, double quantity) const {
    if (product.kit) {
        for (const auto& [component, perKit] : product.components)
            if (catalogue_.products[std::size_t(component)].onHand < perKit * quantity) return false;
        return true;
    }
    return !product.stock || product.onHand >= quantity;
}

// Lowers the tracked stock of the product, or of each component of a kit, and queues a restock
// order once a product reaches its minimum, unless one is pending or it has no supplier.
void DemoYear::sold(int index, double quantity, const QDate& day) {
    DemoProduct& product = catalogue_.products[std::size_t(index)];
    const auto lower = [&](int which, double amount) {
        DemoProduct& p = catalogue_.products[std::size_t(which)];
        p.onHand = store::Round(p.onHand - amount, casas);
        if (p.onHand <= p.estMin && !ordered_[std::size_t(which)] && p.supplier >= 0) {
            ordered_[std::size_t(which)] = true;
            // Delivered on the supplier's weekday, once its lead time has passed.
            const DemoParty& supplier = catalogue_.suppliers[std::size_t(p.supplier)];
            // A sale on a Monday with a three-day lead time and a Tuesday supplier reaches
            // Thursday first, then moves on to the following Tuesday: due eight days after the
            // sale.
            QDate due = day.addDays(supplier.leadDays);
            while (due.dayOfWeek() != supplier.weekday)
                due = due.addDays(1);
            pending_[p.supplier].push_back({which, due});
        }
    };
    if (product.kit) {
        for (const auto& [component, perKit] : product.components)
            lower(component, perKit * quantity);
    } else if (product.stock) {
        lower(index, quantity);
    }
}

// Rings up one counter sale of up to ten items and pays it in cash or on terms. A sale whose lines
// were all refused or removed is cancelled and does not count as a sale.
void DemoYear::sale(const QDate& day) {
    // The items first: a customer who finds nothing in stock buys nothing.
    struct Item {
        int product;
        double quantity;
    };
    QList<Item> items;
    int wanted = 1;
    // Each further item comes with a chance of 0.55, so most sales hold one to three items.
    while (wanted < 10 && random_.chance(0.55))
        ++wanted;
    for (int i = 0; i < wanted; ++i) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            const int index = pickProduct();
            const DemoProduct& product = catalogue_.products[std::size_t(index)];
            const double quantity = quantityFor(product);
            if (!sellable(product, quantity)) continue;
            // Two lines of one product in a sale must both fit in the stock.
            bool again = false;
            // A product already in the list ends the attempts for this item instead of adding a
            // second line, since sellable checks each quantity against the whole stock on its own.
            for (const Item& item : items)
                again = again || item.product == index;
            if (again) break;
            items << Item{index, quantity};
            break;
        }
    }
    if (items.isEmpty()) return;
    if (!batch_) batch_ = std::make_unique<store::Transaction>(ctx_.db());

    const bool withCustomer = !catalogue_.customers.empty() && random_.chance(0.35);
    const DemoParty* customer = nullptr;
    if (withCustomer) {
        // A few regulars buy most often.
        const double u = random_.unit();
        // Squaring the draw favours the start of the list: a draw of 0.5 lands a quarter of the
        // way in.
        customer = &catalogue_.customers[std::size_t(u * u * double(catalogue_.customers.size()))];
    }
    const double s = random_.unit();
    // The first seller gets 40% of the sales, the second 35%, the third the rest; with fewer
    // sellers the last one takes the overflow. At least one seller is needed.
    const QString& seller = catalogue_.sellers[std::min<qsizetype>(s < 0.4    ? 0
                                                                   : s < 0.75 ? 1
                                                                              : 2,
                                                                   catalogue_.sellers.size() - 1)];
    const int tier = customer && customer->company && random_.chance(0.5) ? 1 : random_.chance(0.03) ? 3 : 0;
    // Now and then one item is rung up and then given up before paying.
    const int dropped = items.size() > 1 && random_.chance(0.05) ? random_.below(int(items.size())) : -1;

    // The seller at the shop's one till, on the sale's day, as the counter sale has them.
    if (prompter_) prompter_->lastError.clear();
    ctx_.session.setUser(seller, QString(), register_);
    ctx_.session.setWorkingDate(store::FormatDate(day));
    engine_->setSeller(seller, QString());
    const qint64 numero = engine_->start();
    int written = 0;
    qint64 droppedLine = 0;
    for (int i = 0; i < int(items.size()); ++i) {
        const Item& item = items[i];
        const DemoProduct& product = catalogue_.products[std::size_t(item.product)];
        sales::SaleEngine::Item typed;
        typed.codigo = product.codigo;
        typed.quant = item.quantity;
        typed.preco = product.pv[tier] > 0 ? product.pv[tier] : product.pv[0];
        typed.tier = tier;
        const std::optional<qint64> sequencia = engine_->include(typed, false, false);
        check();
        clock_ = clock_.addSecs(random_.between(3, 20));
        if (!sequencia) continue; // refused (said to nobody): left out
        // A kit line counts once for itself and once for each of its components.
        written += 1 + int(product.components.size());
        // The dropped item is not taken off the tracked stock unless its removal fails below.
        if (i == dropped)
            droppedLine = *sequencia;
        else
            sold(item.product, item.quantity, day);
    }
    if (droppedLine) {
        const Item& item = items[dropped];
        if (engine_->remove(droppedLine, false))
            written -= 1 + int(catalogue_.products[std::size_t(item.product)].components.size());
        else
            sold(item.product, item.quantity, day);
        check();
    }
    if (engine_->lines().isEmpty()) {
        engine_->cancelEmpty();
        check();
        wrote(written);
        return;
    }
    if (customer) {
        engine_->setCustomer(customer->codigo, false);
        // Firms with a discount of their own mostly get it at the counter.
        if (customer->desconto > 0 && random_.chance(0.8) && engine_->customerDiscount()) ++written;
        check();
    }

    // Some customers buy on terms.
    if (customer && engine_->total() >= 50 && random_.chance(0.2)) {
        payOnTerms(numero, day);
    } else {
        payCash(numero, day);
        // Now and then a customer comes back the same day with something bought.
        if (random_.chance(0.01)) written -= giveBack(numero);
    }
    ++counts_.sales;
    wrote(written);
}

// Undoes the first goods line of cash sale `numero` through the return screen, which relies on the
// prompter's answers, and returns 1 on success or 0 when nothing was returned. The refund leaves
// the till balance and the stock goes back to the tracked products: to the components in the case
// of a kit.
int DemoYear::giveBack(qint64 numero) {
    if (!prompter_) return 0;
    prompter_->lastError.clear();
    stock::Estorno screen(ctx_, [this] { return clock_; });
    screen.load();
    screen.txtTipoMov = stock::Estorno::saidas;
    // The screen looks the sale up by its Ordem in IdMovimento, not by the internal number.
    screen.txtCupom = ctx_.db().scalar(QStringLiteral("SELECT Ordem FROM IdMovimento WHERE Numero = ?"), {numero}).toString();
    if (!screen.btnListar()) return 0;
    // Takes the first line with sign "+" that is not a free line.
    const auto line = std::find_if(screen.lines.begin(), screen.lines.end(), [](const stock::Estorno::Line& l) {
        return l.sinal == QLatin1String("+") && l.codProd != stock::MovementWriter::freeLine;
    });
    if (line == screen.lines.end()) return 0;
    line->marked = true;
    const stock::Estorno::Line returned = *line;
    if (!screen.btnEstornar()) {
        check();
        return 0;
    }
    // The refund left the till; the goods are back on the shelf.
    cashBalance_ = store::Round(cashBalance_ - returned.preTot, 2);
    int lines = 1;
    for (std::size_t i = 0; i < catalogue_.products.size(); ++i) {
        DemoProduct& product = catalogue_.products[i];
        if (product.codigo != returned.codProd) continue;
        if (product.kit) {
            for (const auto& [component, perKit] : product.components)
                catalogue_.products[std::size_t(component)].onHand += perKit * returned.quant;
        } else if (product.stock) {
            product.onHand += returned.quant;
        }
        break;
    }
    ++counts_.returns;
    return lines;
}

namespace {

// Cash is paid with the next round note (5, 10, 20, 50 or 100); large sums exactly.
double inNotes(double amount) {
    for (const double note : {5.0, 10.0, 20.0, 50.0, 100.0})
        if (amount <= note * 20) return store::Round(std::ceil(amount / note) * note, 2);
    return amount;
}

} // namespace

// Pays the open sale at the counter and adds what came into the till to the day's balance.
// paymentForms needs at least four entries; the first is treated as cash and is the only form paid
// in notes.
void DemoYear::payCash(qint64 numero, const QDate& day) {
    const QStringList& forms = catalogue_.paymentForms;
    const double total = engine_->total();
    sales::SaleEngine::CashPayment payment;
    const double p = random_.unit();
    payment.tipoPgto = forms[p < 0.35 ? 0 : p < 0.6 ? 1 : p < 0.8 ? 2 : 3];
    if (total >= 20 && random_.chance(0.1)) {
        // Part on a card or by PIX, the rest in cash.
        payment.tipoPgto = forms[1 + random_.below(3)];
        // With a total of 87.50 and a factor of 0.5, 43 goes on the card and the remaining 44.50
        // is paid with 45 in notes.
        payment.recebido = std::floor(total * random_.between(0.3, 0.7));
        payment.tipoPgto2 = forms[0];
        payment.recebido2 = inNotes(store::Round(total - payment.recebido, 2));
    } else if (payment.tipoPgto == forms[0]) {
        payment.recebido = inNotes(total);
    }
    // Left at 0 the amount received is the total.
    if (!engine_->checkCash(payment, false)) throw store::DbError(QStringLiteral("Pagamento recusado."));
    const double troco = engine_->change(payment.recebido, payment.recebido2);
    // The register is opened before the sale's rows go into it.
    openCash(day);
    const auto cupom = engine_->closeCash(payment, true);
    check();
    if (!cupom) throw store::DbError(QStringLiteral("A venda %1 não pôde ser fechada.").arg(numero));
    // What the closing put in the till: the amounts received less the change.
    cashBalance_ = store::Round(cashBalance_ + payment.recebido + payment.recebido2 - troco, 2);
}

// Closes the open sale on one to three instalments 30 days apart and queues each one, with the
// NumeroDoc read back from ContasPagRec, so that collect can receive it. A down payment goes into
// the till.
void DemoYear::payOnTerms(qint64 numero, const QDate& day) {
    const QStringList& forms = catalogue_.paymentForms;
    const double total = engine_->total();
    sales::TermsPlan plan;
    plan.dataInicial = day;
    const double p = random_.unit();
    plan.tipoPgto = forms[p < 0.35 ? 0 : p < 0.6 ? 1 : p < 0.8 ? 2 : 3];
    // A third put something down: a round part of the total.
    if (random_.chance(0.33)) plan.entrada = std::max(1.0, std::floor(total * random_.between(0.1, 0.4)));
    const int parcelas = 1 + random_.below(3);
    const auto amounts = finance::InstalmentPlan::amounts(total, plan.entrada, 0, parcelas);
    const QList<double> values = finance::InstalmentPlan::values(amounts, parcelas);
    const QList<QDate> due = finance::InstalmentPlan::dueDates(day, parcelas, true, 30);
    for (int i = 0; i < parcelas; ++i)
        plan.parcelas << sales::TermsPlan::Instalment{values[i], due[i]};
    const auto written = engine_->closeOnTerms(plan, QString());
    check();
    if (!written || written->size() != parcelas)
        throw store::DbError(QStringLiteral("A venda %1 não pôde ser fechada.").arg(numero));
    for (int i = 0; i < parcelas; ++i) {
        const QString numeroDoc =
            ctx_.db()
                .scalar(QStringLiteral("SELECT NumeroDoc FROM ContasPagRec WHERE Sequencia = ?"),
                        {written->at(i)})
                .toString();
        receivables_.emplace(due[i], Receivable{written->at(i), numeroDoc, values[i], false});
        ++counts_.instalments;
    }
    // The shop keeps no cash flow, so the closing leaves the down payment to the till here.
    if (plan.entrada > 0)
        cashIn(numero, day,
               QStringLiteral("ENTRADA REF. VENDA A PRAZO CUPOM Nº ") +
                   QString::number(engine_->cupomTaken()),
               plan.entrada, plan.tipoPgto);
}

// Turns a message the prompter recorded into an exception. It clears the message first, so the
// next check does not throw it again.
void DemoYear::check() {
    if (!prompter_ || prompter_->lastError.isEmpty()) return;
    const QString error = prompter_->lastError;
    prompter_->lastError.clear();
    throw store::DbError(error);
}

// One opening per day. An earlier day's open till is closed first, and the balance starts again
// from zero.
void DemoYear::openCash(const QDate& day) {
    if (cashDay_ == day) return;
    if (cashDay_.isValid()) closeCash();
    cash_.LancaCaixa(register_, 0, store::FormatDate(day), finance::CashBook::abertura, 0,
                     finance::CashBook::abertura, QStringLiteral("VARIOS"));
    cashDay_ = day;
    cashBalance_ = 0;
}

// Closes the till between 19:00 and 19:29 with the balance gathered that day. A transaction is
// opened here because the close can come right after a commit.
void DemoYear::closeCash() {
    if (!cashDay_.isValid()) return;
    if (!batch_) batch_ = std::make_unique<store::Transaction>(ctx_.db());
    clock_ = QDateTime(cashDay_, QTime(19, random_.below(30), random_.below(60)));
    cash_.LancaCaixa(register_, 0, store::FormatDate(cashDay_), finance::CashBook::fechamento, cashBalance_,
                     finance::CashBook::fechamento, QStringLiteral("VARIOS"));
    cashDay_ = QDate();
}

// Records money that arrives outside a sale closing, opening the day's till first if needed.
void DemoYear::cashIn(qint64 numero, const QDate& day, const QString& descricao, double valor,
                      const QString& tipoPgto) {
    openCash(day);
    cash_.LancaCaixa(register_, numero, store::FormatDate(day), descricao, valor,
                     QStringLiteral("ENTRADA NO CAIXA"), tipoPgto);
    cashBalance_ = store::Round(cashBalance_ + valor, 2);
}

// Takes queued instalments in due-date order. One whose due date has already passed, such as one
// due on a skipped Sunday, is dropped and stays open. Supplier bills are paid by bank slip with no
// till entry; customer instalments come in as cash, are posted to the register and raise the
// balance.
void DemoYear::collect(const QDate& day) {
    while (!receivables_.empty() && receivables_.begin()->first <= day) {
        const Receivable r = receivables_.begin()->second;
        const bool late = receivables_.begin()->first < day;
        receivables_.erase(receivables_.begin());
        // One customer in eight never pays and stays overdue; the shop pays its suppliers
        // on the day, at the bank.
        if (late || (!r.payable && random_.chance(0.125))) continue;
        if (!batch_) batch_ = std::make_unique<store::Transaction>(ctx_.db());
        if (!r.payable) openCash(day);
        const double valor = r.valor;
        finance::Accounts::Settlement s;
        s.descBaixa = (r.payable ? QStringLiteral("CONTA PAGA EM ") : QStringLiteral("CONTA RECEBIDA EM ")) +
                      store::FormatDate(day);
        s.dataBaixa = store::FormatDate(day);
        s.pago = QStringLiteral("SIM");
        s.tipoPgto = r.payable ? QStringLiteral("BOLETO") : QStringLiteral("DINHEIRO");
        s.caixaDescricao =
            QStringLiteral("PARCELA ") + r.descricao + QStringLiteral(" (") + s.tipoPgto + QLatin1Char(')');
        s.valor = s.valorPago = valor;
        std::optional<finance::Accounts::CashPosting> posting;
        if (!r.payable) posting = finance::Accounts::CashPosting{register_, store::FormatDate(day), {}};
        const auto settled = accounts_.settle(r.sequencia, s, store::FormatDate(day), 2, posting);
        if (!settled) throw store::DbError(settled.message);
        if (!r.payable) cashBalance_ = store::Round(cashBalance_ + valor, 2);
    }
}

// Adds to the year's count and to the open batch. Since it is called once per whole document, a
// commit never splits one. 4500 lines out of 20000 reports 22%; the figure stops at 99 until run
// reports 100, and qint64 keeps lines * 100 from overflowing.
void DemoYear::wrote(int lines) {
    counts_.lines += lines;
    batchLines_ += lines;
    if (batchLines_ >= batchSize) commit();
    if (progress_ && target_ > 0) {
        const int percent = std::min(99, int(qint64(counts_.lines) * 100 / target_));
        if (percent != reported_) {
            reported_ = percent;
            progress_(QStringLiteral("Movimentos: %1% (%2 de %3 lançamentos)")
                          .arg(percent)
                          .arg(store::FormatNumber(counts_.lines, 0), store::FormatNumber(target_, 0)));
        }
    }
}

// Commits and drops the open transaction; the next write opens a new one.
void DemoYear::commit() {
    if (!batch_) return;
    batch_->commit();
    batch_.reset();
    batchLines_ = 0;
}

} // namespace maintenance
