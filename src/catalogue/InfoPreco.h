#pragma once

#include <QString>

namespace context {
struct AppContext;
}

namespace catalogue {

// The small dialog asking which price a report or a label uses: "CUSTO" or "VENDA".
class InfoPreco {
public:
    static inline const QString caption = QStringLiteral("Preço");

    explicit InfoPreco(context::AppContext&) {}

    bool optCusto = false;
    bool optVenda = true;
    QString result;

    void btnOK() { result = optCusto ? QStringLiteral("CUSTO") : QStringLiteral("VENDA"); }
};

} // namespace catalogue
