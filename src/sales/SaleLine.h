#pragma once

#include <QString>

namespace sales {

// A listed line of a sale (kit components are not listed).
struct SaleLine {
    qint64 sequencia = 0;
    QString codProd;
    double quant = 0;
    QString unidade;
    QString descricao;
    QString referencia;
    double preUnit = 0;
    double preTot = 0;
    QString sinal = QStringLiteral("+");

    bool adds() const { return sinal == QLatin1String("+"); }
};

} // namespace sales
