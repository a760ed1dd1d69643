/*
 * Backs the company screen. load copies the Empresa row of ctx.company into the text and checkbox
 * fields, and the leave handlers check or normalize single fields. btnGravar validates everything,
 * turns the typed numbers into values and writes the whole row through guarded. Each failed check
 * shows a warning through the prompter, names the control to focus and returns false. result
 * becomes "OK" only after a successful write. loadedDataInicial_ holds the initial date as loaded
 * or as last written, and comparing against it decides whether UltMes is rewritten.
 */
#include "shell/CadEmp.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "sales/SaleReceipt.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"
#include "store/TaxNumbers.h"

#include <QVariantMap>

#include <optional>

namespace shell {

CadEmp::CadEmp(context::AppContext& ctx) : ctx_(ctx) {}

const QStringList& CadEmp::printerKinds() {
    // Returns the receipt module's own list of printer types, so both places offer the same kinds.
    return sales::SaleReceipt::printerTypes();
}

const QStringList& CadEmp::fiscalModels() {
    // The empty first entry is what modelo holds when there is no fiscal printer; btnGravar then
    // writes ECF as 0.
    static const QStringList models = {QString(), QStringLiteral("NAOFISCAL"),
                                       QStringLiteral("MECAF TÉRMICA"), QStringLiteral("BEMATECH"),
                                       QStringLiteral("DARUMA")};
    return models;
}

const QStringList& CadEmp::codeKinds() {
    static const QStringList kinds = {QStringLiteral("Numérico"), QStringLiteral("Alfanumérico")};
    return kinds;
}

void CadEmp::load() {
    // Without a loaded company the fields keep the defaults declared in the header.
    if (!ctx_.company) return;
    const context::CompanyRecord& c = *ctx_.company;
    const auto text = [&](const char* column) { return c.text(QString::fromLatin1(column)); };
    const auto flag = [&](const char* column) { return c.flag(QString::fromLatin1(column)); };
    txtNome = text("Nome");
    txtNomeFantasia = text("NomeFantasia");
    txtEndereco = text("Endereco");
    txtCidade = text("Cidade");
    txtUF = text("UF");
    txtCEP = text("CEP");
    txtDDD = text("DDD");
    txtTelefone = text("Telefone");
    txtEMail = text("Email");
    txtCNPJ = text("CGC");
    txtCadEst = text("CadEst");
    chkFluxo = flag("FluxoCaixa");
    chkComissao = flag("ComissaoVendedor");
    // Numbers are shown with the decimals of their fields: two for the commission and the starting
    // quantity, none for the integer columns read through integer().
    txtComissao = store::FormatNumber(c.number(QStringLiteral("Comissao")), 2);
    txtDataInicial = store::DateToDb(text("DataInicial").trimmed());
    // This is the baseline btnGravar compares against: only a date that differs from it moves the
    // working month.
    loadedDataInicial_ = txtDataInicial;
    txtTipoCod = text("TipoCod");
    txtCodPro = text("CodPro");
    cmbImpressora = text("TipoImpressora");
    txtSaidaImp = text("SaidaImpressora");
    optPadrao = flag("ImpPadrao");
    modelo = text("Modelo");
    txtLogotipo = text("Logotipo");
    txtImgLogo = text("ImgLogo");
    txtObservacao = text("Observacao");
    txtValOrc = store::FormatNumber(c.integer(QStringLiteral("ValOrc")), 0);
    chkShowCR = flag("ContaReceber");
    chkShowCP = flag("ContaPagar");
    txtCasas = store::FormatNumber(c.integer(QStringLiteral("Casas")), 0);
    txtCasas2 = store::FormatNumber(c.integer(QStringLiteral("Casas2")), 0);
    chkCodBarra = flag("CodBarra");
    txtTamCodBarra = store::FormatNumber(c.integer(QStringLiteral("TamCodBarra")), 0);
    chkRef = flag("Ref");
    txtNomeRef1 = text("NomeRef1");
    txtNomeRef2 = text("NomeRef2");
    chkEsgotando = flag("Esgotando");
    chkValidade = flag("Validade");
    chkCliNum = flag("CodCliNum");
    chkForNum = flag("CodForNum");
    chkInfoUsuario = flag("InfoUsuario");
    chkLancarCaixa = flag("LancarCaixa");
    chkObsCli = flag("ObsCli");
    chkExcBalcao = flag("ExcBalcao");
    chkAltDesc = flag("AltDesc");
    txtQuantIni = store::FormatNumber(c.number(QStringLiteral("QuantIni")), 2);
    chkImprimir = flag("ChkImprimir");
    txtMoeda = text("Moeda");
    txtNomeMoeda = text("NomeMoeda");
    chkOS = flag("OrdemServico");
}

bool CadEmp::leaveTxtCNPJ() {
    // validateCpfOrCnpj gives either the formatted number or a message. On success the field takes
    // the formatted text, which is what btnGravar writes as CGC.
    const store::Outcome<QString> checked = store::TaxNumbers::validateCpfOrCnpj(txtCNPJ);
    if (!checked) {
        ctx_.prompter.warning(checked.message);
        focus = QStringLiteral("TxtCNPJ");
        return false;
    }
    txtCNPJ = *checked;
    return true;
}

void CadEmp::leaveTxtDataInicial() {
    // An empty date is left as it is, so btnGravar can report it as blank rather than as invalid.
    if (!txtDataInicial.trimmed().isEmpty()) txtDataInicial = store::NormalizeDate(txtDataInicial);
}

bool CadEmp::btnGravar() {
    // The checks run in this order: date blank, date invalid, name empty, CPF/CNPJ, then the
    // number fields. The first failure stops with its own message and focus, and nothing is
    // written.
    if (txtDataInicial.trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("O campo Data Inicial não pode ficar em branco !"));
        focus = QStringLiteral("TxtDataInicial");
        return false;
    }
    // Normalizes before parsing, so the date checked is the same text that is stored below and
    // compared with loadedDataInicial_.
    leaveTxtDataInicial();
    const QDate dataInicial = store::ParseDateText(txtDataInicial);
    if (!dataInicial.isValid()) {
        ctx_.prompter.warning(QStringLiteral("Data Inicial inválida!"));
        focus = QStringLiteral("TxtDataInicial");
        return false;
    }
    if (txtNome.trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informar o nome da empresa!"));
        focus = QStringLiteral("TxtNome");
        return false;
    }
    if (!leaveTxtCNPJ()) return false;

    // The typed numbers, rounded as their fields show them; empty is 0, and a text that is
    // not a number is refused rather than written as 0.
    double comissao = 0, valOrc = 0, casas = 0, casas2 = 0, tamCodBarra = 0, quantIni = 0;
    // Each entry binds the typed text, the control to focus, the decimals and the local it fills.
    // Because the locals are held by reference, the loop fills the values the row below uses. For
    // example, a blank TxtCasas becomes 0, while "abc" in TxtValOrc stops with "Valor inválido!"
    // and focus on TxtValOrc.
    const struct {
        const QString& typed;
        const char* control;
        int decimals;
        double& value;
    } numbers[] = {
        {txtTamCodBarra, "TxtTamCodBarra", 0, tamCodBarra},
        {txtCasas, "TxtCasas", 0, casas},
        {txtCasas2, "TxtCasas2", 0, casas2},
        {txtQuantIni, "TxtQuantIni", 2, quantIni},
        {txtValOrc, "TxtValOrc", 0, valOrc},
        {txtComissao, "TxtComissao", 2, comissao},
    };
    for (const auto& n : numbers) {
        const std::optional<double> typed =
            n.typed.trimmed().isEmpty() ? std::optional<double>(0.0) : store::ParseNumber(n.typed);
        if (!typed) {
            ctx_.prompter.warning(QStringLiteral("Valor inválido!"));
            focus = QString::fromLatin1(n.control);
            return false;
        }
        // The integer fields are rounded to 0 decimals here, so the int conversions in the row
        // drop no remaining fraction.
        n.value = store::Round(*typed, n.decimals);
    }

    // Checkboxes are stored as 1 or 0.
    const auto on = [](bool value) { return value ? 1 : 0; };
    // Most text fields are trimmed, UF is upper-cased, and ECF is derived as 1 when a fiscal model
    // is chosen. Observacao, TipoCod, TipoImpressora and Modelo go in as they are.
    QVariantMap row{
        {QStringLiteral("Nome"), txtNome.trimmed()},
        {QStringLiteral("NomeFantasia"), txtNomeFantasia.trimmed()},
        {QStringLiteral("Endereco"), txtEndereco.trimmed()},
        {QStringLiteral("Cidade"), txtCidade.trimmed()},
        {QStringLiteral("UF"), txtUF.trimmed().toUpper()},
        {QStringLiteral("CEP"), txtCEP.trimmed()},
        {QStringLiteral("DDD"), txtDDD.trimmed()},
        {QStringLiteral("Telefone"), txtTelefone.trimmed()},
        {QStringLiteral("Email"), txtEMail.trimmed()},
        {QStringLiteral("CGC"), txtCNPJ},
        {QStringLiteral("CadEst"), txtCadEst.trimmed()},
        {QStringLiteral("FluxoCaixa"), on(chkFluxo)},
        {QStringLiteral("ComissaoVendedor"), on(chkComissao)},
        {QStringLiteral("Comissao"), comissao},
        {QStringLiteral("DataInicial"), store::DateToDb(txtDataInicial)},
        {QStringLiteral("TipoCod"), txtTipoCod},
        {QStringLiteral("CodPro"), txtCodPro.trimmed()},
        {QStringLiteral("TipoImpressora"), cmbImpressora},
        {QStringLiteral("SaidaImpressora"), txtSaidaImp.trimmed()},
        {QStringLiteral("ImpPadrao"), on(optPadrao)},
        {QStringLiteral("ECF"), on(!modelo.isEmpty())},
        {QStringLiteral("Modelo"), modelo},
        {QStringLiteral("Logotipo"), txtLogotipo.trimmed()},
        {QStringLiteral("ImgLogo"), txtImgLogo.trimmed()},
        {QStringLiteral("Observacao"), txtObservacao},
        {QStringLiteral("ValOrc"), int(valOrc)},
        {QStringLiteral("ContaReceber"), on(chkShowCR)},
        {QStringLiteral("ContaPagar"), on(chkShowCP)},
        {QStringLiteral("Casas"), int(casas)},
        {QStringLiteral("Casas2"), int(casas2)},
        {QStringLiteral("CodBarra"), on(chkCodBarra)},
        {QStringLiteral("TamCodBarra"), int(tamCodBarra)},
        {QStringLiteral("Ref"), on(chkRef)},
        {QStringLiteral("NomeRef1"), txtNomeRef1.trimmed()},
        {QStringLiteral("NomeRef2"), txtNomeRef2.trimmed()},
        {QStringLiteral("Esgotando"), on(chkEsgotando)},
        {QStringLiteral("Validade"), on(chkValidade)},
        {QStringLiteral("CodCliNum"), on(chkCliNum)},
        {QStringLiteral("CodForNum"), on(chkForNum)},
        {QStringLiteral("InfoUsuario"), on(chkInfoUsuario)},
        {QStringLiteral("LancarCaixa"), on(chkLancarCaixa)},
        {QStringLiteral("ObsCli"), on(chkObsCli)},
        {QStringLiteral("ExcBalcao"), on(chkExcBalcao)},
        {QStringLiteral("AltDesc"), on(chkAltDesc)},
        {QStringLiteral("QuantIni"), quantIni},
        {QStringLiteral("ChkImprimir"), on(chkImprimir)},
        {QStringLiteral("Moeda"), txtMoeda.trimmed()},
        {QStringLiteral("NomeMoeda"), txtNomeMoeda.trimmed()},
        {QStringLiteral("OrdemServico"), on(chkOS)},
    };
    // The working month follows the initial date only when that date is changed: saving the
    // screen again must not send the month change back to a month long past.
    const QString ultMes = ctx_.company ? ctx_.company->text(QStringLiteral("UltMes")).trimmed() : QString();
    // UltMes is also written when it is empty, so a first save sets a working month. It takes the
    // first six characters of the date's DateToDb form.
    if (txtDataInicial != loadedDataInicial_ || ultMes.isEmpty())
        row.insert(QStringLiteral("UltMes"), store::DateToDb(txtDataInicial).left(6));

    // With no company record loaded there is no row to update, so the save stops with an error.
    if (!ctx_.company) {
        ctx_.prompter.critical(QStringLiteral("O cadastro da empresa não foi encontrado."));
        return false;
    }
    if (!context::guarded(ctx_, [&] { ctx_.company->update(row); })) return false;
    // The written date becomes the new baseline, so saving again without touching the date leaves
    // UltMes alone.
    loadedDataInicial_ = txtDataInicial;
    result = QStringLiteral("OK");
    ctx_.prompter.info(QStringLiteral("Registro gravado com sucesso!"));
    return true;
}

bool CadEmp::btnSair() {
    // Closing depends only on the name being filled, whether or not anything was saved.
    if (!txtNome.trimmed().isEmpty()) return true;
    ctx_.prompter.warning(QStringLiteral("Favor informar o nome da empresa!"));
    focus = QStringLiteral("TxtNome");
    return false;
}

} // namespace shell
