#pragma once

#include "catalogue/CustomerSearch.h"

#include <QList>
#include <QString>

namespace context {
struct AppContext;
}
namespace catalogue {

// The customer picker any screen opens to choose a customer (F1 or a list button): the
// customers by name with their city and state; typing a piece of the name searches a moment
// after the last key, a CPF or CNPJ typed in its own box searches the tax numbers. With a
// register too large to list whole nothing is loaded until a search asks for it. The chosen
// code is `result`, empty when closed without a choice.
class ListaClientes {
public:
    // Rows up to which the whole register is listed when the picker opens.
    static constexpr int fullListLimit = 10000;
    // The name search runs at the fifth tick of a timer of tickMs milliseconds.
    static constexpr int ticks = 5;
    static constexpr int tickMs = 50;

    explicit ListaClientes(context::AppContext& ctx,
                           CustomerSearch::Register which = CustomerSearch::Register::Clientes);
    virtual ~ListaClientes() = default;

    int fullListMax = fullListLimit;
    QString caption;      // "Listagem de clientes" / "Listagem de fornecedores"
    bool porCPF = true;   // the tax-number box is there (customers)
    QStringList headings; // "Código", "Nome", "Municipio", "UF"

    QString txtNome;
    QString txtCPF;
    QList<CustomerRow> grdLst;
    int grdLstRow = -1;
    // Too many rows to list whole: nothing is listed until a search.
    bool buscaForcada = false;
    // The name changed since the last search: the timer will run it.
    bool filtroPendente = false;
    // "Nenhum registro encontrado" once a search or the list found nothing.
    QString lblVazio;
    QString focus;
    QString result;

    void load();
    // The text of a cell: Código, Nome, Municipio, UF.
    QString cell(int row, int column) const;
    // Typing in the name: the search waits for the timer.
    void changeTxtNome();
    // The timer's fifth tick: the rows whose name contains the text (all of them for an
    // empty text, unless the register is too large to list).
    void filtrar();
    // Enter in the name: a pending search runs and the grid takes the focus; otherwise the
    // current row is chosen (true: the picker closes).
    bool enterTxtNome();
    // Enter in the tax number: "CPF/CNPJ inválido!" unless it is a valid CPF (11 digits) or
    // CNPJ (14); otherwise the rows whose tax number holds it, formatted.
    void enterTxtCPF();
    void selectRow(int row);
    // Enter or double click on a row, BtnOK: true when a row was chosen.
    bool choose(int row);
    bool btnOK() { return choose(grdLstRow); }
    void btnCancelar() { result.clear(); }

private:
    void listed();

    context::AppContext& ctx_;
    CustomerSearch search_;
};

// The supplier picker: the same by name, without the tax-number search.
class ListaFornecedores : public ListaClientes {
public:
    explicit ListaFornecedores(context::AppContext& ctx)
        : ListaClientes(ctx, CustomerSearch::Register::Fornecedores) {}
};

} // namespace catalogue
