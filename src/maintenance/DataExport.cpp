/*
 * Exports one shop table into a fresh SQLite exchange file. A static column array per table pairs
 * each exchange column with its shop column and a Kind. columnsOf, sourceOf and orderOf pick the
 * columns, the FROM clause with its parameters, and the order for the chosen table. write checks
 * the target path and reads the shop rows through one cursor. It writes them with ExchangeFile
 * into a temporary file beside the target inside one transaction, then removes stale journal files
 * and renames the temporary over the target; each value is converted by its column's Kind.
 */
#include "maintenance/DataExport.h"

#include "catalogue/Clientes.h"
#include "maintenance/ExchangeFile.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/FileProblem.h"
#include "store/ShownPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <span>
#include <system_error>

namespace maintenance {

namespace {

// How a shop value becomes an exchange value.
enum class Kind {
    Text,
    Number,  // REAL; NULL stays NULL
    Integer, // line and document numbers
    Date,    // a stored yyyymmdd text as yyyy-mm-dd; empty (or unreadable) is NULL
    Pessoa,  // "FISICA" or "JURIDICA"
    Sexo,    // the shop's Sexo for a natural person, empty for a company
};

// One output column: exchange is its name in the exchange file, source the shop column read into
// it, kind the conversion between them.
struct Column {
    const char* exchange;
    const char* source;
    Kind kind;
};

// Each table's exchange columns in the order they are written, with the shop column each is
// filled from. Pessoa comes before Sexo, which depends on it.
constexpr Column clientes[] = {
    {"Codigo", "Codigo", Kind::Text},
    {"Pessoa", "Pessoa", Kind::Pessoa},
    {"Sexo", "Sexo", Kind::Sexo},
    {"Nome", "Nome", Kind::Text},
    {"Endereco", "Endereco", Kind::Text},
    {"Bairro", "Bairro", Kind::Text},
    {"Cidade", "Cidade", Kind::Text},
    {"UF", "UF", Kind::Text},
    {"CEP", "CEP", Kind::Text},
    {"CNPJ", "CGC", Kind::Text},
    {"InscEst", "Insc", Kind::Text},
    {"InscMuni", "InscMuni", Kind::Text},
    {"Fone", "Fone", Kind::Text},
    {"Nasc", "Nasc", Kind::Date},
    {"Info", "Info", Kind::Text},
    {"Contato", "Contato", Kind::Text},
    {"Desconto", "Desconto", Kind::Number},
    {"Email", "Email", Kind::Text},
    {"URL", "URL", Kind::Text},
};

// Source names differ where the shop abbreviates, e.g. Pc is written as PrecoCompra and Quant as
// Quantidade.
constexpr Column produtos[] = {
    {"Codigo", "Codigo", Kind::Text},
    {"CodBarra", "CodBarra", Kind::Text},
    {"Grupo", "Grupo", Kind::Text},
    {"SubGrupo", "SubGrupo", Kind::Text},
    {"Descricao", "Descricao", Kind::Text},
    {"Unidade", "Unidade", Kind::Text},
    {"QuantItensUN", "QIU", Kind::Number},
    {"Fornecedor", "NomeFornecedor", Kind::Text},
    {"Referencia", "Referencia", Kind::Text},
    {"EstMin", "EstMin", Kind::Number},
    {"EstMax", "EstMax", Kind::Number},
    {"PrecoCompra", "Pc", Kind::Number},
    {"PrecoVenda", "Pv", Kind::Number},
    {"PrecoUnitario", "Pu", Kind::Number},
    {"Quantidade", "Quant", Kind::Number},
    {"Acrescimo", "Acrescimo", Kind::Number},
    {"Local", "Local", Kind::Text},
    {"QuantInicial", "QuantInicial", Kind::Number},
    {"AliqICMS", "AliqICMS", Kind::Number},
    {"AliqIPI", "AliqIPI", Kind::Number},
    {"AliqICMSSubst", "AliqICMSSubst", Kind::Number},
    {"AliqISS", "AliqISS", Kind::Number},
    {"Pv2", "Pv2", Kind::Number},
    {"Pv3", "Pv3", Kind::Number},
    {"Pv4", "Pv4", Kind::Number},
    {"NCM", "NCM", Kind::Text},
    {"CF", "CF", Kind::Text},
    {"SitTrib", "SitTrib", Kind::Text},
};

// For movements the shop's Numero becomes NumeroIDCupom; DataMov is converted as a date while
// DataSis is copied as text unchanged.
constexpr Column movimentos[] = {
    {"Sequencia", "Sequencia", Kind::Integer},
    {"NatMov", "NatMov", Kind::Text},
    {"Sinal", "Sinal", Kind::Text},
    {"TipoMov", "TipoMov", Kind::Text},
    {"NumeroIDCupom", "Numero", Kind::Integer},
    {"Descricao", "Descricao", Kind::Text},
    {"DataMovimento", "DataMov", Kind::Date},
    {"DataSistema", "DataSis", Kind::Text},
    {"Hora", "Hora", Kind::Text},
    {"CodigoProduto", "CodProd", Kind::Text},
    {"Vendedor", "Vendedor", Kind::Text},
    {"Cliente", "Cliente", Kind::Text},
    {"Quantidade", "Quant", Kind::Number},
    {"Unidade", "Unidade", Kind::Text},
    {"PrecoCompra", "PreCompra", Kind::Number},
    {"PrecoUnitario", "PreUnit", Kind::Number},
    {"PrecoTotal", "PreTot", Kind::Number},
    {"Lote", "Lote", Kind::Text},
    {"Ref1", "Ref1", Kind::Text},
    {"Ref2", "Ref2", Kind::Text},
    {"Documento", "Documento", Kind::Text},
};

// Movimentos is returned after the switch, so every value, even one outside the enum, yields a
// column span.
std::span<const Column> columnsOf(DataExport::Table table) {
    switch (table) {
    case DataExport::Table::Clientes:
        return clientes;
    case DataExport::Table::Produtos:
        return produtos;
    case DataExport::Table::Movimentos:
        break;
    }
    return movimentos;
}

// Text, Pessoa and Sexo all fall through to TEXT; Pessoa and Sexo differ only in how each row's
// value is bound.
QString sqlType(Kind kind) {
    switch (kind) {
    case Kind::Number:
        return QStringLiteral("REAL");
    case Kind::Integer:
        return QStringLiteral("INTEGER");
    case Kind::Date:
        return QStringLiteral("DATE");
    case Kind::Text:
    case Kind::Pessoa:
    case Kind::Sexo:
        break;
    }
    return QStringLiteral("TEXT");
}

// Rows between two progress reports.
constexpr int progressStep = 2000;

// Where the source rows come from: the statement's tail after "FROM" and its values.
struct Source {
    QString from;
    QVariantList params;
};

// Catalogue tables take no parameters and ignore the period. For movements both dates go through
// DateToDb and are compared inclusively. A chosen natureza appends a third parameter, so Saidas
// binds de, ate, S in that order.
Source sourceOf(DataExport::Table table, const DataExport::Period& period) {
    switch (table) {
    case DataExport::Table::Clientes:
        return {QStringLiteral("Clientes"), {}};
    case DataExport::Table::Produtos:
        return {QStringLiteral("Produtos"), {}};
    case DataExport::Table::Movimentos:
        break;
    }
    Source source{QStringLiteral("Movimentos WHERE DataMov >= ? AND DataMov <= ?"),
                  {store::DateToDb(period.de), store::DateToDb(period.ate)}};
    if (period.natureza != DataExport::Natureza::Todos) {
        source.from += QStringLiteral(" AND NatMov = ?");
        source.params << (period.natureza == DataExport::Natureza::Entradas ? QStringLiteral("E")
                                                                            : QStringLiteral("S"));
    }
    return source;
}

QString orderOf(DataExport::Table table) {
    // Movement lines come out by date then sequence, catalogue rows by code.
    return table == DataExport::Table::Movimentos ? QStringLiteral(" ORDER BY DataMov, Sequencia")
                                                  : QStringLiteral(" ORDER BY Codigo");
}

// yyyy-mm-dd, written directly: a format string is parsed again on every call, once a line.
QString isoDate(const QDate& date) {
    // The year is padded to four digits, month and day to two, e.g. year 987, month 3, day 5 gives
    // 0987-03-05; snprintf's return gives the text length.
    char text[16];
    const int size =
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return QString::fromLatin1(text, size);
}

bool sameFile(const QString& a, const QString& b) {
    // canonicalFilePath is empty for a file that does not exist, so a name not yet on disk never
    // counts as the same file, even against another empty one.
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

// The message for every write failure, with the path as ShownPath renders it.
QString cannotWrite(const QString& path, const QString& why) {
    return QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(store::ShownPath(path), why);
}

} // namespace

std::optional<DataExport::Table> DataExport::tableNamed(const QString& name) {
    // Compares against name() ignoring case, so the accepted words are exactly the three exchange
    // names; anything else gives nullopt.
    for (Table table : {Table::Clientes, Table::Produtos, Table::Movimentos})
        if (name.compare(DataExport::name(table), Qt::CaseInsensitive) == 0) return table;
    return std::nullopt;
}

QString DataExport::name(Table table) {
    switch (table) {
    case Table::Clientes:
        return QStringLiteral("Clientes");
    case Table::Produtos:
        return QStringLiteral("Produtos");
    case Table::Movimentos:
        break;
    }
    return QStringLiteral("Movimentos");
}

DataExport::Result DataExport::write(Table table, const QString& path) {
    return write(table, path, Period{});
}

DataExport::Result DataExport::write(Table table, const QString& path, const Period& period,
                                     const Progress& progress) {
    Result result;
    const QFileInfo target(path);
    // These checks run before any database or file work, so their errors leave nothing behind.
    if (path.trimmed().isEmpty()) {
        result.error = QStringLiteral("Informe o nome do arquivo a exportar.");
        return result;
    }
    if (target.isDir()) {
        result.error = cannotWrite(path, QStringLiteral("é uma pasta, não um arquivo"));
        return result;
    }
    // Renaming over the shop's own database (or its journal) would replace it while it is open.
    if (db_.backend() == store::Backend::Sqlite) {
        // The empty suffix compares the database file itself; the others compare its WAL,
        // shared-memory and rollback journal files. This is done only for the SQLite backend.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            if (!sameFile(path, db_.dbInfo().path + QLatin1String(suffix))) continue;
            result.error = QStringLiteral("O arquivo %1 é o banco de dados da loja; informe outro nome.")
                               .arg(store::ShownPath(path));
            return result;
        }
    }

    const std::span<const Column> columns = columnsOf(table);
    const Source source = sourceOf(table, period);
    int total = 0;
    // The count is made only when progress is wanted, with the same FROM and parameters as the
    // read; otherwise total stays 0.
    if (progress) {
        total = db_.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + source.from, source.params).toInt();
        progress(0, total);
    }
    QStringList selected;
    // Shop columns are quoted by the shop database's own rules; exchange names get double quotes
    // below.
    for (const Column& column : columns)
        selected << db_.quote(QLatin1String(column.source));
    // The one read of the shop database; it throws DbError, as any failure of the shop's.
    store::Cursor rows = db_.cursor(QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) +
                                        QStringLiteral(" FROM ") + source.from + orderOf(table),
                                    source.params);

    // A name of our own beside the chosen file, so the rename stays on one file system.
    QTemporaryFile reserved(
        target.absoluteDir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".XXXXXX")));
    // autoRemove is off so the reserved name outlives this object, and closing it lets
    // ExchangeFile open the path itself. Every later failure removes it explicitly.
    reserved.setAutoRemove(false);
    if (!reserved.open()) {
        result.error = cannotWrite(path, store::FileProblem(path, true, reserved.errorString()));
        return result;
    }
    const QString temporary = reserved.fileName();
    reserved.close();

    const QString exchange = name(table);
    try {
        ExchangeFile out(temporary);
        const auto quoted = [](const char* name) {
            return QLatin1Char('"') + QLatin1String(name) + QLatin1Char('"');
        };
        QStringList definitions, names, marks;
        for (const Column& column : columns) {
            definitions << quoted(column.exchange) + QLatin1Char(' ') + sqlType(column.kind);
            names << quoted(column.exchange);
            marks << QStringLiteral("?");
        }
        // The table takes the exchange name and each column its sqlType, in the array's order,
        // which is also the order values are bound.
        out.exec(QStringLiteral("CREATE TABLE \"") + exchange + QStringLiteral("\" (") +
                 definitions.join(QStringLiteral(", ")) + QLatin1Char(')'));
        // One placeholder per column, prepared once and reused for every row.
        out.prepare(QStringLiteral("INSERT INTO \"") + exchange + QStringLiteral("\" (") +
                    names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                    marks.join(QLatin1Char(',')) + QLatin1Char(')'));
        // BEGIN here and COMMIT after the last row put every insert into one transaction.
        out.exec(QStringLiteral("BEGIN"));
        const int width = int(columns.size());
        while (rows.next()) {
            // fisica is reset for each row and set by the Pessoa column, which precedes Sexo in
            // clientes; the tables without Pessoa have no Sexo either.
            bool fisica = true;
            for (int i = 0; i < width; ++i) {
                const QVariant value = rows.value(i);
                // Bound parameters are numbered from 1, cursor values from 0.
                const int index = i + 1;
                switch (columns[i].kind) {
                case Kind::Text:
                    out.bindText(index, value.toString());
                    break;
                case Kind::Number:
                    if (value.isNull())
                        out.bindNull(index);
                    else
                        out.bindNumber(index, value.toDouble());
                    break;
                case Kind::Integer:
                    if (value.isNull())
                        out.bindNull(index);
                    else
                        out.bindInteger(index, value.toLongLong());
                    break;
                case Kind::Date: {
                    // The stored text is trimmed before parsing; an invalid date, including one
                    // from empty text, is bound as NULL.
                    const QDate date = store::DateFromDb(value.toString().trimmed());
                    if (date.isValid())
                        out.bindText(index, isoDate(date));
                    else
                        out.bindNull(index);
                    break;
                }
                case Kind::Pessoa:
                    // Any value isFisica does not accept as a natural person is written as
                    // JURIDICA.
                    fisica = catalogue::Clientes::isFisica(value.toString());
                    out.bindText(index, fisica ? QStringLiteral("FISICA") : QStringLiteral("JURIDICA"));
                    break;
                case Kind::Sexo:
                    // A company row gets an empty Sexo whatever the shop stored.
                    out.bindText(index, fisica ? value.toString() : QString());
                    break;
                }
            }
            out.insertRow();
            ++result.rows;
            // Reports every 2000 rows, with total raised to the rows written if the count was
            // lower. E.g. a count of 4500 gives (2000, 4500) and (4000, 4500), and the final
            // report (4500, 4500).
            if (progress && result.rows % progressStep == 0)
                progress(result.rows, std::max(total, result.rows));
        }
        // COMMIT and close finish the file before it is renamed; a DbError from either still lands
        // in the catch.
        out.exec(QStringLiteral("COMMIT"));
        out.close();
    } catch (const store::DbError& e) {
        // The temporary is removed and rows reset to 0, so a failed Result never reports rows.
        store::Database::removeFile(temporary);
        result.rows = 0;
        result.error = cannotWrite(path, e.text());
        return result;
    }

    // A journal left by an older file of that name would be taken for the new file's.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
    // The rename replaces an existing file of that name in one step. The temporary is in the same
    // folder, so no cross-file-system copy is needed. QFile::encodeName gives the platform's
    // file-name encoding.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(), QFile::encodeName(path).toStdString(),
                            error);
    if (error) {
        // A failed rename removes the temporary and reports the target path, not the temporary
        // name.
        store::Database::removeFile(temporary);
        result.rows = 0;
        result.error =
            cannotWrite(path, store::FileProblem(path, true, QString::fromStdString(error.message())));
        return result;
    }
    // The final report brings done up to total when the row count is not a multiple of 2000.
    if (progress) progress(result.rows, std::max(total, result.rows));
    result.ok = true;
    return result;
}

} // namespace maintenance
