#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace catalogue {

// The segment >> division structure of one sales quote: each entry pairs a segment with a
// division, is numbered by the database (`Sequencia`) and groups the quote lines assigned
// to it. Deleting an entry deletes those lines too.
class CriaSegDiv {
public:
    static inline const QString caption = QStringLiteral("Segmento >> Divisão do orçamento");

    // Opened from a quote with its number and its customer.
    CriaSegDiv(context::AppContext& ctx, int orcamento, QString cliente);

    QString lblOrcamento;      // the quote's number
    QString lblCliente;        // its customer
    QStringList segmentos;     // TxtSegmento's entries, "001-DESCRICAO"
    QStringList divisoes;      // TxtDivisao's entries
    QString txtSegmento;       // the segment chosen
    QString txtDivisao;        // the division chosen
    QList<QStringList> grdLst; // "00001", description
    int grdLstRow = -1;        // the grid row selected, -1: none
    QString focus;             // control to focus after an event, empty: leave it

    void load(); // the two lists and the grid
    bool btnIncluir();
    bool btnExcluir();

private:
    void fillGrid();

    context::AppContext& ctx_;
    int orcamento_;
    QList<int> sequencias_; // the key of each grid row
};

} // namespace catalogue
