#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace store {
class Database;
}

namespace stock {

// Sets a product's stock to a counted quantity. The difference is recorded as a movement
// line without a document ("ACERTO ESTOQUE": an entry of type "01" when the count is
// higher, an exit of type "20" when lower) and `Quant` becomes the count less
// `QuantInicial`, whatever the product's `Estoque` setting.
class StockAdjustment {
public:
    using Clock = std::function<QDateTime()>;

    static inline const QString documento = QStringLiteral("ACERTO ESTOQUE");

    struct Product {
        QString codigo;
        QString descricao;
        double quantInicial = 0;
        double quant = 0;
        // The stock on hand as the screen shows it, rounded to `casas`.
        double onHand(int casas) const;
    };
    // What an adjustment did.
    struct Result {
        QString codigo;
        QString descricao;
        double before = 0;     // stock on hand before, rounded to `casas`
        double after = 0;      // the counted quantity
        double difference = 0; // after − before, rounded; 0 when no line was written
        qint64 sequencia = 0;  // the line written, 0 when none
    };

    explicit StockAdjustment(store::Database& db, Clock now = {});

    // The product with that code; nullopt when there is none. Throws store::DbError.
    std::optional<Product> product(const QString& code);
    // Adjusts the product to `counted` in one transaction; nullopt when there is no such
    // product. `vendedor` is the user who counted. Throws store::DbError.
    std::optional<Result> adjust(const QString& code, double counted, int casas, const QString& vendedor);

private:
    QDateTime now() const;

    store::Database& db_;
    Clock clock_;
};

} // namespace stock
