#pragma once

#include <QDate>
#include <QString>

namespace context {
struct AppContext;
}
namespace stock {

// Asks the date of the stock report ("RELESTOQUE") and shows it on the report screen.
class RelEstoque {
public:
    static inline const QString caption = QStringLiteral("Relatório de estoque em determinada data");

    explicit RelEstoque(context::AppContext& ctx) : ctx_(ctx) {}

    QString txtData; // dd/mm/yyyy
    QString focus;
    QString result; // "OK" once the report was shown, "CANCELAR"

    // The date starts as the working date, or today.
    void load(const QDate& today = QDate::currentDate());
    // "Data inválida!" for a date that is none; otherwise shows the report.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

private:
    context::AppContext& ctx_;
};

} // namespace stock
