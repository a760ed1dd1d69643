#pragma once

#include <QString>

namespace context {
struct AppContext;
}
namespace finance {

// Settling one active cheque, found by its sequence: where it went and when it was sent;
// the settlement date is the working date.
class BaixaCheque {
public:
    static inline const QString caption = QStringLiteral("Baixa de cheques");

    explicit BaixaCheque(context::AppContext& ctx) : ctx_(ctx) {}

    QString txtSequencia;
    // The cheque found, as shown.
    QString lblNumero, lblBanco, lblAgencia, lblCliFor /* "Cliente:" / "Fornecedor:" */, lblCliente, lblValor,
        lblNome, lblDataVenc, lblBomPara;
    QString txtDestino;
    QString txtDataEnvio; // dd/mm/yyyy
    bool btnSimEnabled = false;
    QString focus;
    QString result;

    void load();
    // "Cheque não encontrado!" unless the sequence names an active cheque.
    bool btnLocalizar();
    // Settles the cheque found: "Cheque baixado com sucesso!", and the screen is cleared.
    bool btnSim();
    // Clears the screen.
    void btnNao();
    void btnSair() { result = QStringLiteral("OK"); }

private:
    context::AppContext& ctx_;
    qint64 found_ = 0;
};

} // namespace finance
