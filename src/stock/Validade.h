#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace stock {

// The expiry lots close to their date: the active lots of `Validade` whose expiry date is
// at most `txtDias` days from today (lots already expired included), and the closing of
// the lots the user marks (`Ativo` "N").
class Validade {
public:
    struct Lot {
        int lote = 0;
        QString codProd, descricao; // empty description when the product is gone
        double quant = 0;
        QDate inclusao, validade;
        QString local;
        bool marked = false;
    };

    static inline const QString caption = QStringLiteral("Relatório de lotes de produtos a vencer");

    explicit Validade(context::AppContext& ctx);

    QString txtDias = QStringLiteral("30");
    QList<Lot> lots;
    QString focus;

    // Lists the lots due within the days typed; false when the days are not a number.
    bool btnListar(const QDate& today = QDate::currentDate());
    // Asks, closes the marked lots and lists again; true when lots were closed.
    bool btnBaixar(const QDate& today = QDate::currentDate());

    // The grid: its headings and the text of each lot's columns (the mark column apart).
    static QStringList columns();
    QList<QStringList> gridRows() const;

private:
    context::AppContext& ctx_;
};

} // namespace stock
