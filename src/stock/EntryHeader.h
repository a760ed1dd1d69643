#pragma once

#include <QDate>
#include <QString>

namespace stock {

// The entry document the header dialog hands to the entry screen.
struct EntryHeader {
    qint64 numero = 0;
    QDate data;         // the document's date
    QString documento;  // the supplier's document number
    QString fornecedor; // supplier code (customer code for type "04")
    QString nomeFornecedor;
    QString tipoMov;   // two characters
    QString tipoTexto; // "01 - COMPRAS"
    QString valor;     // the type's `Valor`: "X" when its documents carry money
    double frete = 0;
    bool reopened = false; // a document closed before and opened again

    bool carriesMoney() const { return valor.trimmed().toUpper() == QLatin1String("X"); }
};

} // namespace stock
