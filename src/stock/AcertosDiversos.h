#pragma once

#include <QString>
#include <functional>

namespace context {
struct AppContext;
}
namespace stock {

// The reformatting of supplier codes with a zero-padded mask ("000000": a numeric code is
// padded to six digits, any other code is left as it is): the supplier register, the
// products' supplier, and the supplier named in entry documents (`TipoMov` below "20")
// and their lines. Exit documents hold a customer code in the same column and are left
// alone, so they keep pointing at their customer. The whole pass is one transaction: a
// failure leaves every code as it was.
class AcertosDiversos {
public:
    // The text of `LblCont` as the work goes on.
    using Progress = std::function<void(const QString& text)>;

    static inline const QString caption = QStringLiteral("Rotina de acertos diversos");

    explicit AcertosDiversos(context::AppContext& ctx);

    QString txtFormato; // the mask: one to ten zeros
    QString lblCont;
    QString focus;

    // Asks, then reformats; true when the codes were rewritten.
    bool btnIniciar(const Progress& progress = {});

private:
    // Rewrites `column` of `table` (rows matching `where`) value by value, showing `label`
    // and each value.
    void reformat(const QString& table, const QString& column, const QString& where, const QString& label,
                  int width, const Progress& progress);

    context::AppContext& ctx_;
};

} // namespace stock
