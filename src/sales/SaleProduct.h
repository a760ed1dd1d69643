#pragma once

#include <QString>
#include <array>

namespace sales {

// A product as a sale reads it.
struct SaleProduct {
    QString codigo;
    QString codBarra;
    QString descricao;
    QString unidade;
    QString referencia;
    QString imagem;
    QString ps;
    QString cfop;
    QString ncm;
    double pc = 0;
    std::array<double, 4> pv{}; // the four price tiers
    double aliqICMS = 0;
    double aliqISS = 0;
    double quantInicial = 0;
    double quant = 0;
    int estoque = 0;

    // Stock on hand.
    double onHand() const { return quantInicial + quant; }
    // The price of tier 0..3 (`Pv`, `Pv2`, `Pv3`, `Pv4`).
    double price(int tier) const { return pv[static_cast<size_t>(tier >= 0 && tier < 4 ? tier : 0)]; }
};

} // namespace sales
