#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace stock {

// The picker of the electronic-invoice batches kept in `Lotes`, read from the shop's own
// database: the batches sent (`Enviado` "S"), or all of them when `chkTodosLotes` is on.
// Its answer (`result`) is the chosen batch number, or "CANCELADO".
class ConsultaLote {
public:
    static inline const QString caption = QStringLiteral("Lotes de NF-e");

    explicit ConsultaLote(context::AppContext& ctx);

    bool chkTodosLotes = false;
    // The rows shown: number as "000000", date, count of invoices, receipt.
    QList<QStringList> rows;
    QList<int> numbers; // the batch number of each row
    QString result = QStringLiteral("CANCELADO");

    static QStringList columns();
    // Reads the list again (at opening and when the check box changes).
    void load();
    // The row chosen (Enter, double click or OK); false when no row is.
    bool choose(int row);
    void btnCancelar() { result = QStringLiteral("CANCELADO"); }

private:
    context::AppContext& ctx_;
};

} // namespace stock
