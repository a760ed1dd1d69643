#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace stock {

// Asks what the stock-count sheet ("RELBALANCO") or the inventory with the balances of a
// period ("RELINVENTARIO") lists: every group, or the groups ticked in the list; the
// inventory also asks its period.
class RelatorioBalanco {
public:
    enum class Tipo { Balanco, Inventario };

    explicit RelatorioBalanco(context::AppContext& ctx, Tipo tipo = Tipo::Balanco);

    const Tipo tipo;
    const QString caption;
    bool optGeral = true;      // the general listing; false: the ticked groups
    QStringList lstGrupos;     // "001-BEBIDAS"
    QList<bool> lstGruposMarc; // ticked, one per entry of lstGrupos
    QString txtDataInicial;    // inventory only, dd/mm/yyyy
    QString txtDataFinal;
    QString focus;
    QString result; // "OK" once the report was shown, "CANCELAR"

    bool asksPeriod() const { return tipo == Tipo::Inventario; }

    // The groups; the period from the first day of the working month to today.
    void load(const QDate& today = QDate::currentDate());
    // Shows the report; false (with the reason) when no group is ticked for a listing by
    // groups or a date is not valid.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

private:
    context::AppContext& ctx_;
};

// The same request for the inventory, the screen the main window opens for it.
class RelatorioInventario : public RelatorioBalanco {
public:
    explicit RelatorioInventario(context::AppContext& ctx) : RelatorioBalanco(ctx, Tipo::Inventario) {}
};

} // namespace stock
