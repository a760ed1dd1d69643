/*
 * Fills the cheque search grid. The constructor picks the situation and the caption. load restores
 * the remembered search key, and clickOpt stores a new one. buscar refills grdLst from
 * ChequeBook::search, using the four checkboxes, the key and the typed text. Each cheque becomes
 * one row of fourteen formatted strings.
 */
#include "finance/ConsultaCheques.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "finance/ChequeBook.h"
#include "store/Numbers.h"

#include <algorithm>

namespace finance {

namespace {
const QString settingKey = QStringLiteral("TipoListCheque");
}

ConsultaCheques::ConsultaCheques(context::AppContext& ctx, const QString& situacao) : ctx_(ctx) {
    // Any situacao other than "B" opens on the active cheques, including empty or lowercase "b".
    const bool settled = situacao == QLatin1String("B");
    chkAtivos = !settled;
    chkBaixados = settled;
    caption = settled ? QStringLiteral("Consulta de cheques baixados")
                      : QStringLiteral("Consulta de cheques ativos");
}

void ConsultaCheques::load() {
    bool ok = false;
    const int kept = ctx_.settings.GetSetting(settingKey).trimmed().toInt(&ok);
    // A stored value that is not a number gives key 0. A number outside 0..3 moves to the nearest
    // end, so "7" becomes 3.
    tipoListCheque = ok ? std::clamp(kept, 0, 3) : 0;
    buscar();
    focus = QStringLiteral("TxtDescricao");
}

void ConsultaCheques::clickOpt(int tipo) {
    // Clamped before saving, so this method only ever stores 0..3.
    tipoListCheque = std::clamp(tipo, 0, 3);
    ctx_.settings.SaveSetting(settingKey, QString::number(tipoListCheque));
    buscar();
    focus = QStringLiteral("TxtDescricao");
}

void ConsultaCheques::buscar() {
    // Cleared first, so the rows of a new search never mix with the previous list.
    grdLst.clear();
    const int casas2 = catalogue::companyCasas2(ctx_.company.get());
    context::guarded(ctx_, [&] {
        for (const ChequeBook::Cheque& c : ChequeBook(ctx_.db()).search(
                 chkAtivos, chkBaixados, chkReceber, chkPagar, ChequeBook::Key(tipoListCheque), txtDescricao))
            grdLst << QStringList{store::FormatCode(c.sequencia, 5),
                                  c.numero,
                                  c.banco,
                                  c.agencia,
                                  c.conta,
                                  c.nomeCliFor,
                                  c.nome,
                                  c.dataInclusao,
                                  c.dataVenc,
                                  c.bomPara,
                                  store::FormatNumber(c.valor, casas2),
                                  c.dataBaixa,
                                  c.destino,
                                  c.dataEnvio};
    });
}

} // namespace finance
