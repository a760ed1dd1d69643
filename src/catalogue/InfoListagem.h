#pragma once

#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace catalogue {

// Asks how the price list is printed: in code or alphabetical order, and at which of the
// four price tiers; OK shows the list ("RELTABPRE") on the report screen.
class InfoListagem {
public:
    static inline const QString caption = QStringLiteral("Tabela de preços de produtos");

    explicit InfoListagem(context::AppContext& ctx);

    bool optCodigo = true;      // code order
    bool optAlfabetica = false; // alphabetical order
    QStringList optPreco;       // the tiers' titles (NomePv1..NomePv4)
    int preco = 1;              // the tier chosen, 1..4
    QString result;             // "OK" once the list was shown, "CANCELAR"

    void load();
    void btnOK();
    void btnCancelar();

private:
    context::AppContext& ctx_;
};

} // namespace catalogue
