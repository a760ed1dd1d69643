/*
 * Defines the program's menu tree and toolbar as constant tables and turns them into Command
 * objects on first use. Each menu row gives a command's name, caption, parent submenu (empty at
 * top level), kind, screen, permissions and guard. toCommand converts a row and adds the refusal
 * text, a direct report and a cash guard by looking the name up in two side tables. menu() and
 * toolbar() each build their list once in a function-local static. find indexes both lists by
 * name, and entries and within walk the tree through each command's menu field.
 */
#include "shell/Commands.h"

#include <QHash>

namespace shell {

namespace {

using Kind = Command::Kind;

// Short aliases keep each row of the tables below on one line. Run stands for the Shell kind and
// Win for Window.
constexpr Kind Sub = Kind::Submenu;
constexpr Kind Scr = Kind::Screen;
constexpr Kind Run = Kind::Shell;
constexpr Kind Win = Kind::Window;

enum Guard : bool { open = false, admin = true };

// Rows are aggregate-initialized and trailing members keep their defaults. So {"MenuCalc",
// "Calculadora", "MenuRotDiv", Scr, "TopCalc"} has no permissions, no admin guard and the ordinary
// refusal.
struct Row {
    const char* name;
    const char* caption;
    // The name of the parent submenu row. An empty string puts the command at the top of the menu
    // bar.
    const char* menu;
    Kind kind;
    const char* screen = "";
    // toCommand splits this at '|', so "Pagar|Receber" becomes two entries. An empty string leaves
    // command.permissions untouched.
    const char* permissions = ""; // "Pagar|Receber": either one
    Guard guard = open;
    bool management = false; // refused with the management-report text
};

// A report code with fixed parameters, handed to the report screen as they stand.
struct DirectReport {
    QString code;
    QVariantMap params;
};

// Report commands whose report needs no filter: the report screen shows it straight away.
const QHash<QString, DirectReport>& directReports() {
    // Keyed by command name. MenuPagRegCli and MenuPagRecFor share RELPAGRECFORCLI and differ only
    // in the "tipo" parameter, CLIENTE or FORNECEDOR.
    static const QHash<QString, DirectReport> table = {
        {QStringLiteral("MenuRelAgenda"), {QStringLiteral("RELAGENDA"), {}}},
        {QStringLiteral("MenuProdComp"), {QStringLiteral("PRODCOMP"), {}}},
        {QStringLiteral("MenuRelFor"), {QStringLiteral("RELFORNECEDORES"), {}}},
        {QStringLiteral("MenuPagRegCli"),
         {QStringLiteral("RELPAGRECFORCLI"), {{QStringLiteral("tipo"), QStringLiteral("CLIENTE")}}}},
        {QStringLiteral("MenuPagRecFor"),
         {QStringLiteral("RELPAGRECFORCLI"), {{QStringLiteral("tipo"), QStringLiteral("FORNECEDOR")}}}},
        // The reports of one closed sale, chosen first on the closed receipts browser.
        {QStringLiteral("MenuRelNP"), {QStringLiteral("RELNP"), {}}},
        {QStringLiteral("MenuCarne"), {QStringLiteral("RELCARNE"), {}}},
        {QStringLiteral("MenuRelTransfMerc"), {QStringLiteral("RELTRANSFMERC"), {}}},
        // Every active lot, the soonest to expire first.
        {QStringLiteral("MenuRelLotesVenc"), {QStringLiteral("LOTES"), {}}},
    };
    return table;
}

// The commands that start a sale, an exit, an entry or a purchase order.
const QHash<QString, finance::CashBook::Operation>& cashGuards() {
    using Operation = finance::CashBook::Operation;
    // Keyed by command name, so a command listed here gets its CashBook operation in cashGuard.
    // The toolbar's BtnBalcao is listed beside MenuBalcao because the button carries its own name.
    // Both map to Sale.
    static const QHash<QString, Operation> table = {
        {QStringLiteral("MenuBalcao"), Operation::Sale},
        {QStringLiteral("BtnBalcao"), Operation::Sale},
        {QStringLiteral("MenuSaiEst"), Operation::Exits},
        {QStringLiteral("MenuFrenteCaixa"), Operation::Exits},
        {QStringLiteral("MenuCadEntEst"), Operation::Entries},
        {QStringLiteral("MenuPedCompra"), Operation::PurchaseOrders},
    };
    return table;
}

// Converts one row into a Command. Names, menus, screens and permissions are read as Latin-1.
// Captions are read as UTF-8 because they hold accented letters such as "Usuários".
Command toCommand(const Row& row) {
    Command command;
    command.name = QString::fromLatin1(row.name);
    command.caption = QString::fromUtf8(row.caption);
    command.menu = QString::fromLatin1(row.menu);
    command.kind = row.kind;
    command.screen = QString::fromLatin1(row.screen);
    if (*row.permissions) command.permissions = QString::fromLatin1(row.permissions).split(QLatin1Char('|'));
    // Only rows marked admin turn guard on; every other row leaves it false.
    command.guard = row.guard == admin;
    // The management flag picks managementDenied over denied, and MenuRotAcerto then replaces
    // either with its own text.
    command.refusal = row.management ? Commands::managementDenied : Commands::denied;
    // The stock adjustment says what is refused, as the product screen's button does.
    if (command.name == QLatin1String("MenuRotAcerto"))
        command.refusal = QStringLiteral("Você não possui permissão para fazer acertos no estoque!");
    // Only names in directReports get a report code and parameters here. Other report commands,
    // such as MenuRelSaiPro, leave report as set elsewhere, and the report screen asks for their
    // filter.
    if (const auto report = directReports().constFind(command.name); report != directReports().cend()) {
        command.report = report->code;
        command.reportParams = report->params;
    }
    // cashGuard is set only for the names in cashGuards; every other command leaves it as it was.
    if (const auto guard = cashGuards().constFind(command.name); guard != cashGuards().cend())
        command.cashGuard = *guard;
    return command;
}

// Report commands open the report screen, which asks for their period or filter.
constexpr const char* rel = "Relatorios";

// menu() keeps this order, so entries() returns a submenu's commands in the order written here.
// Each row's menu must be the name of a Sub row for entries() and within() to reach it. For
// example, MenuAltMes hangs under MenuRotAdm, which hangs under MenuRotDiv, a top-level submenu.
const Row menuRows[] = {
    {"MenuArquivo", "Arquivo", "", Sub},
    {"MenuConfig", "Informar caminho do banco de dados", "MenuArquivo", Scr, "Config", "", admin},
    {"MenuConfigMySQL", "Configuração para conexão MySQL", "MenuArquivo", Scr, "ConfigHost", "", admin},
    {"MenuMudaSenha", "Alterar senha de administrador", "MenuArquivo", Scr, "MudaSenha", "", admin},
    {"MenuBackup", "Rotina de Backup", "MenuArquivo", Scr, "Backup", "", admin},
    {"MenuSair", "Sair", "MenuArquivo", Run},

    {"MenuCadastros", "Cadastros", "", Sub},
    {"MenuCadEmp", "Cadastro da Empresa", "MenuCadastros", Scr, "CadEmp", "", admin},
    {"MenuCadUsu", "Cadastro de Usuários/Vendedores", "MenuCadastros", Scr, "Vendedores", "", admin},
    {"MenuCadFor", "Cadastro de Fornecedores", "MenuCadastros", Scr, "Fornecedores", "Fornecedores"},
    {"MenuCadCli", "Cadastro de Clientes", "MenuCadastros", Scr, "Clientes", "Clientes"},
    {"MenuCadGru", "Cadastro de Grupos de Produtos", "MenuCadastros", Scr, "Grupos", "CadastroProdutos"},
    {"MenuCadSub", "Cadastro de Sub-Grupos de Produtos", "MenuCadastros", Scr, "SubGrupos",
     "CadastroProdutos"},
    {"MenuCadRef1", "Cadastro de Referências 1", "MenuCadastros", Scr, "Referencia1", "CadastroProdutos"},
    {"MenuCadRef2", "Cadastro de Referências 2", "MenuCadastros", Scr, "Referencia2", "CadastroProdutos"},
    {"MenuCadPla", "Cadastro de Plano de Contas p/ Caixa", "MenuCadastros", Scr, "Plano", "", admin},
    {"MenuCadRaz", "Cadastro de Responsáveis/Razões Sociais", "MenuCadastros", Scr, "RazaoSocial"},
    {"MenuCadFormaPgto", "Cadastro de Formas de Pagamento", "MenuCadastros", Scr, "FormaPgto"},
    {"MenuCadUni", "Cadastro de Unidades", "MenuCadastros", Scr, "Unidades"},
    {"MenuCadLoc", "Cadastro de Locais", "MenuCadastros", Scr, "Locais"},
    {"MenuCadMovEntSai", "Cadastro de Tipos de Movimentos de Entrada/Saída", "MenuCadastros", Scr,
     "CadTipoMov", "", admin},
    {"MenuCadTransp", "Cadastro de Transportadores", "MenuCadastros", Scr, "Transportador",
     "CadastroProdutos"},
    {"MenuCadPro", "Cadastro de Produtos", "MenuCadastros", Scr, "Produtos", "CadastroProdutos"},
    {"MenuCadVeiculos", "Cadastro de Veículos", "MenuCadastros", Scr, "Veiculos", "Orcamento"},
    {"MenuCadTermo", "Cadastro de Termos de Garantia", "MenuCadastros", Scr, "Termo", "Orcamento"},

    {"MenuMovimentos", "Movimentos", "", Sub},
    {"MenuPedCompra", "Pedidos de Compra", "MenuMovimentos", Scr, "Pedidos", "Pedidos"},
    {"MenuCadEntEst", "Entradas no Estoque/Compras", "MenuMovimentos", Scr, "InfoEntrada", "EntradasEstoque"},
    {"MenuBalcao", "Vendas no balcão", "MenuMovimentos", Scr, "Balcao", "Balcao"},
    {"MenuSaiEst", "Saídas do Estoque/Vendas", "MenuMovimentos", Scr, "InfoSaida", "SaidasEstoque"},
    {"MenuCx", "Fluxo de Caixa", "MenuMovimentos", Scr, "Caixa", "FluxoCaixa"},
    {"MenuAltDocEnt", "Alterar/Excluir Documento de Entradas", "MenuMovimentos", Scr, "Entradas",
     "EntradasEstoque"},
    // The exchange and the change of an exit document choose the receipt on the closed
    // receipts browser and go on to the exit documents screen: greyed until that screen exists
    // (its main-window step is then to be added to Estoque::runShell).
    {"MenuAltDocSai", "Alterar/Excluir Cupom ou Documento de Saídas", "MenuMovimentos", Run, "Saidas", "Troca"},
    {"MenuEstorno", "Estorno de Movimentos", "MenuMovimentos", Scr, "Estorno", "", admin},
    {"MenuTroca", "Troca ou devolução de mercadoria", "MenuMovimentos", Run, "Saidas", "Troca"},
    {"MenuFrenteCaixa", "Frente de Caixa", "MenuMovimentos", Scr, "FrenteCaixa", "SaidasEstoque"},
    {"MenuConsignacao", "Consignação", "MenuMovimentos", Scr, "OpcConsig", "Consignacoes"},
    {"MenuOrdemServico", "Ordem de Serviço", "MenuMovimentos", Scr, "OrdemServico", "Orcamento"},

    {"MenuRotDiv", "Rotinas diversas", "", Sub},
    {"MenuOrcamento", "Orçamento/Requisição", "MenuRotDiv", Sub},
    {"MenuOrc", "Criar/Alterar Orçamento/Requisição", "MenuOrcamento", Scr, "Orcamento", "Orcamento"},
    {"MenuSegNeg", "Cadastro de Segmentos de Negócio", "MenuOrcamento", Scr, "Segmentos", "Orcamento"},
    {"MenuDivNeg", "Cadastro de Divisões de Negócio", "MenuOrcamento", Scr, "Divisoes", "Orcamento"},
    {"MenuAtuPre", "Atualização de preços", "MenuRotDiv", Sub},
    // The bulk update itself has no command of its own in the menu the program was given;
    // it sits beside its undo, with the same permission.
    {"MenuAtuPreAtu", "Atualizar preços", "MenuAtuPre", Scr, "AtualizaPrecoAtualizar", "Atualizacao"},
    {"MenuRotPre", "Retornar preços", "MenuAtuPre", Scr, "AtualizaPreco", "Atualizacao"},
    {"MenuAtuPreDif", "Atualizar preços diferenciados", "MenuAtuPre", Scr, "CadPrecos", "", admin},
    {"MenuRotAcerto", "Rotina de acertos no estoque", "MenuRotDiv", Scr, "AcertaEstoque", "AcertosEstoque"},
    {"MenuCalc", "Calculadora", "MenuRotDiv", Scr, "TopCalc"},
    {"MenuAgenda", "Agenda telefônica", "MenuRotDiv", Scr, "Agenda"},
    {"MenuAgendaCompromissos", "Agenda de compromissos", "MenuRotDiv", Scr, "AgendaCompromissos"},
    {"MenuImportaExporta", "Importação/Exportação de dados", "MenuRotDiv", Sub},
    {"MenuImporta", "Rotina de Importação de dados", "MenuImportaExporta", Scr, "Importa"},
    {"MenuExporta", "Rotina de Exportação de dados", "MenuImportaExporta", Scr, "Exporta"},
    {"MenuConfiguracoes", "Configurações", "MenuRotDiv", Sub},
    {"MenuConfGerais", "Configurações Gerais", "MenuConfiguracoes", Scr, "ConfGeral", "ConfigGeral"},
    {"MenuConfListaProd", "Configurar listagem de produtos", "MenuConfiguracoes", Scr, "ConfListaProd", "",
     admin},
    {"MenuConfCupom", "Configurar cupom", "MenuConfiguracoes", Scr, "ConfigCupom", "", admin},
    // Every routine of this submenu asks for the administrator password.
    {"MenuRotAdm", "Rotinas exclusivas do administrador", "MenuRotDiv", Sub},
    // A routine without a window of its own; "CorrigeQuantEst" is the name it is opened by.
    {"MenuCorrigeQuantEst", "Corrigir quantidades em estoque", "MenuRotAdm", Scr, "CorrigeQuantEst", "",
     admin},
    {"MenuAltMes", "Alterar mês de trabalho", "MenuRotAdm", Scr, "AlteraMes", "", admin},
    {"MenuLimpeza", "Limpeza de registros de movimentos", "MenuRotAdm", Scr, "LimpaMov", "", admin},
    {"MenuExcProGru", "Excluir produtos por Grupo", "MenuRotAdm", Scr, "ExcProGru", "", admin},
    {"MenuMudaCaminho", "Alterar pasta das imagens de produtos", "MenuRotAdm", Scr, "MudaCaminho", "", admin},
    {"MenuRepBD", "Compactar e reparar banco de dados", "MenuRotAdm", Run, "", "", admin},
    {"MenuRefazAtuBD", "Refazer atualizações no Banco de Dados", "MenuRotAdm", Run, "", "", admin},
    {"MenuMudaMes", "Mudança de mês", "MenuRotAdm", Run, "MudaMes", "MudancaMes", admin},
    {"MenuRotAcertosDiv", "Rotina de acertos diversos", "MenuRotAdm", Scr, "AcertosDiversos", "", admin},
    {"MenuImpCEP", "Importar dados para tabelas de CEP  e Estados", "MenuRotAdm", Scr, "ImportaCEP", "",
     admin},
    {"MenuAtuBDMySQL", "Atualizar Banco de dados MySQL", "MenuRotAdm", Run, "", "", admin},
    {"MenuMigraAccess", "Migrar banco de dados do Access (.mdb)", "MenuRotAdm", Scr, "MigraAccess",
     "", admin},

    {"MenuConsultas", "Consultas", "", Sub},
    {"MenuTabPre", "Tabela de preços de produtos", "MenuConsultas", Scr, "ListaProd"},
    // Chooses a closed sale on the closed receipts browser and prints its receipt again.
    {"MenuConFec", "Reimprimir Cupons/Documentos fechados", "MenuConsultas", Run, "CuponsFechados",
     "Relatorios"},
    {"MenuKardexVideo", "Kardex (movimentações por item)", "MenuConsultas", Scr, "KardexVideo"},
    {"MenuContasPagRec", "Contas a pagar/receber", "MenuConsultas", Scr, "ContasVencVideo", "Pagar|Receber"},
    {"MenuEstVen", "Estatísticas de vendas", "MenuConsultas", Scr, "Estatisticas", "Gerenciais", open, true},
    // The panel of products running out, also shown at start.
    {"MenuEsgotando", "Produtos que estão esgotando", "MenuConsultas", Scr, "Esgotando", "Relatorios"},
    {"MenuRelVenc", "Relatório de lotes de produtos a vencer", "MenuConsultas", Scr, "Validade",
     "Relatorios"},
    {"MenuSitCli", "Situação do Cliente", "MenuConsultas", Scr, "ConsultaCliente"},
    {"MenuPreCus", "Preços de Custo e Custo Médio", "MenuConsultas", Scr, "PrecosCusto", "Gerenciais", open,
     true},

    {"MenuRel", "Relatórios", "", Sub},
    {"MenuRelCad", "Relatórios de Cadastros", "MenuRel", Sub},
    {"MenuRelCli", "Clientes", "MenuRelCad", Scr, "RelClientes", "Clientes"},
    {"MenuRelFor", "Fornecedores", "MenuRelCad", Scr, rel, "Fornecedores"},
    {"MenuRelAgenda", "Agenda telefônica", "MenuRelCad", Scr, rel, "Relatorios"},
    {"MenuProd", "Produtos", "MenuRel", Sub},
    {"MenuTabPrePro", "Tabela de preços de produtos", "MenuProd", Scr, "InfoListagem", "Relatorios"},
    {"MenuRelBal", "Relatório para balanço (inventário)", "MenuProd", Scr, "RelatorioBalanco", "Relatorios"},
    {"MenuRelEstoque", "Relatório de estoque em determinada data", "MenuProd", Scr, "RelEstoque",
     "Relatorios"},
    {"MenuProdComp", "Produtos + Composições", "MenuProd", Scr, rel, "Relatorios"},
    {"MenuMovItem", "Movimentação por ítem (Kardex)", "MenuProd", Scr, "Kardex", "Relatorios"},
    // One request screen, opened in the mode of its report.
    {"MenuEstMin", "Estoque mínimo", "MenuProd", Scr, "RelEstoqueMinimo", "Relatorios"},
    {"MenuRelEstMax", "Estoque máximo", "MenuProd", Scr, "RelEstoqueMaximo", "Relatorios"},
    {"MenuRelLotesVenc", "Relatório de lotes de produtos a vencer", "MenuProd", Scr, rel, "Relatorios"},
    {"MenuCaixa", "Caixa", "MenuRel", Sub},
    {"MenuRelFechaCaixa", "Fechamento do caixa", "MenuCaixa", Scr, "Caixa", "FluxoCaixa"},
    {"MenuFluCaixa", "Fluxo de Caixa", "MenuCaixa", Scr, "RelatorioCaixa", "FluxoCaixa"},
    {"MenuRelOrc", "Orçamento", "MenuRel", Sub},
    {"MenuCompras", "Pedidos/Compras/Entradas", "MenuRel", Sub},
    {"MenuRelPedidos", "Pedidos", "MenuCompras", Scr, "ListaPedidos", "Pedidos"},
    // Asks for the document's number, then shows it.
    {"MenuRelDocEntra", "Entradas por documento", "MenuCompras", Scr, "RelDocEntra", "Relatorios"},
    // The period of every entry by product, and of the purchases by supplier.
    {"MenuRelEntraPro", "Compras de mercadorias", "MenuCompras", Scr, "RelEntraPro", "Relatorios"},
    {"MenuRelCompras", "Compras por fornecedor", "MenuCompras", Scr, "RelCompras", "Relatorios"},
    {"MenuEntRef", "Compras por referência", "MenuCompras", Scr, rel, "Relatorios"},
    // The movements of one type over a period: one request screen per type.
    {"MenuEntTransf", "Entradas por transferência", "MenuCompras", Scr, "RelEntTransf", "Relatorios"},
    {"MenuEntDev", "Entradas por devolução", "MenuCompras", Scr, "RelEntDev", "Relatorios"},
    {"MenulEntConsig", "Entradas por consignação", "MenuCompras", Scr, "RelEntConsig", "Relatorios"},
    {"MenuSaidas", "Vendas/Saídas", "MenuRel", Sub},
    {"MenuRelTransf", "Saídas por transferência", "MenuSaidas", Scr, "RelSaiTransf", "Relatorios"},
    {"MenuRelExtravio", "Saídas por extravio", "MenuSaidas", Scr, "RelSaiExtravio", "Relatorios"},
    {"MenuRelConsig", "Saídas por consignação", "MenuSaidas", Scr, "RelSaiConsig", "Relatorios"},
    {"MenuRelTipoPgto", "Fechamento por tipo de pagamento", "MenuSaidas", Scr, rel, "Relatorios"},
    // Asks, then prints the list of closed receipts through the report screen.
    {"MenuConFecImp", "Relação de cupons fechados", "MenuSaidas", Run, rel, "Relatorios"},
    {"MenuRelCPR", "Contas a pagar/receber", "MenuRel", Sub},
    {"MenuRelPagar", "Relatório de contas a pagar/receber", "MenuRelCPR", Scr, "ContasVencidas", "Pagar"},
    {"MenuPagRegCli", "Relatório de contas a receber por clientes", "MenuRelCPR", Scr, rel, "Pagar"},
    {"MenuPagRecFor", "Relatório de contas a pagar por fornecedores", "MenuRelCPR", Scr, rel, "Pagar"},
    // A closed sale chosen on the closed receipts browser, then its report.
    {"MenuRelNP", "Notas promissórias", "MenuRelCPR", Run, "CuponsFechados", "Relatorios"},
    {"MenuCarne", "Carnês", "MenuRelCPR", Run, "CuponsFechados", "Relatorios"},
    {"MenuImpEtiq", "Impressão de etiquetas (cód. barras)", "MenuRel", Sub},
    {"MenuEtiquetas", "Imprimir etiquetas", "MenuImpEtiq", Scr, "InfoCodBarra", "Relatorios"},
    {"MenuConfigEtiquetas", "Configurar etiquetas", "MenuImpEtiq", Scr, "ConfigEtiquetas", "Relatorios"},
    {"MenuRelEspecificos", "Relatórios específicos", "MenuRel", Sub},
    {"MenuRelTransfMerc", "Relatório de transferência de mercadorias", "MenuRelEspecificos", Run,
     "CuponsFechados", "Relatorios"},
    // The balance sheet's request screen, in its inventory mode.
    {"MenuInventario", "Relatório de inventário com saldos por período", "MenuRelEspecificos", Scr,
     "RelatorioInventario", "Relatorios"},
    {"MenuGerenciais", "Relatórios gerenciais", "MenuRel", Sub},
    {"MenuVendasGer", "Vendas", "MenuGerenciais", Sub},
    {"MenuRelSaiPro", "Vendas por período", "MenuVendasGer", Scr, rel, "Gerenciais"},
    {"MenuRelVendedor", "Vendas por vendedor", "MenuVendasGer", Scr, rel, "Gerenciais"},
    {"MenuRelMovCli", "Vendas por cliente - Detalhado", "MenuVendasGer", Scr, rel, "Gerenciais"},
    {"MenuRelMovCliAgru", "Vendas por cliente - Agrupado por item", "MenuVendasGer", Scr, rel, "Gerenciais"},
    {"MenuRelRef", "Vendas por referência", "MenuVendasGer", Scr, rel, "Gerenciais"},
    {"MenuRelDesc", "Relatório de descontos", "MenuVendasGer", Scr, rel, "Gerenciais"},
    {"MenuLucro", "Lucro", "MenuGerenciais", Sub},
    {"MenuRelLucro", "Relatório de Lucro", "MenuLucro", Scr, rel, "Gerenciais"},
    {"MenuRelCusto", "Custo/lucro real/prejuízo real", "MenuLucro", Scr, rel, "Gerenciais"},
    {"MenuComissoes", "Vendedores", "MenuGerenciais", Sub},
    {"MenuComVend", "Comissao de Vendedores", "MenuComissoes", Scr, "Comissao", "Gerenciais"},
    {"MenuVenCliVista", "Vendedores e seus clientes - Vendas a vista", "MenuComissoes", Scr, "RelVenCliVista",
     "Gerenciais"},
    {"MenuVenCliPrazo", "Vendedores e seus clientes - Vendas a prazo", "MenuComissoes", Scr, "RelVenCliPrazo",
     "Gerenciais"},
    {"MenuEstatisticas", "Estatísticas", "MenuGerenciais", Sub},
    {"MenuRelProd", "Produtos vendidos por data", "MenuEstatisticas", Scr, "RelVendas", "Gerenciais"},
    {"MenuRelRanking", "Produtos mais vendidos (ranking)", "MenuEstatisticas", Scr, "RelVendas",
     "Gerenciais"},
    {"MenuPlanilhas", "Planilhas", "MenuRel", Sub},
    // The export screen, one screen name for each table it exports.
    {"MenuPlaCadPro", "Planilha do cadastro de produtos", "MenuPlanilhas", Scr, "PlanilhasProdutos",
     "Relatorios"},
    {"MenuPlaEstoque", "Planilha de estoque em determinada data", "MenuPlanilhas", Scr, "PlanilhasEstoque",
     "Relatorios"},
    {"MenuPlaClientes", "Planilha de clientes", "MenuPlanilhas", Scr, "PlanilhasClientes", "Relatorios"},
    {"MenuPlaConRec", "Planilha de contas a receber", "MenuPlanilhas", Scr, "PlanilhasContasRec", "Relatorios"},
    {"MenuPlaConPag", "Planilha de contas a pagar", "MenuPlanilhas", Scr, "PlanilhasContasPag", "Relatorios"},

    {"MenuModulos", "Módulos", "", Sub},
    {"MenuPagRec", "Contas a Pagar/Receber", "MenuModulos", Scr, "Contas", "Pagar|Receber"},
    {"MenuCheques", "Controle de Cheques", "MenuModulos", Scr, "Cheques", "Cheques"},
    {"MenuCotacao", "Pedido de Cotação/Compra", "MenuModulos", Scr, "Cotacao"},
    {"MenuConfia", "CONFIA - Controle de Fiados", "MenuModulos", Scr, "Confia"},

    {"MenuAjuda", "Ajuda", "", Sub},
    {"MenuTopicos", "Manual do TOLV no formato PDF", "MenuAjuda", Run},
    {"MenuReorganizarIcones", "Reorganizar ícones para posições padrão", "MenuAjuda", Run},
    {"MenuSobre", "Sobre", "MenuAjuda", Scr, "Sobre"},
};

// A toolbar button either runs a menu command named in runs, or carries its own kind, screen and
// permissions.
struct ButtonRow {
    const char* name;
    const char* caption;
    const char* runs; // a menu command; empty: the button's own target below
    Kind kind = Scr;
    // Filled only for buttons with an empty runs. Buttons that run a menu command keep the empty
    // default, and the target is the named command's.
    const char* screen = "";
    const char* permissions = "";
};

// BtnCadEmp runs MenuCadEmp, so its own kind stays the default Scr with no screen. BtnProdutos
// opens the Produtos screen itself, with the CadastroProdutos permission. BtnLogOut is a Shell
// kind with no target at all.
const ButtonRow toolbarRows[] = {
    {"BtnCadEmp", "Empresa", "MenuCadEmp"},
    {"BtnCadUsu", "Usuários", "MenuCadUsu"},
    {"BtnProdutos", "Produtos", "", Scr, "Produtos", "CadastroProdutos"},
    {"BtnEntradas", "Entradas", "MenuCadEntEst"},
    {"BtnSaidas", "Saídas", "MenuSaiEst"},
    {"BtnBalcao", "Balcão", "", Scr, "Balcao", "Balcao"},
    {"BtnCaixa", "Caixa", "", Scr, "Caixa", "FluxoCaixa"},
    {"BtnOrcamento", "Orçamento", "", Scr, "Orcamento", "Orcamento"},
    {"BtnPedidos", "Pedidos", "MenuPedCompra"},
    {"BtnCPR", "Contas", "", Scr, "Contas", "Pagar|Receber"},
    {"BtnContasPagar", "Nova conta a pagar", "", Scr, "CadContasPagar", "Pagar"},
    {"BtnContasReceber", "Nova conta a receber", "", Scr, "CadContasReceber", "Receber"},
    {"BtnBaixarCP", "Baixar contas a pagar", "", Scr, "BaixarContasPagar", "Pagar"},
    {"BtnBaixarCR", "Baixar contas a receber", "", Scr, "BaixarContasReceber", "Receber"},
    {"BtnAgenda", "Agenda", "", Scr, "Agenda"},
    {"BtnCalculadora", "Calculadora", "", Scr, "TopCalc"},
    {"BtnCalendario", "Calendário", "", Win},
    {"BtnLembrete", "Lembrete", "", Win},
    {"BtnLogOut", "Trocar usuário", "", Run},
};

} // namespace

const QList<Command>& Commands::menu() {
    // The list is built on the first call and never changed afterwards, which keeps the addresses
    // that find() and entries() hand out valid.
    static const QList<Command> commands = [] {
        QList<Command> list;
        for (const Row& row : menuRows)
            list << toCommand(row);
        return list;
    }();
    return commands;
}

const QList<Command>& Commands::toolbar() {
    static const QList<Command> commands = [] {
        QList<Command> list;
        for (const ButtonRow& button : toolbarRows) {
            // Buttons go through the same toCommand with an empty menu, so no submenu contains
            // them. They still pick up the side-table lookups, which is how BtnBalcao gets the
            // Sale cash guard. The guard stays open and the refusal ordinary, since the built Row
            // leaves those members at their defaults.
            Command command =
                toCommand({button.name, button.caption, "", button.kind, button.screen, button.permissions});
            // runs is kept as written. An empty value means the button opens its own target;
            // otherwise it names the menu command it stands for.
            command.runs = QString::fromLatin1(button.runs);
            list << command;
        }
        return list;
    }();
    return commands;
}

const Command* Commands::find(const QString& name) {
    // Indexes both static lists once, menu first and toolbar second. A name that appears twice
    // resolves to its later entry. The stored pointers stay valid because neither list changes
    // after it is built.
    static const QHash<QString, const Command*> byName = [] {
        QHash<QString, const Command*> hash;
        for (const QList<Command>* list : {&menu(), &toolbar()})
            for (const Command& command : *list)
                hash.insert(command.name, &command);
        return hash;
    }();
    // QHash::value gives a null pointer for an unknown name, and also for the empty string, since
    // no row has an empty name.
    return byName.value(name);
}

// A linear scan of the menu only, so toolbar buttons never appear. entries("") returns the
// top-level submenus, Arquivo through Ajuda, in table order.
QList<const Command*> Commands::entries(const QString& submenu) {
    QList<const Command*> result;
    for (const Command& command : menu())
        if (command.menu == submenu) result << &command;
    return result;
}

// Climbs the parents by name until find() returns null, which happens at a top-level command whose
// menu is empty. For MenuMudaMes the chain is MenuRotAdm, then MenuRotDiv, then the end.
// within(MenuMudaMes, "MenuRotDiv") is therefore true, while the command's own name does not count
// as within itself.
bool Commands::within(const Command& command, const QString& submenu) {
    for (const Command* parent = find(command.menu); parent; parent = find(parent->menu))
        if (parent->name == submenu) return true;
    return false;
}

} // namespace shell
