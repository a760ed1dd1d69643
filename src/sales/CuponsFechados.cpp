/*
 * Lists closed sales under one of four filters, always leaving out sales finalised as cancelled,
 * and turns the chosen row into that sale's number. Each listing button builds a
 * ClosedSales::Filter and passes it to show(), which rebuilds grdLst and the parallel numbers_; a
 * row picked later is looked up in numbers_. The days field comes from the workstation settings on
 * load and is saved back when the screen is left by choosing or cancelling. reprint() opens the
 * screen by name and prints the receipt for the number it answers.
 */
#include "sales/CuponsFechados.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "sales/SaleReceipt.h"
#include "store/Dates.h"
#include "store/Numbers.h"

namespace sales {

const QStringList& CuponsFechados::headings() {
    static const QStringList list{QStringLiteral("Documento"), QStringLiteral("Vendedor"),
                                  QStringLiteral("Data"),      QStringLiteral("Hora"),
                                  QStringLiteral("Cliente"),   QStringLiteral("Valor Conta"),
                                  QStringLiteral("Cupom")};
    return list;
}

const QList<int>& CuponsFechados::widths() {
    // One width for each of the seven headings, in the same order.
    static const QList<int> list{13, 20, 10, 8, 22, 12, 7};
    return list;
}

CuponsFechados::CuponsFechados(context::AppContext& ctx) : ctx_(ctx) {}

void CuponsFechados::load() {
    result = QStringLiteral("CANCELAR");
    const QString saved = ctx_.settings.GetSetting(daysKey).trimmed();
    // A saved value that is not all digits is dropped, so btnListar falls back to defaultDays.
    txtDias = store::AllDigits(saved) ? saved : QString();
    btnListar();
}

void CuponsFechados::show(const ClosedSales::Filter& filter) {
    grdLst.clear();
    numbers_.clear();
    const int casas2 = catalogue::companyCasas2(ctx_.company.get());
    context::guarded(ctx_, [&] {
        for (const ClosedSales::Row& row : ClosedSales(ctx_.db()).list(filter)) {
            // A seller whose code is in no register shows sellerUnknown, not the row's own name;
            // the cupom number is padded to six places.
            grdLst << QStringList{row.documento,
                                  row.vendedorCadastrado ? row.vendedor : sellerUnknown,
                                  row.data,
                                  row.hora,
                                  row.cliente,
                                  store::FormatNumber(row.valorConta, casas2),
                                  store::FormatCode(row.ordem, 6)};
            numbers_ << row.numero;
        }
    });
    // The list comes by number, so the last row is the newest sale; -1 when nothing was found.
    current = int(numbers_.size()) - 1;
    focus = QStringLiteral("GrdLst");
}

void CuponsFechados::btnListar() {
    const QString dias = txtDias.trimmed();
    // "Issued after today less N days": the first day listed is the day after that one.
    const qint64 days = !store::AllDigits(dias) ? defaultDays : dias.size() > 5 ? 36500 : dias.toLongLong();
    ClosedSales::Filter filter;
    filter.semCancelados = true;
    // With today on the 10th and 7 days, de = today.addDays(-6), the 4th, so the 4th to the 10th
    // are listed, seven days counting today. With 0 days, de is tomorrow, and today's sales are
    // left out.
    filter.de = today.addDays(1 - days);
    show(filter);
}

void CuponsFechados::btnLocCupom() {
    const QString cupom = txtCupom.trimmed();
    // At most nine digits, so the number converts to a qint64 without trouble; only the cupom
    // number narrows this listing.
    if (!store::AllDigits(cupom) || cupom.size() > 9) {
        focus = QStringLiteral("TxtCupom");
        return;
    }
    ClosedSales::Filter filter;
    filter.semCancelados = true;
    filter.ordem = cupom.toLongLong();
    show(filter);
}

void CuponsFechados::leaveTxtCliente() {
    txtCliente = store::FormatCode(txtCliente, 6);
}

void CuponsFechados::btnLocCliente() {
    leaveTxtCliente();
    if (txtCliente.isEmpty()) {
        focus = QStringLiteral("TxtCliente");
        return;
    }
    ClosedSales::Filter filter;
    filter.semCancelados = true;
    filter.cliente = txtCliente;
    show(filter);
}

void CuponsFechados::btnBuscaCliente() {
    const QString code = ctx_.navigator.openScreen(QStringLiteral("ListaClientes")).trimmed();
    // An empty answer or "CANCELAR" means the customer list closed without a choice, and the field
    // keeps what it held.
    if (code.isEmpty() || code == QLatin1String("CANCELAR")) return;
    txtCliente = code;
    btnLocCliente();
}

void CuponsFechados::leaveTxtData() {
    // An empty field is left empty; any other text is normalised against `today`, not the clock.
    if (!txtData.trimmed().isEmpty()) txtData = store::NormalizeDate(txtData, today);
}

void CuponsFechados::btnLocData() {
    leaveTxtData();
    const QDate day = store::ParseDateText(txtData);
    if (!day.isValid()) {
        focus = QStringLiteral("TxtData");
        return;
    }
    ClosedSales::Filter filter;
    filter.semCancelados = true;
    // The same day as both bounds lists that single day.
    filter.de = day;
    filter.ate = day;
    show(filter);
}

void CuponsFechados::clickGrdLst(int row) {
    if (row >= 0 && row < numbers_.size()) current = row;
}

bool CuponsFechados::chooseGrdLst(int row) {
    if (row < 0 || row >= numbers_.size()) return false;
    current = row;
    result = QString::number(numbers_[row]);
    // Choosing a row saves the days typed, just as cancelling does.
    leave();
    return true;
}

bool CuponsFechados::btnOK() {
    return chooseGrdLst(current);
}

void CuponsFechados::btnCancelar() {
    result = QStringLiteral("CANCELAR");
    leave();
}

void CuponsFechados::leave() {
    // The days typed are kept for the next opening on this workstation.
    const QString dias = txtDias.trimmed();
    // Text that is not all digits is saved as empty, so the next load uses defaultDays.
    ctx_.settings.SaveSetting(daysKey, store::AllDigits(dias) ? dias : QString());
}

bool CuponsFechados::reprint(context::AppContext& ctx) {
    const QString chosen = ctx.navigator.openScreen(QStringLiteral("CuponsFechados")).trimmed();
    // "CANCELAR" is not all digits, so a cancelled screen prints nothing.
    if (!store::AllDigits(chosen)) return false; // closed without a choice
    return SaleReceipt::print(ctx, chosen.toLongLong());
}

} // namespace sales
