/*
 * Loads and saves the general settings screen. Workstation options go through the settings store,
 * as "1"/"0" flags and trimmed texts, driven by two static tables that pair each store key with a
 * member pointer; the sale-price names and the quote and logo options go to the company record.
 * load reads both sources into the public fields. btnGravar writes the company row first, then
 * every store key, then the autostart entry, and sets result to "OK" only when all three succeed.
 * firstRunDefaults is static and seeds the sale options in a store where CodBarra was never
 * written.
 */
#include "shell/ConfGeral.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "shell/Autostart.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace shell {

namespace {

// Flags are stored as these two strings; load treats anything other than exactly "1" as off,
// including an empty or missing value.
const QString one = QStringLiteral("1");
const QString zero = QStringLiteral("0");

QString keyOf(const char* key) {
    return QString::fromLatin1(key);
}

} // namespace

// Each row ties a store key and caption to a bool member; load and btnGravar walk this same table,
// so a check box added here is both read and written without further code.
std::span<const ConfGeral::FlagSetting> ConfGeral::flagSettings() {
    static const FlagSetting list[] = {
        {"Agrupar", "Agrupar itens iguais em vendas", &ConfGeral::chkAgrupar},
        {"CodBarra", "Utilizar código de barras", &ConfGeral::chkCodBarra},
        {"Enter", "ENTER automático em vendas", &ConfGeral::chkEnter},
        {"AvisarEstoqueBalcao", "Avisar quando o estoque for insuficiente (vendas)",
         &ConfGeral::chkAvisarEstoqueBalcao},
        {"PularQuant", "Pular campo quantidade em vendas", &ConfGeral::chkPularQuant},
        {"ValorRecebido", "Requerer valor recebido em vendas", &ConfGeral::chkValorRecebido},
        {"AvisarInadimplente", "Avisar quando cliente estiver inadimplente",
         &ConfGeral::chkAvisarInadimplente},
        {"DesativarAcrescimo", "Desativar acréscimo automático entre preço de compra e venda",
         &ConfGeral::chkDesativarAcrescimo},
        {"VendedorCliente", "Comissões serão para o vendedor do cliente", &ConfGeral::chkVendedorCliente},
        {"ListaProdNet", "Listagem de produtos otimizada", &ConfGeral::chkListaProdNet},
        {"InfoDelivery", "Solicitar informações para Delivery", &ConfGeral::chkInfoDelivery},
        {"PermTipoImp", "Permitir alterar tipo da impressora no fechamento do cupom",
         &ConfGeral::chkPermTipoImp},
        {"ImpVendedor", "Imprimir nome do vendedor no cupom", &ConfGeral::chkImpVendedor},
        {"Destacar", "Aumentar e destacar letras no cupom", &ConfGeral::chkDestacar},
        {"CopiaA4", "Imprimir 2 cópias do cupom em folha A4", &ConfGeral::chkCopiaA4},
        {"Reduzido", "Imprimir cupom reduzido", &ConfGeral::chkReduzido},
        {"TipoPag", "Remover tipo do pagamento na conta", &ConfGeral::chkTipoPag},
        {"ValorPago", "Remover valor pago e troco na conta", &ConfGeral::chkValorPago},
        {"ImpLinhas", "Imprimir linhas no final da conta do cliente", &ConfGeral::chkImpLinhas},
        {"CopiaOrc", "Imprimir 2 cópias do orçamento", &ConfGeral::chkCopiaOrc},
        {"Carne", "Imprimir 3 carnês por página", &ConfGeral::chkCarne},
        {"ImpDescricao", "Imprimir descrição nas etiquetas", &ConfGeral::chkImpDescricao},
        {"ImpPrecoVenda", "Imprimir preço de venda nas etiquetas", &ConfGeral::chkImpPrecoVenda},
        {"CodEtiqueta", "Imprimir código do produto nas etiquetas", &ConfGeral::chkCodEtiqueta},
        {"IniciarWindows", "Executar o TOLV ao iniciar a sessão", &ConfGeral::chkIniciar},
    };
    return list;
}

// The same pattern for text fields; btnGravar saves the values trimmed, so spaces typed around a
// value are not kept.
std::span<const ConfGeral::TextSetting> ConfGeral::textSettings() {
    static const TextSetting list[] = {
        {"DescConta", "Título da conta do cliente", &ConfGeral::txtDescConta},
        {"PalavraCupom", "Palavra no lugar de \"CUPOM N.\"", &ConfGeral::txtPalavraCupom},
        {"TipoImpressora", "Tipo da impressora deste terminal", &ConfGeral::cmbTipoImpressora},
        {"PortaImpressora", "Porta da impressora deste terminal", &ConfGeral::txtPortaImpressora},
        {"Impressora", "Impressora", &ConfGeral::cmbImpressora},
        {"ComandoIniciar", "Comando a executar ao iniciar o TOLV", &ConfGeral::txtComandoIniciar},
        {"ImgFrenteCaixa", "Imagem da frente de caixa", &ConfGeral::txtImgFrenteCaixa},
    };
    return list;
}

bool ConfGeral::firstRunDefaults(context::SettingsStore& settings) {
    // CodBarra is the marker: a non-empty value means this workstation has run before, and nothing
    // is overwritten.
    if (!settings.GetSetting(QStringLiteral("CodBarra")).isEmpty()) return false;
    // PrecoVenda gets "0" here too, selecting the first sale price alongside the five sale flags.
    for (const char* key :
         {"Agrupar", "CodBarra", "Enter", "AvisarEstoqueBalcao", "PularQuant", "PrecoVenda"})
        settings.SaveSetting(keyOf(key), zero);
    return true;
}

ConfGeral::ConfGeral(context::AppContext& ctx)
    : programPath(QCoreApplication::applicationFilePath()), ctx_(ctx) {}

void ConfGeral::load() {
    context::SettingsStore& settings = ctx_.settings;
    // Pointer-to-member assignment through the table: a stored "1" turns chkCodBarra on, while "0"
    // or "" leaves it false.
    for (const FlagSetting& s : flagSettings())
        this->*s.member = settings.GetSetting(keyOf(s.key)) == one;
    for (const TextSetting& s : textSettings())
        this->*s.member = settings.GetSetting(keyOf(s.key));
    bool ok = false;
    // Surrounding spaces are trimmed before parsing, so " 2 " gives 2.
    const int price = settings.GetSetting(QStringLiteral("PrecoVenda")).trimmed().toInt(&ok);
    // Anything unparsable or outside 0 to 3 falls back to 0; for example, "7" or "abc" both select
    // the first price.
    optPrecoVenda = ok && price >= 0 && price <= 3 ? price : 0;

    // Without a company record, the Empresa fields keep whatever values they already hold.
    if (ctx_.company) {
        const context::CompanyRecord& c = *ctx_.company;
        // NomePv1 to NomePv4 fill txtPv[0] to txtPv[3].
        for (int i = 0; i < 4; ++i)
            txtPv[i] = c.text(QStringLiteral("NomePv%1").arg(i + 1));
        chkFornecedorOrc = c.flag(QStringLiteral("FornecedorOrc"));
        chkReferenciaOrc = c.flag(QStringLiteral("ReferenciaOrc"));
        chkLogo = c.flag(QStringLiteral("LogoTitulo"));
    }
}

void ConfGeral::btnConfigurar() {
    ctx_.navigator.openScreen(QStringLiteral("ConfListaProd"));
}

bool ConfGeral::btnGravar() {
    // The shop-wide part first: when the database refuses it, nothing at all has changed.
    if (!ctx_.company) {
        ctx_.prompter.critical(QStringLiteral("O cadastro da empresa não foi encontrado."));
        return false;
    }
    // When guarded returns false, the method stops before any settings-store key or the autostart
    // entry is touched.
    if (!context::guarded(ctx_, [&] {
            QVariantMap row{{QStringLiteral("FornecedorOrc"), chkFornecedorOrc ? 1 : 0},
                            {QStringLiteral("ReferenciaOrc"), chkReferenciaOrc ? 1 : 0},
                            {QStringLiteral("LogoTitulo"), chkLogo ? 1 : 0}};
            for (int i = 0; i < 4; ++i)
                row.insert(QStringLiteral("NomePv%1").arg(i + 1), txtPv[i].trimmed().toUpper());
            ctx_.company->update(row);
        }))
        return false;

    context::SettingsStore& settings = ctx_.settings;
    bool saved = true;
    // Once a write fails, saved stays false and the remaining keys are not attempted, so keys
    // after the failing one keep their old values.
    const auto save = [&](const QString& key, const QString& value) {
        if (saved && !settings.SaveSetting(key, value)) saved = false;
    };
    for (const FlagSetting& s : flagSettings())
        save(keyOf(s.key), this->*s.member ? one : zero);
    for (const TextSetting& s : textSettings())
        save(keyOf(s.key), (this->*s.member).trimmed());
    // Clamped before writing, so an out-of-range value such as 5 is stored as "3".
    save(QStringLiteral("PrecoVenda"), QString::number(qBound(0, optPrecoVenda, 3)));
    if (!saved) {
        ctx_.prompter.critical(settings.errorString());
        return false;
    }

    QString error;
    // This runs after the store is written, so a failed autostart change leaves the settings saved
    // but result still "CANCELAR" and the screen open.
    if (!(chkIniciar ? Autostart::enable(programPath, &error) : Autostart::disable(&error))) {
        ctx_.prompter.warning(error);
        return false;
    }
    // Each false return above leaves result at its initial "CANCELAR".
    result = QStringLiteral("OK");
    return true;
}

} // namespace shell
