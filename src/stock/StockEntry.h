#pragma once

#include "stock/MovementWriter.h"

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

// An entry document as its lines need it.
struct EntryDocument {
    qint64 numero = 0;
    QString tipoMov;    // two characters, below "20"
    QString documento;  // the supplier's document number
    QString fornecedor; // supplier code (a customer code for type "04")
    QDate data;         // the document's date
};

// What the entry screen types for one line.
struct EntryItem {
    QString codigo;
    double quant = 0;
    double custo = 0; // the purchase price of one unit
    QString ref1;
    QString ref2;
    QDate validade{}; // the expiry date, when one was typed
    QString local{};  // where the goods are kept, with the expiry date
};

// A product as the entry screen shows it.
struct EntryProduct {
    QString codigo;
    QString descricao;
    QString unidade;
    QString referencia;
    double pc = 0;
    double pv = 0;
    int estoque = 0;
};

// The line written, as the entry list shows it.
struct EntryResult {
    qint64 sequencia = 0;
    QString codigo;
    QString descricao;
    QString referencia;
    QString unidade;
    double quant = 0;
    double custo = 0;
    double pv = 0;   // the sale price after the line
    double total = 0; // quantity × cost
    QString lote;
};

// The lines of a stock entry and everything one line changes, each line in one transaction:
// the lot, the movement line (stock raised when the product keeps stock), the kit's
// components, the product's purchase dates and cost, its sale price by the markup, the
// expiry row, the purchase-price history, the change log, and the cost of the kits that
// contain it.
class StockEntry {
public:
    using Clock = std::function<QDateTime()>;
    struct Options {
        QDate workingDate;               // the login's working date: price dates, price history
        int casas2 = 2;                  // the shop's price decimals
        int casas = 2;                   // the shop's quantity decimals
        bool desativarAcrescimo = false; // the workstation keeps sale prices as they are
        QString vendedor;                // who enters the goods
    };

    StockEntry(store::Database& db, Options options, Clock now = {});

    // The product with that code, or with that barcode when `barcode`.
    std::optional<EntryProduct> product(const QString& code, bool barcode = false);

    // Writes the line and all it changes. Refused (nothing written) when the product does
    // not exist.
    store::Outcome<EntryResult> addLine(const EntryDocument& doc, const EntryItem& item);

    // Removes a line listed on the entry screen with the component lines of a kit: the
    // stock it raised is taken out again (the component's sales figures given back); the
    // lot, expiry, price-history rows and prices stay. "Erro grave, sequência não
    // encontrada!" when the line is gone.
    store::Outcome<MovementLine> removeLine(qint64 sequencia);
    // Removes every line of the document as removeLine does, then its header. False when
    // there is no such header.
    bool deleteDocument(qint64 numero);

    // The document's lines as the entry screen lists them (kit components left out), by
    // `Sequencia`.
    QList<EntryResult> lines(qint64 numero);

private:
    QDateTime now() const;
    void enterComponents(const MovementLine& kitLine, double units);
    void updateKitsContaining(const QString& code);

    store::Database& db_;
    Options options_;
    Clock clock_;
    MovementWriter writer_;
};

} // namespace stock
