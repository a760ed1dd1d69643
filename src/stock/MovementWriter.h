#pragma once

#include "store/Outcome.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace store {
class Database;
}

namespace stock {

// Refusals of the writer's steps (see store::Outcome).
template <typename T> using Outcome = store::Outcome<T>;

// The header of a document as it is opened.
struct DocumentHeader {
    QString tipoMov{};
    QString documento{};
    QString vendedor{};
    QString cliente{}; // supplier of an entry (customer for type "04"), customer of an exit
    QDate dataEmissao{};
    double frete = 0; // entries
};

// The values of one `Movimentos` row; `Sequencia` is given by the database.
struct MovementLine {
    qint64 numero = 0;
    QString natMov; // "E" entry, "S" exit
    QString sinal = QStringLiteral("+");
    QString tipoMov;
    QDate dataMov;
    int conta = 0; // 0 entries and adjustments, 999 sale items, 777 kit components
    QString sitConta;
    QString descricao;
    QString codProd; // "000000" on free lines
    QString vendedor;
    QString cliente;
    double quant = 0; // always positive: natMov gives the direction
    QString unidade;
    double preCompra = 0;
    double preUnit = 0;
    double preTot = 0;
    QString lote;
    QString ref1;
    QString ref2;
    QString documento;
    QString ps;
    double aliqICMS = 0;
    QString cfop;
    QString ncm;
    double aliqISSQN = 0;

    bool isEntry() const { return natMov == QLatin1String("E"); }
    // The line's effect on stock: +quant for an entry, -quant for an exit.
    double signedQuant() const { return isEntry() ? quant : -quant; }
    bool operator==(const MovementLine&) const = default;
};

// What closing a document stores in its header.
struct Closing {
    QDate dataSaida{}; // the computer's date when not given
    QString tipoPgto{};
    QString dadosPgto{};
    double valorConta = 0;
    QString tipoVenda{}; // "A VISTA", "A PRAZO", ...
    // Sales store these again at closing; left alone when not given.
    std::optional<double> troco{};
    std::optional<QString> cliente{};
    std::optional<QString> vendedor{};
};

// What a sold quantity does to a product whose `Estoque` is 1 (a negative quantity gives
// it back: a removed sale line, a kit component received on an entry).
struct SaleEffect {
    double quantity = 0;
    int casas = 2;          // the company's quantity decimals
    QDate lastSale{};       // stored in `Duv` when valid
    bool oldestLot = false; // also lower the oldest lot that still has stock
};

// One `Composicao` row of a kit with what the sale screens need of its component.
struct Component {
    QString codigo;   // the component's product code
    double quant = 0; // per unit of the kit
    QString descricao;
    QString unidade;
    double pc = 0;
    double pv = 0;
    int estoque = 0;
    double onHand = 0;       // QuantInicial + Quant
    bool registered = false; // the component exists in Produtos
};

// Writes movement documents: the header, its lines with their effect on stock, the
// closing with its order number. Every writer of documents goes through here.
//
// Each call is one transaction (nested in the caller's when there is one, so a screen
// can bundle several calls into one operation). Stock moves without lost updates when
// workstations write at once: a plain change is one UPDATE of `Quant = Quant + ?`, and
// the changes that must read the product first (sales statistics, rounding, lots) lock
// its row before reading (SQLite's write lock, MariaDB's FOR UPDATE).
class MovementWriter {
public:
    using Clock = std::function<QDateTime()>;
    enum class Stock { Move, Keep };

    static inline const QString freeLine = QStringLiteral("000000");

    explicit MovementWriter(store::Database& db, Clock now = {});

    // A new header, open and counted as cancelled until closed; its `Numero`.
    qint64 open(const DocumentHeader& header);

    // Writes the line and, with Stock::Move, changes the product's `Quant` by the line's
    // signed quantity when its `Estoque` is 1. The line's `Sequencia`.
    qint64 addLine(const MovementLine& line, Stock stock = Stock::Move);
    // The line with that `Sequencia`, if any.
    std::optional<MovementLine> line(qint64 sequencia);
    // Reverses the line's effect on `Quant` (Stock::Move) and deletes it; gives the line
    // as it was. "Erro grave, sequência não encontrada!" when there is none.
    Outcome<MovementLine> removeLine(qint64 sequencia, Stock stock = Stock::Move);

    // The document's visible order number: the one it has, or a new one from
    // `OrdemEntrada` or `OrdemSaida` (by its type) stored in `Ordem`.
    // "Número de identificação não encontrado!" when the header or the new number is missing.
    Outcome<int> takeOrder(qint64 numero);
    // Closes the header and gives its order number (taken now unless it already had one).
    Outcome<int> close(qint64 numero, const Closing& closing);
    // The stamp of a document left without closing: cancelled, with the time it was left.
    // False when there is no such header.
    bool abandon(qint64 numero);

    // `Quant` + delta for a product whose `Estoque` is 1, in one statement. False when
    // nothing changed: no such product, no stock control, or a delta of 0.
    bool changeStock(const QString& code, double delta);
    // A sold quantity on a product whose `Estoque` is 1: `Quant` lowered and rounded to
    // `casas`, the current month's `Vendas` slot (rounded to `casas`) and `VendasAno` raised,
    // `Duv` set, the oldest lot lowered when asked (its `Numero` in `lot` when given). False
    // when nothing was changed.
    bool applySale(const QString& code, const SaleEffect& effect, std::optional<qint64>* lot = nullptr);
    // Lowers the first lot of the product with `Quant` > 0 (by `DataCompra`, then `Numero`)
    // by `quantity`, rounded to `casas`; only that lot. Its `Numero`, or nullopt when the
    // product has no lot with stock.
    std::optional<qint64> reduceOldestLot(const QString& code, double quantity, int casas);
    // The kit's components, in the order they were registered; empty for a plain product.
    QList<Component> components(const QString& kit);

    // A sale item in one transaction: the item line, then for a plain product its sale
    // effect (stock, statistics, oldest lot), or for a kit one line per component (`Conta`
    // 777, the component's description, code and `Pv`, quantity per unit × the item's,
    // `PreTot` rounded to 2 places, `Ref1` empty, the rest as the item) and the sale effect
    // on each component instead of the kit. A line without a lot of its own records in
    // `Lote` the lot its sale lowered, so that removing it gives that lot its quantity
    // back. The item line's `Sequencia`. The component lines follow their kit's line
    // directly: that is how they are found again.
    qint64 addSaleLine(const MovementLine& item, const QDate& workingDate, int casas);
    // A grouped sale item sold again: `extra` more of it at the new unit price; the line's
    // quantity and total, its component lines' quantities and totals, and the sale effect of
    // the extra quantity. The line as it is now; refused when there is no such line.
    Outcome<MovementLine> growSaleLine(qint64 sequencia, double extra, double preUnit, const QDate& workingDate,
                                       int casas);
    // Removes a sale item with its component lines: gives back its stock and statistics
    // (for a kit, each component's) and the lot its sale lowered.
    // "Erro grave, sequência não encontrada!" when there is no such line.
    Outcome<MovementLine> removeSaleLine(qint64 sequencia, int casas);
    // A sale item taken back after its document was closed (a reversal): deletes the item
    // line and gives back what its sale took, as removeSaleLine does (for a kit, each
    // component's stock, statistics and lot, by the component lines written with it), but
    // the component lines stay in the document. Only the leading component lines whose
    // codes follow the kit's composition count as the kit's, so component lines left behind
    // by a kit reversed earlier are never taken for another line's.
    // "Erro grave, sequência não encontrada!" when there is no such line.
    Outcome<MovementLine> reverseSaleLine(qint64 sequencia, int casas);
    // The `Sequencia` of the component lines written for the kit line `sequencia`.
    QList<qint64> componentLines(qint64 sequencia);
    // Gives back every line of a document left open (as removeSaleLine does) and stamps
    // the header cancelled; false when there is no such header.
    bool cancelDocument(qint64 numero, int casas);

private:
    // A sold quantity of one product and the line that sold it.
    struct SoldLine {
        QString code;
        double quantity = 0;
        qint64 sequencia = 0;
        QString lote;
    };
    QDateTime now() const;
    // The sale effect of each, in code order (two workstations never wait on each other's
    // products crosswise), with the lowered lot recorded on its line.
    void applySales(QList<SoldLine> sold, const QDate& workingDate, int casas);
    // The line's sale undone: its lot, then its product's stock and statistics.
    void giveBack(const MovementLine& line, int casas);
    // The sales of several lines undone, product by product in code order.
    void giveBack(QList<MovementLine> lines, int casas);

    store::Database& db_;
    Clock clock_;
};

} // namespace stock
