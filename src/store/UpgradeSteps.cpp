/*
 * Builds the ordered list of 108 schema-upgrade steps and hands them out by number. Each step is a
 * set of Jet-form statements, an optional conversion run through an UpgradeContext, and optional
 * statements run after it. The small builders (init, company, all, adds, alter, create) compose
 * the step definitions. The named conversions do the data work that the schema changes need,
 * mostly through UpgradeContext::exec and init, so a failure is logged and passed over. Most
 * conversions touch only rows that are still NULL in a new column, or check a table's contents
 * first, so a second run changes nothing. The list is built once, on the first call of all or
 * step.
 */
#include "store/UpgradeSteps.h"

#include "store/Cp1252.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Lookups.h"
#include "store/Schema.h"
#include "store/Transaction.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace store {

namespace {

using Conversion = UpgradeStep::Conversion;
using Values = UpgradeContext::Values;

// The values are captured by copy, so the conversion keeps them after the step list is built and
// can run any number of times.
Conversion init(const QString& table, const Values& values) {
    return [=](UpgradeContext& c) { c.init(table, values); };
}

// Shorthand for filling newly added columns of the Empresa table.
Conversion company(const Values& values) {
    return init(QStringLiteral("Empresa"), values);
}

// Runs the conversions in the order given; a failing operation inside one is logged by the context
// and does not stop the next.
Conversion all(std::vector<Conversion> conversions) {
    return [conversions = std::move(conversions)](UpgradeContext& c) {
        for (const Conversion& conversion : conversions)
            conversion(c);
    };
}

// The statement comes from Schema, and the step number is passed on to Schema::createdTable;
// Confia passes 67 and 86, the two steps that create it.
QString create(const QString& table, int step = 0) {
    return Schema::createStatement(Schema::createdTable(table, step));
}

// The table name goes in unquoted, the way the Jet-form statements are written.
QString alter(const QString& table, const QString& action) {
    return QStringLiteral("ALTER TABLE ") + table + QLatin1Char(' ') + action;
}

// Several "ALTER TABLE t ADD c type" of one table.
QStringList adds(const QString& table, const QStringList& definitions) {
    QStringList out;
    for (const QString& definition : definitions)
        out << alter(table, QStringLiteral("ADD ") + definition);
    return out;
}

// Customer and supplier codes become six digits, zero padded, wherever they are kept.
// Codes that are not made of digits alone stay as they are, as the old formatting did.
void padCodes(UpgradeContext& c) {
    // Each entry pairs a column that holds customer or supplier codes with the progress text shown
    // after its update.
    const struct {
        const char* table;
        const char* column;
        const char* text;
    } columns[] = {
        {"Clientes", "Codigo", "Convertendo clientes:"},
        {"Fornecedores", "Codigo", "Convertendo fornecedores:"},
        {"Produtos", "Fornecedor", "Convertendo produtos:"},
        {"ContasPagRec", "Emissor", "Convertendo contas pagar/receber:"},
        {"IdMovimento", "Cliente", "Convertendo IdMov:"},
        {"Movimentos", "Cliente", "Convertendo movimentos:"},
        {"Orcamento", "Cliente", "Convertendo orçamento:"},
    };
    const bool maria = c.db.backend() == Backend::MariaDb;
    for (const auto& entry : columns) {
        const QString table = c.db.quote(QString::fromLatin1(entry.table));
        const QString column = c.db.quote(QString::fromLatin1(entry.column));
        // The two engines need different text functions, but both forms leave alone codes of six
        // or more characters and codes with any non-digit. SQLite pads by putting six zeros in
        // front and keeping the last six characters: ' 42 ' trims to '42', '000000' || '42' is
        // '00000042', and substr(..., -6) gives '000042'. The trim <> '' test is needed there
        // because an empty text satisfies NOT GLOB '*[^0-9]*'.
        const QString sql =
            maria
                ? QStringLiteral("UPDATE %1 SET %2 = LPAD(TRIM(%2), 6, '0') WHERE TRIM(%2) REGEXP '^[0-9]+$' "
                                 "AND CHAR_LENGTH(TRIM(%2)) < 6")
                : QStringLiteral("UPDATE %1 SET %2 = substr('000000' || trim(%2), -6) WHERE trim(%2) <> '' "
                                 "AND trim(%2) NOT GLOB '*[^0-9]*' AND length(trim(%2)) < 6");
        const int done = c.exec(sql.arg(table, column));
        // A failed update (-1) is shown as 0 converted.
        c.progress(QString::fromUtf8(entry.text) + QLatin1Char(' ') + QString::number(qMax(done, 0)));
    }
}

// Each line takes the document number of its header.
void copyDocumentToLines(UpgradeContext& c) {
    // MIN picks one document when several headers share the number, and SUBSTR keeps it within the
    // new varchar(20). A line without a header gets '' rather than NULL, so a second run finds no
    // NULL left to fill.
    const int done = c.exec(
        QStringLiteral("UPDATE Movimentos SET Documento = SUBSTR(COALESCE((SELECT MIN(IdMovimento.Documento) "
                       "FROM IdMovimento "
                       "WHERE IdMovimento.Numero = Movimentos.Numero), ''), 1, 20) WHERE Documento IS NULL"));
    c.progress(QStringLiteral("Convertendo banco de dados: ") + QString::number(qMax(done, 0)));
}

// The receipt layout file is rewritten in its current 122-byte record form; an older,
// shorter record is completed with zeros.
void rewriteReceiptLayout(UpgradeContext& c) {
    const QString path = QDir(c.inputs.workstationFolder).filePath(QStringLiteral("Cupom.cfg"));
    QFile file(path);
    // Nothing happens without a workstation folder or a readable Cupom.cfg.
    if (c.inputs.workstationFolder.isEmpty() || !file.exists() || !file.open(QIODevice::ReadOnly)) return;
    QByteArray bytes = file.read(4096);
    file.close();
    // A record of 122 bytes or more is left as it is, which also makes a second run harmless; a
    // 100-byte file gets 22 zero bytes appended.
    if (bytes.size() >= 122) return;
    bytes.append(QByteArray(122 - bytes.size(), '\0'));
    // Opening with WriteOnly empties the file before the longer record is written; a failed open
    // or a short write is logged.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        c.log(QStringLiteral("não foi possível regravar ") + path);
}

void quoteLinesFromProducts(UpgradeContext& c) {
    // Each quote line takes the reference of its product, cut to 25 characters, or '' when no
    // product matches; only NULL references are filled.
    c.exec(QStringLiteral(
        "UPDATE MovOrc SET Referencia = SUBSTR(COALESCE((SELECT MIN(Produtos.Referencia) FROM "
        "Produtos WHERE Produtos.Codigo = MovOrc.CodProd), ''), 1, 25) WHERE Referencia IS NULL"));
    // The cost price falls back to 0 for a line whose product code matches no product.
    c.exec(QStringLiteral("UPDATE MovOrc SET PreCusto = COALESCE((SELECT MIN(Produtos.Pc) FROM Produtos "
                          "WHERE Produtos.Codigo = MovOrc.CodProd), 0) WHERE PreCusto IS NULL"));
}

void counterSaleLinesTakeCustomer(UpgradeContext& c) {
    // Lines are chosen by a header with Documento 'BALCAO' for their number. The customer then
    // comes from MIN over every header of that number, and is '' when none of them has one.
    c.exec(QStringLiteral(
        "UPDATE Movimentos SET Cliente = COALESCE((SELECT MIN(IdMovimento.Cliente) FROM IdMovimento WHERE "
        "IdMovimento.Numero = Movimentos.Numero), '') WHERE Numero IN (SELECT Numero FROM IdMovimento WHERE "
        "Documento = 'BALCAO')"));
}

// Old type codes move to their present numbers. A CASE tests each row once against the
// old codes in order, so a "05" that becomes "03" is not turned into "20" as well.
// TipoEntSai still being there tells that this has not been done yet.
void renumberMovementTypes(UpgradeContext& c) {
    // Step 50 drops TipoEntSai only after this has run, so its absence means the codes are already
    // renumbered and must not be shifted a second time.
    if (!c.db.tableExists(QStringLiteral("TipoEntSai"))) return;
    // Headers and lines both carry TipoMov and are renumbered alike; the table names are fixed
    // texts and go in unquoted.
    for (const char* table : {"IdMovimento", "Movimentos"})
        c.exec(QStringLiteral("UPDATE %1 SET TipoMov = CASE TipoMov WHEN '03' THEN '20' WHEN '04' THEN '21' "
                              "WHEN '06' THEN '22' WHEN '05' THEN '03' ELSE TipoMov END "
                              "WHERE TipoMov IN ('03', '04', '05', '06')")
                   .arg(QString::fromLatin1(table)));
}

// Every document gets its sequential number among entries or among exits, in table order.
void numberDocuments(UpgradeContext& c) {
    // Entry documents are those whose TipoMov sorts before '20' as text ('03' does, '20' and '21'
    // do not), and exits are the rest. A NULL TipoMov makes both conditions NULL, so such a
    // document is numbered in neither.
    const struct {
        const char* table;
        const char* condition;
    } kinds[] = {{"OrdemEntrada", "TipoMov < '20'"}, {"OrdemSaida", "NOT (TipoMov < '20')"}};
    for (const auto& kind : kinds) {
        const QString table = QString::fromLatin1(kind.table);
        const QString condition = QString::fromLatin1(kind.condition);
        // One counter row is inserted for each document still without an Ordem, in ascending
        // document number.
        c.exec(QStringLiteral("INSERT INTO %1 (IdMov) SELECT Numero FROM IdMovimento WHERE Ordem IS NULL AND "
                              "(%2) ORDER BY Numero")
                   .arg(table, condition));
        // Each document then takes the Ordem of its counter row, found through IdMov, which step
        // 51 indexes. Only documents still NULL are touched, so a second run adds no counter rows
        // for documents already numbered.
        c.exec(QStringLiteral("UPDATE IdMovimento SET Ordem = (SELECT MAX(%1.Ordem) FROM %1 WHERE %1.IdMov = "
                              "IdMovimento.Numero) WHERE Ordem IS NULL AND (%2)")
                   .arg(table, condition));
    }
}

void supplierNamesOnProducts(UpgradeContext& c) {
    // A product whose supplier code matches no supplier gets Lookups::NaoCadastrado, and the name
    // is cut to the 35 characters of the new column.
    c.exec(
        QStringLiteral("UPDATE Produtos SET NomeFornecedor = SUBSTR(COALESCE((SELECT MIN(Fornecedores.Nome) "
                       "FROM Fornecedores WHERE Fornecedores.Codigo = Produtos.Fornecedor), ?), 1, 35) "
                       "WHERE NomeFornecedor IS NULL"),
        {Lookups::NaoCadastrado});
}

// The administrator password the old locator kept becomes the company's, as a hash;
// empty when the locator held none (the default password then applies).
void adminPasswordFromLocator(UpgradeContext& c) {
    // init fills only a NULL SenhaADM, so a password set after the first run is never replaced by
    // the locator's.
    c.init(QStringLiteral("Empresa"), {{QStringLiteral("SenhaADM"), c.inputs.adminPasswordHash}});
}

void seedMovementTypes(UpgradeContext& c) {
    try {
        // Seeding happens only while code '01' is absent; a failing query, as when TipoMovimentos
        // is missing, skips it as well.
        if (c.db.selectOne(QStringLiteral("SELECT Codigo FROM TipoMovimentos WHERE Codigo = '01'"))) return;
    } catch (const DbError&) {
        return;
    }
    const struct {
        const char* codigo;
        const char* descricao;
        const char* valor;
    } types[] = {
        {"01", "COMPRAS", "X"},
        {"02", "TRANSFERÊNCIA ENTRE LOJAS", ""},
        {"03", "DEVOLUÇÃO DE MERCADORIA", ""},
        {"04", "CONSIGNAÇÃO", ""},
        {"20", "VENDAS", "X"},
        {"21", "TRANSFERÊNCIA ENTRE LOJAS", ""},
        {"22", "EXTRAVIO DE MERCADORIA", ""},
        {"23", "CONSIGNAÇÃO", ""},
    };
    // Each row is inserted on its own, so one failing insert does not stop the others; the
    // literals are decoded as UTF-8 because of their accented letters.
    for (const auto& type : types)
        c.exec(QStringLiteral("INSERT INTO TipoMovimentos (Codigo, Descricao, Valor) VALUES (?, ?, ?)"),
               {QString::fromUtf8(type.codigo), QString::fromUtf8(type.descricao),
                QString::fromUtf8(type.valor)});
}

// One history row per product, written once: the table is new and empty.
void purchasePriceHistory(UpgradeContext& c) {
    try {
        // Any existing history row, or a failure to count, leaves the table alone, so the
        // one-row-per-product load happens at most once.
        if (c.db.scalar(QStringLiteral("SELECT count(*) FROM PrecosCompra")).toLongLong() > 0) return;
    } catch (const DbError&) {
        return;
    }
    // The working date is used when DateToDb turns it into eight characters; otherwise today's
    // date is used.
    QString date = DateToDb(c.inputs.workingDate);
    if (date.size() != 8) date = DateToDb(QDate::currentDate());
    // Every product gets one purchase of quantity 1 at its current cost price Pc, with missing
    // values turned into '' or 0.
    c.exec(QStringLiteral(
               "INSERT INTO PrecosCompra (CodPro, DataCompra, Quant, PrecoCompra, Fornecedor) "
               "SELECT COALESCE(Codigo, ''), ?, 1, COALESCE(Pc, 0), COALESCE(Fornecedor, '') FROM Produtos"),
           {date});
}

// Quotes get their automatic key; their lines then point at it instead of the quote number.
void quoteKeys(UpgradeContext& c) {
    const QString remap = QStringLiteral(
        "UPDATE MovOrc SET Numero = (SELECT MIN(Orcamento.Codigo) FROM Orcamento WHERE Orcamento.Numero = "
        "MovOrc.Numero) WHERE EXISTS (SELECT 1 FROM Orcamento WHERE Orcamento.Numero = MovOrc.Numero)");
    if (c.db.backend() == Backend::Sqlite) {
        // The table was rebuilt by this very step, in the same transaction.
        if (!c.statementOk.value(0)) return;
        c.exec(remap);
        return;
    }
    // MariaDB commits schema changes at once, so the key column is added empty and filled
    // here together with the lines: quotes still without a key tell that this is undone.
    try {
        if (c.db.scalar(QStringLiteral("SELECT count(*) FROM Orcamento WHERE Codigo IS NULL")).toLongLong() ==
            0)
            return;
    } catch (const DbError&) {
        return;
    }
    // @codigo is a session variable that starts at the largest existing key, or 0 when there is
    // none. Each quote without a key then takes the next value, so with no keys yet, three quotes
    // get 1, 2 and 3.
    c.exec(QStringLiteral("SET @codigo = (SELECT COALESCE(MAX(Codigo), 0) FROM Orcamento)"));
    c.exec(QStringLiteral("UPDATE Orcamento SET Codigo = (@codigo := @codigo + 1) WHERE Codigo IS NULL"));
    // Lines point at MIN(Codigo) of the quotes that share their number; a line whose number
    // matches no quote keeps its number.
    c.exec(remap);
}

// Customers and suppliers get the address columns of electronic invoices: the municipality
// code comes from the postal-code table by city name.
Conversion addressColumns(const QString& table) {
    return [table](UpgradeContext& c) {
        // Only columns still NULL are filled: number and complement with '', the country columns
        // with fixed values.
        c.init(table, {{QStringLiteral("Numero"), QString()},
                       {QStringLiteral("Complemento"), QString()},
                       {QStringLiteral("CodPais"), QStringLiteral("1058")},
                       {QStringLiteral("NomePais"), QStringLiteral("BRASIL")}});
        // The municipality code is looked up by city name, taking the smallest when several postal
        // codes share the city, and cut to seven characters.
        c.exec(
            QStringLiteral("UPDATE %1 SET CodMun = SUBSTR(COALESCE((SELECT MIN(CEP.CodIBGE) FROM CEP WHERE "
                           "CEP.Cidade = %1.Cidade), ''), 1, 7) WHERE CodMun IS NULL")
                .arg(table));
        // This is needed when the lookup itself fails, for instance without a CEP table; when the
        // lookup runs, the COALESCE above already turns an unmatched city into ''.
        c.exec(QStringLiteral("UPDATE %1 SET CodMun = '' WHERE CodMun IS NULL").arg(table));
    };
}

// The descriptions of an optional fixed-record file of the workstation folder: one per
// record, trimmed; empty records and records that are not text are left out (logged).
QStringList conRecords(UpgradeContext& c, const QString& name, int width) {
    QStringList out;
    QFile file(QDir(c.inputs.workstationFolder).filePath(name));
    // Without a workstation folder or without the file, no records are returned; a file that
    // exists but cannot be opened is logged.
    if (c.inputs.workstationFolder.isEmpty() || !file.exists()) return out;
    if (!file.open(QIODevice::ReadOnly)) {
        c.log(name + QStringLiteral(": não foi possível ler o arquivo"));
        return out;
    }
    // At most 1 MiB is read and cut into records of width bytes, the last one possibly shorter; n
    // numbers the records from 1 for the log.
    const QByteArray bytes = file.read(1024 * 1024);
    for (qsizetype at = 0, n = 1; at < bytes.size(); at += width, ++n) {
        const QByteArray record = bytes.mid(at, width);
        bool text = true;
        for (const char ch : record) {
            const auto b = static_cast<unsigned char>(ch);
            // Any control byte other than NUL marks the record as not text; NUL bytes are allowed
            // and are removed after decoding from Cp1252.
            if (b < 0x20 && b != 0) text = false;
        }
        QString description = fromCp1252(record);
        description.remove(QChar(0));
        description = description.trimmed();
        if (!text) {
            c.log(name + QStringLiteral(": registro %1 ignorado, não contém texto").arg(n));
            continue;
        }
        // A record of spaces and NULs only trims to nothing and is dropped without a log line.
        if (!description.isEmpty()) out << description;
    }
    return out;
}

void documentTypesAndCostCentres(UpgradeContext& c) {
    // Existing accounts get 0 for the new document-type and cost-centre codes.
    c.init(QStringLiteral("ContasPagRec"),
           {{QStringLiteral("CodTipoDoc"), 0}, {QStringLiteral("CodCenCus"), 0}});
    // A table counts as empty only when the count succeeds and gives 0; a failure, such as a
    // missing table, returns false, so no inserts are tried.
    const auto empty = [&](const char* table) {
        try {
            return c.db.scalar(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(table))
                       .toLongLong() == 0;
        } catch (const DbError&) {
            return false;
        }
    };
    // Document types are loaded from TipoDoc.con, in records of 16 bytes, and only into an empty
    // TipoDoc, so a second run adds nothing.
    if (empty("TipoDoc")) {
        for (const QString& description : conRecords(c, QStringLiteral("TipoDoc.con"), 16))
            c.exec(QStringLiteral("INSERT INTO TipoDoc (Descricao) VALUES (?)"), {description.left(20)});
    }
    if (empty("CentroCustos")) {
        // The two default cost centres come first; a file record equal to either of them is not
        // added twice, and only those two are compared against.
        QStringList centres = {QStringLiteral("COMPRAS"), QStringLiteral("VENDAS")};
        for (const QString& description : conRecords(c, QStringLiteral("CentroCustos.con"), 30))
            if (!centres.mid(0, 2).contains(description)) centres << description;
        for (const QString& description : centres)
            c.exec(QStringLiteral("INSERT INTO CentroCustos (Descricao) VALUES (?)"), {description.left(30)});
    }
}

void accountPayments(UpgradeContext& c) {
    // Discount starts at 0, and the amount paid is set to net value plus interest, with a NULL in
    // either counted as 0: net 100 and interest NULL give 100.
    c.init(QStringLiteral("ContasPagRec"), {{QStringLiteral("Desconto"), 0.0}});
    c.exec(
        QStringLiteral("UPDATE ContasPagRec SET ValorPago = COALESCE(ValorLiquido, 0) + COALESCE(Juros, 0) "
                       "WHERE ValorPago IS NULL"));
}

// Open accounts are ordered by their document; the rest get 0.
void accountOrder(UpgradeContext& c) {
    // Only open accounts (Situacao 'A') take their IdMov as order, or 0 when they have none.
    c.exec(QStringLiteral(
        "UPDATE ContasPagRec SET Ordem = COALESCE(IdMov, 0) WHERE Ordem IS NULL AND Situacao = 'A'"));
    // Every other row still NULL gets 0, including rows whose Situacao is NULL.
    c.exec(QStringLiteral("UPDATE ContasPagRec SET Ordem = 0 WHERE Ordem IS NULL"));
}

std::vector<UpgradeStep> build() {
    const auto S = [](const char* text) { return QString::fromUtf8(text); };
    std::vector<UpgradeStep> steps;
    // add appends steps in call order, and step() finds a step at position number - 1. Steps must
    // therefore be added as 1, 2, 3 and so on without gaps, which is why steps with nothing to do
    // (12, 33, 40, and others) are still added, empty.
    const auto add = [&](int number, QStringList statements, Conversion convert = {}) {
        UpgradeStep step;
        step.number = number;
        step.statements = std::move(statements);
        step.convert = std::move(convert);
        steps.push_back(std::move(step));
    };

    // This shows the usual pattern: a column is added, and init gives the existing rows a value
    // for it where it is still NULL.
    add(1, {S("ALTER TABLE Orcamento ADD Ativo varchar(1)")}, init(S("Orcamento"), {{S("Ativo"), S("S")}}));
    add(2, {S("ALTER TABLE Empresa ADD Casas2 Short")}, company({{S("Casas2"), 2}}));
    add(3, adds(S("Empresa"), {S("CodBarra Short"), S("TamCodBarra Short")}),
        company({{S("CodBarra"), 0}, {S("TamCodBarra"), 0}}));
    add(4,
        {S("ALTER TABLE Empresa ALTER Telefone varchar(50)"),
         S("ALTER TABLE Clientes ALTER Fone varchar(50)"), S("ALTER TABLE Clientes ADD Contato varchar(50)"),
         S("ALTER TABLE Fornecedores ALTER Fone varchar(50)"),
         S("ALTER TABLE Fornecedores ALTER CEP varchar(11)"),
         S("ALTER TABLE Fornecedores ADD Contato varchar(50)")},
        all({init(S("Clientes"), {{S("Contato"), QString()}}),
             init(S("Fornecedores"), {{S("Contato"), QString()}})}));
    add(5, adds(S("Empresa"), {S("ECF Short"), S("Modelo varchar(15)")}),
        company({{S("ECF"), 0}, {S("Modelo"), QString()}}));
    add(6, {S("ALTER TABLE Clientes ADD Desconto Double")}, init(S("Clientes"), {{S("Desconto"), 0.0}}));
    add(7,
        adds(S("Fornecedores"), {S("Email varchar(50)"), S("URL varchar(50)")}) +
            adds(S("Clientes"), {S("Email varchar(50)"), S("URL varchar(50)")}),
        all({init(S("Fornecedores"), {{S("Email"), QString()}, {S("URL"), QString()}}),
             init(S("Clientes"), {{S("Email"), QString()}, {S("URL"), QString()}})}));
    add(8, {S("ALTER TABLE Produtos ALTER Codigo varchar(10)"),
            S("ALTER TABLE Composicao ALTER Codigo varchar(10)"),
            S("ALTER TABLE Composicao ALTER CodComp varchar(10)"),
            S("ALTER TABLE Movimentos ALTER CodProd varchar(10)"),
            S("ALTER TABLE MovOrc ALTER CodProd varchar(10)")});
    add(9, {S("ALTER TABLE Empresa ADD Imagens longchar")}, company({{S("Imagens"), QString()}}));
    add(10, adds(S("Fornecedores"), {S("Observacao longchar"), S("Avaliacao longchar")}));
    // These NOT NULL columns get their values from init after being added; a failing ADD is
    // skipped like any other statement.
    add(11,
        adds(S("Movimentos"), {S("Ref1 varchar(15) NOT NULL"), S("Ref2 varchar(15) NOT NULL")}) +
            adds(S("Empresa"), {S("Ref Short NOT NULL"), S("NomeRef1 varchar(15) NOT NULL"),
                                S("NomeRef2 varchar(15) NOT NULL"), S("Esgotando Short NOT NULL"),
                                S("Validade Short NOT NULL")}) +
            QStringList{create(S("Ref1")), create(S("Ref2"))},
        all({init(S("Movimentos"), {{S("Ref1"), QString()}, {S("Ref2"), QString()}}),
             company({{S("Ref"), 0},
                      {S("NomeRef1"), QString()},
                      {S("NomeRef2"), QString()},
                      {S("Esgotando"), 0},
                      {S("Validade"), 0}})}));
    add(12, {});
    add(13, {S("ALTER TABLE ContasPagRec ADD IdMov integer")});
    add(14, {S("ALTER TABLE Produtos ADD Imagem longchar NOT NULL")},
        init(S("Produtos"), {{S("Imagem"), QString()}}));
    add(15, {S("ALTER TABLE MovOrc ALTER Descricao varchar(100)")});
    add(16,
        {S("ALTER TABLE Empresa ADD UltOrc integer"), S("ALTER TABLE Produtos ADD Acrescimo double"),
         S("ALTER TABLE Orcamento ALTER Numero Integer")},
        all({init(S("Produtos"), {{S("Acrescimo"), 0.0}}), company({{S("UltOrc"), 0}})}));
    add(17, {S("ALTER TABLE Cotacao ALTER Condicoes varchar(35)")});
    add(18,
        {S("ALTER TABLE Clientes ALTER Codigo varchar(10)"),
         S("ALTER TABLE Fornecedores ALTER Codigo varchar(10)"),
         S("ALTER TABLE Produtos ALTER Fornecedor varchar(10)"),
         S("ALTER TABLE ContasPagRec ALTER Emissor varchar(10)"),
         S("ALTER TABLE IdMovimento ALTER Cliente varchar(10)"),
         S("ALTER TABLE Movimentos ALTER Cliente varchar(10)"),
         S("ALTER TABLE Orcamento ALTER Cliente varchar(10)"), S("ALTER TABLE Empresa ADD CodCliNum integer"),
         S("ALTER TABLE Empresa ADD CodForNum integer")},
        padCodes);
    add(19,
        adds(S("ContasPagRec"),
             {S("RazaoSocial varchar(3)"), S("Imposto double"), S("ValorLiquido double")}) +
            QStringList{create(S("RazaoSocial"))},
        all({init(S("ContasPagRec"), {{S("RazaoSocial"), S("000")}, {S("Imposto"), 0.0}}),
             [](UpgradeContext& c) {
                 // The net value starts as the gross Valor for each account that does not have one
                 // yet.
                 c.exec(QStringLiteral(
                     "UPDATE ContasPagRec SET ValorLiquido = Valor WHERE ValorLiquido IS NULL"));
             }}));
    add(20, {S("ALTER TABLE Produtos ADD Atualizado varchar(1)")});
    add(21,
        {S("ALTER TABLE Produtos ALTER CodBarra varchar(20)"),
         S("ALTER TABLE Produtos ADD Local varchar(15)")},
        init(S("Produtos"), {{S("Local"), QString()}}));
    add(22, {S("ALTER TABLE Vendedores ADD PrecoCusto integer")},
        init(S("Vendedores"), {{S("PrecoCusto"), 0}}));
    // Pedidos and MovPedidos are created whole by Schema, so only the Empresa settings need
    // starting values.
    add(23, {S("ALTER TABLE Empresa ADD InfoUsuario integer"), create(S("Pedidos")), create(S("MovPedidos"))},
        company({{S("InfoUsuario"), 0}, {S("UltPed"), 0}}));
    add(24, {S("ALTER TABLE Orcamento ADD Observacao longchar")},
        init(S("Orcamento"), {{S("Observacao"), QString()}}));
    add(25, {S("ALTER TABLE Movimentos ADD Documento varchar(20)")}, copyDocumentToLines);
    add(26, {S("ALTER TABLE Vendedores ADD Cheques integer"), create(S("Cheques"))},
        init(S("Vendedores"), {{S("Cheques"), 0}}));
    add(27, {S("ALTER TABLE IdMovimento ADD Troco double"), create(S("Configuracoes"))},
        init(S("IdMovimento"), {{S("Troco"), 0.0}}));
    // Step 28 has no schema statement; it only pads the workstation's receipt layout file.
    add(28, {}, rewriteReceiptLayout);
    add(29, {S("ALTER TABLE Produtos ADD QuantInicial Double")},
        init(S("Produtos"), {{S("QuantInicial"), 0.0}}));
    add(30, {S("ALTER TABLE Movimentos ALTER Descricao varchar(100)"),
             S("ALTER TABLE Ref1 ALTER Descricao varchar(30)"),
             S("ALTER TABLE Ref2 ALTER Descricao varchar(30)")});
    add(31, adds(S("MovOrc"), {S("Referencia varchar(25)"), S("PreCusto double")}), quoteLinesFromProducts);
    add(32,
        {S("ALTER TABLE Empresa ADD LancarCaixa integer"), S("ALTER TABLE Clientes ADD Limite double"),
         S("ALTER TABLE Vendedores ADD Pagar integer"), S("ALTER TABLE Vendedores ADD Receber integer")},
        all({init(S("Clientes"), {{S("Limite"), 0.0}}),
             init(S("Vendedores"), {{S("Pagar"), 0}, {S("Receber"), 0}}), company({{S("LancarCaixa"), 1}})}));
    add(33, {});
    add(34, {S("ALTER TABLE Pedidos ADD Lancado varchar(1)")}, init(S("Pedidos"), {{S("Lancado"), S("S")}}));
    add(35, {S("ALTER TABLE Empresa ALTER Nome varchar(70)"),
             S("ALTER TABLE Empresa ALTER NomeFantasia varchar(70)")});
    {
        // Each permission becomes an integer column of Vendedores, starting at 0 in every existing
        // row.
        const QStringList permissions = {S("Balcao"),   S("Troca"),        S("Pedidos"),
                                         S("Clientes"), S("Fornecedores"), S("Gerenciais")};
        QStringList statements;
        Values values;
        for (const QString& p : permissions) {
            statements << alter(S("Vendedores"), S("ADD ") + p + S(" integer"));
            values.append({p, 0});
        }
        add(36, statements, init(S("Vendedores"), values));
    }
    add(37, {S("ALTER TABLE Clientes ALTER Nome varchar(70)")});
    add(38, {S("ALTER TABLE ContasPagRec ADD Juros double")}, init(S("ContasPagRec"), {{S("Juros"), 0.0}}));
    add(39, {create(S("FormaPgto")), create(S("Unidades"))});
    add(40, {});
    add(41, {S("ALTER TABLE Produtos ALTER Local varchar(35)"), create(S("Locais"))});
    add(42, {S("ALTER TABLE Empresa ADD ObsCli integer")}, company({{S("ObsCli"), 0}}));
    add(43, {create(S("Segmentos")), create(S("Divisoes")), create(S("SegDiv")),
             S("ALTER TABLE MovOrc ADD SegDiv Integer")});
    // Steps 44 and 45 change data only.
    add(44, {}, counterSaleLinesTakeCustomer);
    add(45, {}, init(S("MovOrc"), {{S("SegDiv"), 0}}));
    add(46, adds(S("SegDiv"), {S("Segmento varchar(3)"), S("Divisao varchar(3)")}) +
                adds(S("MovOrc"), {S("Segmento varchar(3)"), S("Divisao varchar(3)")}));
    add(47, adds(S("Empresa"), {S("ExcBalcao short"), S("AltDesc short"), S("QuantIni double")}),
        company({{S("ExcBalcao"), 0}, {S("AltDesc"), 0}, {S("QuantIni"), 1.0}}));
    add(48, {S("ALTER TABLE Empresa ADD ImpConta short")}, company({{S("ImpConta"), 0}}));
    add(49, {S("ALTER TABLE IdMovimento ADD TipoVenda varchar(10)")},
        init(S("IdMovimento"), {{S("TipoVenda"), S("***")}}));
    {
        // The renumbering and the new level are committed together; the old table goes after,
        // so its presence keeps telling whether the renumbering is still to be done.
        UpgradeStep step;
        // Built by hand because add cannot set after.
        step.number = 50;
        step.convert = renumberMovementTypes;
        step.after = {S("DROP TABLE TipoEntSai")};
        steps.push_back(std::move(step));
    }
    // The counters are searched by document while numbering, hence their indexes.
    add(51,
        {create(S("OrdemEntrada")), create(S("OrdemSaida")), S("ALTER TABLE IdMovimento ADD Ordem Integer"),
         S("CREATE INDEX IF NOT EXISTS \"idx_OrdemEntrada_IdMov\" ON \"OrdemEntrada\" (\"IdMov\")"),
         S("CREATE INDEX IF NOT EXISTS \"idx_OrdemSaida_IdMov\" ON \"OrdemSaida\" (\"IdMov\")")},
        numberDocuments);
    add(52,
        {create(S("InfoNF")), create(S("Transportador")), create(S("NotaFiscal")),
         S("ALTER TABLE Clientes ADD InscMuni varchar(20)"),
         S("ALTER TABLE Empresa ADD InscMuni varchar(20)"),
         S("ALTER TABLE IdMovimento ADD NotaFiscal Integer")},
        all({init(S("Clientes"), {{S("InscMuni"), QString()}}),
             init(S("IdMovimento"), {{S("NotaFiscal"), 0}})}));
    add(53, {S("ALTER TABLE Produtos ADD Imposto varchar(1)")},
        init(S("Produtos"), {{S("Imposto"), QString()}}));
    // The old Impostos table is dropped first; if it is already gone, the statement fails and is
    // skipped, and the others still run.
    add(54,
        QStringList{S("DROP TABLE Impostos")} +
            adds(S("InfoNF"), {S("NatOp VARCHAR(30)"), S("CFOP VARCHAR(7)"), S("InscSubst VARCHAR(20)")}) +
            adds(S("Produtos"), {S("AliqICMS DOUBLE"), S("AliqIPI DOUBLE"), S("AliqICMSSubst DOUBLE"),
                                 S("AliqISS DOUBLE")}) +
            QStringList{S("ALTER TABLE Movimentos ADD AliqICMS DOUBLE"),
                        S("ALTER TABLE MovOrc ADD AliqICMS DOUBLE")},
        all({init(
                 S("Produtos"),
                 {{S("AliqICMS"), 0.0}, {S("AliqIPI"), 0.0}, {S("AliqICMSSubst"), 0.0}, {S("AliqISS"), 0.0}}),
             init(S("Movimentos"), {{S("AliqICMS"), 0.0}}), init(S("MovOrc"), {{S("AliqICMS"), 0.0}})}));
    add(55,
        {S("ALTER TABLE Empresa ADD ChkImprimir short"), S("ALTER TABLE Configuracoes ADD Fornecedor short")},
        all({init(S("Configuracoes"), {{S("Fornecedor"), 0}}), company({{S("ChkImprimir"), 0}})}));
    add(56, {S("ALTER TABLE MovOrc ADD Fornecedor varchar(10)")},
        init(S("MovOrc"), {{S("Fornecedor"), QString()}}));
    add(57, {S("ALTER TABLE Produtos ADD NomeFornecedor varchar(35)")}, supplierNamesOnProducts);
    // Wide enough for a password hash, which is all it ever holds here.
    add(58, {S("ALTER TABLE Empresa ADD SenhaADM varchar(128)")}, adminPasswordFromLocator);
    add(59,
        {S("ALTER TABLE Vendedores ADD MudancaMes Short"), S("ALTER TABLE Vendedores ADD Comissao Double"),
         S("ALTER TABLE Clientes ADD Vendedor Varchar(5)"), S("ALTER TABLE Lotes ALTER CodProd Varchar(10)"),
         S("ALTER TABLE Validade ALTER CodProd Varchar(10)")},
        init(S("Vendedores"), {{S("MudancaMes"), 0}}));
    add(60, adds(S("Empresa"), {S("Moeda varchar(5)"), S("NomeMoeda varchar(20)")}),
        company({{S("Moeda"), S("R$")}, {S("NomeMoeda"), S("Reais")}}));
    add(61,
        QStringList{S("ALTER TABLE Empresa ADD OrdemServico Short")} +
            adds(S("Orcamento"), {S("Veiculo varchar(6)"), S("KM varchar(10)"), S("Termo varchar(3)")}) +
            QStringList{create(S("Veiculos")), create(S("TermoGarantia"))},
        company({{S("OrdemServico"), 0}}));
    add(62,
        adds(S("Produtos"), {S("Pv2 double"), S("Pv3 double"), S("Pv4 double")}) +
            QStringList{S("ALTER TABLE Vendedores ADD ConfigGeral short")} +
            adds(S("Empresa"), {S("NomePv1 varchar(10)"), S("NomePv2 varchar(10)"), S("NomePv3 varchar(10)"),
                                S("NomePv4 varchar(10)")}),
        all({init(S("Produtos"), {{S("Pv2"), 0.0}, {S("Pv3"), 0.0}, {S("Pv4"), 0.0}}),
             init(S("Vendedores"), {{S("ConfigGeral"), 0}}),
             company({{S("NomePv1"), S("NORMAL")},
                      {S("NomePv2"), S("PRECO 2")},
                      {S("NomePv3"), S("PRECO 3")},
                      {S("NomePv4"), S("PRECO 4")}})}));
    add(63, adds(S("Empresa"), {S("FornecedorOrc short"), S("ReferenciaOrc short")}),
        company({{S("FornecedorOrc"), 1}, {S("ReferenciaOrc"), 1}}));
    add(64, {S("ALTER TABLE Fornecedores ALTER Nome varchar(70)"),
             S("ALTER TABLE Produtos ALTER NomeFornecedor varchar(70)")});
    // TipoMovimentos is created here and gets its Valor column and its rows in step 66.
    add(65, {S("ALTER TABLE Empresa ADD IdMovImp Integer"), create(S("TipoMovimentos")), create(S("Lojas"))},
        company({{S("IdMovImp"), 0}}));
    // The seeded codes follow the numbering of step 50: codes below 20 are entries, as
    // numberDocuments counts them, and codes of 20 and above are exits.
    add(66, {S("ALTER TABLE TipoMovimentos ADD Valor varchar(1)")}, seedMovementTypes);
    // Confia is created here in the form Schema gives for step 67; step 86 replaces it.
    add(67, {create(S("Confia"), 67)});
    add(68,
        {S("ALTER TABLE Vendedores ADD Confia short"), S("ALTER TABLE Produtos ADD Atualizado varchar(1)"),
         S("ALTER TABLE Fornecedores ADD Atualizado varchar(1)"),
         S("ALTER TABLE Clientes ADD Atualizado varchar(1)")},
        all({init(S("Vendedores"), {{S("Confia"), 0}}), init(S("Produtos"), {{S("Atualizado"), S("N")}}),
             init(S("Fornecedores"), {{S("Atualizado"), S("N")}}),
             init(S("Clientes"), {{S("Atualizado"), S("N")}})}));
    // The history table is created in this same step, so purchasePriceHistory finds it empty on
    // the first run.
    add(69, {create(S("PrecosCompra"))}, purchasePriceHistory);
    add(70, {S("ALTER TABLE Vendedores ADD FrenteCaixa Short")},
        init(S("Vendedores"), {{S("FrenteCaixa"), 0}}));
    // The three dropped product columns make way for NCM, CF and SitTrib, which start as empty
    // texts.
    add(71,
        {S("ALTER TABLE Produtos DROP COLUMN CodTrib"), S("ALTER TABLE Produtos DROP COLUMN Imposto"),
         S("ALTER TABLE Produtos DROP COLUMN Aliquota"), S("ALTER TABLE Produtos ADD NCM varchar(8)"),
         S("ALTER TABLE Produtos ADD CF varchar(3)"), S("ALTER TABLE Produtos ADD SitTrib varchar(3)")},
        init(S("Produtos"), {{S("NCM"), QString()}, {S("CF"), QString()}, {S("SitTrib"), QString()}}));
    add(72, {S("ALTER TABLE Produtos DROP COLUMN Atualizado")});
    add(73, {create(S("Atualizacao"))});
    add(74, {});
    add(75, {});
    add(76, {S("ALTER TABLE Vendedores ADD AlteraPreco short")},
        init(S("Vendedores"), {{S("AlteraPreco"), 0}}));
    add(77, adds(S("Configuracoes"), {S("Preco1 short"), S("Preco2 short"), S("Preco3 short")}),
        init(S("Configuracoes"), {{S("Preco1"), 0}, {S("Preco2"), 0}, {S("Preco3"), 0}}));
    add(78, {});
    add(79, {});
    {
        UpgradeStep step;
        step.number = 80;
        // On SQLite this one statement rebuilds Orcamento with the new key, and quoteKeys checks
        // its outcome through statementOk.
        step.statements = {S("ALTER TABLE Orcamento ADD Codigo AUTOINCREMENT PRIMARY KEY")};
        // MariaDB: added plain, numbered with the lines in one transaction, then made the key.
        step.mariaDbStatements = {S("ALTER TABLE Orcamento ADD Codigo INTEGER")};
        step.convert = quoteKeys;
        // This runs after the conversion and, on MariaDB, turns the filled column into the key.
        // levelAfterStatements lets the level wait for it, which quoteKeys allows because it skips
        // its work on a second run.
        step.after = {S("ALTER TABLE Orcamento ALTER Codigo AUTOINCREMENT PRIMARY KEY")};
        step.levelAfterStatements = true;
        steps.push_back(std::move(step));
    }
    add(81, {S("ALTER TABLE IdMovimento ADD Frete Double")}, init(S("IdMovimento"), {{S("Frete"), 0.0}}));
    add(82,
        {S("ALTER TABLE Produtos ADD PS Varchar(1)"), S("ALTER TABLE Movimentos ADD PS Varchar(1)"),
         S("ALTER TABLE MovOrc ADD PS Varchar(1)"), S("ALTER TABLE Vendedores ADD NFe Short"),
         S("ALTER TABLE Empresa ADD NFe short")},
        all({init(S("Produtos"), {{S("PS"), S("P")}}), init(S("Movimentos"), {{S("PS"), S("P")}}),
             init(S("MovOrc"), {{S("PS"), S("P")}}), init(S("Vendedores"), {{S("NFe"), 0}}),
             company({{S("NFe"), 0}})}));
    add(83,
        adds(S("Clientes"), {S("Numero Varchar(7)"), S("Complemento Varchar(30)"), S("CodPais Varchar(4)"),
                             S("NomePais Varchar(20)"), S("CodMun Varchar(7)")}),
        addressColumns(S("Clientes")));
    add(84, {S("ALTER TABLE Vendedores ADD ExcLanc Short")}, init(S("Vendedores"), {{S("ExcLanc"), 0}}));
    add(85, {S("ALTER TABLE Produtos ADD CFOP varchar(4)")}, init(S("Produtos"), {{S("CFOP"), QString()}}));
    {
        // The ledger is dropped and created in its new form once only: a second run would
        // throw the shop's credit ledger away.
        UpgradeStep step;
        step.number = 86;
        // Dropping the table throws away every ledger row, so statementsWanted stops this once the
        // new form, recognised by its Natureza column, is in place.
        step.statements = {S("DROP TABLE Confia"), create(S("Confia"), 86)};
        step.statementsWanted = [](Database& db) {
            return !db.columnExists(QStringLiteral("Confia"), QStringLiteral("Natureza"));
        };
        steps.push_back(std::move(step));
    }
    add(87,
        adds(S("MovVenda"), {S("CFOP varchar(7)"), S("NCM varchar(8)"), S("AliqISSQN double")}) +
            adds(S("Movimentos"), {S("CFOP varchar(7)"), S("NCM varchar(8)"), S("AliqISSQN double")}),
        all({init(S("MovVenda"), {{S("CFOP"), QString()}, {S("NCM"), QString()}, {S("AliqISSQN"), 0.0}}),
             init(S("Movimentos"), {{S("CFOP"), QString()}, {S("NCM"), QString()}, {S("AliqISSQN"), 0.0}})}));
    add(88, {S("ALTER TABLE IdVenda ADD IdNFe integer")}, init(S("IdVenda"), {{S("IdNFe"), 0}}));
    // Suppliers get the same address columns and municipality lookup as customers in step 83, plus
    // a municipal registration.
    add(89,
        adds(S("Fornecedores"),
             {S("Numero Varchar(7)"), S("Complemento Varchar(30)"), S("CodPais Varchar(4)"),
              S("NomePais Varchar(20)"), S("CodMun Varchar(7)"), S("InscMuni Varchar(15)")}),
        all({addressColumns(S("Fornecedores")), init(S("Fornecedores"), {{S("InscMuni"), QString()}})}));
    add(90,
        {S("ALTER TABLE OrdemEntrada ADD Utilizado Varchar(1)"),
         S("ALTER TABLE OrdemSaida ADD Utilizado Varchar(1)")},
        all({init(S("OrdemEntrada"), {{S("Utilizado"), S("S")}}),
             init(S("OrdemSaida"), {{S("Utilizado"), S("S")}})}));
    add(91, adds(S("MovOrc"), {S("CFOP varchar(7)"), S("NCM varchar(8)"), S("AliqISSQN double")}),
        init(S("MovOrc"), {{S("CFOP"), QString()}, {S("NCM"), QString()}, {S("AliqISSQN"), 0.0}}));
    add(92, {S("ALTER TABLE IdMovimento ALTER TipoPgto varchar(50)"),
             S("ALTER TABLE Caixa ALTER TipoPgto varchar(50)")});
    // Both tables are created before documentTypesAndCostCentres fills them from the .con files.
    add(93,
        {create(S("TipoDoc")), create(S("CentroCustos")), S("ALTER TABLE Lojas ADD Observacoes LongChar"),
         S("ALTER TABLE Lojas ALTER Codigo Varchar(3)"), S("ALTER TABLE Lojas ALTER Fone LongChar"),
         S("ALTER TABLE ContasPagRec ALTER TipoDoc Varchar(20)"),
         S("ALTER TABLE ContasPagRec ADD CodTipoDoc Short"),
         S("ALTER TABLE ContasPagRec ADD CodCenCus Short")},
        documentTypesAndCostCentres);
    add(94, adds(S("ContasPagRec"), {S("Desconto Double"), S("ValorPago Double")}), accountPayments);
    add(95, {S("ALTER TABLE ContasPagRec ADD Ordem Integer")}, accountOrder);
    add(96, {create(S("IdConsig")), create(S("Consig")), S("ALTER TABLE Empresa ADD NumeroConsig Integer")},
        company({{S("NumeroConsig"), 1}}));
    add(97, {S("ALTER TABLE Vendedores ADD Consignacoes integer")},
        init(S("Vendedores"), {{S("Consignacoes"), 0}}));
    add(98,
        {S("ALTER TABLE Cheques ADD Conta varchar(10)"), S("ALTER TABLE Cheques ADD NomeCliFor varchar(70)"),
         S("ALTER TABLE Cheques ALTER Destino varchar(30)")},
        init(S("Cheques"), {{S("Conta"), QString()}, {S("NomeCliFor"), QString()}}));
    // The version that last upgraded the database is written every time.
    add(99, {S("ALTER TABLE Empresa ADD Versao varchar(6)")}, [](UpgradeContext& c) {
        // Unlike init, this sets Versao on every Empresa row, whatever it held, to the
        // TOLV_VERSION value the program is built with.
        c.exec(QStringLiteral("UPDATE Empresa SET Versao = ?"), {QStringLiteral(TOLV_VERSION)});
    });
    add(100, {S("ALTER TABLE IdMovimento ALTER HoraEmissao varchar(8)"),
              S("ALTER TABLE IdMovimento ALTER HoraSaida varchar(8)"),
              S("ALTER TABLE Caixa ALTER Hora varchar(8)")});
    add(101, {S("ALTER TABLE Vendedores ADD LiberarCompras integer")},
        init(S("Vendedores"), {{S("LiberarCompras"), 0}}));
    add(102, {create(S("AgendaCompromissos"))});
    add(103, {create(S("Frases"))});
    add(104, {S("ALTER TABLE Empresa ADD Bloqueio Short")}, company({{S("Bloqueio"), 0}}));
    add(105, {S("ALTER TABLE Vendedores ADD AcertosEstoque integer")},
        init(S("Vendedores"), {{S("AcertosEstoque"), 0}}));
    add(106, {create(S("Tecnicos")), create(S("IdOrdemServico")), create(S("MovOrdemServico"))});
    add(107,
        adds(S("Empresa"), {S("LogoTitulo Short"), S("UltDocEnt varchar(20)"), S("UltDocSai varchar(20)")}),
        company({{S("LogoTitulo"), 0}, {S("UltDocEnt"), S("00000")}, {S("UltDocSai"), S("00000")}}));
    add(108, adds(S("MovPedidos"), {S("Ref1 varchar(15)"), S("Ref2 varchar(15)")}),
        init(S("MovPedidos"), {{S("Ref1"), QString()}, {S("Ref2"), QString()}}));
    return steps;
}

} // namespace

const std::vector<UpgradeStep>& UpgradeSteps::all() {
    // The list is built on the first call only, and later calls share it.
    static const std::vector<UpgradeStep> steps = build();
    return steps;
}

const UpgradeStep& UpgradeSteps::step(int number) {
    const auto& steps = all();
    // Step numbers run from 1 to the number of steps, and anything else throws std::out_of_range;
    // step(1) is steps[0] and step(108) is the last.
    if (number < 1 || number > static_cast<int>(steps.size()))
        throw std::out_of_range("no such upgrade step");
    return steps[static_cast<size_t>(number - 1)];
}

} // namespace store
