#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace context {
struct AppContext;
}
namespace finance {

// The menu screen of the customer credit ledger: the customer and the period its commands
// work on, above a grid of commands that open the ledger's screens and reports. Settling,
// the statement and the customer's report need the customer chosen first.
class Confia {
public:
    static inline const QString caption = QStringLiteral("CONFIA - Controle de Fiados");

    struct Command {
        QString name;    // "MenuLancamentos"
        QString caption; // as the grid shows it
        QString screen;  // the screen opened; empty when it opens `report`
        QString report;
        QString permission;    // empty: anyone who opened the menu
        bool customer = false; // needs the customer chosen
    };

    // The commands, in the grid's order.
    static const QList<Command>& commands();

    // Opens one of the ledger's screens for the customer chosen (empty: none); the screen's
    // result. When absent the screens are opened by name, without the customer.
    using CustomerScreen = std::function<QString(const QString& screen, const QString& cliente)>;

    explicit Confia(context::AppContext& ctx, CustomerScreen open = {}) : ctx_(ctx), open_(std::move(open)) {}

    QString txtCodigo; // the customer, "000000"
    QString lblNome;
    bool btnListaClientesEnabled = true;  // the customer list is there to pick from
    QString txtDataInicial, txtDataFinal; // the reports' period, dd/mm/yyyy
    QString focus;
    QString result;

    // The period: the working month up to the working date.
    void load();
    void leaveTxtCodigo();
    void btnListaClientes();
    // Whether the command's screen or report exists in this program.
    bool built(const QString& name) const;
    void run(const QString& name);
    void btnSair() { result = QStringLiteral("OK"); }

private:
    bool customerChosen();
    // The period's end (and start, when `start` is given) read back; false with "Data inválida!".
    bool period(QString* start, QString& end);

    context::AppContext& ctx_;
    CustomerScreen open_;
};

} // namespace finance
