/*
 * Backs the entry-header dialog. load fills the type list, and the supplier field is padded and
 * named on leaving. btnOK either writes a new header through MovementWriter or, when the same
 * document and supplier already exist, reopens that one for a super-user. reopen is also reached
 * from btnAlterar by document number, and it copies the stored header back into the fields.
 * header_ is handed to the entry screen and is complete once result becomes "OK". Database work
 * runs inside context::guarded, and a failure there returns without touching result.
 */
#include "stock/InfoEntrada.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "context/Session.h"
#include "stock/MovementTypes.h"
#include "stock/MovementWriter.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Lookups.h"
#include "store/Numbers.h"

#include <QSqlRecord>

namespace stock {

InfoEntrada::InfoEntrada(context::AppContext& ctx) : ctx_(ctx) {}

bool InfoEntrada::load() {
    txtData = ctx_.session.workingDateOrToday();
    txtFrete = store::FormatNumber(0, 2);
    // Types come from the database; if that read fails, load returns false and nothing else is set
    // up.
    const auto types = context::guarded(ctx_, [&] { return MovementTypes::entries(ctx_.db()); });
    if (!types) return false;
    tipos = *types;
    // With no types the field stays empty, and btnOK later refuses the empty type code.
    if (!tipos.isEmpty()) txtTipo = tipos.first();
    changeTxtTipo();
    focus = QStringLiteral("TxtData");
    return true;
}

// The type code is the first two characters of the choice, e.g. "01" of "01 - COMPRAS".
QString InfoEntrada::tipoCode() const {
    return txtTipo.left(2);
}

bool InfoEntrada::customerType() const {
    return MovementTypes::namesCustomer(tipoCode());
}

QString InfoEntrada::partyName(const QString& tipoMov, const QString& code) {
    store::Lookups lookups(ctx_.db());
    return MovementTypes::namesCustomer(tipoMov) ? lookups.customerName(code).nome.trimmed()
                                                 : lookups.supplierName(code).nome.trimmed();
}

void InfoEntrada::changeTxtTipo() {
    lblFornecedorCaption = customerType() ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor");
    // A code already typed is looked up again, because switching type changes which table names
    // it.
    if (!txtFornecedor.isEmpty()) leaveTxtFornecedor();
}

void InfoEntrada::leaveTxtFornecedor() {
    txtFornecedor = txtFornecedor.trimmed();
    // Only all-digit codes shorter than six are padded by store::FormatCode to six; longer or
    // mixed codes stay as typed.
    if (store::AllDigits(txtFornecedor) && !txtFornecedor.isEmpty() && txtFornecedor.size() < 6)
        txtFornecedor = store::FormatCode(txtFornecedor, 6);
    lblFornecedor.clear();
    if (txtFornecedor.isEmpty()) return;
    // A failed lookup leaves the name blank instead of stopping the dialog.
    if (const auto name = context::guarded(ctx_, [&] { return partyName(tipoCode(), txtFornecedor); }))
        lblFornecedor = *name;
}

void InfoEntrada::btnListaFor() {
    const QString code = ctx_.navigator.openScreen(customerType() ? QStringLiteral("ListaClientes")
                                                                  : QStringLiteral("ListaFornecedores"));
    if (code.isEmpty()) return;
    txtFornecedor = code;
    leaveTxtFornecedor();
    focus = QStringLiteral("TxtTipo");
}

void InfoEntrada::leaveTxtDocumento() {
    txtDocumento = txtDocumento.trimmed().toUpper();
    if (txtDocumento.isEmpty()) {
        ctx_.prompter.warning(noNumber);
        focus = QStringLiteral("TxtDocumento");
        return;
    }
    // The duplicate check needs both number and supplier; without a supplier it waits for btnOK.
    if (!txtFornecedor.trimmed().isEmpty()) checkDuplicate();
}

bool InfoEntrada::checkDuplicate() {
    // Reset first so a match from an earlier check cannot linger; only a super-user's match sets
    // it again below.
    existing_ = 0;
    const auto found = context::guarded(ctx_, [&] {
        return ctx_.db().selectOne(QStringLiteral("SELECT Numero, Frete FROM IdMovimento WHERE TipoMov < '20' AND "
                                                  "Documento = ? AND Cliente = ? ORDER BY Numero"),
                                   {txtDocumento, txtFornecedor});
    });
    // A failed query refuses; an empty result means the document is new and may be used.
    if (!found) return false;
    if (!*found) return true;
    // Anyone else is warned and the number is cleared; a super-user takes the stored Numero and
    // its freight instead.
    if (!ctx_.session.superUser()) {
        ctx_.prompter.warning(duplicate);
        txtDocumento.clear();
        focus = QStringLiteral("TxtDocumento");
        return false;
    }
    existing_ = (*found)->value(0).toLongLong();
    txtFrete = store::FormatNumber((*found)->value(1).toDouble(), 2);
    return true;
}

void InfoEntrada::btnOK() {
    txtDocumento = txtDocumento.trimmed().toUpper();
    // The supplier is padded and named again, since OK may be pressed while the cursor is still in
    // that field.
    leaveTxtFornecedor();
    const QDate data = store::ParseDateText(store::NormalizeDate(txtData));
    if (txtData.trimmed().isEmpty() || txtDocumento.isEmpty() || txtFornecedor.isEmpty() || tipoCode().isEmpty()) {
        ctx_.prompter.warning(incomplete);
        // Focus goes to the first missing field in screen order.
        focus = txtData.trimmed().isEmpty() ? QStringLiteral("TxtData")
                : txtDocumento.isEmpty()    ? QStringLiteral("TxtDocumento")
                : txtFornecedor.isEmpty()   ? QStringLiteral("TxtFornecedor")
                                            : QStringLiteral("TxtTipo");
        return;
    }
    if (!data.isValid()) {
        ctx_.prompter.warning(QStringLiteral("Data inválida!"));
        focus = QStringLiteral("TxtData");
        return;
    }
    txtData = store::FormatDate(data);
    // Checked again here, because the number or supplier may have changed since the cursor left
    // the number field.
    if (!checkDuplicate()) return;
    // A super-user's match reopens the stored document instead of writing a second header for it.
    if (existing_ != 0) {
        if (reopen(existing_)) result = QStringLiteral("OK");
        return;
    }
    const double frete = store::ParseNumber(txtFrete).value_or(0);
    // Opening the header and reading the type's valor share one guarded block; on failure nothing
    // is handed on and result stays as it was.
    const auto numero = context::guarded(ctx_, [&] {
        DocumentHeader h;
        h.tipoMov = tipoCode();
        h.documento = txtDocumento;
        h.vendedor = ctx_.session.userCode();
        h.cliente = txtFornecedor;
        h.dataEmissao = data;
        h.frete = frete;
        const qint64 n = MovementWriter(ctx_.db()).open(h);
        header_.valor = MovementTypes::valor(ctx_.db(), h.tipoMov);
        return n;
    });
    if (!numero) return;
    header_.numero = *numero;
    header_.data = data;
    header_.documento = txtDocumento;
    header_.fornecedor = txtFornecedor;
    header_.nomeFornecedor = lblFornecedor;
    header_.tipoMov = tipoCode();
    header_.tipoTexto = txtTipo;
    header_.frete = frete;
    header_.reopened = false;
    result = QStringLiteral("OK");
}

void InfoEntrada::btnAlterar() {
    const auto typed = ctx_.prompter.input(askNumber, caption);
    // A cancelled or blank answer does nothing; non-numeric text is reported as not found.
    if (!typed || typed->trimmed().isEmpty()) return;
    bool ok = false;
    const qint64 numero = typed->trimmed().toLongLong(&ok);
    if (!ok) {
        ctx_.prompter.warning(notFound);
        return;
    }
    if (reopen(numero)) result = QStringLiteral("OK");
}

bool InfoEntrada::reopen(qint64 numero) {
    const auto row = context::guarded(ctx_, [&] {
        return ctx_.db().selectOne(
            QStringLiteral("SELECT Numero, TipoMov, Documento, Cliente, DataEmissao, Frete, Ordem, TipoVenda "
                           "FROM IdMovimento WHERE TipoMov < '20' AND Numero = ?"),
            {numero});
    });
    if (!row) return false;
    if (!*row) {
        ctx_.prompter.warning(notFound);
        return false;
    }
    const QSqlRecord& r = **row;
    // A non-zero Ordem counts as closed; header_.reopened records this for the entry screen.
    const bool closed = r.value(6).toLongLong() != 0;
    // A closed document is changed only by a super-user.
    if (closed && !ctx_.session.superUser()) {
        ctx_.prompter.warning(duplicate);
        return false;
    }
    header_.numero = r.value(0).toLongLong();
    header_.tipoMov = r.value(1).toString().trimmed();
    header_.documento = r.value(2).toString().trimmed();
    header_.fornecedor = r.value(3).toString().trimmed();
    header_.data = store::DateFromDb(r.value(4).toString());
    header_.frete = r.value(5).toDouble();
    header_.reopened = closed;
    const auto details = context::guarded(ctx_, [&] {
        header_.nomeFornecedor = partyName(header_.tipoMov, header_.fornecedor);
        header_.valor = MovementTypes::valor(ctx_.db(), header_.tipoMov);
        // The bare code is the fallback; a listed type starting with it, e.g. "01 - COMPRAS",
        // replaces it.
        header_.tipoTexto = header_.tipoMov;
        for (const QString& t : MovementTypes::entries(ctx_.db()))
            if (t.left(2) == header_.tipoMov) header_.tipoTexto = t;
    });
    if (!details) return false;
    // The fields are copied only after both reads succeed, so a failed read leaves the screen as
    // it was.
    txtDocumento = header_.documento;
    txtFornecedor = header_.fornecedor;
    lblFornecedor = header_.nomeFornecedor;
    txtData = store::FormatDate(header_.data);
    txtFrete = store::FormatNumber(header_.frete, 2);
    txtTipo = header_.tipoTexto;
    return true;
}

} // namespace stock
