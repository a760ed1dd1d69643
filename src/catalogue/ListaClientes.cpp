/*
 * Lists customers or suppliers from CustomerSearch into the grid and leaves the chosen code in
 * `result`. load decides whether the whole register is listed; typing only marks a search as
 * pending, and the timer's filtrar or Enter runs it. Every path that fills grdLst ends in listed,
 * which sets the empty-grid label and moves the current row to the first row.
 */
#include "catalogue/ListaClientes.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "store/Lookups.h"
#include "store/TaxNumbers.h"

namespace catalogue {

// The tax-number box is offered only for the customer register, so the supplier picker starts with
// porCPF false.
ListaClientes::ListaClientes(context::AppContext& ctx, CustomerSearch::Register which)
    : ctx_(ctx), search_(ctx.db(), which) {
    const bool customers = which == CustomerSearch::Register::Clientes;
    caption = customers ? QStringLiteral("Listagem de clientes") : QStringLiteral("Listagem de fornecedores");
    porCPF = customers;
    headings = {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Municipio"),
                QStringLiteral("UF")};
}

void ListaClientes::load() {
    grdLst.clear();
    lblVazio.clear();
    grdLstRow = -1;
    focus = QStringLiteral("TxtNome");
    context::guarded(ctx_, [&] {
        // A register with more than fullListMax rows, for example 10001 against the default 10000,
        // is not loaded; lblVazio stays empty because nothing was looked for yet.
        buscaForcada = search_.count() > fullListMax;
        if (!buscaForcada) {
            grdLst = search_.all();
            listed();
        }
    });
}

// Rows and columns outside the grid give an empty text, so the view can ask for any cell.
QString ListaClientes::cell(int row, int column) const {
    if (row < 0 || row >= grdLst.size()) return {};
    const CustomerRow& r = grdLst.at(row);
    switch (column) {
    case 0:
        return r.codigo;
    case 1:
        return r.nome;
    case 2:
        return r.cidade;
    case 3:
        return r.uf;
    default:
        return {};
    }
}

void ListaClientes::changeTxtNome() {
    filtroPendente = true;
}

void ListaClientes::filtrar() {
    filtroPendente = false;
    const QString text = txtNome.trimmed();
    // With a small register an empty text lists the whole register again, as on opening.
    if (text.isEmpty() && buscaForcada) {
        // Nothing is listed until there is something to look for.
        grdLst.clear();
        lblVazio.clear();
        grdLstRow = -1;
        return;
    }
    // A database failure inside guarded leaves the rows of the last search, and listed still runs.
    context::guarded(ctx_, [&] { grdLst = text.isEmpty() ? search_.all() : search_.byName(text); });
    listed();
}

// A pending search takes the first Enter, so the second Enter is the one that chooses a row.
bool ListaClientes::enterTxtNome() {
    if (filtroPendente) {
        filtrar();
        focus = grdLst.isEmpty() ? QStringLiteral("TxtNome") : QStringLiteral("GrdLst");
        return false;
    }
    return btnOK();
}

void ListaClientes::enterTxtCPF() {
    // An empty box does nothing, which leaves the current list as it was.
    if (txtCPF.trimmed().isEmpty()) return;
    const QString digits = store::TaxNumbers::digits(txtCPF);
    // The length selects the checker: 11 digits are checked as a CPF, 14 as a CNPJ, and any other
    // count is invalid.
    const bool valid = (digits.size() == 11 && store::TaxNumbers::validCpf(digits)) ||
                       (digits.size() == 14 && store::TaxNumbers::validCnpj(digits));
    if (!valid) {
        ctx_.prompter.warning(QStringLiteral("CPF/CNPJ inválido!"));
        focus = QStringLiteral("TxtCPF");
        return;
    }
    // The box shows the formatted number, and the search uses that formatted text.
    txtCPF = store::TaxNumbers::format(digits);
    filtroPendente = false;
    context::guarded(ctx_, [&] { grdLst = search_.byTaxNumber(txtCPF); });
    listed();
    focus = grdLst.isEmpty() ? QStringLiteral("TxtCPF") : QStringLiteral("GrdLst");
}

// Both the label and the current row follow from the row count, so an empty result also leaves no
// row for Enter to choose.
void ListaClientes::listed() {
    lblVazio = grdLst.isEmpty() ? store::Lookups::NenhumRegistro : QString();
    grdLstRow = grdLst.isEmpty() ? -1 : 0;
}

void ListaClientes::selectRow(int row) {
    grdLstRow = row >= 0 && row < grdLst.size() ? row : -1;
}

// A row of -1, or any row outside the grid, returns false and leaves `result` as it was.
bool ListaClientes::choose(int row) {
    if (row < 0 || row >= grdLst.size()) return false;
    result = grdLst.at(row).codigo;
    return true;
}

} // namespace catalogue
