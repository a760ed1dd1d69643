#pragma once

#include "stock/Estorno.h"
#include "stock/MovementTypes.h"
#include "stock/MovementWriter.h"
#include "stock/SalesSlots.h"
#include "store/Numbers.h"

#include "StockFixture.h"

#include <QMap>

namespace testing_support {

// A shop with closed documents to reverse, written as the sale and entry screens write
// them: a seller at register 002 working on 05/03/2024, two decimals, products with stock
// control and sales this month and this year, one without stock control, and a kit of two
// notebooks and a rubber that has stock of its own.
class EstornoFixture : public StockFixture {
protected:
    static inline const QDate workingDate{2024, 3, 5};

    void SetUp() override {
        StockFixture::SetUp();
        ctx.company->update({{QStringLiteral("Casas"), 2}, {QStringLiteral("Casas2"), 2}});
        ctx.session.setUser(QStringLiteral("0001"), QStringLiteral("ANA"), QStringLiteral("002"));
        ctx.session.setWorkingDate(QStringLiteral("05/03/2024"));
        addItem(QStringLiteral("000001"), QStringLiteral("CANETA"), 1, 10, 5, 20);
        addItem(QStringLiteral("000002"), QStringLiteral("CADERNO"), 1, 40, 1, 3);
        addItem(QStringLiteral("000003"), QStringLiteral("BORRACHA"), 1, 30, 0, 0);
        addItem(QStringLiteral("000004"), QStringLiteral("ENCADERNACAO"), 0, 0, 0, 0);
        addItem(QStringLiteral("000010"), QStringLiteral("KIT ESCOLAR"), 1, 7, 0, 0);
        for (const auto& [component, quant] : {std::pair{"000002", 2}, std::pair{"000003", 1}})
            ctx.db().exec(QStringLiteral("INSERT INTO Composicao (Codigo, CodComp, Quant) VALUES (?, ?, ?)"),
                          {QStringLiteral("000010"), QString::fromLatin1(component), quant});
        ctx.db().exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000042', 'JOANA')"));
        ctx.db().exec(
            QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES ('000007', 'DISTRIBUIDORA')"));
    }

    void addItem(const QString& code, const QString& name, int estoque, double quant, double month,
                 double ano) {
        ctx.db().exec(
            QStringLiteral(
                "INSERT INTO Produtos (Codigo, CodBarra, Descricao, Unidade, Referencia, Imagem, Estoque, "
                "Quant, QuantInicial, Vendas, VendasAno, Duv, Pc, Pv, Pv2, Pv3, Pv4, PS) "
                "VALUES (?, '', ?, 'UN', ?, '', ?, ?, 0, ?, ?, '', 1, 5, 0, 0, 0, 'P')"),
            {code, name, QStringLiteral("REF-") + code, estoque, quant, slots({month}), ano});
    }

    stock::MovementWriter writer() {
        return stock::MovementWriter(ctx.db(), [] { return QDateTime(workingDate, QTime(10, 0)); });
    }

    // A line of a sale: `preTot` for `quant` units.
    static stock::MovementLine line(const QString& code, const QString& descricao, double quant,
                                    double preTot, const QString& sinal = QStringLiteral("+")) {
        stock::MovementLine l;
        l.natMov = QStringLiteral("S");
        l.sinal = sinal;
        l.tipoMov = stock::MovementTypes::venda;
        l.dataMov = workingDate;
        l.conta = 999;
        l.sitConta = QStringLiteral("A");
        l.descricao = descricao;
        l.codProd = code;
        l.vendedor = QStringLiteral("0001");
        l.cliente = QStringLiteral("000042");
        l.quant = quant;
        l.unidade = QStringLiteral("UN");
        l.preCompra = 1;
        l.preUnit = preTot / quant;
        l.preTot = preTot;
        l.documento = QStringLiteral("BALCAO");
        return l;
    }

    struct Document {
        qint64 numero = 0;
        int ordem = 0;
    };

    // A closed counter sale to customer 000042 of: 2 pens for 10.00, 3 kits for 18.00, a
    // binding (no stock control) for 3.00, an extra item "EMBALAGEM" for 1.50 and a discount
    // "DESCONTO" of 2.00; its value is 30.50.
    Document closedSale() {
        stock::MovementWriter w = writer();
        const qint64 numero = w.open({stock::MovementTypes::venda, QStringLiteral("BALCAO"),
                                      QStringLiteral("0001"), QStringLiteral("000042"), workingDate});
        const auto add = [&](stock::MovementLine l) {
            l.numero = numero;
            if (l.codProd == stock::MovementWriter::freeLine)
                w.addLine(l, stock::MovementWriter::Stock::Keep);
            else
                w.addSaleLine(l, workingDate, 2);
        };
        add(line(QStringLiteral("000001"), QStringLiteral("CANETA"), 2, 10));
        add(line(QStringLiteral("000010"), QStringLiteral("KIT ESCOLAR"), 3, 18));
        add(line(QStringLiteral("000004"), QStringLiteral("ENCADERNACAO"), 1, 3));
        add(line(stock::MovementWriter::freeLine, QStringLiteral("EMBALAGEM"), 1, 1.5));
        add(line(stock::MovementWriter::freeLine, QStringLiteral("DESCONTO"), 1, 2, QStringLiteral("-")));
        return close(w, numero, 30.5);
    }

    // A closed purchase from supplier 000007 of 5 notebooks at 2.00 (value 10.00).
    Document closedEntry(const QString& supplier = QStringLiteral("000007")) {
        stock::MovementWriter w = writer();
        const qint64 numero = w.open({stock::MovementTypes::compra, QStringLiteral("NF 123"),
                                      QStringLiteral("0001"), supplier, workingDate});
        stock::MovementLine l = line(QStringLiteral("000002"), QStringLiteral("CADERNO"), 5, 10);
        l.numero = numero;
        l.natMov = QStringLiteral("E");
        l.tipoMov = stock::MovementTypes::compra;
        l.conta = 0;
        l.sitConta = QStringLiteral("F");
        l.preCompra = 2;
        l.cliente = supplier;
        l.documento = QStringLiteral("NF 123");
        w.addLine(l);
        return close(w, numero, 10);
    }

    Document close(stock::MovementWriter& w, qint64 numero, double valor) {
        stock::Closing closing;
        closing.dataSaida = workingDate;
        closing.tipoPgto = QStringLiteral("DINHEIRO");
        closing.valorConta = valor;
        closing.tipoVenda = QStringLiteral("A VISTA");
        return {numero, *w.close(numero, closing)};
    }

    // The screen with the document of that kind and order number listed.
    void list(stock::Estorno& screen, const Document& d, const QString& kind = stock::Estorno::saidas) {
        screen.txtTipoMov = kind;
        screen.txtCupom = QString::number(d.ordem);
        ASSERT_TRUE(screen.btnListar());
    }

    // Marks the listed line of that product code (or of that free line's description).
    static void mark(stock::Estorno& screen, const QString& line) {
        bool found = false;
        for (stock::Estorno::Line& l : screen.lines)
            if (l.codProd == line || (l.codProd == stock::MovementWriter::freeLine && l.descricao == line))
                found = l.marked = true;
        ASSERT_TRUE(found) << line.toStdString();
    }

    // Reverses the marked lines, answering Yes to the first question and `cash` to the second.
    bool reverse(stock::Estorno& screen, bool cash) {
        prompter.answer(true);
        prompter.answer(cash);
        return screen.btnEstornar();
    }

    // What a reversal changes on a product: stock, this month's sales, this year's sales.
    struct Figures {
        double quant = 0, month = 0, ano = 0;
        bool operator==(const Figures&) const = default;
        friend void PrintTo(const Figures& f, std::ostream* os) {
            *os << "{Quant " << f.quant << ", month " << f.month << ", year " << f.ano << "}";
        }
    };
    QMap<QString, Figures> figures() {
        QMap<QString, Figures> all;
        for (const QSqlRecord& r : ctx.db().select(
                 QStringLiteral("SELECT Codigo, Quant, Vendas, VendasAno FROM Produtos ORDER BY Codigo")))
            all.insert(r.value(0).toString(),
                       {r.value(1).toDouble(),
                        stock::SalesSlots::slot(r.value(2).toString(), stock::SalesSlots::currentMonth),
                        r.value(3).toDouble()});
        return all;
    }

    double valorConta(qint64 numero) {
        return ctx.db()
            .scalar(QStringLiteral("SELECT ValorConta FROM IdMovimento WHERE Numero = ?"), {numero})
            .toDouble();
    }
    // The cash rows as "Numero|Tipo|Conta|Descricao|Valor|TipoPgto|IdMov|Data", in order.
    QStringList cashRows() {
        QStringList rows;
        for (const QSqlRecord& r :
             ctx.db().select(QStringLiteral("SELECT Numero, Tipo, Conta, Descricao, Valor, TipoPgto, IdMov, "
                                            "Data FROM Caixa ORDER BY Sequencia")))
            rows << QStringList{r.value(0).toString(),
                                r.value(1).toString(),
                                r.value(2).toString(),
                                r.value(3).toString(),
                                store::FormatNumber(r.value(4).toDouble(), 2),
                                r.value(5).toString(),
                                r.value(6).toString(),
                                r.value(7).toString()}
                        .join(QLatin1Char('|'));
        return rows;
    }
    qint64 componentLines(qint64 numero) {
        return ctx.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM Movimentos WHERE Numero = ? AND Conta = '777'"),
                    {numero})
            .toLongLong();
    }
};

} // namespace testing_support
