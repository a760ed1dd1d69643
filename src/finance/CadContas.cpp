/*
 * Maintains accounts payable or receivable, with the kind fixed by tipo at construction. Each
 * operation builds Accounts over the database and a new CashBook. load fills the three combo
 * lists, resets the form and lists the accounts. refresh rebuilds grdLst together with listed_, a
 * parallel list of sequences, and appends a TOTAL row, so the grid has one row more than listed_.
 * typed turns the form into an Accounts::NewAccount, which btnIncluir writes directly or through
 * the instalment dialog. btnAlterar and btnExcluir act on chosen_, the sequence loaded by clicking
 * a row.
 */
#include "finance/CadContas.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/CashBook.h"
#include "finance/Parcelas.h"
#include "store/Dates.h"
#include "store/Lookups.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

#include <QSqlRecord>

namespace finance {

CadContas::CadContas(context::AppContext& ctx, const QString& tipo, InstalmentDialog instalments)
    : ctx_(ctx), tipo_(tipo), instalments_(std::move(instalments)) {
    const bool payable = tipo == QLatin1String("P");
    caption = payable ? QStringLiteral("Cadastro de Contas a Pagar")
                      : QStringLiteral("Cadastro de Contas a Receber");
    lblCliFor = payable ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente");
}

int CadContas::casas2() const {
    return catalogue::companyCasas2(ctx_.company.get());
}

QString CadContas::nameOf(const QString& code) {
    return Accounts::emissorName(ctx_.db(), tipo_, code);
}

void CadContas::load() {
    // The checkbox starts from the shared ListarDataVenc setting and is ticked only when the value
    // trims to "1".
    chkDataVenc = ctx_.settings.GetSetting(QStringLiteral("ListarDataVenc")).trimmed() == QLatin1String("1");
    tipoDocItems.clear();
    centroItems.clear();
    razaoItems.clear();
    context::guarded(ctx_, [&] {
        store::Database& db = ctx_.db();
        // Each item is the code formatted to width 2, " - ", then the trimmed description.
        // clickGrdLst rebuilds the same shape.
        for (const QSqlRecord& r :
             db.select(QStringLiteral("SELECT Sequencia, Descricao FROM TipoDoc ORDER BY Sequencia")))
            tipoDocItems << store::FormatCode(r.value(0).toLongLong(), 2) + QStringLiteral(" - ") +
                                r.value(1).toString().trimmed();
        // Cost centres use width 3 for the code, and clickGrdLst matches this width.
        for (const QSqlRecord& r :
             db.select(QStringLiteral("SELECT Sequencia, Descricao FROM CentroCustos ORDER BY Sequencia")))
            centroItems << store::FormatCode(r.value(0).toLongLong(), 3) + QStringLiteral(" - ") +
                               r.value(1).toString().trimmed();
        razaoItems = Accounts::companies(db);
    });
    btnNovo();
    refresh();
}

void CadContas::changeTxtValor() {
    // The net value is value minus tax, rounded to the company's decimals, and blank fields count
    // as 0. For example, 100 and 12.5 give 87.5 before formatting.
    const auto valor = store::ParseNumber(txtValor.trimmed().isEmpty() ? QStringLiteral("0") : txtValor);
    const auto imposto =
        store::ParseNumber(txtImposto.trimmed().isEmpty() ? QStringLiteral("0") : txtImposto);
    // If either field fails to parse, the net field keeps its previous text.
    if (valor && imposto)
        txtValorLiquido = store::FormatNumber(store::Round(*valor - *imposto, casas2()), casas2());
}

void CadContas::leaveTxtCliFor() {
    if (txtCliFor.trimmed().isEmpty()) {
        lblNome.clear();
        return;
    }
    // The code is padded to six places before the lookup.
    txtCliFor = store::FormatCode(txtCliFor, 6);
    context::guarded(ctx_, [&] { lblNome = nameOf(txtCliFor); });
}

void CadContas::btnListaClientes() {
    // Only "R" opens the customer list; any other kind opens the supplier list.
    const QString code = ctx_.navigator.openScreen(
        tipo_ == QLatin1String("R") ? QStringLiteral("ListaClientes") : QStringLiteral("ListaFornecedores"));
    // Focus goes to the code first, so a cancelled pick leaves it there.
    focus = QStringLiteral("TxtCliFor");
    if (code.isEmpty()) return;
    txtCliFor = code;
    leaveTxtCliFor();
    focus = QStringLiteral("TxtDescricao");
}

void CadContas::clickChkDataVenc() {
    // The choice is saved so the next load here and in BaixarContas reads it, and then the list is
    // rebuilt.
    ctx_.settings.SaveSetting(QStringLiteral("ListarDataVenc"),
                              chkDataVenc ? QStringLiteral("1") : QStringLiteral("0"));
    refresh();
}

void CadContas::refresh() {
    grdLst.clear();
    listed_.clear();
    AccountFilter f;
    f.tipo = tipo_;
    f.baixadas = chkBaixadas;
    f.byDueDate = chkDataVenc;
    context::guarded(ctx_, [&] {
        CashBook cash(ctx_.db());
        store::Lookups lookups(ctx_.db());
        // The total sums the unrounded values and is rounded once, after the loop.
        double total = 0;
        for (const Accounts::Row& r : Accounts(ctx_.db(), cash).filtered(f)) {
            grdLst << QStringList{store::FormatCode(r.sequencia, 5),
                                  lookups.issuerName(r.razaoSocial),
                                  r.documento(),
                                  nameOf(r.emissor),
                                  r.descricao,
                                  r.emissao,
                                  r.vencimento,
                                  r.dataBaixa,
                                  store::FormatNumber(r.valor, casas2())};
            listed_ << r.sequencia;
            total += r.valor;
        }
        // The TOTAL row has nine columns like the data rows, with the label first and the sum
        // last. It has no listed_ entry.
        QStringList totals(9);
        totals[0] = QStringLiteral("TOTAL");
        totals[8] = store::FormatNumber(store::Round(total, casas2()), casas2());
        grdLst << totals;
    });
}

bool CadContas::typed(Accounts::NewAccount& a) {
    const auto valor = store::ParseNumber(txtValor.trimmed().isEmpty() ? QStringLiteral("0") : txtValor);
    const auto imposto =
        store::ParseNumber(txtImposto.trimmed().isEmpty() ? QStringLiteral("0") : txtImposto);
    // A value or tax that does not parse stops here, with focus on the value if both fail.
    if (!valor || !imposto) {
        ctx_.prompter.warning(QStringLiteral("Valor inválido!"));
        focus = !valor ? QStringLiteral("TxtValor") : QStringLiteral("TxtImposto");
        return false;
    }
    // The company field needs at least three characters because only its first three are stored. A
    // zero value counts as incomplete, while a zero tax is accepted.
    const bool incomplete = txtRazaoSocial.trimmed().size() < 3 || *valor == 0 ||
                            txtTipoDoc.trimmed().isEmpty() || txtNumDoc.trimmed().isEmpty() ||
                            txtCentroCustos.trimmed().isEmpty() || txtCliFor.trimmed().isEmpty() ||
                            txtDescricao.trimmed().isEmpty() || txtEmissao.trimmed().isEmpty() ||
                            txtVencimento.trimmed().isEmpty();
    if (incomplete) {
        ctx_.prompter.warning(QStringLiteral("Os dados do lançamento estão incompletos!"));
        return false;
    }
    // Both dates are required, must parse, and are written back to their fields in normalised
    // form.
    for (auto [text, control] :
         {std::pair{&txtEmissao, "TxtEmissao"}, std::pair{&txtVencimento, "TxtVencimento"}}) {
        const QString date = store::NormalizeDate(*text);
        if (!store::ParseDateText(date).isValid()) {
            ctx_.prompter.warning(QStringLiteral("Data inválida!"));
            focus = QLatin1String(control);
            return false;
        }
        *text = date;
    }
    a.tipo = tipo_;
    a.tipoDoc = txtTipoDoc.trimmed();
    a.numeroDoc = txtNumDoc.trimmed();
    a.centroCustos = txtCentroCustos.trimmed();
    a.razaoSocial = txtRazaoSocial.trimmed().left(3);
    // The issuer code is padded here as well, because typed does not call leaveTxtCliFor.
    a.emissor = store::FormatCode(txtCliFor, 6);
    a.descricao = txtDescricao.trimmed();
    a.valor = *valor;
    a.imposto = *imposto;
    // The net value is recomputed from value and tax and is not read from txtValorLiquido.
    a.valorLiquido = store::Round(*valor - *imposto, casas2());
    a.emissao = txtEmissao;
    a.vencimento = txtVencimento;
    return true;
}

bool CadContas::btnIncluir() {
    Accounts::NewAccount account;
    if (!typed(account)) return false;
    // Any value other than "Sim" writes a single account.
    if (txtParcelar == QLatin1String("Sim")) {
        // The instalment screen writes the instalments; nothing is written when it is cancelled.
        const auto written = context::guarded(ctx_, [&] {
            Parcelas parcelas(ctx_);
            parcelas.account = account;
            parcelas.load();
            // The instalments count as written only when the dialog returns true and Parcelas ends
            // with result "OK".
            return instalments_(parcelas) && parcelas.result == QLatin1String("OK");
        });
        // An empty guarded result and a false result both leave the form as typed, with no
        // refresh.
        if (!written || !*written) return false;
    } else if (!context::guarded(ctx_, [&] {
                   CashBook cash(ctx_.db());
                   Accounts(ctx_.db(), cash).IncluiConta(account);
               })) {
        return false;
    }
    refresh();
    btnNovo();
    return true;
}

void CadContas::btnNovo() {
    for (QString* field :
         {&txtTipoDoc, &txtNumDoc, &txtCentroCustos, &txtRazaoSocial, &txtCliFor, &lblNome, &txtDescricao,
          &txtValor, &txtImposto, &txtValorLiquido, &txtEmissao, &txtVencimento})
        field->clear();
    // Instalments default to "Não" for each new entry.
    txtParcelar = QStringLiteral("Não");
    chosen_ = 0;
    btnAlterarEnabled = btnExcluirEnabled = false;
    context::guarded(ctx_, [&] {
        CashBook cash(ctx_.db());
        txtSequencia = store::FormatCode(Accounts(ctx_.db(), cash).nextSequence(), 5);
    });
    focus = QStringLiteral("TxtTipoDoc");
}

void CadContas::clickGrdLst(int row) {
    // The TOTAL row's index equals listed_.size(), so clicking it is ignored.
    if (row < 0 || row >= listed_.size()) return;
    const auto found = context::guarded(ctx_, [&] {
        CashBook cash(ctx_.db());
        return Accounts(ctx_.db(), cash).find(listed_[row]);
    });
    if (!found) return;
    const std::optional<Accounts::Row>& r = *found;
    context::guarded(ctx_, [&] {
        // If the account was deleted since the list was built, the grid is refreshed instead.
        if (!r) {
            refresh();
            return;
        }
        chosen_ = r->sequencia;
        txtSequencia = store::FormatCode(r->sequencia, 5);
        // The combo text is rebuilt in the same code-width and " - " form that load uses.
        txtTipoDoc = store::FormatCode(r->codTipoDoc, 2) + QStringLiteral(" - ") + r->tipoDoc;
        txtNumDoc = r->numeroDoc;
        txtCentroCustos = store::FormatCode(r->codCenCus, 3) + QStringLiteral(" - ") + r->centroCustos;
        // The field shows the name issuerName returns for the company code, and typed later stores
        // only its first three characters.
        txtRazaoSocial = store::Lookups(ctx_.db()).issuerName(r->razaoSocial);
        txtCliFor = r->emissor;
        lblNome = nameOf(r->emissor);
        txtDescricao = r->descricao;
        txtValor = store::FormatNumber(r->valor, casas2());
        txtImposto = store::FormatNumber(r->imposto, casas2());
        txtValorLiquido = store::FormatNumber(r->valorLiquido, casas2());
        txtEmissao = r->emissao;
        txtVencimento = r->vencimento;
        btnAlterarEnabled = btnExcluirEnabled = true;
    });
}

bool CadContas::btnAlterar() {
    // Changes also require navigator.permissao() to return true; otherwise nothing happens.
    if (chosen_ == 0 || !ctx_.navigator.permissao()) return false;
    Accounts::NewAccount account;
    if (!typed(account)) return false;
    if (!context::guarded(ctx_, [&] {
            CashBook cash(ctx_.db());
            Accounts(ctx_.db(), cash).rewrite(chosen_, account);
        }))
        return false;
    // The form is cleared only after a successful rewrite, so a failed one keeps the typed data.
    ctx_.prompter.info(QStringLiteral("Registro alterado com sucesso!"));
    refresh();
    btnNovo();
    return true;
}

bool CadContas::btnExcluir() {
    // Deletions require a loaded account and the same permission check as changes.
    if (chosen_ == 0 || !ctx_.navigator.permissao()) return false;
    // The question names the sequence in its formatted form, as shown in the grid.
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja excluir o registro de sequência ") +
                                store::FormatCode(chosen_, 5) + QStringLiteral("?")))
        return false;
    if (!context::guarded(ctx_, [&] {
            CashBook cash(ctx_.db());
            Accounts(ctx_.db(), cash).remove(chosen_);
        }))
        return false;
    // On success the list is rebuilt and the form returns to a new entry.
    refresh();
    btnNovo();
    return true;
}

} // namespace finance
