/*
 * Loads one sale from the database into a SaleRecord and derives what its receipts print from it.
 * read runs its queries in a fixed order: the IdMovimento header first, whose seller and customer
 * codes drive the Vendedores and Clientes lookups, then the Movimentos lines joined to Produtos,
 * and the receivables only once the header shows a sale on credit. The remaining methods only look
 * at the loaded fields, so they need a record that read filled in.
 */
#include "sales/SaleRecord.h"

#include "store/Database.h"
#include "store/Dates.h"

#include <QSqlRecord>

namespace sales {

namespace {

// Every text field is trimmed here, so padded columns compare and print without trailing blanks; a
// NULL column becomes an empty string.
QString text(const QSqlRecord& row, const char* column) {
    return row.value(QLatin1String(column)).toString().trimmed();
}

double number(const QSqlRecord& row, const char* column) {
    return row.value(QLatin1String(column)).toDouble();
}

} // namespace

std::optional<SaleRecord> SaleRecord::read(store::Database& db, qint64 numero) {
    const auto header = db.selectOne(QStringLiteral("SELECT * FROM IdMovimento WHERE Numero = ?"), {numero});
    // No header means no sale, and nothing else is queried.
    if (!header) return std::nullopt;

    SaleRecord sale;
    sale.numero = numero;
    sale.ordem = header->value(QStringLiteral("Ordem")).toInt();
    sale.tipoMov = text(*header, "TipoMov");
    sale.documento = text(*header, "Documento");
    sale.vendedor = text(*header, "Vendedor");
    sale.cliente = text(*header, "Cliente");
    sale.dataEmissao = text(*header, "DataEmissao");
    sale.horaEmissao = text(*header, "HoraEmissao");
    sale.tipoPgto = text(*header, "TipoPgto");
    sale.dadosPgto = text(*header, "DadosPgto");
    sale.tipoVenda = text(*header, "TipoVenda");
    sale.valorConta = number(*header, "ValorConta");
    sale.troco = number(*header, "Troco");

    // A seller code with no Vendedores row keeps an empty name and a commission of 0, except code
    // "0000", which is named ADMINISTRADOR; the receipts print the code when the name is empty.
    if (const auto seller = db.selectOne(
            QStringLiteral("SELECT Nome, Comissao FROM Vendedores WHERE Codigo = ?"), {sale.vendedor})) {
        sale.vendedorNome = text(*seller, "Nome");
        sale.vendedorComissao = number(*seller, "Comissao");
    } else if (sale.vendedor == QLatin1String("0000")) {
        sale.vendedorNome = QStringLiteral("ADMINISTRADOR");
    }

    // The customer stays unset when the header has no code or the code has no Clientes row, and
    // the receipts then print it as not registered.
    if (!sale.cliente.isEmpty()) {
        if (const auto row =
                db.selectOne(QStringLiteral("SELECT * FROM Clientes WHERE Codigo = ?"), {sale.cliente})) {
            Customer c;
            c.codigo = sale.cliente;
            c.nome = text(*row, "Nome");
            c.documento = text(*row, "CGC");
            c.fone = text(*row, "Fone");
            c.endereco = text(*row, "Endereco");
            c.numero = text(*row, "Numero");
            c.bairro = text(*row, "Bairro");
            c.cidade = text(*row, "Cidade");
            c.uf = text(*row, "UF");
            sale.customer = c;
        }
    }

    // The product's description stands in for a line without one; its reference is printed
    // beside the description on wide receipts.
    const QList<QSqlRecord> rows = db.select(
        QStringLiteral("SELECT m.Sequencia, m.Conta, m.Sinal, m.CodProd, m.Descricao, m.Unidade, m.Quant, "
                       "m.PreUnit, m.PreTot, m.DataMov, m.Hora, p.Descricao AS ProdDescricao, "
                       "p.Referencia AS ProdReferencia, p.Codigo AS ProdCodigo "
                       "FROM Movimentos m LEFT JOIN Produtos p ON p.Codigo = m.CodProd "
                       "WHERE m.Numero = ? ORDER BY m.Sequencia"),
        {numero});
    // The query orders by Sequencia, so the extra rows a duplicated product code produces sit
    // right after the first one; comparing with the previous sequence keeps only that first row.
    qint64 last = -1;
    for (const QSqlRecord& row : rows) {
        const qint64 sequencia = row.value(QStringLiteral("Sequencia")).toLongLong();
        if (sequencia == last) continue; // a product code registered twice joins twice
        last = sequencia;
        Line line;
        line.sequencia = sequencia;
        // Conta is read as text and trimmed before converting, so a padded value still gives its
        // number; text that is not a number gives 0.
        line.conta = row.value(QStringLiteral("Conta")).toString().trimmed().toInt();
        line.sinal = text(row, "Sinal");
        line.codProd = text(row, "CodProd");
        line.descricao = text(row, "Descricao");
        // A NULL ProdCodigo means the LEFT JOIN found no product, so the line is marked as not
        // registered instead of getting an empty description.
        if (line.descricao.isEmpty())
            line.descricao = row.value(QStringLiteral("ProdCodigo")).isNull()
                                 ? QStringLiteral("NAO CADASTRADO")
                                 : text(row, "ProdDescricao");
        line.referencia = text(row, "ProdReferencia");
        line.unidade = text(row, "Unidade");
        line.quant = number(row, "Quant");
        line.preUnit = number(row, "PreUnit");
        line.preTot = number(row, "PreTot");
        line.dataMov = text(row, "DataMov");
        line.hora = text(row, "Hora");
        sale.lines << line;
    }

    // Only receivables of type 'R' for this sale are read, and only for a sale on credit; any
    // other sale keeps an empty instalment list.
    if (sale.onCredit()) {
        for (const QSqlRecord& row :
             db.select(QStringLiteral("SELECT NumeroDoc, DataVencimento, Valor FROM ContasPagRec "
                                      "WHERE IdMov = ? AND Tipo = 'R' ORDER BY DataVencimento, Sequencia"),
                       {numero}))
            sale.instalments << Instalment{
                text(row, "NumeroDoc"), store::DateFromDb(text(row, "DataVencimento")), number(row, "Valor")};
    }
    return sale;
}

// TipoMov is compared as text; MAX over no rows yields NULL, which converts to 0.
qint64 SaleRecord::lastClosed(store::Database& db) {
    return db
        .scalar(QStringLiteral("SELECT MAX(Numero) FROM IdMovimento WHERE TipoMov >= '20' AND SitConta = 'F' "
                               "AND TipoVenda <> 'CANCELADO'"))
        .toLongLong();
}

QString SaleRecord::paymentText() const {
    return (tipoPgto + QLatin1Char(' ') + dadosPgto).trimmed();
}

QList<SaleRecord::Line> SaleRecord::listedLines() const {
    QList<Line> listed;
    for (const Line& line : lines)
        if (!line.kitComponent()) listed << line;
    return listed;
}

QDate SaleRecord::date() const {
    // The first line's DataMov wins over the header's DataEmissao, and time() makes the same
    // choice, so date and time never come from different sources.
    return store::DateFromDb(lines.isEmpty() ? dataEmissao : lines.front().dataMov);
}

QString SaleRecord::time() const {
    return lines.isEmpty() ? horaEmissao : lines.front().hora;
}

} // namespace sales
