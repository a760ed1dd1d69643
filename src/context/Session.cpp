/*
 * Holds the logged-in user's values. The permission column list is built once and shared by all
 * callers, and clear resets every field by assigning a default-constructed Session.
 */
#include "context/Session.h"

#include "store/Dates.h"

namespace context {

const QStringList& Session::permissionColumns() {
    // Built on the first call and returned by reference, so callers iterate one shared list
    // without copying it.
    static const QStringList columns = {
        QStringLiteral("CadastroProdutos"),
        QStringLiteral("EntradasEstoque"),
        QStringLiteral("SaidasEstoque"),
        QStringLiteral("Orcamento"),
        QStringLiteral("Atualizacao"),
        QStringLiteral("Relatorios"),
        QStringLiteral("Pagar"),
        QStringLiteral("Receber"),
        QStringLiteral("FluxoCaixa"),
        QStringLiteral("PrecoCusto"),
        QStringLiteral("Cheques"),
        QStringLiteral("Balcao"),
        QStringLiteral("Troca"),
        QStringLiteral("Pedidos"),
        QStringLiteral("Clientes"),
        QStringLiteral("Fornecedores"),
        QStringLiteral("Gerenciais"),
        QStringLiteral("MudancaMes"),
        QStringLiteral("ConfigGeral"),
        QStringLiteral("FrenteCaixa"),
        QStringLiteral("AlteraPreco"),
        QStringLiteral("Consignacoes"),
        QStringLiteral("ExcLanc"),
        QStringLiteral("LiberarCompras"),
        QStringLiteral("AcertosEstoque"),
    };
    return columns;
}

QString Session::workingDateOrToday() const {
    // A date made only of blanks also counts as missing, so "  " gives today's text.
    return workingDate_.trimmed().isEmpty() ? store::TodayText() : workingDate_;
}

void Session::setUser(const QString& code, const QString& name, const QString& caixa) {
    userCode_ = code;
    userName_ = name;
    caixa_ = caixa;
}

void Session::clear() {
    *this = Session();
}

} // namespace context
