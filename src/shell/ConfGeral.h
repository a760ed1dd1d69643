#pragma once

#include <QString>
#include <array>
#include <span>

namespace context {
struct AppContext;
class SettingsStore;
} // namespace context
namespace shell {

// The general settings: this workstation's options (the settings store) and the few
// shop-wide ones kept in Empresa (the sale-price names, quote and receipt options).
class ConfGeral {
public:
    explicit ConfGeral(context::AppContext& ctx);

    // A settings-store key edited by a check box ("1"/"0") or a text field.
    struct FlagSetting {
        const char* key;
        const char* caption;
        bool ConfGeral::*member;
    };
    struct TextSetting {
        const char* key;
        const char* caption;
        QString ConfGeral::*member;
    };
    static std::span<const FlagSetting> flagSettings();
    static std::span<const TextSetting> textSettings();

    // On a workstation's first run (CodBarra never written) the sale options start off
    // and the first sale price is used. True when it wrote them.
    static bool firstRunDefaults(context::SettingsStore& settings);

    // Settings store: check boxes
    bool chkAgrupar = false, chkCodBarra = false, chkEnter = false, chkAvisarEstoqueBalcao = false,
         chkPularQuant = false, chkCarne = false, chkDesativarAcrescimo = false, chkVendedorCliente = false,
         chkTipoPag = false, chkListaProdNet = false, chkAvisarInadimplente = false, chkImpLinhas = false,
         chkCopiaA4 = false, chkCopiaOrc = false, chkImpVendedor = false, chkImpDescricao = false,
         chkImpPrecoVenda = false, chkCodEtiqueta = false, chkPermTipoImp = false, chkValorPago = false,
         chkInfoDelivery = false, chkDestacar = false, chkValorRecebido = false, chkReduzido = false;
    // "Executar o TOLV ao iniciar a sessão": key IniciarWindows and the autostart entry.
    bool chkIniciar = false;
    int optPrecoVenda = 0; // 0 to 3: which of the four sale prices the sale screens use
    // Settings store: texts
    QString txtDescConta, cmbTipoImpressora, txtPortaImpressora, cmbImpressora, txtComandoIniciar,
        txtImgFrenteCaixa, txtPalavraCupom;
    // Empresa
    std::array<QString, 4> txtPv; // NomePv1 to NomePv4
    bool chkFornecedorOrc = false, chkReferenciaOrc = false;
    bool chkLogo = false; // LogoTitulo

    // The program the autostart entry runs; this executable unless told otherwise.
    QString programPath;

    void load();
    QString result = QStringLiteral("CANCELAR"); // "OK" once everything was written

    // Writes everything back: true (result "OK") when the screen may close; false (after the
    // message) when something could not be written.
    bool btnGravar();
    // The product list's column set-up.
    void btnConfigurar();

private:
    context::AppContext& ctx_;
};

} // namespace shell
