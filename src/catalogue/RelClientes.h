#pragma once

#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace catalogue {

// Asks how the customer report ("RELCLIENTES") is ordered: by name, or by birthday (day and
// month), then for one month or for all of them.
class RelClientes {
public:
    explicit RelClientes(context::AppContext& ctx);

    static inline const QString caption = QStringLiteral("Relatório de clientes");
    bool optNome = true; // OptNome; OptAniversario otherwise
    // "Todos" then the months; only with the birthday order.
    const QStringList mesItems{
        QStringLiteral("Todos"),    QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"),
        QStringLiteral("Março"),    QStringLiteral("Abril"),   QStringLiteral("Maio"),
        QStringLiteral("Junho"),    QStringLiteral("Julho"),   QStringLiteral("Agosto"),
        QStringLiteral("Setembro"), QStringLiteral("Outubro"), QStringLiteral("Novembro"),
        QStringLiteral("Dezembro")};
    QString cmbMes = QStringLiteral("Todos");
    QString focus;
    QString result; // "OK" once the report was shown, "CANCELAR"

    // The report in the chosen order.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

private:
    context::AppContext& ctx_;
};

} // namespace catalogue
