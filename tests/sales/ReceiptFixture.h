/*
 * Gives each receipt test a shop ready to sell from. SetUp fills the company record, adds a
 * seller, a customer and two products, writes a narrow receipt layout to the workstation's layout
 * file, and points the printer port at a file in the test's directory. addSale then opens a
 * movement, adds one line per item and closes it with a total it works out itself. Every sale is
 * stamped by a fixed clock, so the printed time never changes. addCashSale is the one mixed sale
 * most tests share.
 */
#pragma once

#include "sales/ReceiptLayout.h"
#include "stock/MovementWriter.h"
#include "support/ContextFixture.h"

#include <QDateTime>

namespace testing_support {

// A shop with its heading, a seller, a customer and two products, and closed sales written
// straight into IdMovimento and Movimentos by the movement writer, on a fixed clock.
class ReceiptFixture : public ContextFixture {
protected:
    // Runs first, because every step after it uses ctx and its database.
    void SetUp() override {
        ContextFixture::SetUp();
        // Accented names are stored as typed, and the expected receipts print them without
        // accents. Modelo starts empty, and the model test overrides it case by case.
        ctx.company->update({{QStringLiteral("Nome"), QStringLiteral("LOJA DO ZÉ")},
                             {QStringLiteral("Endereco"), QStringLiteral("RUA DA PAZ, 10")},
                             {QStringLiteral("Cidade"), QStringLiteral("SÃO PAULO")},
                             {QStringLiteral("UF"), QStringLiteral("SP")},
                             {QStringLiteral("CGC"), QStringLiteral("12.345.678/0001-90")},
                             {QStringLiteral("CadEst"), QStringLiteral("110.042.490.114")},
                             {QStringLiteral("DDD"), QStringLiteral("11")},
                             {QStringLiteral("Telefone"), QStringLiteral("5555-1234")},
                             {QStringLiteral("Moeda"), QStringLiteral("R$")},
                             {QStringLiteral("Casas"), 2},
                             {QStringLiteral("Casas2"), 2},
                             {QStringLiteral("Modelo"), QString()},
                             {QStringLiteral("ComissaoVendedor"), 0},
                             {QStringLiteral("Comissao"), 0},
                             {QStringLiteral("Bloqueio"), 0}});
        // Seller 0001 is the seller of every sale addSale writes; the credit test's 5% commission
        // line comes from this row's commission.
        ctx.db().exec(
            QStringLiteral("INSERT INTO Vendedores (Codigo, Nome, Comissao) VALUES ('0001', 'ANA', 5)"));
        ctx.db().exec(QStringLiteral(
            "INSERT INTO Clientes (Codigo, Nome, CGC, Fone, Endereco, Numero, Bairro, Cidade, UF) "
            "VALUES ('000042', 'JOANA DA SILVA', '123.456.789-09', '3333-4444', 'RUA DAS FLORES', "
            "'12', 'CENTRO', 'CAMPINAS', 'SP')"));
        // Each product has a reference for the wide layout's reference column. The coffee's unit
        // here is PC, yet receipts print the sale line's unit, which Item defaults to UN.
        ctx.db().exec(QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Referencia, Unidade, Imagem) "
                                     "VALUES ('000001', 'CAFÉ TORRADO', 'REF-CAFE', 'PC', '')"));
        ctx.db().exec(QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Referencia, Unidade, Imagem) "
                                     "VALUES ('000002', 'CESTA BÁSICA', 'KIT-1', 'UN', '')"));
        // The layout of these tests: narrow enough to read the receipts at a glance.
        sales::ReceiptLayout layout;
        // setLayout in the printer tests replaces only these ten values, keeping the message and
        // condensado set below.
        layout.p = {24, 0, 0, 44, 16, 5, 3, 7, 2, 1};
        layout.message = QStringLiteral("VOLTE SEMPRE!");
        layout.condensado = 0;
        ASSERT_TRUE(layout.write(layoutPath()));
        // Printing goes to a plain file in the temporary directory, so no receipt from these tests
        // reaches a real port.
        ctx.settings.SaveSetting(QStringLiteral("PortaImpressora"), printedFile());
    }

    QString layoutPath() const { return sales::ReceiptLayout::filePath(ctx.workstation); }
    QString printedFile() const { return dir.filePath(QStringLiteral("cupom.prn")); }

    // An Item given only code, description, quantity and price is an ordinary sold line: sign +,
    // conta 999, unit UN.
    struct Item {
        const char* codProd;
        const char* descricao;
        double quant, preUnit;
        const char* sinal = "+";
        int conta = 999;
        const char* unidade = "UN";
    };
    // A Sale left at its defaults is a cash sale paid in money, to no customer, with no change.
    struct Sale {
        QList<Item> items;
        const char* cliente = "";
        const char* tipoVenda = "A VISTA";
        const char* tipoPgto = "DINHEIRO";
        const char* dadosPgto = "";
        double troco = 0;
    };

    // Writes and closes a sale of 10/03/2025 at 14:05:09; its number.
    qint64 addSale(const Sale& sale) {
        // The injected clock fixes the time written on the movement, so every receipt shows the
        // same time of day.
        stock::MovementWriter writer(ctx.db(), [] { return QDateTime(QDate(2025, 3, 10), QTime(14, 5, 9)); });
        const QDate date(2025, 3, 10);
        const qint64 numero = writer.open({QStringLiteral("20"), QStringLiteral("BALCAO"),
                                           QStringLiteral("0001"), QLatin1String(sale.cliente), date});
        double total = 0;
        for (const Item& item : sale.items) {
            stock::MovementLine line;
            line.numero = numero;
            line.natMov = QStringLiteral("S");
            line.sinal = QLatin1String(item.sinal);
            line.tipoMov = QStringLiteral("20");
            line.dataMov = date;
            line.conta = item.conta;
            line.sitConta = QStringLiteral("A");
            line.descricao = QString::fromUtf8(item.descricao);
            line.codProd = QLatin1String(item.codProd);
            line.vendedor = QStringLiteral("0001");
            line.cliente = QLatin1String(sale.cliente);
            line.quant = item.quant;
            line.unidade = QLatin1String(item.unidade);
            line.preUnit = item.preUnit;
            line.preTot = item.quant * item.preUnit;
            line.documento = QStringLiteral("BALCAO");
            writer.addLine(line, stock::MovementWriter::Stock::Keep);
            // Component lines (conta 777) stay out of the total, and a line whose sign isn't + is
            // subtracted. In addCashSale this gives 25 + 80 - 10.5 = 94.5.
            if (item.conta != 777) total += line.sinal == QLatin1String("+") ? line.preTot : -line.preTot;
        }
        stock::Closing closing;
        closing.tipoPgto = QLatin1String(sale.tipoPgto);
        closing.dadosPgto = QLatin1String(sale.dadosPgto);
        closing.valorConta = total;
        closing.tipoVenda = QLatin1String(sale.tipoVenda);
        closing.troco = sale.troco;
        closing.cliente = QLatin1String(sale.cliente);
        // EXPECT rather than ASSERT, because a fatal assertion can't return from a function that
        // returns a value; the number comes back even if closing failed.
        EXPECT_TRUE(writer.close(numero, closing));
        return numero;
    }

    // Sale: coffee, a kit with its two component lines, a discount.
    qint64 addCashSale() {
        // The first line has no description, so the receipt falls back to the product's. The two
        // 777 lines are the kit's components. The 4.50 change over the 94.50 total makes the 99.00
        // paid shown when ValorPago is on.
        return addSale({{{"000001", "", 2, 12.5},
                         {"000002", "CESTA BÁSICA Nº 1 COM AÇÃO DE GRAÇAS", 1, 80},
                         {"000001", "CAFÉ (COMPONENTE)", 1, 12.5, "+", 777},
                         {"000009", "AÇÚCAR (COMPONENTE)", 2, 4, "+", 777},
                         {"000000", "DESCONTO DE 10,00%", 1, 10.5, "-", 999, "DES"}},
                        "",
                        "A VISTA",
                        "DINHEIRO",
                        "",
                        4.5});
    }
};

} // namespace testing_support
