#pragma once

#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace catalogue {

// Asks the range of groups for the minimum-stock report ("ESTOQUEMINIMO"), or for the
// maximum-stock one, and shows it on the report screen.
class RelEstoqueMinimo {
public:
    enum class Tipo { Minimo, Maximo };

    explicit RelEstoqueMinimo(context::AppContext& ctx, Tipo tipo = Tipo::Minimo);

    const Tipo tipo;
    const QString caption; // "Estoque mínimo" or "Estoque máximo"
    QStringList grupos;    // the lists' entries, "001-BEBIDAS"
    QString txtGrupoDe;    // first group of the range: a code or an entry of the list
    QString txtGrupoAte;   // last group
    QString focus;         // control to focus after an event, empty: leave it
    QString result;        // "OK" once the report was shown, "CANCELAR"

    // The group list; the range starts as the whole list.
    void load();
    // Checks the range and shows the report; false (with the reason) when the range is
    // incomplete or reversed.
    bool btnOK();
    void btnCancelar();

    // The group code of a field's text: "001-BEBIDAS" and "1" both give "001".
    static QString groupCode(const QString& text);

private:
    context::AppContext& ctx_;
};

// The same request for the maximum-stock report, the screen the main window opens for it.
class RelEstoqueMaximo : public RelEstoqueMinimo {
public:
    explicit RelEstoqueMaximo(context::AppContext& ctx) : RelEstoqueMinimo(ctx, Tipo::Maximo) {}
};

} // namespace catalogue
