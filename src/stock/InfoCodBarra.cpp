/*
 * Backs the barcode-label dialog. The user picks a source: a document, a product range by stock,
 * or a range with a fixed count. btnOK checks the fields for that source and opens the label
 * report with this workstation's parameters plus the chosen origin. btnListaDoc and the
 * product-list buttons only fill fields from lists, and leaving a code field pads it through
 * StockCard::typedCode. result holds the origin once the report has opened.
 */
#include "stock/InfoCodBarra.h"

#include "context/AppContext.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "context/Guarded.h"
#include "reports/ListDocument.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "stock/LabelReport.h"
#include "stock/StockCard.h"

#include <QSqlRecord>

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

void InfoCodBarra::btnListaDoc() {
    reports::ListDocument list;
    list.LstInicia(270);
    list.LstFonte(QStringLiteral("Tahoma"), 10);
    list.LstColuna(QStringLiteral("Documento"), 15);
    list.LstColuna(QStringLiteral("Data"), 10);
    list.LstColuna(QStringLiteral("Fornecedor"), 30);
    list.LstColuna(QStringLiteral("Valor"), 12);
    list.LstCores(15, reports::ListDocument::headingColour(), reports::ListDocument::rowColour(), Qt::white,
                  reports::ListDocument::gridColour());
    list.titulo = QStringLiteral("Listagem de Documentos de Entrada");
    list.fundo = reports::ListDocument::documentBackground();
    // Values are formatted with the company's second decimal count.
    const int casas2 = StockCard::decimals(ctx_.company.get()).casas2;
    // The query runs inside context::guarded; when it fails the list is never opened.
    const bool read = context::guarded(ctx_, [&] {
        // Only headers with TipoMov below '20' (compared as text) and a non-empty Documento are
        // listed, newest Numero first, at most 500; MAX yields one supplier name per row even if
        // the code repeats.
        for (const QSqlRecord& r : ctx_.db().select(
                 QStringLiteral("SELECT h.Documento, h.DataEmissao, "
                                "(SELECT MAX(f.Nome) FROM Fornecedores f WHERE f.Codigo = h.Cliente), "
                                "h.ValorConta FROM IdMovimento h WHERE h.TipoMov < ? AND h.Documento <> '' "
                                "ORDER BY h.Numero DESC LIMIT 500"),
                 {QStringLiteral("20")})) {
            list.LstCelula(r.value(0).toString().trimmed());
            list.LstCelula(store::FormatDate(store::DateFromDb(r.value(1).toString())));
            list.LstCelula(r.value(2).toString());
            list.LstCelula(store::FormatNumber(r.value(3).toDouble(), casas2));
            list.LstFimLinha();
        }
    });
    if (!read) return;
    const QStringList chosen = ctx_.navigator.openList(list);
    // An empty answer, ESC, or a blank first cell leaves the field unchanged; the first cell is
    // the Documento column.
    if (chosen.isEmpty() || chosen.first() == QLatin1String("ESC") || chosen.first().trimmed().isEmpty()) return;
    txtDocumento = chosen.first().trimmed();
    focus = QStringLiteral("BtnOK");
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
    // Document mode needs only a non-empty document number; the range modes pad both codes first,
    // since OK may be pressed without leaving the fields.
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
        // Any range mode without optFixa is treated as the stock mode.
        origem = optFixa ? LabelReport::fixa : LabelReport::estoque;
        if (optFixa) {
            bool ok = false;
            // The fixed count must parse as an integer above zero; e.g. "0" or "2,5" is refused.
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
    // result takes the origin word only after the report has been opened.
    result = origem;
    return true;
}

} // namespace stock
