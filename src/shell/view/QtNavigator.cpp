/*
 * Turns a screen name, report code or list into a window. Each screen name maps, through a table
 * built once, to an opener. The opener builds the model from the program context, loads it, runs
 * its view modally over the parent widget and hands back the model's result word. Most entries
 * share the generic show template. The rest are small openers for screens that need a mode, a type
 * letter, a setting, or dialogs opened over the main view; those dialogs reach their owner through
 * a local widget pointer captured by reference and switched to the view just before exec.
 * QtNavigator's own methods add the identification dialogs, reports, lists and text previews, all
 * shown over the same parent.
 */
#include "shell/view/QtNavigator.h"

#include "catalogue/Clientes.h"
#include "catalogue/ConfListaProd.h"
#include "catalogue/Esgotando.h"
#include "catalogue/Fornecedores.h"
#include "catalogue/InfoListagem.h"
#include "catalogue/ListaClientes.h"
#include "catalogue/ListaProd.h"
#include "catalogue/Produtos.h"
#include "catalogue/Registers.h"
#include "catalogue/RelClientes.h"
#include "catalogue/RelEstoqueMinimo.h"
#include "catalogue/view/CadastroView.h"
#include "catalogue/view/ClientesView.h"
#include "catalogue/view/ConfListaProdView.h"
#include "catalogue/view/EsgotandoView.h"
#include "catalogue/view/FornecedoresView.h"
#include "catalogue/view/InfoListagemView.h"
#include "catalogue/view/ListaClientesView.h"
#include "catalogue/view/ListaProdView.h"
#include "catalogue/view/ProdutosView.h"
#include "catalogue/view/RelClientesView.h"
#include "catalogue/view/RelEstoqueMinimoView.h"
#include "finance/CadContas.h"
#include "finance/Caixa.h"
#include "finance/Contas.h"
#include "finance/ContasVencVideo.h"
#include "finance/CustomerReceivables.h"
#include "finance/InfoBaixa.h"
#include "finance/Parcelas.h"
#include "finance/RelatorioCaixa.h"
#include "finance/view/BaixarContasView.h"
#include "finance/view/CadContasView.h"
#include "finance/view/CaixaView.h"
#include "finance/view/ConsultaClienteView.h"
#include "finance/view/ContasVencVideoView.h"
#include "finance/view/ContasView.h"
#include "finance/view/InfoBaixaView.h"
#include "finance/view/ParcelasView.h"
#include "finance/view/RelatorioCaixaView.h"
#include "maintenance/Exporta.h"
#include "maintenance/Planilhas.h"
#include "maintenance/view/ExportaView.h"
#include "maintenance/Backup.h"
#include "maintenance/view/BackupView.h"
#include "maintenance/view/PlanilhasView.h"
// Cheques
#include "finance/BaixaCheque.h"
#include "finance/CadCheques.h"
#include "finance/Cheques.h"
#include "finance/ConsChequeVenc.h"
#include "finance/ConsultaCheques.h"
#include "finance/PeriodoCheques.h"
#include "finance/view/BaixaChequeView.h"
#include "finance/view/CadChequesView.h"
#include "finance/view/ChequesView.h"
#include "finance/view/ConsChequeVencView.h"
#include "finance/view/ConsultaChequesView.h"
#include "finance/view/PeriodoChequesView.h"
// The customer credit ledger.
#include "finance/BaixaContasCliente.h"
#include "finance/Confia.h"
#include "finance/ContasCliente.h"
#include "finance/Lancamentos.h"
#include "finance/view/BaixaContasClienteView.h"
#include "finance/view/ConfiaView.h"
#include "finance/view/ContasClienteView.h"
#include "finance/view/LancamentosView.h"
#include "maintenance/Importa.h"
#include "maintenance/ImportaCEP.h"
#include "maintenance/MigraAccess.h"
#include "maintenance/view/ImportaCEPView.h"
#include "maintenance/view/MigraAccessView.h"
#include "maintenance/view/ImportaView.h"
#include "reports/ListDocument.h"
#include "reports/Relatorios.h"
#include "reports/ReportCatalogue.h"
#include "reports/view/LstRelView.h"
#include "reports/view/RelatoriosView.h"
#include "sales/Balcao.h"
#include "sales/ConfigCupom.h"
#include "sales/FechaConta.h"
#include "sales/FrenteCaixa.h"
#include "sales/IncluiExtras.h"
#include "sales/view/BalcaoView.h"
#include "sales/view/ConfigCupomView.h"
#include "sales/view/FechaContaView.h"
#include "sales/view/FrenteCaixaView.h"
#include "sales/view/IncluiExtrasView.h"
#include "sales/view/PrazoView.h"
#include "sales/view/TxtRelView.h"
#include "shell/AllReports.h"
// Sales.
#include "sales/ContasFechadas.h"
#include "sales/CuponsFechados.h"
#include "sales/InfoDelivery.h"
#include "sales/view/ContasFechadasView.h"
#include "sales/view/CuponsFechadosView.h"
#include "sales/view/InfoDeliveryView.h"

#include "catalogue/AtualizaPreco.h"
#include "catalogue/CadPrecos.h"
#include "catalogue/ExcProGru.h"
#include "catalogue/InfoPreco.h"
#include "catalogue/InformaPreco.h"
#include "catalogue/PrecosCusto.h"
#include "catalogue/view/AtualizaPrecoView.h"
#include "catalogue/view/CadPrecosView.h"
#include "catalogue/view/ExcProGruView.h"
#include "catalogue/view/InfoPrecoView.h"
#include "catalogue/view/InformaPrecoView.h"
#include "catalogue/view/PrecosCustoView.h"
#include "context/AppContext.h"
#include "office/Agenda.h"
#include "office/AgendaCompromissos.h"
#include "office/TopCalc.h"
#include "office/view/AgendaCompromissosView.h"
#include "office/view/AgendaView.h"
#include "office/view/TopCalcView.h"
#include "shell/AlteraMes.h"
#include "shell/CadEmp.h"
#include "shell/ConfGeral.h"
#include "shell/Config.h"
#include "shell/ConfigHost.h"
#include "shell/Identifica2.h"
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
#include "shell/view/Identifica2View.h"
#include "shell/view/InfoSenha2View.h"
#include "shell/view/InfoSenhaView.h"
#include "shell/view/InformaVendedorView.h"
#include "shell/view/MsgSenhaView.h"
#include "shell/view/MudaCaminhoView.h"
#include "shell/view/MudaSenhaView.h"
#include "shell/view/PermissaoView.h"
#include "shell/view/SobreView.h"
#include "shell/view/VendedoresView.h"
#include "stock/AcertaEstoque.h"
#include "stock/AcertosDiversos.h"
#include "stock/CadTipoMov.h"
#include "stock/ConsultaLote.h"
#include "stock/Entradas.h"
#include "stock/FechaCompras.h"
#include "stock/InfoEntrada.h"
#include "stock/CorrigeQuantEst.h"
#include "stock/Estorno.h"
#include "stock/Kardex.h"
#include "stock/KardexVideo.h"
#include "stock/LimpaMov.h"
#include "stock/MudaMes.h"
#include "stock/RelEstoque.h"
#include "stock/ConfigEtiquetas.h"
#include "stock/InfoCodBarra.h"
#include "stock/RelDocEntra.h"
#include "stock/RelMovimentos.h"
#include "stock/RelatorioBalanco.h"
#include "stock/Validade.h"
#include "stock/view/AcertaEstoqueView.h"
#include "stock/view/AcertosDiversosView.h"
#include "stock/view/CadTipoMovView.h"
#include "stock/view/ConsultaLoteView.h"
#include "stock/view/EntradasView.h"
#include "stock/view/FechaComprasView.h"
#include "stock/view/InfoEntradaView.h"
#include "stock/view/CorrigeQuantEstView.h"
#include "stock/view/EstornoView.h"
#include "stock/view/KardexVideoView.h"
#include "stock/view/KardexView.h"
#include "stock/view/LimpaMovView.h"
#include "stock/view/MudaMesView.h"
#include "stock/view/RelEstoqueView.h"
#include "stock/view/ConfigEtiquetasView.h"
#include "stock/view/InfoCodBarraView.h"
#include "stock/view/RelMovimentosView.h"
#include "stock/view/RelatorioBalancoView.h"
#include "stock/view/ValidadeView.h"

#include <QHash>

namespace shell {

namespace {

// A screen opened by name: its model is loaded (when it has a load), its view shown modally,
// and the model's result word returned; a screen without one answers "OK" when accepted.
template <typename Model, typename View> QString show(context::AppContext& ctx, QWidget* parent) {
    // The model and the view are both locals. They are destroyed in reverse order, so the model
    // outlives the view that refers to it.
    Model model(ctx);
    // This is decided at compile time: a model without a load() member is used as constructed, and
    // no call is made.
    if constexpr (requires(Model & m) { m.load(); }) model.load();
    View view(model, parent);
    // exec blocks until the view closes. Its code matters only to models that have no result.
    const int code = view.exec();
    // A model whose result converts to QString answers that word whatever exec returned, so Escape
    // gives whatever the model set. Only models without a result fall back to the dialog code.
    if constexpr (requires(Model & m) { QString(m.result); })
        return model.result;
    else
        return code == QDialog::Accepted ? QStringLiteral("OK") : QStringLiteral("CANCELAR");
}

// The desk calculator keeps no data: it needs nothing of the program's context.
QString showTopCalc(context::AppContext&, QWidget* parent) {
    // This model is built without the context. The answer is always "OK", since the calculator has
    // nothing to report.
    office::TopCalc model;
    office::TopCalcView view(model, parent);
    view.exec();
    return QStringLiteral("OK");
}

// The product picker, in the form this workstation asks for: the chosen code, or empty.
QString showListaProd(context::AppContext& ctx, QWidget* parent) {
    // Only a setting whose trimmed value is exactly "1" picks Net: " 1" does, while "0" or "true"
    // give Full.
    const bool net = ctx.settings.GetSetting(QStringLiteral("ListaProdNet")).trimmed() == QLatin1String("1");
    catalogue::ListaProd model(ctx, net ? catalogue::ListaProd::Mode::Net : catalogue::ListaProd::Mode::Full);
    model.load();
    catalogue::ListaProdView view(model, parent);
    view.exec();
    // The model's result is passed on as it is; the dialog's accept code is not looked at.
    return model.result;
}

// The period of the movements of one type; the n-th of the screens RelMovimentos knows.
template <int N> QString showRelMovimentos(context::AppContext& ctx, QWidget* parent) {
    // at(N) picks the screen description by position, so N must stay inside the list
    // RelMovimentos::screens() returns. The table uses 0 to 9.
    stock::RelMovimentos model(ctx, stock::RelMovimentos::screens().at(N));
    model.load();
    stock::RelMovimentosView view(model, parent);
    view.exec();
    return model.result;
}

// The price dialog answers the price as typed (it reads as a price), or nothing when
// cancelled, as the pickers answer their code.
QString showInformaPreco(context::AppContext& ctx, QWidget* parent) {
    catalogue::InformaPreco model(ctx);
    model.load();
    catalogue::InformaPrecoView view(model, parent);
    view.exec();
    // Only an "OK" result yields text: a typed " 12,50 " comes back as "12,50". Any other result
    // gives an empty string, the same empty answer the pickers use for no choice.
    return model.result == QLatin1String("OK") ? model.txtPreco.trimmed() : QString();
}

// The number of an entry document is typed in an input box: the routine has no window.
QString showRelDocEntra(context::AppContext& ctx, QWidget*) {
    // No view is built and parent is unused. load() does the asking, and its result is returned
    // straight away.
    stock::RelDocEntra model(ctx);
    model.load();
    return model.result;
}

// The account register of payables ('P') or receivables ('R'); an account split into
// instalments goes through the instalment screen.
template <char Tipo> QString showCadContas(context::AppContext& ctx, QWidget* parent) {
    // The type letter becomes a one-character string, so 'P' gives "P". The callback opens the
    // instalment screen over the parent, not over the register window, and returns
    // instalments.recorded once it closes.
    finance::CadContas model(ctx, QString(QLatin1Char(Tipo)), [parent](finance::Parcelas& instalments) {
        finance::ParcelasView view(instalments, parent);
        view.exec();
        return instalments.recorded;
    });
    model.load();
    finance::CadContasView view(model, parent);
    view.exec();
    return model.result;
}

// The settling screen of payables ('P') or receivables ('R').
template <char Tipo> QString showBaixarContas(context::AppContext& ctx, QWidget* parent) {
    // No model is built here: BaixarContasView::open builds and shows the screen, and its return
    // is passed on.
    return finance::BaixarContasView::open(ctx, QString(QLatin1Char(Tipo)), parent);
}

// The account list: as it loads (Tipo 0), or preset to the open accounts of one kind; or
// the same choices printed only.
template <char Tipo, finance::ContasVencVideoView::Mode Mode = finance::ContasVencVideoView::Mode::Screen>
QString showContasVencVideo(context::AppContext& ctx, QWidget* parent) {
    finance::ContasVencVideo model(ctx);
    // Tipo 0 uses the model's own load. 'P' or 'R' loads that kind with "A" as the second
    // argument. Either way the answer is always "OK".
    if constexpr (Tipo != 0)
        model.load(QString(QLatin1Char(Tipo)), QStringLiteral("A"));
    else
        model.load();
    // Mode goes to the view, not the model, so "ContasVencidas" reuses the Tipo 0 load with
    // PrintedOnly.
    finance::ContasVencVideoView view(model, parent, Mode);
    view.exec();
    return QStringLiteral("OK");
}

// The cheque register of received ('R') or issued ('P') cheques.
template <char Tipo> QString showCadCheques(context::AppContext& ctx, QWidget* parent) {
    finance::CadCheques model(ctx, QString(QLatin1Char(Tipo)));
    model.load();
    finance::CadChequesView view(model, parent);
    view.exec();
    return model.result;
}

// The customer register, its account settled through the settlement dialog shown over it;
// opened for a new customer ("ClientesNovo") it answers the new code, or "CANCELAR".
template <bool Novo> QString showClientes(context::AppContext& ctx, QWidget* parent) {
    // over starts as the parent and is switched to the customer window just before exec. The
    // settlement callback captures it by reference, so it reads over at the moment it runs; a call
    // made during load() would still open over the parent.
    QWidget* over = parent;
    finance::CustomerReceivables account(
        ctx, [&over](finance::InfoBaixa& dialog) { return finance::InfoBaixaView::ask(dialog, over); });
    // account is declared before the model, so it is destroyed after it and stays valid for the
    // model's whole life.
    catalogue::Clientes model(ctx, &account, Novo);
    model.load();
    catalogue::ClientesView view(model, parent);
    over = &view;
    view.exec();
    return model.result;
}

// The period of a cheque report or of the purge; the n-th of the screens PeriodoCheques knows.
template <int N> QString showPeriodoCheques(context::AppContext& ctx, QWidget* parent) {
    // As in showRelMovimentos, N is a position in the list screens() returns. The table uses 0 to
    // 3.
    finance::PeriodoCheques model(ctx, finance::PeriodoCheques::screens().at(N));
    model.load();
    finance::PeriodoChequesView view(model, parent);
    view.exec();
    return model.result;
}

// The credit ledger's screens open for the customer the ledger's menu has chosen (empty:
// the screen asks for one).
template <typename Model, typename View>
QString showLedgerScreen(context::AppContext& ctx, QWidget* parent, const QString& cliente) {
    // The customer code goes to load(). The dispatcher below passes the ledger menu's choice, and
    // showLedger passes an empty one.
    Model model(ctx);
    model.load(cliente);
    View view(model, parent);
    view.exec();
    return model.result;
}

QString showLedgerScreen(context::AppContext& ctx, QWidget* parent, const QString& screen,
                         const QString& cliente) {
    // Names are matched exactly. "Pagamentos" reuses the entry view with its own model, and any
    // other name opens nothing and answers an empty string.
    if (screen == QLatin1String("Lancamentos"))
        return showLedgerScreen<finance::Lancamentos, finance::LancamentosView>(ctx, parent, cliente);
    if (screen == QLatin1String("Pagamentos"))
        return showLedgerScreen<finance::Pagamentos, finance::LancamentosView>(ctx, parent, cliente);
    if (screen == QLatin1String("BaixaContasCliente"))
        return showLedgerScreen<finance::BaixaContasCliente, finance::BaixaContasClienteView>(ctx, parent,
                                                                                              cliente);
    if (screen == QLatin1String("ContasCliente"))
        return showLedgerScreen<finance::ContasCliente, finance::ContasClienteView>(ctx, parent, cliente);
    return QString();
}

template <typename Model, typename View> QString showLedger(context::AppContext& ctx, QWidget* parent) {
    // The table's ledger entries open with no customer, so the screen itself asks for one.
    return showLedgerScreen<Model, View>(ctx, parent, QString());
}

QString showConfia(context::AppContext& ctx, QWidget* parent) {
    // Each screen the ledger menu asks for opens through the dispatcher above, over the same
    // parent, and its answer goes back to the model. ctx is captured by reference, which holds
    // because the model dies within this call.
    finance::Confia model(ctx, [&ctx, parent](const QString& screen, const QString& cliente) {
        return showLedgerScreen(ctx, parent, screen, cliente);
    });
    model.load();
    finance::ConfiaView view(model, parent);
    view.exec();
    return model.result;
}

QString showConsultaCliente(context::AppContext& ctx, QWidget* parent) {
    // Like the settling screen, the customer inquiry builds its own model inside open.
    return finance::ConsultaClienteView::open(ctx, parent);
}

// The counter sale, filling the screen; its extras dialog, instalment screen and the
// product's picture open over it. Not opened when its model refuses (the user not identified again).
QString showBalcao(context::AppContext& ctx, QWidget* parent) {
    // This uses the same hand-over as showClientes. The three callbacks read over when they run,
    // so once over points at the sale window, the extras dialog, the instalment screen and the
    // picture open over it.
    QWidget* over = parent;
    sales::Balcao model(ctx);
    model.extrasDialog = [&over](sales::IncluiExtras& extras) {
        return sales::IncluiExtrasView::ask(extras, over);
    };
    model.termsDialog = [&over](sales::Prazo& prazo) { sales::PrazoView::open(prazo, over); };
    model.pictureViewer = [&over](const QString& path, const QString& title) {
        sales::BalcaoView::showPicture(path, title, over);
    };
    // A refused load answers "CANCELAR" before any window exists.
    if (!model.load()) return QStringLiteral("CANCELAR");
    sales::BalcaoView view(model, parent);
    over = &view;
    // The maximized flag is added to the current state before exec shows the window.
    view.setWindowState(view.windowState() | Qt::WindowMaximized);
    view.exec();
    return model.result;
}

// The checkout front, filling the screen; its extras dialog, closing screen (and the
// instalment screen over that) and the product's picture open over it.
QString showFrenteCaixa(context::AppContext& ctx, QWidget* parent) {
    QWidget* over = parent;
    sales::FrenteCaixa model(ctx);
    model.extrasDialog = [&over](sales::IncluiExtras& extras) {
        return sales::IncluiExtrasView::ask(extras, over);
    };
    // The closing screen is built over the sale window, and its terms callback points at that
    // closing screen. Instalments therefore open over the closing screen, not over the sale.
    model.closingDialog = [&over](sales::FechaConta& closing) {
        sales::FechaContaView view(closing, over);
        closing.termsDialog = [&view](sales::Prazo& prazo) { sales::PrazoView::open(prazo, &view); };
        view.exec();
    };
    model.pictureViewer = [&over](const QString& path, const QString& title) {
        sales::BalcaoView::showPicture(path, title, over);
    };
    if (!model.load()) return QStringLiteral("CANCELAR");
    sales::FrenteCaixaView view(model, parent);
    over = &view;
    // This screen is full screen, where the counter sale is only maximized.
    view.setWindowState(view.windowState() | Qt::WindowFullScreen);
    view.exec();
    return model.result;
}

// The quantity correction: its question first; the progress window only when it goes on.
QString showCorrigeQuantEst(context::AppContext& ctx, QWidget* parent) {
    stock::CorrigeQuantEst model(ctx);
    // When load refuses, its result is returned and the progress window is never built.
    if (!model.load()) return model.result;
    stock::CorrigeQuantEstView view(model, parent);
    view.exec();
    return model.result;
}

// The entry screen over the document its header dialog opened (or reopened).
QString showEntradas(context::AppContext& ctx, QWidget* parent, const stock::EntryHeader& header) {
    QWidget* over = parent;
    stock::Entradas model(ctx, header);
    // header refers to the caller's entry header and is read each time the callback runs; its
    // number is copied into the closing model before load. A result equal to
    // FechaCompras::cancelar gives nullopt, and any other result hands back the payment.
    model.closingDialog = [&ctx, &over, &header](double total,
                                                  bool reopened) -> std::optional<stock::PurchasePayment> {
        stock::FechaCompras closing(ctx, total, reopened);
        closing.numero = header.numero;
        closing.load();
        stock::FechaComprasView::open(closing, over);
        if (closing.result == stock::FechaCompras::cancelar) return std::nullopt;
        return closing.payment;
    };
    // A refused load answers "CANCELAR" with no window.
    if (!model.load()) return QStringLiteral("CANCELAR");
    stock::EntradasView view(model, parent);
    over = &view;
    view.setWindowState(view.windowState() | Qt::WindowMaximized);
    view.exec();
    return model.result;
}

// A stock entry: its header dialog, then the entry screen; or, to change or delete one,
// its number asked first.
template <bool Alter> QString showInfoEntrada(context::AppContext& ctx, QWidget* parent) {
    stock::InfoEntrada info(ctx);
    // A header model that refuses to load ends the opener with "CANCELAR".
    if (!info.load()) return QStringLiteral("CANCELAR");
    // For "Entradas" no header window is shown and btnAlterar runs straight away. For
    // "InfoEntrada" the header dialog runs modally.
    if constexpr (Alter) {
        info.btnAlterar();
    } else {
        stock::InfoEntradaView view(info, parent);
        view.exec();
    }
    // Any result other than "OK" is passed on unchanged, and the entry screen is not opened.
    if (info.result != QLatin1String("OK")) return info.result;
    // The entry screen opens over the same parent as the header dialog, which has closed by now.
    return showEntradas(ctx, parent, info.header());
}

// The bulk price screen in one of its two modes.
template <catalogue::AtualizaPreco::Mode M>
QString showAtualizaPreco(context::AppContext& ctx, QWidget* parent) {
    catalogue::AtualizaPreco model(ctx, M);
    model.load();
    catalogue::AtualizaPrecoView view(model, parent);
    // btnCancelar is called only when the dialog was not accepted and the model has no result yet,
    // so a result set before closing is kept.
    if (view.exec() != QDialog::Accepted && model.result.isEmpty()) model.btnCancelar();
    return model.result;
}

// The export for one kind of data, with the kind fixed at compile time. No load is called, and the
// view's run() takes the place of exec().
template <maintenance::SpreadsheetExport::Kind kind>
QString showPlanilhas(context::AppContext& ctx, QWidget* parent) {
    maintenance::Planilhas model(ctx, kind);
    maintenance::PlanilhasView view(model, parent);
    view.run();
    return model.result;
}

// The backup screen: "FECHAR" when the program is to end.
QString showBackup(context::AppContext& ctx, QWidget* parent) {
    maintenance::Backup model(ctx);
    // The view is given the model unloaded, and exec's code is ignored in favour of the model's
    // result.
    maintenance::BackupView view(model, parent);
    view.exec();
    return model.result;
}

using Opener = QString (*)(context::AppContext&, QWidget*);

const QHash<QString, Opener>& screens() {
    // Built on the first call as a function-local static and shared after that. Several names
    // share a view with different models: RelEstoqueMaximo and RelEstoqueMinimo, RelatorioBalanco
    // and RelatorioInventario, Lancamentos and Pagamentos, ListaClientes and ListaFornecedores.
    static const QHash<QString, Opener> table = {
        {QStringLiteral("Agenda"), &show<office::Agenda, office::AgendaView>},
        {QStringLiteral("AgendaCompromissos"),
         &show<office::AgendaCompromissos, office::AgendaCompromissosView>},
        {QStringLiteral("AlteraMes"), &show<AlteraMes, AlteraMesView>},
        {QStringLiteral("CadEmp"), &show<CadEmp, CadEmpView>},
        {QStringLiteral("Caixa"), &show<finance::Caixa, finance::CaixaView>},
        {QStringLiteral("Balcao"), &showBalcao},
        {QStringLiteral("FrenteCaixa"), &showFrenteCaixa},
        {QStringLiteral("RelatorioCaixa"), &show<finance::RelatorioCaixa, finance::RelatorioCaixaView>},
        {QStringLiteral("BaixarContasPagar"), &showBaixarContas<'P'>},
        {QStringLiteral("BaixarContasReceber"), &showBaixarContas<'R'>},
        {QStringLiteral("ContasVencVideo"), &showContasVencVideo<0>},
        {QStringLiteral("ContasVencVideoPagar"), &showContasVencVideo<'P'>},
        {QStringLiteral("ContasVencVideoReceber"), &showContasVencVideo<'R'>},
        {QStringLiteral("ContasVencidas"),
         &showContasVencVideo<0, finance::ContasVencVideoView::Mode::PrintedOnly>},
        {QStringLiteral("ConfGeral"), &show<ConfGeral, ConfGeralView>},
        {QStringLiteral("ConfigCupom"), &show<sales::ConfigCupom, sales::ConfigCupomView>},
        {QStringLiteral("ConfListaProd"), &show<catalogue::ConfListaProd, catalogue::ConfListaProdView>},
        {QStringLiteral("Config"), &show<Config, ConfigView>},
        {QStringLiteral("ConfigHost"), &show<ConfigHost, ConfigHostView>},
        {QStringLiteral("Esgotando"), &show<catalogue::Esgotando, catalogue::EsgotandoView>},
        // The main window's command is "Retornar preços"; the update itself has its own name.
        {QStringLiteral("AtualizaPreco"), &showAtualizaPreco<catalogue::AtualizaPreco::Mode::Retornar>},
        {QStringLiteral("AtualizaPrecoAtualizar"),
         &showAtualizaPreco<catalogue::AtualizaPreco::Mode::Atualizar>},
        {QStringLiteral("CadPrecos"), &show<catalogue::CadPrecos, catalogue::CadPrecosView>},
        {QStringLiteral("PrecosCusto"), &show<catalogue::PrecosCusto, catalogue::PrecosCustoView>},
        // The price typed (empty: cancelled), and which price to use ("CUSTO" or "VENDA";
        // empty: cancelled).
        {QStringLiteral("InformaPreco"), &showInformaPreco},
        {QStringLiteral("InfoPreco"), &show<catalogue::InfoPreco, catalogue::InfoPrecoView>},
        {QStringLiteral("ExcProGru"), &show<catalogue::ExcProGru, catalogue::ExcProGruView>},
        {QStringLiteral("Importa"), &show<maintenance::Importa, maintenance::ImportaView>},
        {QStringLiteral("ImportaCEP"), &show<maintenance::ImportaCEP, maintenance::ImportaCEPView>},
        {QStringLiteral("MigraAccess"), &show<maintenance::MigraAccess, maintenance::MigraAccessView>},
        {QStringLiteral("Identifica2"), &show<Identifica2, Identifica2View>},
        {QStringLiteral("InfoListagem"), &show<catalogue::InfoListagem, catalogue::InfoListagemView>},
        {QStringLiteral("ListaProd"), &showListaProd},
        {QStringLiteral("MsgSenha"), &show<MsgSenha, MsgSenhaView>},
        {QStringLiteral("MudaCaminho"), &show<MudaCaminho, MudaCaminhoView>},
        {QStringLiteral("AcertosDiversos"), &show<stock::AcertosDiversos, stock::AcertosDiversosView>},
        {QStringLiteral("ConsultaLote"), &show<stock::ConsultaLote, stock::ConsultaLoteView>},
        {QStringLiteral("InfoEntrada"), &showInfoEntrada<false>},
        {QStringLiteral("Entradas"), &showInfoEntrada<true>},
        {QStringLiteral("Estorno"), &show<stock::Estorno, stock::EstornoView>},
        {QStringLiteral("LimpaMov"), &show<stock::LimpaMov, stock::LimpaMovView>},
        {QStringLiteral("MudaMes"), &show<stock::MudaMes, stock::MudaMesView>},
        {QStringLiteral("Validade"), &show<stock::Validade, stock::ValidadeView>},
        {QStringLiteral("MudaSenha"), &show<MudaSenha, MudaSenhaView>},
        {QStringLiteral("Produtos"), &show<catalogue::Produtos, catalogue::ProdutosView>},
        {QStringLiteral("RelEstoqueMaximo"),
         &show<catalogue::RelEstoqueMaximo, catalogue::RelEstoqueMinimoView>},
        {QStringLiteral("RelEstoqueMinimo"),
         &show<catalogue::RelEstoqueMinimo, catalogue::RelEstoqueMinimoView>},
        {QStringLiteral("Sobre"), &show<Sobre, SobreView>},
        {QStringLiteral("TopCalc"), &showTopCalc},
        {QStringLiteral("Vendedores"), &show<Vendedores, VendedoresView>},
        {QStringLiteral("AcertaEstoque"), &show<stock::AcertaEstoque, stock::AcertaEstoqueView>},
        {QStringLiteral("CorrigeQuantEst"), &showCorrigeQuantEst},
        {QStringLiteral("CadTipoMov"), &show<stock::CadTipoMov, stock::CadTipoMovView>},
        {QStringLiteral("Kardex"), &show<stock::Kardex, stock::KardexView>},
        {QStringLiteral("KardexVideo"), &show<stock::KardexVideo, stock::KardexVideoView>},
        {QStringLiteral("RelEstoque"), &show<stock::RelEstoque, stock::RelEstoqueView>},
        {QStringLiteral("ConfigEtiquetas"), &show<stock::ConfigEtiquetas, stock::ConfigEtiquetasView>},
        {QStringLiteral("InfoCodBarra"), &show<stock::InfoCodBarra, stock::InfoCodBarraView>},
        {QStringLiteral("RelatorioBalanco"), &show<stock::RelatorioBalanco, stock::RelatorioBalancoView>},
        {QStringLiteral("RelatorioInventario"),
         &show<stock::RelatorioInventario, stock::RelatorioBalancoView>},
        {QStringLiteral("RelEntTransf"), &showRelMovimentos<0>},
        {QStringLiteral("RelEntDev"), &showRelMovimentos<1>},
        {QStringLiteral("RelEntConsig"), &showRelMovimentos<2>},
        {QStringLiteral("RelSaiTransf"), &showRelMovimentos<3>},
        {QStringLiteral("RelSaiExtravio"), &showRelMovimentos<4>},
        {QStringLiteral("RelSaiConsig"), &showRelMovimentos<5>},
        {QStringLiteral("RelEntraPro"), &showRelMovimentos<8>},
        {QStringLiteral("RelCompras"), &showRelMovimentos<9>},
        {QStringLiteral("RelDocEntra"), &showRelDocEntra},
        {QStringLiteral("Contas"), &show<finance::Contas, finance::ContasView>},
        {QStringLiteral("Backup"), &showBackup},
        // The spreadsheet exports.
        {QStringLiteral("PlanilhasEstoque"), &showPlanilhas<maintenance::SpreadsheetExport::Kind::Estoque>},
        {QStringLiteral("PlanilhasProdutos"), &showPlanilhas<maintenance::SpreadsheetExport::Kind::Produtos>},
        {QStringLiteral("PlanilhasClientes"), &showPlanilhas<maintenance::SpreadsheetExport::Kind::Clientes>},
        {QStringLiteral("PlanilhasContasRec"), &showPlanilhas<maintenance::SpreadsheetExport::Kind::ContasRec>},
        {QStringLiteral("PlanilhasContasPag"), &showPlanilhas<maintenance::SpreadsheetExport::Kind::ContasPag>},
        {QStringLiteral("Exporta"), &show<maintenance::Exporta, maintenance::ExportaView>},
        {QStringLiteral("CadContasPagar"), &showCadContas<'P'>},
        {QStringLiteral("CadContasReceber"), &showCadContas<'R'>},
        // Cheques
        {QStringLiteral("Cheques"), &show<finance::Cheques, finance::ChequesView>},
        {QStringLiteral("CadChequesReceber"), &showCadCheques<'R'>},
        {QStringLiteral("CadChequesPagar"), &showCadCheques<'P'>},
        {QStringLiteral("ConsChequeVenc"), &show<finance::ConsChequeVenc, finance::ConsChequeVencView>},
        {QStringLiteral("ConsultaCheques"), &show<finance::ConsultaCheques, finance::ConsultaChequesView>},
        {QStringLiteral("BaixaCheque"), &show<finance::BaixaCheque, finance::BaixaChequeView>},
        {QStringLiteral("RelChequesAVencer"), &showPeriodoCheques<0>},
        {QStringLiteral("RelChequesBaixados"), &showPeriodoCheques<1>},
        {QStringLiteral("RelChequeCli"), &showPeriodoCheques<2>},
        {QStringLiteral("ExcluiBaixados"), &showPeriodoCheques<3>},
        // The customer credit ledger.
        {QStringLiteral("Confia"), &showConfia},
        {QStringLiteral("Lancamentos"), &showLedger<finance::Lancamentos, finance::LancamentosView>},
        {QStringLiteral("Pagamentos"), &showLedger<finance::Pagamentos, finance::LancamentosView>},
        {QStringLiteral("BaixaContasCliente"),
         &showLedger<finance::BaixaContasCliente, finance::BaixaContasClienteView>},
        {QStringLiteral("ContasCliente"), &showLedger<finance::ContasCliente, finance::ContasClienteView>},
        // Customers and suppliers.
        {QStringLiteral("Clientes"), &showClientes<false>},
        {QStringLiteral("ClientesNovo"), &showClientes<true>},
        {QStringLiteral("Fornecedores"), &show<catalogue::Fornecedores, catalogue::FornecedoresView>},
        {QStringLiteral("ConsultaCliente"), &showConsultaCliente},
        // The customer and supplier pickers: the chosen code, or empty.
        {QStringLiteral("ListaClientes"), &show<catalogue::ListaClientes, catalogue::ListaClientesView>},
        {QStringLiteral("ListaFornecedores"),
         &show<catalogue::ListaFornecedores, catalogue::ListaClientesView>},
        {QStringLiteral("RelClientes"), &show<catalogue::RelClientes, catalogue::RelClientesView>},
        {QStringLiteral("RelVenCliVista"), &showRelMovimentos<6>},
        {QStringLiteral("RelVenCliPrazo"), &showRelMovimentos<7>},
        // Sales: the delivery data of a cash sale ("OK" or "CANCELADO"), and the closed
        // sales to reprint (the chosen sale's number, or "CANCELAR").
        {QStringLiteral("InfoDelivery"), &show<sales::InfoDelivery, sales::InfoDeliveryView>},
        {QStringLiteral("ContasFechadas"), &show<sales::ContasFechadas, sales::ContasFechadasView>},
        // The closed receipts browser: the chosen sale's number, or "CANCELAR".
        {QStringLiteral("CuponsFechados"), &show<sales::CuponsFechados, sales::CuponsFechadosView>},
    };
    return table;
}

} // namespace

// Returns true only when the model's result is exactly "OK"; any other word, or none, gives false.
bool QtNavigator::permissao() {
    Permissao model(*ctx_);
    PermissaoView view(model, parent_);
    view.exec();
    return model.result == QLatin1String("OK");
}

// The same rule as permissao, for the seller identification.
bool QtNavigator::informaVendedor() {
    InformaVendedor model(*ctx_);
    InformaVendedorView view(model, parent_);
    view.exec();
    return model.result == QLatin1String("OK");
}

// The expected password is handed to the model, and the model does the checking.
bool QtNavigator::infoSenha(const QString& expected) {
    InfoSenha model(*ctx_, expected);
    InfoSenhaView view(model, parent_);
    view.exec();
    return model.result == QLatin1String("OK");
}

QString QtNavigator::infoSenha2() {
    InfoSenha2 model(*ctx_);
    InfoSenha2View view(model, parent_);
    view.exec();
    // The typed password is returned only on "OK". Otherwise the answer is empty, so an empty
    // answer cannot tell a cancel from an empty password.
    return model.result == QLatin1String("OK") ? model.txtSenha : QString();
}

QString QtNavigator::openScreen(const QString& screen) {
    // A name absent from the table makes value() return a null pointer, which fails the test. A
    // name in the table wins over a register of the same name.
    if (const Opener open = screens().value(screen)) return open(*ctx_, parent_);
    // The small registers share one model and one view, told apart by their description.
    if (std::unique_ptr<catalogue::Cadastro> model = catalogue::Registers::create(*ctx_, screen)) {
        // Any register opened this way answers "OK", whatever the user did. When create returns
        // null the name is unknown and an empty string comes back.
        model->load();
        catalogue::CadastroView view(*model, parent_);
        view.exec();
        return QStringLiteral("OK");
    }
    return QString();
}

bool QtNavigator::hasScreen(const QString& screen) const {
    // Checks both lookups openScreen makes: the table and the list of register screens.
    return screens().contains(screen) || catalogue::Registers::screens().contains(screen);
}

void QtNavigator::openReport(const QString& code, const QVariantMap& params) {
    reports::Relatorios model(*ctx_, allReports());
    // The request must be set before load, which decides whether there is anything to show. A
    // false load opens no window.
    model.request = {code, params};
    if (!model.load()) return;
    reports::RelatoriosView view(model, parent_);
    // Like the sale screens, the report window is maximized before exec.
    view.setWindowState(view.windowState() | Qt::WindowMaximized);
    view.exec();
}

bool QtNavigator::hasReport(const QString& code) const {
    return allReports().contains(code);
}

QStringList QtNavigator::openList(const reports::ListDocument& list) {
    // The entries chosen in LstRelView::choose come back as they are.
    return reports::LstRelView::choose(*ctx_, list, parent_);
}

void QtNavigator::openTextPreview(const sales::TextPreview& preview) {
    // The preview is shown modally, and nothing comes back from it.
    sales::TxtRelView view(preview, parent_);
    view.exec();
}

QString QtNavigator::listaProd() {
    // This is the same opener as the "ListaProd" table entry, so both read the ListaProdNet
    // setting.
    return showListaProd(*ctx_, parent_);
}

} // namespace shell
