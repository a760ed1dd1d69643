#pragma once

#include "catalogue/ProductSearch.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace context {
struct AppContext;
}
namespace catalogue {

// The product picker every screen opens to choose a product: the grid's columns come from
// the Configuracoes row, its order and search column from the options. With few products
// the whole list is loaded and typing either jumps to the first row that begins with the
// text or filters in the database a moment after the last key (direct search); with many,
// nothing is loaded and the filter runs when asked for. The chosen code is `result`.
class ListaProd {
public:
    static inline const QString caption = QStringLiteral("Listagem de produtos");
    // Products up to which the whole list is loaded when the picker opens.
    static constexpr int fullListLimit = 10000;
    // The direct search runs at the fifth tick of a timer of TempoEspera milliseconds.
    static constexpr int ticks = 5;
    static constexpr int tempoEsperaPadrao = 50; // while the option was never set

    enum class Mode {
        Full, // ListaProd
        Net,  // ListaProdNet: never loads the whole list, every search is the database's
    };
    explicit ListaProd(context::AppContext& ctx, Mode mode = Mode::Full);
    virtual ~ListaProd() = default;

    int fullListMax = fullListLimit;

    struct Coluna {
        QString campo;  // its Configuracoes column
        QString titulo; // the header
        int largura;    // twips, as configured
        bool numero;    // right-aligned
    };
    QList<Coluna> colunas;    // the grid's visible columns
    QList<ProductRow> grdLst; // its rows
    int grdLstRow = -1;       // the current row, -1: none
    // The text of a cell as the grid shows it.
    QString cell(int row, int column) const;

    QString txtDescricao;
    int tipoListProd = ProductSearch::PorDescricao; // OptDescricao, OptCodigo, OptReferencia, OptCodBarra
    bool chkBusca = false;                          // direct search
    bool chkImagem = false;                         // the current row's picture
    bool chkCusto = false;                          // the purchase price column
    QString txtTempoEspera;
    // Direct search is forced on: too many products for the whole list, or ListaProdNet.
    // Nothing is loaded on opening and the filter runs on BtnLocalizar or Enter.
    bool buscaForcada = false;
    // A direct search waits for the timer (typing since the last filter).
    bool filtroPendente = false;
    QString imgImagem; // the picture's path while ChkImagem is on, else empty
    // Shown in the empty grid: "Nenhum registro encontrado" once a search or the list found
    // nothing; empty while nothing was looked for yet.
    QString lblVazio;
    QString focus;  // control to focus after an event, empty: leave it
    QString result; // the chosen code; empty when closed without a choice

    void load();
    // Milliseconds of one tick of the direct-search timer.
    int tempoEspera() const;
    // Typing: jumps to the first row beginning with the text (accents and case aside), or
    // (direct search while the list is loaded) leaves the filter pending for the timer. When
    // no row begins with the text there is no current row, so Enter chooses nothing.
    void changeTxtDescricao();
    // The timer's fifth tick, or BtnLocalizar: the database filter with the text.
    void filtrar();
    void btnLocalizar() { filtrar(); }
    // Enter in the text: a pending or forced search runs and the grid takes the focus; in
    // the loaded list it chooses the current row (true: the picker closes).
    bool enterTxtDescricao();
    void clickOpt(int tipo);
    void clickChkBusca();
    void clickChkImagem();
    void clickChkCusto();
    // False, after the message, for a value outside 10 to 500.
    bool leaveTxtTempoEspera();
    void selectRow(int row);
    // Enter or double click on a row, BtnOK: true (the picker closes) when a row is chosen.
    bool choose(int row);
    bool btnOK() { return choose(grdLstRow); }
    void btnCancelar() { result.clear(); }
    void btnConfigurar();
    void btnConfGeral();

private:
    void buildColumns();
    void reload();
    void run(const std::function<void()>& query);
    void jump();
    void showRow(int row);
    void listed(); // the rows came from a search or the whole list
    QString searchText(const ProductRow& row) const;
    void saveSetting(const char* key, const QString& value);

    context::AppContext& ctx_;
    Mode mode_;
    ProductSearch search_;
    QHash<QString, int> widths_; // the Configuracoes row
    int tier_ = 0;               // the sale price this workstation uses: 0 Pv, 1 Pv2, 2 Pv3, 3 Pv4
    int casasPreco_ = 2, casasQuant_ = 2;
};

// The picker for slow connections: every search is the database's.
class ListaProdNet : public ListaProd {
public:
    explicit ListaProdNet(context::AppContext& ctx) : ListaProd(ctx, Mode::Net) {}
};

} // namespace catalogue
