// The shell's screens from the keyboard alone: Enter (which walks as Tab does) visits the
// fields in the order the screen lays them out and then its buttons, never stopping on a
// chooser's "..." button; Esc closes where closing is allowed.
#include "support/KeyboardWalk.h"
#include "catalogue/ExcProGru.h"
#include "catalogue/view/ExcProGruView.h"
#include "context/AppContext.h"
#include "office/Agenda.h"
#include "office/AgendaCompromissos.h"
#include "office/view/AgendaCompromissosView.h"
#include "office/view/AgendaView.h"
#include "shell/AlteraMes.h"
#include "shell/CadEmp.h"
#include "shell/ConfGeral.h"
#include "shell/Config.h"
#include "shell/ConfigHost.h"
#include "shell/Identifica.h"
#include "shell/InfoSenha.h"
#include "shell/InfoSenha2.h"
#include "shell/InformaVendedor.h"
#include "shell/MsgSenha.h"
#include "shell/MudaCaminho.h"
#include "shell/MudaSenha.h"
#include "shell/Permissao.h"
#include "shell/Sobre.h"
#include "shell/Vendedores.h"
#include "shell/view/AlteraMesView.h"
#include "shell/view/CadEmpView.h"
#include "shell/view/ConfGeralView.h"
#include "shell/view/ConfigHostView.h"
#include "shell/view/ConfigView.h"
#include "shell/view/IdentificaView.h"
#include "shell/view/InfoSenha2View.h"
#include "shell/view/InfoSenhaView.h"
#include "shell/view/InformaVendedorView.h"
#include "shell/view/MsgSenhaView.h"
#include "shell/view/MudaCaminhoView.h"
#include "shell/view/MudaSenhaView.h"
#include "shell/view/PermissaoView.h"
#include "shell/view/SobreView.h"
#include "shell/view/VendedoresView.h"
#include "support/ContextFixture.h"
#include "support/TestConfigHome.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using testing_support::names;

// Opens each shell screen as a real dialog over the fixture's shared context, so the keyboard
// walker has actual widgets and focus chains to drive.
class KeyboardWalkTest : public testing_support::ContextFixture {
protected:
    void SetUp() override {
        // Base setup runs first because it provides ctx.company, which the update below writes to.
        ContextFixture::SetUp();
        // A named company, so its register closes when asked.
        ctx.company->update({{QStringLiteral("Nome"), QStringLiteral("LOJA DO ZE")}});
    }

    // The screen's view on a model it takes with it when it goes.
    template <class Model, class View, class... Args> std::unique_ptr<QDialog> open(Args&&... args) {
        // Heap-allocated because it must live as long as the view, which only holds a reference.
        // Extra arguments go to the constructor, which is how InfoSenha receives the password it
        // expects.
        auto* model = new Model(ctx, std::forward<Args>(args)...);
        // The requires-expression is checked at compile time. Models with a no-argument load() are
        // loaded, and screens without one still compile and simply skip the call.
        // AgendaCompromissos needs a date for its load, so it is built by hand further down.
        if constexpr (requires { model->load(); }) model->load();
        auto view = std::make_unique<View>(*model);
        // QObject emits destroyed from its own destructor, after the derived view has finished
        // destructing. The model is therefore freed only once the view can no longer use it.
        QObject::connect(view.get(), &QObject::destroyed, [model] { delete model; });
        // Converts unique_ptr<View> to unique_ptr<QDialog>, which compiles only because every view
        // used here derives from QDialog.
        return view;
    }

    // The autostart entry goes to a folder of the test, never the user's own.
    testing_support::TestConfigHome configHome;
};

} // namespace

// Every listed screen must take focus on its first field, walk its fields and buttons in order on
// Enter, and close on Esc where allowed, without raising any message.
TEST_F(KeyboardWalkTest, EnterWalksEachScreenInItsOrderAndEscCloses) {
    // Each entry gives the screen's label, a factory that opens it, the widget expected to hold
    // focus first, and the widgets Enter must reach next, written as one space-separated string.
    // Sobre's string is empty because OK is its only stop. Identifica alone passes a trailing
    // false.
    const QList<testing_support::WalkedScreen> screens = {
        {"Identifica", [this] { return open<shell::Identifica, shell::IdentificaView>(); }, "TxtCodigo",
         names("TxtSenha TxtData BtnOK BtnCancelar ChkShowSenha ChkCampos"), false},
        {"InfoSenha",
         [this] { return open<shell::InfoSenha, shell::InfoSenhaView>(QStringLiteral("SEGREDO")); },
         "TxtSenha", names("BtnOK BtnCancelar")},
        {"MsgSenha", [this] { return open<shell::MsgSenha, shell::MsgSenhaView>(); }, "ChkOcultarSenha",
         names("BtnOK")},
        {"Sobre", [this] { return open<shell::Sobre, shell::SobreView>(); }, "BtnOK", names("")},
        {"InfoSenha2", [this] { return open<shell::InfoSenha2, shell::InfoSenha2View>(); }, "TxtSenha",
         names("BtnOK BtnCancelar")},
        {"AlteraMes", [this] { return open<shell::AlteraMes, shell::AlteraMesView>(); }, "TxtMes",
         names("BtnOK BtnCancelar")},
        {"MudaSenha", [this] { return open<shell::MudaSenha, shell::MudaSenhaView>(); }, "TxtSenha",
         names("TxtConfirma BtnOK BtnCancelar")},
        {"InformaVendedor", [this] { return open<shell::InformaVendedor, shell::InformaVendedorView>(); },
         "TxtVendedor", names("TxtSenha BtnOK BtnCancelar")},
        {"Permissao", [this] { return open<shell::Permissao, shell::PermissaoView>(); }, "TxtCodigo",
         names("TxtSenha BtnOK BtnCancelar")},
        {"ExcProGru", [this] { return open<catalogue::ExcProGru, catalogue::ExcProGruView>(); }, "CmbGrupo",
         names("BtnExcluir BtnSair")},
        {"MudaCaminho", [this] { return open<shell::MudaCaminho, shell::MudaCaminhoView>(); }, "TxtCaminho",
         names("BtnProcurar BtnOK BtnCancelar")},
        {"Config", [this] { return open<shell::Config, shell::ConfigView>(); }, "TxtCaminho",
         names("BtnProcurar BtnTestar BtnGravar BtnCancelar")},
        {"ConfigHost", [this] { return open<shell::ConfigHost, shell::ConfigHostView>(); }, "OpcServidor",
         names("OpcCliente OpcLocal OpcRemota TxtHost TxtDatabase TxtUsuario TxtSenha BtnUsar BtnTestar "
               "BtnGravar BtnSair")},
        {"Agenda", [this] { return open<office::Agenda, office::AgendaView>(); }, "TxtNome",
         names(
             "TxtFone1 TxtFone2 TxtCelular TxtEmail BtnGravar BtnNovo BtnExcluir BtnSair TxtProcura GrdLst")},
        {"AgendaCompromissos",
         [this] {
             // Built by hand rather than through open(): this model's load takes a day, and a
             // fixed date keeps the grid's content the same on every run.
             auto* model = new office::AgendaCompromissos(ctx);
             model->load(QDate(2024, 3, 5));
             auto view = std::make_unique<office::AgendaCompromissosView>(*model);
             // The same lifetime tie as in open(): the model is deleted when the view's destroyed
             // signal fires.
             QObject::connect(view.get(), &QObject::destroyed, [model] { delete model; });
             // Explicitly converted, so this factory returns the same unique_ptr<QDialog> type
             // that open() gives the other entries.
             return std::unique_ptr<QDialog>(std::move(view));
         },
         "TxtDia", names("TxtData CmbTipo TxtLembrete BtnGravar BtnNovo BtnExcluir BtnSair GrdLst")},
        {"Vendedores", [this] { return open<shell::Vendedores, shell::VendedoresView>(); }, "TxtCodigo",
         names("TxtNome TxtCaixa TxtSenha ChkSuperUsuario ChkCadastroProdutos ChkEntradasEstoque "
               "ChkSaidasEstoque "
               "ChkAtualizacao ChkRelatorios ChkFluxoCaixa ChkPagar ChkReceber ChkOrcamento ChkPrecoCusto "
               "ChkCheques "
               "ChkBalcao ChkTroca ChkPedidos ChkClientes ChkFornecedores ChkGerenciais ChkMudancaMes "
               "ChkConfigGeral "
               "ChkFrenteCaixa ChkAlteraPreco ChkConsignacoes ChkExcLanc ChkLiberarCompras ChkAcertosEstoque "
               "BtnNovo BtnIncluir BtnAlterar BtnExcluir BtnSair GrdLst")},
        {"CadEmp", [this] { return open<shell::CadEmp, shell::CadEmpView>(); }, "TxtNome",
         names(
             "TxtNomeFantasia TxtEndereco TxtCidade TxtUF TxtCEP TxtDDD TxtTelefone TxtEMail TxtCNPJ "
             "TxtCadEst "
             "TxtDataInicial CmbImpressora TxtSaidaImp OptPadrao OptDialogo Modelo TxtLogotipo TxtImgLogo "
             "TxtObservacao TxtTipoCod TxtCodPro ChkCodBarra TxtTamCodBarra TxtCasas TxtCasas2 TxtQuantIni "
             "TxtMoeda TxtNomeMoeda TxtValOrc ChkComissao TxtComissao ChkRef TxtNomeRef1 TxtNomeRef2 "
             "ChkFluxo "
             "ChkShowCR ChkShowCP ChkEsgotando ChkValidade ChkCliNum ChkForNum ChkInfoUsuario ChkLancarCaixa "
             "ChkObsCli ChkExcBalcao ChkAltDesc ChkImprimir ChkOS BtnGravar BtnSair")},
        {"ConfGeral", [this] { return open<shell::ConfGeral, shell::ConfGeralView>(); }, "TxtPv1",
         names(
             "TxtPv2 TxtPv3 TxtPv4 OptPrecoVenda0 OptPrecoVenda1 OptPrecoVenda2 OptPrecoVenda3 TxtDescConta "
             "TxtPalavraCupom CmbTipoImpressora TxtPortaImpressora CmbImpressora TxtComandoIniciar "
             "TxtImgFrenteCaixa ChkFornecedorOrc ChkReferenciaOrc ChkLogo BtnConfigurar BtnGravar BtnSair "
             "ChkAgrupar ChkCodBarra ChkEnter ChkAvisarEstoqueBalcao ChkPularQuant ChkValorRecebido "
             "ChkAvisarInadimplente ChkDesativarAcrescimo ChkVendedorCliente ChkListaProdNet ChkInfoDelivery "
             "ChkPermTipoImp ChkImpVendedor ChkDestacar ChkCopiaA4 ChkReduzido ChkTipoPag ChkValorPago "
             "ChkImpLinhas ChkCopiaOrc ChkCarne ChkImpDescricao ChkImpPrecoVenda ChkCodEtiqueta ChkIniciar")},
    };
    // All screens are walked in one call, and the walk's own expectations report any screen whose
    // order differs.
    testing_support::expectWalks(screens);
    // The prompter belongs to the fixture, so it is empty only if no screen showed a message while
    // opening, walking or closing. On failure, the last text shown is printed to point at the
    // screen that complained.
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
}
