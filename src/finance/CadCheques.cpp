/*
 * Maintains the cheque register for one kind, fixed by tipo at construction. "P" shows supplier
 * captions and looks names up among suppliers; any other value uses customers. chosen_ holds the
 * sequence of the cheque loaded from the grid, and 0 means a new cheque, which keeps change and
 * delete disabled. refresh rebuilds grdLst together with listed_, a parallel list of sequences, so
 * a clicked row index maps to a sequence. typed validates the form into a ChequeBook::Cheque,
 * which btnIncluir or btnAlterar writes. After any successful write or deletion, the list is
 * refreshed and btnNovo resets the form.
 */
#include "finance/CadCheques.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "store/Dates.h"
#include "store/Lookups.h"
#include "store/Numbers.h"

namespace finance {

CadCheques::CadCheques(context::AppContext& ctx, const QString& tipo) : ctx_(ctx), tipo_(tipo) {
    const bool issued = tipo == QLatin1String("P");
    caption = issued ? QStringLiteral("Cadastro de cheques a pagar")
                     : QStringLiteral("Cadastro de cheques a receber");
    lblCliente = issued ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente");
}

int CadCheques::casas2() const {
    return catalogue::companyCasas2(ctx_.company.get());
}

QString CadCheques::nameOf(const QString& code) {
    store::Lookups lookups(ctx_.db());
    // The lookup table depends on the kind; only the nome part of the lookup result is used.
    return tipo_ == QLatin1String("P") ? lookups.supplierName(code).nome : lookups.customerName(code).nome;
}

void CadCheques::load() {
    // btnNovo runs first, so the form is cleared and the next sequence is shown before the list is
    // filled.
    btnNovo();
    refresh();
}

void CadCheques::refresh() {
    grdLst.clear();
    listed_.clear();
    context::guarded(ctx_, [&] {
        for (const ChequeBook::Cheque& c : ChequeBook(ctx_.db()).ofKind(tipo_)) {
            grdLst << QStringList{
                store::FormatCode(c.sequencia, 5),     c.numero, c.nomeCliFor, c.dataVenc, c.bomPara,
                store::FormatNumber(c.valor, casas2())};
            listed_ << c.sequencia;
        }
    });
}

void CadCheques::leaveTxtCliente() {
    // A blank code clears both the code and the name instead of formatting an empty code.
    if (txtCliente.trimmed().isEmpty()) {
        txtCliente.clear();
        lblNomeCliente.clear();
        return;
    }
    // The code is padded to six places through FormatCode before the name lookup.
    txtCliente = store::FormatCode(txtCliente, 6);
    context::guarded(ctx_, [&] { lblNomeCliente = nameOf(txtCliente); });
}

void CadCheques::btnCliente() {
    const QString chosen = ctx_.navigator.openScreen(
        tipo_ == QLatin1String("P") ? QStringLiteral("ListaFornecedores") : QStringLiteral("ListaClientes"));
    // An empty answer from the picker means nothing was chosen, so focus returns to the code
    // field.
    if (chosen.trimmed().isEmpty()) {
        focus = QStringLiteral("TxtCliente");
        return;
    }
    txtCliente = chosen.trimmed();
    leaveTxtCliente();
    focus = QStringLiteral("TxtNome");
}

void CadCheques::btnLeitura() {
    const std::optional<QString> line =
        ctx_.prompter.input(QStringLiteral("Faça a leitura óptica do cheque"));
    if (!line) return;
    // Input that readMagneticLine cannot parse leaves the form unchanged and shows no message.
    const std::optional<ChequeBook::MagneticLine> read = ChequeBook::readMagneticLine(*line);
    if (!read) return;
    txtBanco = read->banco;
    txtAgencia = read->agencia;
    txtNumero = read->numero;
    txtConta = read->conta;
    focus = QStringLiteral("TxtCliente");
}

void CadCheques::show(const ChequeBook::Cheque& c) {
    txtNumero = c.numero;
    txtBanco = c.banco;
    txtAgencia = c.agencia;
    txtConta = c.conta;
    txtCliente = c.cliente;
    // No lookup is made for an empty customer code.
    lblNomeCliente = c.cliente.isEmpty() ? QString() : nameOf(c.cliente);
    txtNome = c.nome;
    txtValor = store::FormatNumber(c.valor, casas2());
    txtDataVencimento = c.dataVenc;
    txtBomPara = c.bomPara;
}

void CadCheques::btnRepetir() {
    context::guarded(ctx_, [&] {
        ChequeBook book(ctx_.db());
        const std::optional<ChequeBook::Cheque> last = book.last();
        if (!last) return;
        show(*last);
        // The sequence shown is the last one plus one, and the cheque number advances through
        // nextNumber. The other fields are copied from the last cheque.
        txtSequencia = store::FormatCode(last->sequencia + 1, 5);
        txtNumero = ChequeBook::nextNumber(last->numero);
        // chosen_ is set to 0 so the repeated cheque can only be added as a new one, not written
        // over the last.
        chosen_ = 0;
        btnAlterarEnabled = btnExcluirEnabled = false;
        focus = QStringLiteral("TxtValor");
    });
}

void CadCheques::btnNovo() {
    for (QString* field : {&txtNumero, &txtBanco, &txtAgencia, &txtConta, &txtCliente, &lblNomeCliente,
                           &txtNome, &txtValor, &txtDataVencimento, &txtBomPara})
        field->clear();
    chosen_ = 0;
    btnAlterarEnabled = btnExcluirEnabled = false;
    // The next sequence is only displayed, because typed never copies txtSequencia into the
    // cheque.
    context::guarded(ctx_,
                     [&] { txtSequencia = store::FormatCode(ChequeBook(ctx_.db()).nextSequence(), 5); });
    focus = QStringLiteral("TxtNumero");
}

bool CadCheques::typed(ChequeBook::Cheque& c) {
    // A blank value is parsed as 0. It then fails the completeness check below, not the number
    // check.
    const std::optional<double> valor =
        store::ParseNumber(txtValor.trimmed().isEmpty() ? QStringLiteral("0") : txtValor);
    if (!valor) {
        ctx_.prompter.warning(QStringLiteral("Valor inválido!"));
        focus = QStringLiteral("TxtValor");
        return false;
    }
    // With both the number and the value missing, focus goes to the number first.
    if (txtNumero.trimmed().isEmpty() || *valor == 0) {
        ctx_.prompter.warning(QStringLiteral("Dados incompletos!"));
        focus = txtNumero.trimmed().isEmpty() ? QStringLiteral("TxtNumero") : QStringLiteral("TxtValor");
        return false;
    }
    // Both dates are optional. Blank dates are stored empty; typed dates must parse and are
    // written back to the fields in normalised form.
    for (auto [text, control] :
         {std::pair{&txtDataVencimento, "TxtDataVencimento"}, std::pair{&txtBomPara, "TxtBomPara"}}) {
        if (text->trimmed().isEmpty()) {
            text->clear();
            continue;
        }
        const QString date = store::NormalizeDate(*text);
        if (!store::ParseDateText(date).isValid()) {
            ctx_.prompter.warning(QStringLiteral("Data inválida!"));
            focus = QLatin1String(control);
            return false;
        }
        *text = date;
    }
    // The customer lookup runs again so the stored name matches the current code.
    leaveTxtCliente();
    c.tipo = tipo_;
    c.numero = txtNumero.trimmed();
    c.banco = txtBanco.trimmed();
    c.agencia = txtAgencia.trimmed();
    c.conta = txtConta.trimmed();
    c.cliente = txtCliente;
    // The name as it is when the cheque is written: the lists show it without a lookup.
    c.nomeCliFor = lblNomeCliente == store::Lookups::NaoCadastrado ? QString() : lblNomeCliente;
    c.nome = txtNome.trimmed();
    c.valor = *valor;
    c.dataVenc = txtDataVencimento;
    c.bomPara = txtBomPara;
    return true;
}

bool CadCheques::btnIncluir() {
    ChequeBook::Cheque cheque;
    if (!typed(cheque)) return false;
    // If the guarded write fails, the form keeps its contents and the list is not refreshed.
    if (!context::guarded(ctx_,
                          [&] { ChequeBook(ctx_.db()).add(cheque, ctx_.session.workingDateOrToday()); }))
        return false;
    refresh();
    btnNovo();
    return true;
}

void CadCheques::clickGrdLst(int row) {
    // Rows outside listed_ are ignored.
    if (row < 0 || row >= listed_.size()) return;
    context::guarded(ctx_, [&] {
        const std::optional<ChequeBook::Cheque> c = ChequeBook(ctx_.db()).find(listed_[row]);
        // If the cheque is gone since the list was built, the list is rebuilt instead of loading
        // it.
        if (!c) {
            refresh();
            return;
        }
        show(*c);
        // Setting chosen_ makes btnAlterar and btnExcluir act on this cheque.
        chosen_ = c->sequencia;
        txtSequencia = store::FormatCode(c->sequencia, 5);
        btnAlterarEnabled = btnExcluirEnabled = true;
        focus = QStringLiteral("TxtNumero");
    });
}

bool CadCheques::btnAlterar() {
    // With nothing loaded from the grid, there is nothing to change.
    if (chosen_ == 0) return false;
    ChequeBook::Cheque cheque;
    if (!typed(cheque)) return false;
    if (!context::guarded(ctx_, [&] { ChequeBook(ctx_.db()).rewrite(chosen_, cheque); })) return false;
    refresh();
    btnNovo();
    return true;
}

bool CadCheques::btnExcluir() {
    // With nothing loaded from the grid, there is nothing to delete.
    if (chosen_ == 0) return false;
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja excluir este registro?"), true))
        return false;
    // On success the list is rebuilt and the form returns to a new cheque.
    if (!context::guarded(ctx_, [&] { ChequeBook(ctx_.db()).remove(chosen_); })) return false;
    refresh();
    btnNovo();
    return true;
}

} // namespace finance
