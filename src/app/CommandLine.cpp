/*
 * Runs TOLV without a window: parse splits the arguments into global options and subcommand words,
 * wanted and needsFonts let the caller choose how to start, and run builds the workstation, a
 * console prompter and a headless navigator into an AppContext, then dispatches on the first
 * command word. Each handler checks its own arguments, most before the database is opened through
 * context::OpenDatabase, calls the shop's services or screen models and prints tab-separated
 * results on standard output. Exit codes: 0 success, 1 a failure told through the prompter or
 * standard error, 2 a command mistake, 3 a migration with unread data.
 */
#include "app/CommandLine.h"

#include "app/ConsolePrompter.h"
#include "catalogue/CustomerSearch.h"
#include "catalogue/PriceUpdate.h"
#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/ConnectionTest.h"
#include "context/DatabaseUpgrade.h"
#include "context/Guarded.h"
#include "context/HeadlessNavigator.h"
#include "context/Locator.h"
#include "context/Navigator.h"
#include "context/OpenDatabase.h"
#include "context/OutputTarget.h"
#include "context/Workstation.h"
#include "finance/Accounts.h"
#include "finance/Caixa.h"
#include "finance/CashBook.h"
#include "finance/CreditLedger.h"
#include "maintenance/DataExport.h"
#include "maintenance/DatabaseBackup.h"
#include "maintenance/DemoShop.h"
#include "maintenance/Exporta.h"
#include "maintenance/ImportaCEP.h"
#include "maintenance/MigraAccess.h"
#include "maintenance/ProductImport.h"
#include "maintenance/Planilhas.h"
#include "maintenance/SpreadsheetExport.h"
#include "output/DataExtenso.h"
#include "output/ValorExtenso.h"
#include "reports/PdfReport.h"
#include "reports/ReportCatalogue.h"
#include "reports/SheetReport.h"
#include "sales/ClosedSales.h"
#include "sales/PrinterOptions.h"
#include "sales/PrinterPort.h"
#include "sales/PrinterTestPage.h"
#include "sales/ReceiptLayout.h"
#include "sales/ReceiptPrinter.h"
#include "sales/SaleReceipt.h"
#include "shell/AllReports.h"
#include "stock/AcertaEstoque.h"
#include "stock/CorrigeQuantEst.h"
#include "stock/KardexVideo.h"
#include "stock/LabelReport.h"
#include "stock/MudaMes.h"
#include "reports/ReportPeriod.h"
#include "stock/StockAdjustment.h"
#include "stock/StockCard.h"
#include "store/Dates.h"
#include "store/DbError.h"
#include "store/Log.h"
#include "store/Lookups.h"
#include "store/Numbers.h"
#include "store/Rounding.h"
#include "store/Schema.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace app {

namespace {

// Help printed by --help, decoded as UTF-8 in run; its command list is kept in step with the
// dispatch in run and with each handler's own usage text.
const char* const helpText =
    "Uso: tolv [opções] [comando]\n"
    "\n"
    "Sem comando, abre o TOLV em janela.\n"
    "\n"
    "Opções:\n"
    "  --home PASTA         pasta da estação de trabalho (padrão: $TOLV_HOME ou ~/.local/share/tolv)\n"
    "  --banco CAMINHO      banco de dados desta execução: um arquivo .db ou\n"
    "                       mysql://usuario@servidor[:porta]/banco\n"
    "  -h, --help           mostra esta ajuda\n"
    "  -v, --version        mostra a versão\n"
    "\n"
    "Comandos:\n"
    "  config ler CHAVE             mostra o valor de uma configuração da estação\n"
    "  config gravar CHAVE VALOR    grava uma configuração da estação\n"
    "  testar-conexao [--mysql]     testa a conexão com o banco de dados configurado,\n"
    "                               ou com o servidor MySQL/MariaDB das configurações\n"
    "  criar-bd                     cria o banco de dados configurado (ou o de --banco),\n"
    "                               já atualizado; recusa um banco que já existe\n"
    "  atualizar-bd [--sim]         atualiza o banco de dados; --sim responde Sim à pergunta\n"
    "  mudar-mes [--data DD/MM/AAAA] [--sim]\n"
    "                               mudança de mês: leva as estatísticas de vendas dos\n"
    "                               produtos até o mês da data de trabalho (padrão: hoje,\n"
    "                               nunca depois de hoje); mais de 12 meses de uma vez\n"
    "                               pedem confirmação, ou --sim\n"
    "  backup ARQ.db                grava uma cópia verificada do banco de dados no arquivo\n"
    "                               (também de um banco no servidor, com os outros terminais\n"
    "                               em uso) e mostra as tabelas e registros verificados\n"
    "  restaurar ARQ.db [--sim]     retorna um backup no lugar do banco de dados, depois de\n"
    "                               confirmar (--sim responde Sim); o banco atual fica guardado\n"
    "                               como Estoque.antes-da-restauracao-AAAAMMDD-HHMM.db\n"
    "  verificar-backup ARQ.db      verifica um arquivo de backup e mostra o seu nível e os\n"
    "                               registros de cada tabela\n"
    "  importar-cep ARQ             importa um arquivo de municípios para a tabela de CEP:\n"
    "                               o do IBGE (codigo_ibge,nome,...,codigo_uf,...) ou\n"
    "                               UF;Cidade;CEP;CodIBGE; cidades já cadastradas ficam como estão\n"
    "  importar-produtos ARQ [--sim]\n"
    "                               importa um arquivo de produtos (texto separado por\n"
    "                               tabulações, como a rotina de importação): mostra os\n"
    "                               registros lidos e cada linha recusada, pede confirmação\n"
    "                               (--sim responde Sim) e inclui os produtos novos de uma vez\n"
    "  relatorio CODIGO --pdf ARQ|--xlsx ARQ [--param NOME=VALOR ...]\n"
    "                               gera um relatório em PDF ou em planilha (.xlsx) e\n"
    "                               mostra o número de páginas; --param passa os filtros\n"
    "                               do relatório\n"
    "  relatorio --lista            lista os códigos dos relatórios\n"
    "  etiquetas (--documento N | --estoque DE ATE | --fixa DE ATE QUANT) --pdf ARQ\n"
    "                               etiquetas de código de barras em PDF, na folha e com os\n"
    "                               textos configurados nesta estação; mostra o número de páginas\n"
    "  planilha TIPO ARQ.xls|ARQ.xlsx\n"
    "                               grava a planilha TIPO (ESTOQUE, PRODUTOS, CLIENTES,\n"
    "                               CONTASREC ou CONTASPAG) no arquivo e mostra quantos\n"
    "                               registros gravou\n"
    "  exportar clientes|produtos|movimentos ARQ [--de DD/MM/AAAA --ate DD/MM/AAAA]\n"
    "           [--natureza E|S]\n"
    "                               grava a tabela num banco SQLite novo (ARQ, .db), com as\n"
    "                               colunas do leiaute de intercâmbio, e mostra quantos\n"
    "                               registros gravou; um ARQ que já existe é substituído;\n"
    "                               movimentos pedem o período (--de e --ate, incluídos) e\n"
    "                               --natureza E ou S grava só as entradas ou só as saídas\n"
    "  migrar-mdb ARQ.mdb           copia um banco de dados do Access (.mdb) para o\n"
    "                               banco configurado (ou o de --banco): cada tabela com todos\n"
    "                               os registros, depois atualiza o banco da loja; mostra os\n"
    "                               registros copiados por tabela e o que não pôde ser lido\n"
    "                               (saída 3); um banco .db com tabelas só é substituído pelo\n"
    "                               de uma loja, e o anterior fica guardado ao lado\n"
    "  demo [--escala pequena|media|grande] [--semente N] [--data DD/MM/AAAA] [--cep ARQ]\n"
    "                               cria o banco configurado (ou o de --banco), que não pode\n"
    "                               existir, com uma loja de demonstração: cadastros, usuários\n"
    "                               e um ano de compras e vendas até a data (padrão: hoje);\n"
    "                               escalas: pequena (500 produtos), media (20.000) e grande\n"
    "                               (100.000); a mesma semente gera a mesma loja; --cep importa\n"
    "                               antes um arquivo de municípios (como importar-cep) para os\n"
    "                               endereços; no fim mostra os usuários e suas senhas\n"
    "  kardex CODIGO [--de DD/MM/AAAA] [--ate DD/MM/AAAA] [--ordem data|documento]\n"
    "                               mostra a movimentação do produto no período (padrão:\n"
    "                               do início do mês de trabalho até hoje), separada por\n"
    "                               tabulações: saldo anterior, lançamentos e totais\n"
    "  estoque corrigir [--sim]     corrige as quantidades em estoque de todos os produtos\n"
    "                               pelos movimentos até hoje, depois de confirmar (--sim\n"
    "                               responde Sim); mostra cada produto corrigido: código,\n"
    "                               descrição, quantidade anterior e nova\n"
    "  estoque acertar CODIGO QUANTIDADE\n"
    "                               acerta o estoque do produto para a quantidade contada\n"
    "                               (1234,5 ou 1234.5) e mostra o estoque anterior e o novo\n"
    "  caixa saldo [--caixa NNN]    mostra a situação do caixa (padrão: 001), aberto ou\n"
    "                               fechado, e o saldo desde a sua última abertura\n"
    "  contas vencidas --tipo R|P [--ate DD/MM/AAAA]\n"
    "                               lista as contas a receber (R) ou a pagar (P) em aberto\n"
    "                               vencidas até a data (padrão: hoje), separadas por\n"
    "                               tabulações, com uma última linha TOTAIS\n"
    "  vendas fechadas [--de DD/MM/AAAA] [--ate DD/MM/AAAA]\n"
    "                               lista as vendas fechadas (as que podem ser reimpressas),\n"
    "                               emitidas no período (padrão: todas), separadas por\n"
    "                               tabulações: número, cupom, documento, vendedor, data,\n"
    "                               hora, cliente e valor\n"
    "  confia saldo CODIGO          mostra o cliente e o seu saldo no CONFIA (controle de\n"
    "                               fiados): compras anotadas menos pagamentos\n"
    "  clientes buscar TEXTO        lista os clientes com o texto em qualquer parte do nome\n"
    "                               (sem distinguir acentos nem maiúsculas) ou, para 11 ou 14\n"
    "                               dígitos com ou sem pontuação, com esse CPF/CNPJ: código,\n"
    "                               nome, cidade e UF separados por tabulações\n"
    "  fornecedores buscar TEXTO    o mesmo para os fornecedores, pelo nome ou CNPJ/CPF\n"
    "  cupom ORDEM [--porta DESTINO]\n"
    "                               o cupom da venda fechada com esse número, como a impressora\n"
    "                               de cupom o imprime (layout do Cupom.cfg desta estação): em\n"
    "                               texto na saída padrão, ou com os códigos da impressora na\n"
    "                               porta: LPT1, /dev/usb/lp0, cups:FILA ou um arquivo\n"
    "  impressora teste [--porta DESTINO]\n"
    "                               imprime uma página de teste na impressora de cupom (na\n"
    "                               porta desta estação, ou em DESTINO): régua da largura da\n"
    "                               linha, acentos, negrito, pulso da gaveta e corte do papel\n"
    "  precos atualizar --produto C|--grupo G|--subgrupo S|--todos --percentual P [--custo]\n"
    "                               reajusta o preço de venda (ou, com --custo, o preço de\n"
    "                               custo e a venda pela margem do produto) em P por cento\n"
    "                               (negativo para baixar); mostra cada produto alterado\n"
    "  precos retornar --produto C|--grupo G|--subgrupo S|--todos\n"
    "                               volta o preço de venda ao de antes da última atualização\n"
    "  extenso VALOR                escreve um valor por extenso, em reais (1.250,50 ou 1250.50)\n"
    "  extenso --data DD/MM/AAAA    escreve uma data por extenso\n";

// Every command mistake goes through here: the text and a pointer to --help go to standard error
// and the result 2 is returned, which handlers pass straight back as the exit code.
int usageError(const QString& text) {
    QTextStream(stderr) << text << Qt::endl << "Use tolv --help para ver os comandos." << Qt::endl;
    return 2;
}

// Only the exact forms "config ler CHAVE" and "config gravar CHAVE VALOR" are accepted; no
// database is opened. The read prints whatever GetSetting returns for the key, even for a key that
// was never saved.
int config(context::AppContext& ctx, const QStringList& args) {
    QTextStream out(stdout);
    if (args.size() == 3 && args[1] == QLatin1String("ler")) {
        out << ctx.settings.GetSetting(args[2]) << Qt::endl;
        return 0;
    }
    if (args.size() == 4 && args[1] == QLatin1String("gravar")) {
        if (args[2].isEmpty()) return usageError(QStringLiteral("Informe a chave."));
        // A failed save shows the settings store's own error text and ends with 1; an empty key
        // was already refused with 2.
        if (!ctx.settings.SaveSetting(args[2], args[3])) {
            ctx.prompter.critical(ctx.settings.errorString());
            return 1;
        }
        return 0;
    }
    return usageError(QStringLiteral("Uso: tolv config ler CHAVE | tolv config gravar CHAVE VALOR"));
}

// Declared ahead because testConnection needs it before its definition further down.
std::optional<store::ConnectionInfo> configuredDatabase(context::AppContext& ctx, const QString& banco);

// --mysql may stand anywhere after the command word; the size check allows exactly one extra word
// when it is present, so "testar-conexao --mysql x" is refused.
int testConnection(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const bool server = args.contains(QStringLiteral("--mysql"));
    if (args.size() > (server ? 2 : 1))
        return usageError(QStringLiteral("Uso: tolv testar-conexao [--mysql]"));
    store::ConnectionInfo dbInfo;
    if (server) {
        // The server test builds its connection from the settings alone, without --banco or the
        // locator.
        dbInfo = context::ConnectionTest::serverFromSettings(ctx.settings);
    } else {
        const auto configured = configuredDatabase(ctx, banco);
        if (!configured) return 1;
        dbInfo = *configured;
    }
    const auto result = context::ConnectionTest::run(dbInfo, server);
    // The result text is shown as information or as a critical message, and the exit code follows
    // result.ok.
    ctx.prompter.message(result.text, result.ok ? context::Prompter::Icon::Information
                                                : context::Prompter::Icon::Critical);
    return result.ok ? 0 : 1;
}

// The database of this run: --banco, else the locator's; the server password comes
// from the settings store.
std::optional<store::ConnectionInfo> configuredDatabase(context::AppContext& ctx, const QString& banco) {
    // --banco takes precedence; only without it is the locator read from the workstation folder,
    // and ctx.locator is replaced by what was read.
    QString path = banco;
    if (path.isEmpty()) {
        ctx.locator =
            context::Locator(ctx.workstation.folder(), context::Locator::defaultAdminPassword()).read();
        path = ctx.locator.path;
    }
    auto dbInfo = store::ConnectionInfo::parse(path);
    // An unparsable path gives no connection: the message names the path and callers end with 1.
    if (!dbInfo) {
        ctx.prompter.critical(QStringLiteral("Endereço de servidor inválido: ") + path);
        return std::nullopt;
    }
    // Only a MariaDB connection without a password of its own gets the "SenhaMySQL" setting;
    // SQLite paths are left as parsed.
    if (dbInfo->isMariaDb() && dbInfo->password.isEmpty())
        dbInfo->password = ctx.settings.GetSetting(QStringLiteral("SenhaMySQL"));
    return dbInfo;
}

// Progress texts on the terminal, each once.
context::DatabaseUpgrade::Progress printProgress() {
    // The last text sits behind a shared_ptr so every copy of the returned function shares it;
    // only a text equal to the one just printed is skipped, so "A", "A", "B", "A" prints A, B, A.
    return [last = std::make_shared<QString>()](const QString& text) {
        if (text == *last) return;
        *last = text;
        QTextStream(stdout) << text << Qt::endl;
    };
}

// Creates the configured database, or the one of --banco, at the final schema level, and refuses
// one that already exists.
int createDatabase(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    if (args.size() != 1) return usageError(QStringLiteral("Uso: tolv criar-bd"));
    const auto dbInfo = configuredDatabase(ctx, banco);
    if (!dbInfo) return 1;
    const QString where = dbInfo->toText();
    std::unique_ptr<store::Database> db;
    try {
        if (dbInfo->isMariaDb()) {
            // For MariaDB a plain open is tried first: a DbError is taken as the database not
            // existing yet, a database that opens with tables is refused, and one that opens empty
            // is reused without a second open.
            try {
                db = store::Database::open(*dbInfo);
            } catch (const store::DbError&) {
                // No such database yet: it is created below.
            }
            if (db && !db->tables().isEmpty()) {
                ctx.prompter.critical(QStringLiteral("O banco de dados já existe: ") + where);
                return 1;
            }
            if (!db) db = store::Database::open(*dbInfo, store::Database::OpenMode::CreateIfMissing);
        } else {
            // For SQLite the file's existence alone is enough to refuse, whatever it holds.
            if (QFileInfo::exists(dbInfo->path)) {
                ctx.prompter.critical(QStringLiteral("O banco de dados já existe: ") + where);
                return 1;
            }
            db = store::Database::open(*dbInfo, store::Database::OpenMode::CreateIfMissing);
        }
        store::UpgradeInputs inputs;
        inputs.workstationFolder = ctx.workstation.folder();
        inputs.progress = printProgress();
        // On a failed initialisation the connection is released before the file is removed, only
        // an SQLite file is removed, and the error is rethrown so the outer catch reports it.
        try {
            context::DatabaseUpgrade::initialise(*db, inputs);
        } catch (const store::DbError&) {
            db.reset();
            if (!dbInfo->isMariaDb()) store::Database::removeFile(dbInfo->path);
            throw;
        }
    } catch (const store::DbError& e) {
        ctx.prompter.critical(QStringLiteral("Não foi possível criar o banco de dados!\n") + e.text());
        return 1;
    }
    ctx.prompter.info(QStringLiteral("Banco de dados criado com sucesso: ") + where);
    return 0;
}

// --sim is the only extra word allowed; it is passed on negated, so with --sim the upgrade does
// not ask its question.
int upgradeDatabase(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const bool yes = args.contains(QStringLiteral("--sim"));
    if (args.size() > (yes ? 2 : 1)) return usageError(QStringLiteral("Uso: tolv atualizar-bd [--sim]"));
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    if (!context::DatabaseUpgrade(ctx).run(printProgress(), !yes)) return 1;
    // The level shown is Schema::finalLevel, not a value read back from the database.
    ctx.prompter.info(QStringLiteral("Banco de dados atualizado (nível %1).").arg(store::Schema::finalLevel));
    return 0;
}

// The month change runs through the MudaMes screen at the working date given by --data, or today.
int changeMonth(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const QString usage = QStringLiteral("Uso: tolv mudar-mes [--data DD/MM/AAAA] [--sim]");
    QString typed;
    bool yes = false;
    // --data takes its value either as the next word or after "--data="; mid(7) skips exactly
    // those seven characters, and a trailing "--data" with no value falls through to the usage
    // error.
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--data") && i + 1 < args.size())
            typed = args[++i];
        else if (args[i].startsWith(QLatin1String("--data=")))
            typed = args[i].mid(7);
        else if (args[i] == QLatin1String("--sim"))
            yes = true;
        else
            return usageError(usage);
    }
    // A typed date is normalised and then parsed; an invalid one is a usage error reported before
    // the database is opened.
    QString date = store::TodayText();
    if (!typed.isEmpty()) {
        date = store::NormalizeDate(typed);
        if (!store::ParseDateText(date).isValid())
            return usageError(QStringLiteral("Data inválida: ") + typed);
    }
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    // The working date goes into the session before the screen is constructed and shown.
    ctx.session.setWorkingDate(date);
    stock::MudaMes screen(ctx);
    // With --sim the screen is told not to ask about long runs; its progress callback prints each
    // text on its own line and ignores the two numbers.
    screen.askLongRuns = !yes;
    const bool ok =
        screen.shown([](const QString& text, int, int) { QTextStream(stdout) << text << Qt::endl; });
    return ok ? 0 : 1;
}

// The tables and rows of a checked backup, one table a line.
void printTables(const maintenance::DatabaseBackup::Result& result) {
    QTextStream out(stdout);
    for (const auto& [table, rows] : result.tables)
        out << table << '\t' << rows << Qt::endl;
}

// The backup needs the current database open; on success each checked table is printed, then a
// summary line with the level, the table count and the total rows.
int backup(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    if (args.size() != 2 || args[1].isEmpty()) return usageError(QStringLiteral("Uso: tolv backup ARQ.db"));
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    const auto result = maintenance::DatabaseBackup::backup(ctx.db(), args[1]);
    if (!result.ok()) {
        ctx.prompter.critical(QStringLiteral("Não foi possível efetuar o backup!\n") + result.problem);
        return 1;
    }
    printTables(result);
    QTextStream(stdout) << "Backup efetuado com sucesso: " << args[1] << " (nível " << result.level << ", "
                        << result.tables.size() << " tabelas e " << result.rows() << " registros verificados)"
                        << Qt::endl;
    return 0;
}

// --sim may stand anywhere; after it is removed exactly one non-empty word must remain, the backup
// file.
int restoreBackup(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const bool yes = args.contains(QStringLiteral("--sim"));
    QStringList rest = args.mid(1);
    rest.removeAll(QStringLiteral("--sim"));
    if (rest.size() != 1 || rest[0].isEmpty())
        return usageError(QStringLiteral("Uso: tolv restaurar ARQ.db [--sim]"));
    const QString file = rest[0];
    // The current database is not opened: a damaged one can be replaced too.
    const auto dbInfo = configuredDatabase(ctx, banco);
    if (!dbInfo) return 1;
    // The backup file is checked before any question is asked, so an unusable file is refused with
    // nothing changed.
    const auto checked = maintenance::DatabaseBackup::check(file);
    if (!checked.ok()) {
        ctx.prompter.critical(QStringLiteral("O backup não foi retornado. Nada foi alterado.\n") +
                              checked.problem);
        return 1;
    }
    // Without --sim the question names the target database; declining ends with 1 after telling
    // that nothing was restored.
    if (!yes &&
        !ctx.prompter.question(QStringLiteral("Isso irá apagar todos os dados atuais de %1 e restaurará a "
                                              "situação do TOLV na data do backup!\n"
                                              "Tem certeza que deseja retornar o backup?")
                                   .arg(dbInfo->toText()),
                               true)) {
        ctx.prompter.info(QStringLiteral("O Backup não foi retornado!"));
        return 1;
    }
    // The restore works from the connection info and workstation folder rather than an open
    // database; kept, when not empty, is where the former database was put.
    const auto restored = maintenance::DatabaseBackup(*dbInfo, ctx.workstation.folder()).restore(file);
    if (!restored.ok()) {
        ctx.prompter.critical(QStringLiteral("Não foi possível retornar o backup!\n") + restored.problem);
        return 1;
    }
    QTextStream out(stdout);
    out << "Backup retornado com sucesso!" << Qt::endl;
    if (!restored.kept.isEmpty())
        out << "O banco de dados anterior foi guardado em " << restored.kept << Qt::endl;
    // The note about a later upgrade is printed only for a backup below the final level restored
    // to a non-MariaDB database.
    if (restored.level < store::Schema::finalLevel && !dbInfo->isMariaDb())
        out << "O banco de dados será atualizado do nível " << restored.level
            << " na próxima vez que o TOLV for aberto." << Qt::endl;
    return 0;
}

// No database is needed: only the backup file is checked and its tables and total rows printed.
int checkBackup(context::AppContext& ctx, const QStringList& args) {
    if (args.size() != 2 || args[1].isEmpty())
        return usageError(QStringLiteral("Uso: tolv verificar-backup ARQ.db"));
    const auto checked = maintenance::DatabaseBackup::check(args[1]);
    if (!checked.ok()) {
        ctx.prompter.critical(checked.problem);
        return 1;
    }
    printTables(checked);
    QTextStream(stdout) << "Backup em ordem: nível " << checked.level << ", " << checked.tables.size()
                        << " tabelas e " << checked.rows() << " registros" << Qt::endl;
    return 0;
}

// Writes one of the fixed spreadsheet kinds; an unknown kind name is a usage error.
int planilha(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const QString usage =
        QStringLiteral("Uso: tolv planilha ESTOQUE|PRODUTOS|CLIENTES|CONTASREC|CONTASPAG ARQ.xls|ARQ.xlsx");
    if (args.size() != 3 || args[2].isEmpty()) return usageError(usage);
    const auto kind = maintenance::SpreadsheetExport::kindNamed(args[1]);
    if (!kind) return usageError(usage);
    // The extension is settled by withExtension first, and only a path that then ends in .xls or
    // .xlsx, in any case, is accepted.
    const QString path = maintenance::Planilhas::withExtension(args[2]);
    if (!path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return usageError(usage);
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    using Status = maintenance::SpreadsheetExport::Status;
    maintenance::SpreadsheetExport::Result result;
    // The export runs inside context::guarded; when that returns false the command ends with 1
    // without a message of its own.
    if (!context::guarded(ctx, [&] { result = maintenance::SpreadsheetExport(ctx.db()).write(*kind, path); }))
        return 1;
    // Only Written goes on to the count; an empty result is a warning, too many rows a critical
    // message, and for Unsupported or Failed the usage text stands in when the result carries no
    // error.
    switch (result.status) {
    case Status::Written:
        break;
    case Status::Empty:
        ctx.prompter.warning(maintenance::Planilhas::vazia);
        return 1;
    case Status::TooManyRows:
        ctx.prompter.critical(maintenance::Planilhas::tooManyRows(result));
        return 1;
    case Status::Unsupported:
    case Status::Failed:
        ctx.prompter.critical(result.error.isEmpty() ? usage : result.error);
        return 1;
    }
    // Cut texts only produce a warning: the file is written and the command still succeeds.
    if (result.textsCut > 0) ctx.prompter.warning(maintenance::Planilhas::textsCut(result.textsCut));
    QTextStream(stdout) << maintenance::SpreadsheetExport::name(*kind) << ": " << result.rows
                        << (result.rows == 1 ? " registro gravado em " : " registros gravados em ") << path
                        << Qt::endl;
    return 0;
}

// Exports a table to a new SQLite file. The loop takes option values from the next word; the first
// free word must name the table and the second is the file.
int exportTable(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const QString usage = QStringLiteral("Uso: tolv exportar clientes|produtos|movimentos ARQ "
                                         "[--de DD/MM/AAAA --ate DD/MM/AAAA] [--natureza E|S]");
    using maintenance::DataExport;
    std::optional<DataExport::Table> table;
    QString file, de, ate, natureza;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--de") && i + 1 < args.size())
            de = args[++i];
        else if (arg == QLatin1String("--ate") && i + 1 < args.size())
            ate = args[++i];
        else if (arg == QLatin1String("--natureza") && i + 1 < args.size())
            natureza = args[++i].trimmed().toUpper();
        else if (!arg.startsWith(QLatin1Char('-')) && !table)
            table = DataExport::tableNamed(arg);
        else if (!arg.startsWith(QLatin1Char('-')) && file.isEmpty())
            file = arg;
        else
            return usageError(usage);
        // The first argument after "exportar" must be a known table name, so "exportar arquivo.db
        // clientes" is refused at once.
        if (i == 1 && !table) return usageError(usage);
    }
    if (!table || file.trimmed().isEmpty()) return usageError(usage);
    const bool movements = *table == DataExport::Table::Movimentos;
    // Period and nature options belong only to movimentos; natureza was upper-cased when read, so
    // "e" counts as "E".
    if (!movements && (!de.isEmpty() || !ate.isEmpty() || !natureza.isEmpty())) return usageError(usage);
    if (!natureza.isEmpty() && natureza != QLatin1String("E") && natureza != QLatin1String("S"))
        return usageError(usage);
    // The period is checked before the database is opened.
    DataExport::Period period;
    if (movements) {
        // Movimentos require both dates; a missing one shows the export screen's warning and ends
        // with 2, the same code as a usage error.
        if (de.trimmed().isEmpty() || ate.trimmed().isEmpty()) {
            ctx.prompter.warning(maintenance::Exporta::semPeriodo);
            return 2;
        }
        period.de = store::ParseDateText(store::NormalizeDate(de));
        period.ate = store::ParseDateText(store::NormalizeDate(ate));
        // Both dates are checked in order, de before ate, and the message repeats the text as
        // typed.
        for (const auto& [date, typed] : {std::pair{period.de, de}, std::pair{period.ate, ate}})
            if (!date.isValid()) return usageError(QStringLiteral("Data inválida: ") + typed);
        // No --natureza means all movements, entries and exits together.
        period.natureza = natureza == QLatin1String("E")   ? DataExport::Natureza::Entradas
                          : natureza == QLatin1String("S") ? DataExport::Natureza::Saidas
                                                           : DataExport::Natureza::Todos;
    }
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    const QString path = maintenance::Exporta::withExtension(file);
    DataExport::Result result;
    // The extension is settled only after the database is open; a result that is not ok shows its
    // error and ends with 1.
    if (!context::guarded(ctx, [&] { result = DataExport(ctx.db()).write(*table, path, period); })) return 1;
    if (!result.ok) {
        ctx.prompter.critical(result.error);
        return 1;
    }
    QTextStream(stdout) << DataExport::name(*table) << ": " << result.rows
                        << (result.rows == 1 ? " registro gravado em " : " registros gravados em ") << path
                        << Qt::endl;
    return 0;
}

// Imports a municipalities file through the CEP import screen's importFile.
int importCep(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    if (args.size() != 2 || args[1].isEmpty())
        return usageError(QStringLiteral("Uso: tolv importar-cep ARQ"));
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    maintenance::ImportaCEP screen(ctx);
    const maintenance::ImportaCEP::Summary summary = screen.importFile(args[1]);
    // A summary that is not ok means the file itself failed; its error is shown and the command
    // ends with 1.
    if (!summary.ok) {
        ctx.prompter.critical(summary.error);
        return 1;
    }
    // The report is printed even when no city could be imported; only then does the command end
    // with 1.
    QTextStream(stdout) << maintenance::ImportaCEP::report(summary) << Qt::endl;
    if (!summary.anyValid()) {
        ctx.prompter.critical(QStringLiteral("Nenhuma cidade do arquivo pôde ser importada."));
        return 1;
    }
    return 0;
}

// Copies every table of an .mdb file into the configured database, which is not opened here: the
// migration opens it itself and upgrades it afterwards.
int migrateAccess(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    if (args.size() != 2 || args[1].isEmpty())
        return usageError(QStringLiteral("Uso: tolv migrar-mdb ARQ.mdb"));
    const auto dbInfo = configuredDatabase(ctx, banco);
    if (!dbInfo) return 1;
    QTextStream out(stdout);
    maintenance::AccessMigration::Outcome outcome;
    try {
        // The migration is built inside the try, so a file that cannot be read is reported as a
        // DbError before anything is copied.
        maintenance::AccessMigration migration(args[1]);
        out << "Migrando " << args[1] << " (" << migration.file().version() << ", "
            << migration.file().tables().size() << " tabelas) para " << dbInfo->toText() << Qt::endl;
        // The upgrade after the copy uses today as working date and prints its progress texts once
        // each.
        store::UpgradeInputs upgrade;
        upgrade.workstationFolder = ctx.workstation.folder();
        upgrade.workingDate = store::TodayText();
        upgrade.progress = printProgress();
        // Each table's count once it is copied.
        QString current;
        // current, copied and shown track the table being copied, its last count, and whether its
        // line was already printed.
        qint64 copied = 0;
        bool shown = true;
        // Prints the current table's count only if not printed yet, so each table gets one line
        // however the callbacks arrive.
        const auto finish = [&] {
            if (!shown) out << maintenance::MigraAccess::countLine(current, copied) << Qt::endl;
            shown = true;
        };
        // A new table name first closes the previous one; a count equal to the table's rows prints
        // at once. With (A, 500, 1000), (A, 1000, 1000), (B, 10, 20) table A prints once at 1000
        // and B waits for its next call or the final finish.
        outcome = migration.run(*dbInfo, upgrade, [&](const QString& table, qint64 done, qint64 rows) {
            if (table != current) {
                finish();
                current = table;
                shown = false;
            }
            copied = done;
            if (done == rows) finish();
        });
        // Prints the last table when its count never reached its rows.
        finish();
    } catch (const store::DbError& e) {
        ctx.prompter.critical(QStringLiteral("O banco de dados não foi migrado.\n") + e.text());
        return 1;
    }
    QStringList lines = maintenance::MigraAccess::summary(outcome);
    // The first outcome.tables.size() lines of the summary are dropped because those tables were
    // already printed one by one; the rest are printed as they come.
    lines.erase(lines.begin(), lines.begin() + outcome.tables.size()); // already shown table by table
    for (const QString& line : lines)
        out << line << Qt::endl;
    // Exit 3 tells the caller that the copy finished but some data could not be read.
    return outcome.problems.isEmpty() ? 0 : 3;
}

// The product import of the import screen: the records read, each line refused, the
// question, then the products added in one transaction.
int importProducts(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const QString usage = QStringLiteral("Uso: tolv importar-produtos ARQ [--sim]");
    // --sim is accepted only as the third word; a file name starting with "--" is refused.
    const bool yes = args.size() == 3 && args[2] == QLatin1String("--sim");
    if (args.size() != (yes ? 3 : 2) || args[1].isEmpty() || args[1].startsWith(QLatin1String("--")))
        return usageError(usage);
    QFile file(args[1]);
    if (!file.open(QIODevice::ReadOnly)) {
        ctx.prompter.critical(QStringLiteral("Não foi possível abrir o arquivo:\n") + args[1]);
        return 1;
    }
    // The whole file is read and parsed before the database is opened, so an unreadable file ends
    // with 1 without touching the database.
    const maintenance::TabRecords::Result read = maintenance::ProductImport::read(file.readAll());
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    QTextStream out(stdout);
    out << "Registros lidos: " << read.records.size() << Qt::endl;
    maintenance::ProductImport import(ctx);
    // Lists the problems of a result and, when reading stopped early (stoppedAt above zero), one
    // more line for that stop, each as "Linha N: reason".
    const auto report = [&](const maintenance::ProductImport::Result& result) {
        QList<maintenance::TabRecords::Problem> problems = result.problems;
        if (read.stoppedAt > 0)
            problems.append({read.stoppedAt,
                             maintenance::TabRecords::stoppedReason(maintenance::ProductImport::fieldCount)});
        for (const auto& problem : problems)
            out << "Linha " << problem.line << ": " << problem.reason << '\n';
        out.flush();
    };
    // check goes first and adds nothing: its failure ends the command, otherwise its problems are
    // listed before any question.
    const maintenance::ProductImport::Result checked = import.check(read.records);
    if (!checked.ok) {
        ctx.prompter.critical(checked.error);
        return 1;
    }
    report(checked);
    // The question is asked only when something would be added and --sim is absent; declining ends
    // with 1.
    if (checked.added > 0 && !yes &&
        !ctx.prompter.question(QStringLiteral("Incluir %1 produto(s) no cadastro?").arg(checked.added)))
        return 1;
    // With nothing to add, the check's result stands in for the add, so the command prints zero
    // products and ends with 1.
    const maintenance::ProductImport::Result result = checked.added > 0 ? import.add(read.records) : checked;
    if (!result.ok) {
        ctx.prompter.critical(result.error);
        return 1;
    }
    out << "Produtos incluídos: " << result.added << Qt::endl;
    return result.added > 0 ? 0 : 1;
}

// Writes one catalogued report to PDF or to a spreadsheet and prints only its page count.
int report(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const QString usage =
        QStringLiteral("Uso: tolv relatorio CODIGO --pdf ARQ|--xlsx ARQ [--param NOME=VALOR ...] | "
                       "tolv relatorio --lista");
    const reports::ReportCatalogue& catalogue = shell::allReports();
    // --lista must be the only word after the command; it lists the catalogue codes and needs no
    // database.
    if (args.size() == 2 && args[1] == QLatin1String("--lista")) {
        QTextStream out(stdout);
        for (const QString& code : catalogue.codes())
            out << code << Qt::endl;
        return 0;
    }
    QString code;
    QString pdf;
    QString xlsx;
    QVariantMap params;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--pdf") && i + 1 < args.size()) {
            pdf = args[++i];
        } else if (arg == QLatin1String("--xlsx") && i + 1 < args.size()) {
            xlsx = args[++i];
        } else if (arg == QLatin1String("--param") && i + 1 < args.size()) {
            // A parameter is split at its first "=": a missing "=" or an empty name is refused,
            // the value may be empty or hold more "=", and a repeated name keeps the last value.
            const QString pair = args[++i];
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            if (eq <= 0) return usageError(QStringLiteral("Parâmetro inválido: ") + pair);
            params.insert(pair.left(eq), pair.mid(eq + 1));
        } else if (!arg.startsWith(QLatin1Char('-')) && code.isEmpty()) {
            // The code is upper-cased, so "vendas" and "VENDAS" name the same report.
            code = arg.toUpper();
        } else {
            return usageError(usage);
        }
    }
    // Exactly one of --pdf and --xlsx is required: giving both or neither is a usage error.
    if (code.isEmpty() || (pdf.isEmpty() == xlsx.isEmpty())) return usageError(usage);
    if (!catalogue.contains(code)) {
        ctx.prompter.critical(QStringLiteral("Relatório desconhecido: ") + code);
        return 1;
    }
    // Parameters are checked against the report's own rules before the database is opened; the
    // catalogue's message becomes the usage error.
    if (const QString wrong = catalogue.paramsError(code, params); !wrong.isEmpty()) return usageError(wrong);
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    const QString target = pdf.isEmpty() ? xlsx : pdf;
    // The output target is checked after the database opens; a refusal text ends with 1.
    if (const QString refused = context::OutputTarget::refusal(ctx, target); !refused.isEmpty()) {
        ctx.prompter.critical(refused);
        return 1;
    }

    const reports::ReportInputs inputs{ctx.db(), ctx.company.get(), params};
    int pages = 0;
    QString error;
    if (!pdf.isEmpty()) {
        const auto saved = reports::PdfReport::write(catalogue, code, inputs, pdf);
        pages = saved.pages;
        error = saved.error;
    } else {
        const auto saved = reports::SheetReport::write(catalogue, code, inputs, xlsx);
        pages = saved.pages;
        error = saved.error;
    }
    // Zero pages is taken as failure, whatever the writer reported, and the writer's error is
    // shown.
    if (pages == 0) {
        ctx.prompter.critical(error);
        return 1;
    }
    QTextStream(stdout) << pages << Qt::endl;
    return 0;
}

// Barcode labels to a PDF file: the report "CODBARRA" with the products of a document, of a
// code range by their stock, or of a code range a fixed number of times, on this
// workstation's label sheet.
int labels(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const QString usage = QStringLiteral(
        "Uso: tolv etiquetas (--documento N | --estoque DE ATE | --fixa DE ATE QUANT) --pdf ARQ");
    // The workstation's label parameters come first; each option then adds or replaces its own
    // entries.
    QVariantMap params = stock::LabelReport::workstationParams(ctx);
    QString pdf;
    QString origem;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Only one source may be given: a second --documento, --estoque or --fixa is a usage
        // error, and a repeated --pdf keeps the last file.
        if (!origem.isEmpty() && (arg == QLatin1String("--documento") || arg == QLatin1String("--estoque") ||
                                  arg == QLatin1String("--fixa")))
            return usageError(usage);
        if (arg == QLatin1String("--pdf") && i + 1 < args.size()) {
            pdf = args[++i];
        } else if (arg == QLatin1String("--documento") && i + 1 < args.size()) {
            origem = stock::LabelReport::documento;
            params.insert(QStringLiteral("documento"), args[++i]);
        } else if (arg == QLatin1String("--estoque") && i + 2 < args.size()) {
            origem = stock::LabelReport::estoque;
            params.insert(QStringLiteral("de"), args[++i]);
            params.insert(QStringLiteral("ate"), args[++i]);
        } else if (arg == QLatin1String("--fixa") && i + 3 < args.size()) {
            origem = stock::LabelReport::fixa;
            params.insert(QStringLiteral("de"), args[++i]);
            params.insert(QStringLiteral("ate"), args[++i]);
            const QString quant = args[++i];
            bool ok = false;
            // The quantity must be a whole number above zero: "0", "-3" and "abc" are all refused.
            if (quant.toInt(&ok) <= 0 || !ok) return usageError(QStringLiteral("Quantidade inválida: ") + quant);
            params.insert(QStringLiteral("quant"), quant);
        } else {
            return usageError(usage);
        }
    }
    if (origem.isEmpty() || pdf.isEmpty()) return usageError(usage);
    // The chosen source goes in last, replacing any "origem" the workstation parameters held.
    params.insert(QStringLiteral("origem"), origem);
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    if (const QString refused = context::OutputTarget::refusal(ctx, pdf); !refused.isEmpty()) {
        ctx.prompter.critical(refused);
        return 1;
    }
    const reports::ReportInputs inputs{ctx.db(), ctx.company.get(), params};
    const auto saved = reports::PdfReport::write(shell::allReports(), stock::LabelReport::code, inputs, pdf);
    if (saved.pages == 0) {
        ctx.prompter.critical(saved.error);
        return 1;
    }
    QTextStream(stdout) << saved.pages << Qt::endl;
    return 0;
}

// The stock card of one product, as the Kardex screen shows it, one tab-separated row per
// line. The screen's own model completes the code, gives the period its defaults and reads
// the card.
int stockCard(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const QString usage = QStringLiteral(
        "Uso: tolv kardex CODIGO [--de DD/MM/AAAA] [--ate DD/MM/AAAA] [--ordem data|documento]");
    // The code is the first free word, trimmed; the order defaults to Data unless --ordem names
    // another.
    QString code, de, ate;
    stock::StockCard::Order order = stock::StockCard::Order::Data;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--de") && i + 1 < args.size()) {
            de = args[++i];
        } else if (arg == QLatin1String("--ate") && i + 1 < args.size()) {
            ate = args[++i];
        } else if (arg == QLatin1String("--ordem") && i + 1 < args.size()) {
            const auto named = stock::StockCard::orderNamed(args[++i]);
            if (!named) return usageError(usage);
            order = *named;
        } else if (!arg.startsWith(QLatin1Char('-')) && code.isEmpty()) {
            code = arg.trimmed();
        } else {
            return usageError(usage);
        }
    }
    if (code.isEmpty()) return usageError(usage);
    // A wrong date is a mistake in the command, told before the database is opened.
    for (QString* typed : {&de, &ate}) {
        const QString original = *typed;
        if (!typed->isEmpty() && !reports::ReportPeriod::typedDate(*typed).isValid())
            return usageError(QStringLiteral("Data inválida: ") + original);
    }
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    stock::KardexVideo card(ctx);
    // load runs before the typed values are assigned, so the code and any given dates replace
    // whatever load put in those fields, while a date not given keeps load's value.
    card.load();
    card.txtCodigo = code;
    if (!de.isEmpty()) card.txtDataInicial = de;
    if (!ate.isEmpty()) card.txtDataFinal = ate;
    card.optData = order == stock::StockCard::Order::Data;
    card.btnListar(); // an unknown product or a database failure is told through the prompter
    // An empty grid means the listing failed or found nothing; the screen has already told why, so
    // only the exit code is set.
    if (card.grdLst.isEmpty()) return 1;
    QTextStream out(stdout);
    for (const QStringList& row : card.grdLst)
        out << row.join(QLatin1Char('\t')) << '\n';
    out.flush();
    return 0;
}

// The stock commands: the quantity correction of every product, and the adjustment of one
// product to a counted quantity, through the screens' own models and service. Each prints
// what it changed, tab-separated.
int stockCommand(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const QString usage =
        QStringLiteral("Uso: tolv estoque corrigir [--sim] | tolv estoque acertar CODIGO QUANTIDADE");
    if (args.size() < 2) return usageError(usage);
    QTextStream out(stdout);
    // corrigir accepts --sim only as the third word; with it the routine does not ask before
    // correcting.
    if (args[1] == QLatin1String("corrigir")) {
        const bool yes = args.size() == 3 && args[2] == QLatin1String("--sim");
        if (args.size() != (yes ? 3 : 2)) return usageError(usage);
        if (!context::OpenDatabase(ctx, {banco, false})) return 1;
        stock::CorrigeQuantEst routine(ctx);
        routine.ask = !yes;
        if (!routine.load()) return 1;
        // Quantities are shown with the company's "Casas" decimal places, held between 0 and 10,
        // or none when there is no company record.
        const int casas = ctx.company ? std::clamp(ctx.company->integer(QStringLiteral("Casas")), 0, 10) : 0;
        // A false result from load or shown ends with 1; only a completed correction prints the
        // changed products and the closing count of changed out of all products.
        if (!routine.shown()) return 1;
        for (const auto& change : routine.summary.changes)
            out << change.codigo << '\t' << change.descricao << '\t'
                << stock::StockCard::quantityText(change.before, casas) << '\t'
                << stock::StockCard::quantityText(change.after, casas) << '\n';
        out.flush();
        out << QStringLiteral("%1 de %2 produtos corrigidos.")
                   .arg(routine.summary.changes.size())
                   .arg(routine.summary.products)
            << Qt::endl;
        return 0;
    }
    if (args[1] == QLatin1String("acertar")) {
        if (args.size() != 4) return usageError(usage);
        // The counted quantity is parsed before the database opens, so a bad number is a usage
        // error with nothing read.
        const std::optional<double> counted = store::ParseNumber(args[3]);
        if (!counted) return usageError(QStringLiteral("Quantidade inválida: ") + args[3]);
        if (!context::OpenDatabase(ctx, {banco, false})) return 1;
        // The typed code is completed through StockCard::typedCode with the company record before
        // the adjustment looks it up.
        const QString code = stock::StockCard::typedCode(ctx.company.get(), args[2].trimmed());
        const int casas = ctx.company ? std::clamp(ctx.company->integer(QStringLiteral("Casas")), 0, 10) : 0;
        std::optional<stock::StockAdjustment::Result> adjusted;
        try {
            adjusted = stock::StockAdjustment(ctx.db()).adjust(code, *counted, casas, QString());
        } catch (const store::DbError& e) {
            ctx.prompter.critical(e.text());
            return 1;
        }
        // No result means the product was not found; the adjust screen's own not-found text is
        // shown.
        if (!adjusted) {
            ctx.prompter.critical(stock::AcertaEstoque::notFound);
            return 1;
        }
        // The line shows code, description and the quantities before and after, with the same
        // decimal places as the correction.
        out << adjusted->codigo << '\t' << adjusted->descricao << '\t'
            << stock::StockCard::quantityText(adjusted->before, casas) << '\t'
            << stock::StockCard::quantityText(adjusted->after, casas) << Qt::endl;
        ctx.prompter.info(stock::AcertaEstoque::done);
        return 0;
    }
    return usageError(usage);
}

// The bulk price update and its undo, with the rules of the price update screen: one
// product, a group, a subgroup or all, by a percentage, on the sale price or on the cost.
// Prints one tab-separated line per product changed (code, description, old and new sale
// price, and with --custo old and new cost) and a closing count.
int prices(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const QString usage = QStringLiteral(
        "Uso: tolv precos atualizar --produto C|--grupo G|--subgrupo S|--todos --percentual P [--custo]\n"
        "     tolv precos retornar --produto C|--grupo G|--subgrupo S|--todos");
    if (args.size() < 2) return usageError(usage);
    // Anything other than "atualizar" or "retornar" as the second word is a usage error.
    const bool undo = args[1] == QLatin1String("retornar");
    if (!undo && args[1] != QLatin1String("atualizar")) return usageError(usage);
    std::optional<catalogue::PriceUpdate::Scope> scope;
    QString code, percent;
    bool onCost = false;
    for (qsizetype i = 2; i < args.size(); ++i) {
        const QString& arg = args[i];
        // take refuses a second scope, a missing value and a value that trims to empty, and
        // advances past the value it consumes.
        const auto take = [&](catalogue::PriceUpdate::Scope s) {
            if (scope || i + 1 >= args.size()) return false;
            scope = s;
            code = args[++i].trimmed();
            return !code.isEmpty();
        };
        if (arg == QLatin1String("--produto")) {
            if (!take(catalogue::PriceUpdate::Scope::Product)) return usageError(usage);
        } else if (arg == QLatin1String("--grupo")) {
            if (!take(catalogue::PriceUpdate::Scope::Group)) return usageError(usage);
        } else if (arg == QLatin1String("--subgrupo")) {
            if (!take(catalogue::PriceUpdate::Scope::SubGroup)) return usageError(usage);
        } else if (arg == QLatin1String("--todos") && !scope) {
            scope = catalogue::PriceUpdate::Scope::All;
        } else if (!undo && arg == QLatin1String("--percentual") && i + 1 < args.size()) {
            percent = args[++i];
        } else if (!undo && arg == QLatin1String("--custo")) {
            onCost = true;
        } else {
            return usageError(usage);
        }
    }
    if (!scope || (!undo && percent.isEmpty())) return usageError(usage);
    catalogue::PriceUpdate::Request request;
    request.scope = *scope;
    request.code = code;
    request.onCost = onCost;
    request.kind = catalogue::PriceUpdate::Kind::Percent;
    if (!undo) {
        // The sign becomes the direction and the magnitude the amount: "-5" gives raise false and
        // amount 5, "0" counts as a raise of zero.
        const std::optional<double> p = store::ParseNumber(percent);
        if (!p) return usageError(QStringLiteral("Percentual inválido: ") + percent);
        request.raise = *p >= 0;
        request.amount = std::abs(*p);
    }
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    const int casas = catalogue::companyCasas2(ctx.company.get());
    QList<catalogue::PriceUpdate::Change> changes;
    try {
        // The codes are those the screen's pickers list: a code not registered is a mistake.
        request.code = code;
        const char* table = *scope == catalogue::PriceUpdate::Scope::Product ? "Produtos"
                            : *scope == catalogue::PriceUpdate::Scope::Group ? "Grupos"
                                                                             : "SubGrupos";
        // For one product, group or subgroup the code must exist in its table before anything
        // changes; the miss goes to standard error and ends with 1.
        if (*scope != catalogue::PriceUpdate::Scope::All &&
            !ctx.db().selectOne(
                QStringLiteral("SELECT Codigo FROM %1 WHERE Codigo = ?").arg(QLatin1String(table)), {code})) {
            QTextStream(stderr) << "Código não cadastrado: " << code << Qt::endl;
            return 1;
        }
        // retornar restores by scope and code only; atualizar applies the whole request with the
        // company's two-place setting.
        changes = undo ? catalogue::PriceUpdate::restore(ctx.db(), *scope, code)
                       : catalogue::PriceUpdate::update(ctx.db(), request, casas);
    } catch (const store::DbError& e) {
        ctx.prompter.critical(e.text());
        return 1;
    }
    QTextStream out(stdout);
    for (const auto& c : changes) {
        QStringList line{c.code, c.description, store::FormatNumber(c.oldPv, casas),
                         store::FormatNumber(c.newPv, casas)};
        // The cost columns are added only with --custo, which only atualizar accepts.
        if (onCost) line << store::FormatNumber(c.oldPc, casas) << store::FormatNumber(c.newPc, casas);
        out << line.join(QLatin1Char('\t')) << '\n';
    }
    out << changes.size() << (changes.size() == 1 ? " produto alterado" : " produtos alterados") << Qt::endl;
    return 0;
}

// The state and balance of one cash register, worded as the cash book screen shows them:
// the screen's own model reads the register.
int cashBalance(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const QString usage = QStringLiteral("Uso: tolv caixa saldo [--caixa NNN]");
    if (args.size() < 2 || args[1] != QLatin1String("saldo")) return usageError(usage);
    QString typed;
    for (qsizetype i = 2; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--caixa") && i + 1 < args.size())
            typed = args[++i];
        else
            return usageError(usage);
    }
    // A register is numbered from 001 to 999.
    const QString number = typed.trimmed();
    // typed is null only when --caixa was not given; a given number must trim to one to three
    // digits and not be zero, so "000", "1000" and a blank value are refused.
    if (!typed.isNull() && (number.size() > 3 || !store::AllDigits(number) || number.toInt() == 0))
        return usageError(QStringLiteral("Número de caixa inválido!"));
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    // The session gets an empty user with the register number from CashBook, also when no number
    // was typed.
    ctx.session.setUser(QString(), QString(), finance::CashBook::registerNumber(number));
    finance::Caixa screen(ctx);
    screen.load(); // a database failure is told through the prompter
    // An empty situation label means load failed and has already reported it.
    if (screen.lblSitCaixa.isEmpty()) return 1;
    QTextStream(stdout) << screen.lblNumeroCaixa << '\n'
                        << screen.lblSitCaixa << '\n'
                        << screen.lblSaldo << Qt::endl;
    return 0;
}

// The open accounts of one kind due up to a date, one tab-separated line each, in the order
// the account lists use on this workstation, and their total.
int overdueAccounts(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const QString usage = QStringLiteral("Uso: tolv contas vencidas --tipo R|P [--ate DD/MM/AAAA]");
    if (args.size() < 2 || args[1] != QLatin1String("vencidas")) return usageError(usage);
    QString tipo, ate;
    for (qsizetype i = 2; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--tipo") && i + 1 < args.size())
            tipo = args[++i].trimmed().toUpper();
        else if (args[i] == QLatin1String("--ate") && i + 1 < args.size())
            ate = args[++i];
        else
            return usageError(usage);
    }
    // tipo was trimmed and upper-cased when read, so "r" counts as R; anything else, or no --tipo,
    // is a usage error.
    if (tipo != QLatin1String("R") && tipo != QLatin1String("P")) return usageError(usage);
    const QDate date = ate.isEmpty() ? QDate::currentDate() : store::ParseDateText(store::NormalizeDate(ate));
    if (!date.isValid()) return usageError(QStringLiteral("Data inválida: ") + ate);
    // The filter is built before the database opens; the "ListarDataVenc" setting counts only when
    // it is exactly "1" after trimming.
    const finance::AccountFilter filter = finance::AccountFilter::overdue(
        tipo, date,
        ctx.settings.GetSetting(QStringLiteral("ListarDataVenc")).trimmed() == QLatin1String("1"));
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;

    // The heading row comes first; its third column reads Fornecedor for payables and Cliente for
    // receivables.
    QStringList lines{
        QStringList{QStringLiteral("Seq"), QStringLiteral("Documento"),
                    tipo == QLatin1String("P") ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente"),
                    QStringLiteral("Descrição"), QStringLiteral("Emissão"), QStringLiteral("Vencimento"),
                    QStringLiteral("Valor Líquido")}
            .join(QLatin1Char('\t'))};
    try {
        finance::CashBook cash(ctx.db());
        const QList<finance::Accounts::Row> rows = finance::Accounts(ctx.db(), cash).filtered(filter);
        const QHash<QString, QString> names = finance::Accounts::emissorNames(ctx.db(), tipo, rows);
        double total = 0;
        for (const finance::Accounts::Row& r : rows) {
            // The issuer name is looked up by code in the hash, and a code without a name prints
            // as an empty column.
            lines << QStringList{store::FormatCode(r.sequencia, 5),
                                 r.documento(),
                                 names.value(r.emissor),
                                 r.descricao,
                                 r.emissao,
                                 r.vencimento,
                                 store::FormatNumber(r.valorLiquido, 2)}
                         .join(QLatin1Char('\t'));
            total += r.valorLiquido;
        }
        // The total is rounded to two places and put in the seventh column, after six tabs, below
        // Valor Líquido.
        lines << QStringLiteral("TOTAIS\t\t\t\t\t\t") + store::FormatNumber(store::Round(total, 2), 2);
    } catch (const store::DbError& e) {
        ctx.prompter.critical(e.text());
        return 1;
    }
    // Lines are printed only after every row is read, so a database error part way prints nothing
    // on standard output.
    QTextStream out(stdout);
    for (const QString& line : lines)
        out << line << '\n';
    out.flush();
    return 0;
}

// The closed sales, as the list a reprint chooses from shows them, one tab-separated line
// each under the list's headings.
int closedSales(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const QString usage = QStringLiteral("Uso: tolv vendas fechadas [--de DD/MM/AAAA] [--ate DD/MM/AAAA]");
    if (args.size() < 2 || args[1] != QLatin1String("fechadas")) return usageError(usage);
    QString de, ate;
    for (qsizetype i = 2; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--de") && i + 1 < args.size())
            de = args[++i];
        else if (args[i] == QLatin1String("--ate") && i + 1 < args.size())
            ate = args[++i];
        else
            return usageError(usage);
    }
    QDate from, to;
    // A date not given leaves its QDate null and is passed on as such to the list; a given one
    // must be valid.
    for (const auto& [typed, date] : {std::pair{de, &from}, std::pair{ate, &to}}) {
        if (typed.isEmpty()) continue;
        *date = store::ParseDateText(store::NormalizeDate(typed));
        if (!date->isValid()) return usageError(QStringLiteral("Data inválida: ") + typed);
    }
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    QStringList lines{sales::ClosedSales::headings().join(QLatin1Char('\t'))};
    try {
        // Values are formatted with the company's two-place setting, read inside the try with the
        // rows.
        const int casas2 = catalogue::companyCasas2(ctx.company.get());
        for (const sales::ClosedSales::Row& row : sales::ClosedSales(ctx.db()).list(from, to))
            lines << sales::ClosedSales::texts(row, casas2).join(QLatin1Char('\t'));
    } catch (const store::DbError& e) {
        ctx.prompter.critical(e.text());
        return 1;
    }
    QTextStream out(stdout);
    for (const QString& line : lines)
        out << line << '\n';
    out.flush();
    return 0;
}

// A customer's balance on the credit ledger, under the customer's code and name.
int ledgerBalance(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const QString usage = QStringLiteral("Uso: tolv confia saldo CODIGO");
    if (args.size() != 3 || args[1] != QLatin1String("saldo")) return usageError(usage);
    const QString typed = args[2].trimmed();
    // The code must be at most six digits; it is then formatted to six places with FormatCode
    // before the lookup.
    if (!store::AllDigits(typed) || typed.size() > 6)
        return usageError(QStringLiteral("Código de cliente inválido: ") + args[2]);
    const QString codigo = store::FormatCode(typed, 6);
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    try {
        const store::Lookups::Customer customer =
            store::Lookups(ctx.db()).customerName(codigo, store::Lookups::Missing::Empty);
        // An unknown customer goes to standard error and ends with 1, before the ledger is read.
        if (!customer.found) {
            QTextStream(stderr) << "Cliente não cadastrado: " << codigo << Qt::endl;
            return 1;
        }
        // The balance comes from the credit ledger for that code and is printed with two decimal
        // places.
        const double saldo = finance::CreditLedger(ctx.db()).saldo(codigo);
        QTextStream(stdout) << codigo << " - " << customer.nome.trimmed() << '\n'
                            << "Saldo: " << store::FormatNumber(saldo, 2) << Qt::endl;
    } catch (const store::DbError& e) {
        ctx.prompter.critical(e.text());
        return 1;
    }
    return 0;
}

// The customers (or suppliers) whose name holds a text, or whose tax number is the one given,
// through the pickers' search: code, name, city and state, tab-separated.
int searchCustomers(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    // The command word itself chooses the register and appears in the usage text, so one handler
    // serves clientes and fornecedores.
    const bool customers = args.front() == QLatin1String("clientes");
    const QString usage = QStringLiteral("Uso: tolv ") + args.front() + QStringLiteral(" buscar TEXTO");
    if (args.size() != 3 || args[1] != QLatin1String("buscar") || args[2].trimmed().isEmpty())
        return usageError(usage);
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    QList<catalogue::CustomerRow> rows;
    try {
        rows =
            catalogue::CustomerSearch(ctx.db(), customers ? catalogue::CustomerSearch::Register::Clientes
                                                          : catalogue::CustomerSearch::Register::Fornecedores)
                .find(args[2]);
    } catch (const store::DbError& e) {
        ctx.prompter.critical(e.text());
        return 1;
    }
    // No match prints the lookups' no-record text on standard error and ends with 1.
    if (rows.isEmpty()) {
        QTextStream(stderr) << store::Lookups::NenhumRegistro << Qt::endl;
        return 1;
    }
    QTextStream out(stdout);
    for (const catalogue::CustomerRow& row : rows)
        out << QStringList{row.codigo, row.nome.trimmed(), row.cidade.trimmed(), row.uf.trimmed()}.join(
                   QLatin1Char('\t'))
            << '\n';
    out.flush();
    return 0;
}

// The text receipt of a closed sale, found by its cupom number: its lines on standard output,
// or its bytes, control codes included, sent to a printer port.
int receipt(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const QString usage = QStringLiteral("Uso: tolv cupom ORDEM [--porta DESTINO]");
    QString ordem, porta;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--porta") && i + 1 < args.size())
            porta = args[++i].trimmed();
        else if (!args[i].startsWith(QLatin1Char('-')) && ordem.isNull())
            ordem = args[i].trimmed();
        else
            return usageError(usage);
    }
    if (ordem.isNull()) return usageError(usage);
    // At most nine digits keeps the value within int, 999999999 being below 2147483647, so toInt
    // cannot overflow.
    if (!store::AllDigits(ordem) || ordem.size() > 9)
        return usageError(QStringLiteral("Número de cupom inválido: ") + ordem);
    // A --porta whose value trims to empty is refused here; a --porta with no value at all was
    // already refused by the loop.
    if (args.contains(QStringLiteral("--porta")) && porta.isEmpty()) return usageError(usage);
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    const bool print = !porta.isEmpty();
    try {
        // Among sale documents (TipoMov at or above '20', compared as text) with that cupom
        // number, the highest Numero is taken; no match gives NULL.
        const QVariant numero = ctx.db().scalar(
            QStringLiteral("SELECT MAX(Numero) FROM IdMovimento WHERE TipoMov >= '20' AND Ordem = ?"),
            {ordem.toInt()});
        if (!numero.isValid() || numero.isNull()) {
            ctx.prompter.critical(QStringLiteral("Cupom não encontrado!"));
            return 1;
        }
        const sales::ReceiptLayout layout =
            sales::ReceiptLayout::read(sales::ReceiptLayout::filePath(ctx.workstation));
        // The second argument says whether the receipt is built for printing; a failed build shows
        // its message.
        const auto built = sales::ReceiptPrinter(ctx.db(), ctx.company.get(), ctx.settings, layout)
                               .receipt(numero.toLongLong(), print);
        if (!built) {
            ctx.prompter.critical(built.message);
            return 1;
        }
        if (print) {
            QString error;
            // When printing, only the bytes go to the port and nothing is printed on standard
            // output.
            if (!sales::PrinterPort(porta, &ctx).send(built->bytes(), &error)) {
                ctx.prompter.critical(error);
                return 1;
            }
            return 0;
        }
        QTextStream out(stdout);
        // Without a port the receipt's preview lines go to standard output.
        for (const QString& line : built->preview().lines())
            out << line << '\n';
        out.flush();
    } catch (const store::DbError& e) {
        ctx.prompter.critical(e.text());
        return 1;
    }
    return 0;
}

// The receipt printer's test page, on the workstation's port or the one given; on standard
// output as text for the port "VIDEO".
int printerTest(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const QString usage = QStringLiteral("Uso: tolv impressora teste [--porta DESTINO]");
    // value(1) is empty when the word is missing, so "tolv impressora" alone is also a usage
    // error.
    if (args.value(1) != QLatin1String("teste")) return usageError(usage);
    QString porta;
    for (qsizetype i = 2; i < args.size(); ++i) {
        // --porta may be given once; a second one or any other word is a usage error.
        if (args[i] == QLatin1String("--porta") && i + 1 < args.size() && porta.isEmpty())
            porta = args[++i].trimmed();
        else
            return usageError(usage);
    }
    if (args.contains(QStringLiteral("--porta")) && porta.isEmpty()) return usageError(usage);
    // The shop's printer model and port are in its record.
    if (!context::OpenDatabase(ctx, {banco, false})) return 1;
    // Without --porta the workstation's port is used, read only after the database opens; no port
    // at all ends with 1.
    if (porta.isEmpty()) porta = sales::SaleReceipt::port(ctx);
    if (porta.isEmpty()) {
        ctx.prompter.critical(sales::SaleReceipt::portMissing);
        return 1;
    }
    const sales::ReceiptLayout layout =
        sales::ReceiptLayout::read(sales::ReceiptLayout::filePath(ctx.workstation));
    const sales::PrinterOptions options = sales::PrinterOptions::read(ctx.settings);
    const QString modelo = ctx.company ? ctx.company->text(QStringLiteral("Modelo")).trimmed() : QString();
    // The preview port name matches in any case and prints the page as text instead of sending
    // bytes.
    if (porta.compare(sales::SaleReceipt::previewPort, Qt::CaseInsensitive) == 0) {
        QTextStream out(stdout);
        for (const QString& line :
             sales::PrinterTestPage::build(layout, modelo, options, false).preview().lines())
            out << line << '\n';
        out.flush();
        return 0;
    }
    QString error;
    if (!sales::PrinterPort(porta, &ctx)
             .send(sales::PrinterTestPage::build(layout, modelo, options).bytes(), &error)) {
        ctx.prompter.critical(error);
        return 1;
    }
    return 0;
}

// An amount in words, in reais, or a date in words, as the promissory notes write them.
int inWords(const QStringList& args) {
    const QString usage = QStringLiteral("Uso: tolv extenso VALOR | tolv extenso --data DD/MM/AAAA");
    QTextStream out(stdout);
    // The date form needs exactly "--data" and one date; an invalid date is a usage error.
    if (args.size() == 3 && args[1] == QLatin1String("--data")) {
        const QString date = store::NormalizeDate(args[2]);
        if (!store::ParseDateText(date).isValid())
            return usageError(QStringLiteral("Data inválida: ") + args[2]);
        out << output::DataExtenso(date) << Qt::endl;
        return 0;
    }
    if (args.size() != 2 || args[1].startsWith(QLatin1String("--"))) return usageError(usage);
    const std::optional<double> value = store::ParseNumber(args[1]);
    // Beyond the routine's six groups of three digits nothing could be written.
    if (!value || !(std::fabs(*value) < 1e18))
        return usageError(QStringLiteral("Valor inválido: ") + args[1]);
    // The plural and singular currency words are passed to the amount writer.
    out << output::ValorExtenso(*value, QStringLiteral("Reais"), QStringLiteral("Real")) << Qt::endl;
    return 0;
}

// A sample shop in a new database, with the users' passwords shown at the end.
int demoShop(context::AppContext& ctx, const QStringList& args, const QString& banco) {
    const QString usage =
        QStringLiteral("Uso: tolv demo [--escala pequena|media|grande] [--semente N] [--data DD/MM/AAAA] "
                       "[--cep ARQ]");
    maintenance::DemoShop::Options options;
    options.workstationFolder = ctx.workstation.folder();
    // Each option takes its value after "=" or as the next word, so "--escala=grande" and
    // "--escala grande" are the same; the next word is consumed even for an unknown option, which
    // is then refused.
    for (qsizetype i = 1; i < args.size(); ++i) {
        QString name = args[i], value;
        // An "=" in first place is not taken as a separator, so "=x" stays one name and is
        // refused.
        if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq > 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        }
        if (name == QLatin1String("--escala")) {
            const auto scale = maintenance::DemoShop::scaleNamed(value);
            if (!scale) return usageError(QStringLiteral("Escala inválida: ") + value);
            options.scale = *scale;
        } else if (name == QLatin1String("--semente")) {
            bool ok = false;
            // A seed that is not an unsigned 64-bit number leaves ok false and is refused.
            options.seed = value.toULongLong(&ok);
            if (!ok) return usageError(QStringLiteral("Semente inválida: ") + value);
        } else if (name == QLatin1String("--data")) {
            options.workingDate = store::ParseDateText(store::NormalizeDate(value));
            if (!options.workingDate.isValid()) return usageError(QStringLiteral("Data inválida: ") + value);
        } else if (name == QLatin1String("--cep") && !value.isEmpty()) {
            options.cepFile = value;
        } else {
            return usageError(usage);
        }
    }
    const auto dbInfo = configuredDatabase(ctx, banco);
    if (!dbInfo) return 1;

    // One line on the terminal, rewritten as the work goes on.
    QTextStream out(stdout);
    qsizetype shown = 0;
    maintenance::DemoShop::Progress progress;
    // Only scales other than Pequena get a progress line; the Pequena run prints nothing until the
    // end.
    if (options.scale != maintenance::DemoShop::Scale::Pequena)
        progress = [&out, &shown](const QString& text) {
            // Each text overwrites the last after a carriage return, padded to the previous length
            // so leftovers are blanked: after a 12-character text an 8-character one is padded to
            // 12.
            out << '\r' << text.leftJustified(shown) << Qt::flush;
            shown = text.size();
        };
    const auto result = maintenance::DemoShop::create(*dbInfo, options, progress);
    // shown above zero means a progress line is still open, so it is ended before the result.
    if (shown > 0) out << Qt::endl;
    if (!result.ok) {
        ctx.prompter.critical(QStringLiteral("Não foi possível criar a loja de demonstração!\n") +
                              result.error);
        return 1;
    }
    out << "Loja de demonstração criada: " << dbInfo->toText() << Qt::endl;
    out << "Usuários (código, nome, senha, função):" << Qt::endl;
    // Name and password are padded to 35 and 8 characters to line up the columns; longer ones are
    // not cut.
    for (const auto& user : result.summary.users)
        out << "  " << user.codigo << "  " << user.nome.leftJustified(35) << "  "
            << user.senha.leftJustified(8) << "  " << user.papel << Qt::endl;
    out << result.summary.text() << Qt::endl;
    return 0;
}

} // namespace

CommandLine::Options CommandLine::parse(const QStringList& arguments) {
    Options options;
    // Scanning starts after the program name and stops at the first error.
    for (int i = 1; i < arguments.size() && options.error.isEmpty(); ++i) {
        const QString& arg = arguments[i];
        // Reads the next word into the target, or records an error naming the option when none is
        // left.
        const auto value = [&](QString& target) {
            if (i + 1 < arguments.size())
                target = arguments[++i];
            else
                options.error = QStringLiteral("Falta o valor da opção ") + arg + QLatin1Char('.');
        };
        // Options are read only before the subcommand; what follows belongs to it.
        if (!options.command.isEmpty())
            options.command << arg;
        else if (arg == QLatin1String("--home"))
            value(options.home);
        else if (arg == QLatin1String("--banco"))
            value(options.banco);
        else if (arg.startsWith(QLatin1String("--home=")))
            options.home = arg.mid(7);
        else if (arg.startsWith(QLatin1String("--banco=")))
            options.banco = arg.mid(8);
        else if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            options.help = true;
        else if (arg == QLatin1String("--version") || arg == QLatin1String("-v"))
            options.version = true;
        else if (arg.startsWith(QLatin1Char('-')))
            options.error = QStringLiteral("Opção desconhecida: ") + arg;
        else
            options.command << arg;
    }
    return options;
}

bool CommandLine::wanted(const Options& options) {
    // False only for a run with no command, no help, no version and no error; a parse error
    // counts, so run can report it.
    return options.help || options.version || !options.command.isEmpty() || !options.error.isEmpty();
}

bool CommandLine::needsFonts(const Options& options) {
    // True only for an error-free relatorio or etiquetas command without help or version.
    return options.error.isEmpty() && !options.help && !options.version && !options.command.isEmpty() &&
           (options.command.front() == QLatin1String("relatorio") ||
            options.command.front() == QLatin1String("etiquetas"));
}

int CommandLine::run(const Options& options) {
    // The order decides what wins: a parse error first, then help over version, so "-v -h" prints
    // the help.
    if (!options.error.isEmpty()) return usageError(options.error);
    if (options.help) {
        QTextStream(stdout) << QString::fromUtf8(helpText);
        return 0;
    }
    if (options.version) {
        QTextStream(stdout) << TOLV_VERSION << Qt::endl;
        return 0;
    }

    // The workstation folder is --home or the default one, and it must exist or be creatable
    // before anything else runs.
    const context::Workstation workstation(options.home.isEmpty() ? context::Workstation::defaultFolder()
                                                                  : options.home);
    QString error;
    if (!workstation.ensureExists(&error)) {
        QTextStream(stderr) << error << Qt::endl;
        return 1;
    }
    // The log folder is set before the context is built, so anything logged afterwards goes to
    // this workstation.
    store::Log::setFolder(workstation.folder());
    ConsolePrompter prompter;
    context::HeadlessNavigator navigator;
    context::AppContext ctx(workstation, prompter, navigator);

    // Each handler gets the whole command list, first word included, so handlers read their
    // arguments from index 1.
    const QString& command = options.command.front();
    if (command == QLatin1String("config")) return config(ctx, options.command);
    if (command == QLatin1String("testar-conexao"))
        return testConnection(ctx, options.command, options.banco);
    if (command == QLatin1String("criar-bd")) return createDatabase(ctx, options.command, options.banco);
    if (command == QLatin1String("atualizar-bd")) return upgradeDatabase(ctx, options.command, options.banco);
    if (command == QLatin1String("mudar-mes")) return changeMonth(ctx, options.command, options.banco);
    if (command == QLatin1String("importar-cep")) return importCep(ctx, options.command, options.banco);
    if (command == QLatin1String("importar-produtos"))
        return importProducts(ctx, options.command, options.banco);
    if (command == QLatin1String("planilha")) return planilha(ctx, options.command, options.banco);
    if (command == QLatin1String("exportar")) return exportTable(ctx, options.command, options.banco);
    if (command == QLatin1String("migrar-mdb")) return migrateAccess(ctx, options.command, options.banco);
    if (command == QLatin1String("backup")) return backup(ctx, options.command, options.banco);
    if (command == QLatin1String("restaurar")) return restoreBackup(ctx, options.command, options.banco);
    // verificar-backup, config and extenso take no --banco and open no database.
    if (command == QLatin1String("verificar-backup")) return checkBackup(ctx, options.command);
    if (command == QLatin1String("relatorio")) return report(ctx, options.command, options.banco);
    if (command == QLatin1String("etiquetas")) return labels(ctx, options.command, options.banco);
    if (command == QLatin1String("demo")) return demoShop(ctx, options.command, options.banco);
    if (command == QLatin1String("kardex")) return stockCard(ctx, options.command, options.banco);
    if (command == QLatin1String("estoque")) return stockCommand(ctx, options.command, options.banco);
    if (command == QLatin1String("precos")) return prices(ctx, options.command, options.banco);
    if (command == QLatin1String("caixa")) return cashBalance(ctx, options.command, options.banco);
    if (command == QLatin1String("contas")) return overdueAccounts(ctx, options.command, options.banco);
    if (command == QLatin1String("vendas")) return closedSales(ctx, options.command, options.banco);
    if (command == QLatin1String("confia")) return ledgerBalance(ctx, options.command, options.banco);
    if (command == QLatin1String("clientes") || command == QLatin1String("fornecedores"))
        return searchCustomers(ctx, options.command, options.banco);
    if (command == QLatin1String("cupom")) return receipt(ctx, options.command, options.banco);
    if (command == QLatin1String("impressora")) return printerTest(ctx, options.command, options.banco);
    if (command == QLatin1String("extenso")) return inWords(options.command);
    // An unknown first word is a usage error with exit 2.
    return usageError(QStringLiteral("Comando desconhecido: ") + command);
}

} // namespace app
