#pragma once

#include <QString>

namespace context {
struct AppContext;
}

namespace catalogue {

// The small dialog that asks for a price: OK gives "OK" and the value, Cancelar "CANCELAR".
class InformaPreco {
public:
    static inline const QString caption = QStringLiteral("Informe o preço");

    explicit InformaPreco(context::AppContext& ctx) : ctx_(ctx) {}

    QString txtPreco;
    double value = 0;
    QString result = QStringLiteral("CANCELAR");
    QString focus;

    void load();
    // True when the dialog closes: the price was read.
    bool btnOK();
    void btnCancelar();

private:
    context::AppContext& ctx_;
};

} // namespace catalogue
