#include "stock/InfoCodBarra.h"

#include "context/AppContext.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "stock/LabelReport.h"
#include "stock/StockCard.h"

namespace stock {

void InfoCodBarra::load() {
    optDocumento = true;
    optEstoque = optFixa = false;
    txtDocumento.clear();
    txtCodIni.clear();
    txtCodFim.clear();
    txtQuant = QStringLiteral("1");
    focus = QStringLiteral("TxtDocumento");
    result = QStringLiteral("CANCELAR");
}

void InfoCodBarra::leaveTxtCodIni() {
    txtCodIni = StockCard::typedCode(ctx_.company.get(), txtCodIni);
}

void InfoCodBarra::leaveTxtCodFim() {
    txtCodFim = StockCard::typedCode(ctx_.company.get(), txtCodFim);
}

void InfoCodBarra::btnListaProIni() {
    const QString code = ctx_.navigator.listaProd();
    if (!code.isEmpty()) txtCodIni = code;
}

void InfoCodBarra::btnListaProFim() {
    const QString code = ctx_.navigator.listaProd();
    if (!code.isEmpty()) txtCodFim = code;
}

bool InfoCodBarra::btnOK() {
    QVariantMap params = LabelReport::workstationParams(ctx_);
    QString origem;
    if (optDocumento) {
        txtDocumento = txtDocumento.trimmed();
        if (txtDocumento.isEmpty()) {
            ctx_.prompter.warning(QStringLiteral("Favor informe o número do documento!"));
            focus = QStringLiteral("TxtDocumento");
            return false;
        }
        origem = LabelReport::documento;
        params.insert(QStringLiteral("documento"), txtDocumento);
    } else {
        leaveTxtCodIni();
        leaveTxtCodFim();
        if (txtCodIni.isEmpty() || txtCodFim.isEmpty()) {
            ctx_.prompter.warning(QStringLiteral("Favor informe os códigos inicial e final!"));
            focus = txtCodIni.isEmpty() ? QStringLiteral("TxtCodIni") : QStringLiteral("TxtCodFim");
            return false;
        }
        params.insert(QStringLiteral("de"), txtCodIni);
        params.insert(QStringLiteral("ate"), txtCodFim);
        origem = optFixa ? LabelReport::fixa : LabelReport::estoque;
        if (optFixa) {
            bool ok = false;
            const int quant = txtQuant.trimmed().toInt(&ok);
            if (!ok || quant <= 0) {
                ctx_.prompter.warning(QStringLiteral("Favor informe a quantidade de etiquetas!"));
                focus = QStringLiteral("TxtQuant");
                return false;
            }
            params.insert(QStringLiteral("quant"), QString::number(quant));
        }
    }
    params.insert(QStringLiteral("origem"), origem);
    ctx_.navigator.openReport(LabelReport::code, params);
    result = origem;
    return true;
}

} // namespace stock
