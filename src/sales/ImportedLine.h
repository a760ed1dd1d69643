#pragma once

#include <QString>

namespace sales {

// One line of a sale-lines file, as the import screen hands it to the exit document screen
// (origin "IMPORTACAO"), which enters it as an item of the new document: the product by
// code, with this quantity, description and unit price.
struct ImportedLine {
    int seq = 0;    // the line's order in the file, from 1
    QString data;   // dd/mm/yyyy
    QString codigo; // with the "000000" mask applied to numeric codes
    QString descricao;
    double quant = 0;
    double preco = 0; // unit price
    bool operator==(const ImportedLine&) const = default;
};

} // namespace sales
