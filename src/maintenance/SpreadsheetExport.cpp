/*
 * Exports one of five tables to a spreadsheet file through an output::SheetWriter. Each Kind has a
 * list of Field entries giving the heading, the width, the SQL expression and how the value
 * becomes a cell; the FROM clause, bound parameters and ORDER BY also follow from the Kind. write
 * first counts the rows with the same FROM and parameters, and refuses an empty table or one whose
 * rows plus heading exceed the limit. It then streams the cursor into writer rows and removes the
 * file on any failure.
 */
#include "maintenance/SpreadsheetExport.h"

#include "store/Database.h"
#include "store/Dates.h"

#include <QFile>

namespace maintenance {

namespace {

using Kind = SpreadsheetExport::Kind;

// How a field becomes a cell.
enum class Cell {
    // A null value stays an empty cell; any other becomes its string.
    Text,
    // A null value stays empty; any other becomes a double, and columns() gives it the numeric
    // flag.
    Number,
    Date,  // kept as yyyymmdd, shown as dd/mm/yyyy text
    // Takes no query column, so it must follow the two number fields it multiplies; a null in
    // either counts as 0.
    Total, // the two number cells before it multiplied (quantity × purchase price)
};

struct Field {
    const char* heading;
    // Passed to the writer as the column width.
    int width;
    const char* expression; // what the query selects for it; empty for Total
    Cell cell;
};

const QList<Field>& fields(Kind kind) {
    // Total is last, right after Quant and Pc, which it multiplies.
    static const QList<Field> estoque = {
        {"Código", 10, "Codigo", Cell::Text},        {"Cód. Barras", 20, "CodBarra", Cell::Text},
        {"Descrição", 50, "Descricao", Cell::Text},  {"Referência", 20, "Referencia", Cell::Text},
        {"Unidade", 10, "Unidade", Cell::Text},      {"Quantidade", 15, "Quant", Cell::Number},
        {"Preço de compra", 15, "Pc", Cell::Number}, {"Total", 15, "", Cell::Total},
    };
    static const QList<Field> produtos = {
        {"Código", 10, "Codigo", Cell::Text},
        {"Cód. Barras", 20, "CodBarra", Cell::Text},
        {"Descrição", 50, "Descricao", Cell::Text},
        {"Referência", 20, "Referencia", Cell::Text},
        {"Unidade", 10, "Unidade", Cell::Text},
        {"Grupo", 8, "Grupo", Cell::Text},
        {"Sub-Grupo", 10, "SubGrupo", Cell::Text},
        {"Qtd. por UN", 12, "QIU", Cell::Number},
        {"Fornecedor", 12, "Fornecedor", Cell::Text},
        {"Est. Min", 12, "EstMin", Cell::Number},
        {"Est. Max", 12, "EstMax", Cell::Number},
        {"Local", 20, "Local", Cell::Text},
        {"Quant. inicial", 15, "QuantInicial", Cell::Number},
        {"Quantidade", 15, "Quant", Cell::Number},
        {"Preço de compra", 15, "Pc", Cell::Number},
        {"Acréscimo", 12, "Acrescimo", Cell::Number},
        {"Preço de venda", 15, "Pv", Cell::Number},
        {"Preço unitário", 15, "Pu", Cell::Number},
        {"Preço de venda 2", 16, "Pv2", Cell::Number},
        {"Preço de venda 3", 16, "Pv3", Cell::Number},
        {"Preço de venda 4", 16, "Pv4", Cell::Number},
    };
    // The CNPJ column reads CGC; Nasc is the only date field.
    static const QList<Field> clientes = {
        {"Código", 10, "Codigo", Cell::Text},
        {"Nome", 40, "Nome", Cell::Text},
        {"Sexo", 6, "Sexo", Cell::Text},
        {"Endereco", 40, "Endereco", Cell::Text},
        {"Numero", 8, "Numero", Cell::Text},
        {"Complemento", 20, "Complemento", Cell::Text},
        {"Bairro", 25, "Bairro", Cell::Text},
        {"Cidade", 25, "Cidade", Cell::Text},
        {"UF", 4, "UF", Cell::Text},
        {"CEP", 10, "CEP", Cell::Text},
        {"CNPJ", 20, "CGC", Cell::Text},
        {"Insc.Est.", 20, "Insc", Cell::Text},
        {"Insc.Mun.", 20, "InscMuni", Cell::Text},
        {"Fone", 20, "Fone", Cell::Text},
        {"Data Nasc.", 12, "Nasc", Cell::Date},
        {"Contato", 25, "Contato", Cell::Text},
        {"Desconto", 10, "Desconto", Cell::Number},
        {"Email", 30, "Email", Cell::Text},
        {"Limite", 12, "Limite", Cell::Number},
        {"Vendedor", 10, "Vendedor", Cell::Text},
    };
    // The customer's or supplier's name and phone come from its register, by Emissor.
    static const auto accounts = [](const char* code, const char* name) {
        // c is the ContasPagRec row and p the joined register; with no matching register the LEFT
        // JOIN leaves p.Nome and p.Fone null, giving empty cells.
        return QList<Field>{
            {"Sit.", 5, "c.Situacao", Cell::Text},
            {"Tipo Doc.", 15, "c.TipoDoc", Cell::Text},
            {"Número Doc.", 15, "c.NumeroDoc", Cell::Text},
            {"Centro Custo", 20, "c.CentroCustos", Cell::Text},
            {code, 12, "c.Emissor", Cell::Text},
            {name, 40, "p.Nome", Cell::Text},
            {"Fone", 20, "p.Fone", Cell::Text},
            {"Descrição", 40, "c.Descricao", Cell::Text},
            {"Valor", 12, "c.Valor", Cell::Number},
            {"Data emissão", 12, "c.DataEmissao", Cell::Date},
            {"Data vencimento", 15, "c.DataVencimento", Cell::Date},
            {"Data da baixa", 12, "c.DataBaixa", Cell::Date},
            {"Pago", 5, "c.Pago", Cell::Text},
            {"Descr. baixa", 30, "c.DescBaixa", Cell::Text},
            {"Imposto", 12, "c.Imposto", Cell::Number},
            {"Valor líquido", 13, "c.ValorLiquido", Cell::Number},
            {"Juros", 12, "c.Juros", Cell::Number},
            {"Desconto", 12, "c.Desconto", Cell::Number},
            {"Valor pago", 12, "c.ValorPago", Cell::Number},
        };
    };
    // Both lists are built once and differ only in the headings of the Emissor and name columns.
    static const QList<Field> contasRec = accounts("Cod. Cliente", "Nome do Cliente");
    static const QList<Field> contasPag = accounts("Cod. Fornec.", "Nome do Fornecedor");
    switch (kind) {
    case Kind::Estoque:
        return estoque;
    case Kind::Produtos:
        return produtos;
    case Kind::Clientes:
        return clientes;
    case Kind::ContasRec:
        return contasRec;
    case Kind::ContasPag:
        return contasPag;
    }
    // Reached only with a value outside the enum.
    return estoque;
}

bool isAccounts(Kind kind) {
    return kind == Kind::ContasRec || kind == Kind::ContasPag;
}

// The table, joins and filter of an export (no value in them: the account type is bound).
QString source(Kind kind) {
    switch (kind) {
    // Estoque and Produtos read the same table and differ only in their columns.
    case Kind::Estoque:
    case Kind::Produtos:
        return QStringLiteral(" FROM Produtos");
    case Kind::Clientes:
        return QStringLiteral(" FROM Clientes");
    case Kind::ContasRec:
        return QStringLiteral(" FROM ContasPagRec c LEFT JOIN Clientes p ON p.Codigo = c.Emissor"
                              " WHERE c.Tipo = ? AND c.Situacao = ?");
    case Kind::ContasPag:
        return QStringLiteral(" FROM ContasPagRec c LEFT JOIN Fornecedores p ON p.Codigo = c.Emissor"
                              " WHERE c.Tipo = ? AND c.Situacao = ?");
    }
    return {};
}

QVariantList params(Kind kind) {
    if (!isAccounts(kind)) return {};
    // The two values bind, in order, c.Tipo (R for receivables, P for payables) and c.Situacao A;
    // the other kinds have no placeholder and get none.
    return {kind == Kind::ContasRec ? QStringLiteral("R") : QStringLiteral("P"), QStringLiteral("A")};
}

QString order(Kind kind) {
    // Accounts follow c.Sequencia, the other kinds Codigo.
    return isAccounts(kind) ? QStringLiteral(" ORDER BY c.Sequencia") : QStringLiteral(" ORDER BY Codigo");
}

QVariant dateCell(const QVariant& stored) {
    const QString text = stored.toString().trimmed();
    if (text.isEmpty()) return {};
    // An empty stored value gives a null cell; one that DateFromDb and FormatDate can read is
    // shown as dd/mm/yyyy text.
    const QString shown = store::FormatDate(store::DateFromDb(text));
    // A date not kept as yyyymmdd is shown as it is rather than lost.
    return shown.isEmpty() ? text : shown;
}

} // namespace

std::optional<Kind> SpreadsheetExport::kindNamed(const QString& name) {
    for (Kind kind : {Kind::Estoque, Kind::Produtos, Kind::Clientes, Kind::ContasRec, Kind::ContasPag})
        if (name.compare(SpreadsheetExport::name(kind), Qt::CaseInsensitive) == 0) return kind;
    return std::nullopt;
}

QString SpreadsheetExport::name(Kind kind) {
    switch (kind) {
    case Kind::Estoque:
        return QStringLiteral("ESTOQUE");
    case Kind::Produtos:
        return QStringLiteral("PRODUTOS");
    case Kind::Clientes:
        return QStringLiteral("CLIENTES");
    case Kind::ContasRec:
        return QStringLiteral("CONTASREC");
    case Kind::ContasPag:
        return QStringLiteral("CONTASPAG");
    }
    return {};
}

QString SpreadsheetExport::defaultFileName(Kind kind) {
    // E.g. CONTASREC becomes contasrec.xls.
    return name(kind).toLower() + QStringLiteral(".xls");
}

QList<output::SheetColumn> SpreadsheetExport::columns(Kind kind) {
    QList<output::SheetColumn> list;
    for (const Field& field : fields(kind))
        list.append({QString::fromUtf8(field.heading), field.width,
                     field.cell == Cell::Number || field.cell == Cell::Total});
    return list;
}

int SpreadsheetExport::count(Kind kind) {
    // Uses the same FROM, filter and parameters as the export query, so it counts the same rows.
    return db_.scalar(QStringLiteral("SELECT COUNT(*)") + source(kind), params(kind)).toInt();
}

SpreadsheetExport::Result SpreadsheetExport::write(Kind kind, const QString& path, const Progress& progress) {
    const std::unique_ptr<output::SheetWriter> writer = output::SheetWriter::forFile(path);
    // A null writer from forFile gives Unsupported before the database is touched.
    if (!writer) {
        Result result;
        result.status = Status::Unsupported;
        return result;
    }
    return write(kind, path, *writer, progress);
}

SpreadsheetExport::Result SpreadsheetExport::write(Kind kind, const QString& path,
                                                   output::SheetWriter& writer, const Progress& progress) {
    Result result;
    const int total = count(kind);
    if (total == 0) {
        result.status = Status::Empty;
        return result;
    }
    // rowLimit, when positive, replaces the writer's maxRows.
    result.limit = rowLimit > 0 ? rowLimit : writer.maxRows();
    // One row more than the records, for the heading: with a limit of 100, 100 records need 101
    // and are refused before the file is opened.
    result.needed = total + 1;
    if (result.needed > result.limit) {
        result.status = Status::TooManyRows;
        return result;
    }

    const QList<Field>& list = fields(kind);
    QStringList selected;
    for (const Field& field : list)
        if (field.cell != Cell::Total) selected << QString::fromLatin1(field.expression);
    const QString sql =
        QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) + source(kind) + order(kind);

    // Each writer failure finishes the writer, removes the path and returns Failed with the
    // writer's message.
    const auto fail = [&](const QString& error) {
        writer.finish();
        QFile::remove(path);
        result.status = Status::Failed;
        result.error = error;
        return result;
    };
    if (QString error = writer.begin(path, columns(kind)); !error.isEmpty()) return fail(error);
    store::Cursor cursor = db_.cursor(sql, params(kind));
    QVariantList cells;
    cells.reserve(list.size());
    while (cursor.next()) {
        // Rows added since the count: the file still stops at its limit, whole.
        if (result.rows + 2 > result.limit) {
            result.needed = result.rows + 2;
            writer.finish();
            QFile::remove(path);
            result.status = Status::TooManyRows;
            return result;
        }
        cells.clear();
        int column = 0;
        for (const Field& field : list) {
            switch (field.cell) {
            case Cell::Text: {
                const QVariant value = cursor.value(column++);
                cells << (value.isNull() ? QVariant() : QVariant(value.toString()));
                break;
            }
            case Cell::Number: {
                const QVariant value = cursor.value(column++);
                cells << (value.isNull() ? QVariant() : QVariant(value.toDouble()));
                break;
            }
            case Cell::Date:
                cells << dateCell(cursor.value(column++));
                break;
            case Cell::Total:
                // The last two cells pushed are the fields just before Total, here quantity and
                // purchase price; e.g. 3 and 2.5 give 7.5.
                cells << QVariant(cells[cells.size() - 2].toDouble() * cells[cells.size() - 1].toDouble());
                break;
            }
        }
        if (QString error = writer.row(cells); !error.isEmpty()) return fail(error);
        ++result.rows;
        // Reported every 500 rows and when the earlier count is reached.
        if (progress && (result.rows % 500 == 0 || result.rows == total)) progress(result.rows, total);
    }
    // An error from finish also goes through fail, so a file that could not be completed is
    // removed.
    if (QString error = writer.finish(); !error.isEmpty()) return fail(error);
    // Read from the writer only once the file is complete.
    result.textsCut = writer.textsCut();
    result.status = Status::Written;
    return result;
}

} // namespace maintenance
