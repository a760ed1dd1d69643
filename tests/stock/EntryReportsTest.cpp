// The reports of entries and purchases, and of the expiry lots: which documents and lines
// each one takes, their grouping and their totals.
#include "stock/EntryReports.h"
#include "context/CompanyRecord.h"
#include "reports/RecordingPageSink.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRefused.h"
#include "reports/UsrXRel.h"
#include "shell/AllReports.h"
#include "stock/MovementWriter.h"
#include "store/Database.h"
#include "store/Dates.h"

#include "support/PrintedLines.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using reports::RecordingPageSink;
using reports::ReportInputs;
using reports::UsrXRel;
using Lines = QList<QStringList>;

namespace {

// Cells are read as UTF-8, so accented expected text such as "NÃO CADASTRADO" compares equal.
QStringList row(std::initializer_list<const char*> cells) {
    QStringList list;
    for (const char* cell : cells)
        list << QString::fromUtf8(cell);
    return list;
}

class EntryReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A separate connection to the test database. `t` is declared first, so it is built before
        // and destroyed after `db`.
        db = t.openAnother();
        // Casas 0 and Casas2 2 match the expected rows: quantities print with no decimals ("5")
        // and money with two ("1,50").
        db->exec(QStringLiteral("UPDATE Empresa SET Casas = 0, Casas2 = 2"));
        // The company record is loaded after the update, so it sees those settings.
        company = std::make_unique<context::CompanyRecord>(*db);
        company->load();
        db->exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Unidade, Imagem, Estoque, QuantInicial, "
                           "Quant) VALUES ('000001', 'AGUA', 'UN', '', 1, 0, 0)"));
        db->exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Unidade, Imagem, Estoque, QuantInicial, "
                           "Quant) VALUES ('000002', 'SABAO', 'CX', '', 1, 0, 0)"));
        db->exec(
            QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES ('000010', 'DISTRIBUIDORA SOL')"));
        db->exec(QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES ('000020', 'ATACADO LUA')"));

        // A closed purchase with freight, a later purchase from another supplier, a transfer
        // (no money: no purchase), a sale, and a purchase after the period.
        purchase = document("01", "NF 10", "000020", 1, 5, {{"000001", 5, 1.5, 2.5}, {"000002", 3, 1.25, 4}});
        // This closing's type of sale and payment appear in the document report as "A VISTA -
        // DINHEIRO".
        ASSERT_TRUE(writer().close(purchase, {QDate(2024, 3, 1), QStringLiteral("DINHEIRO"), QString(), 11.25,
                                              QStringLiteral("A VISTA")}));
        // NF 7 from 000010 on 4 March: 10 × 1.40 = 14.00.
        document("01", "NF 7", "000010", 4, 0, {{"000001", 10, 1.4, 2.5}});
        // Type 02 with a cost of 0, so it adds goods worth 0,00.
        document("02", "TRANSF 1", "000010", 5, 0, {{"000002", 2, 0, 4}});
        // Type 20 is not below "20", so its lines are exits.
        sale = document("20", "BALCAO", "", 5, 0, {{"000001", 1, 0, 2.5}});
        // Day 32 is 1 April, outside every March period.
        document("01", "NF 99", "000010", 31 + 1, 0, {{"000002", 1, 2, 4}});
    }

    stock::MovementWriter writer() { return stock::MovementWriter(*db); }

    struct Line {
        const char* code;
        double quant, cost, price;
    };
    // A document of the type on the day of March 2024 (32: 1 April), with its lines.
    qint64 document(const char* tipo, const char* documento, const char* cliente, int day, double frete,
                    std::initializer_list<Line> lines) {
        // Day 1 is 1 March, so the day number counts from the first of the month.
        const QDate date = QDate(2024, 3, 1).addDays(day - 1);
        stock::MovementWriter w = writer();
        // `open` returns the new document's number, which every line must carry.
        const qint64 numero = w.open({QLatin1String(tipo), QLatin1String(documento), QStringLiteral("0001"),
                                      QLatin1String(cliente), date, frete});
        for (const Line& l : lines) {
            stock::MovementLine m;
            m.numero = numero;
            m.tipoMov = QLatin1String(tipo);
            // Types are compared as strings. Those below "20" (01, 02) are entries, and the rest
            // exits.
            m.natMov = m.tipoMov < QLatin1String("20") ? QStringLiteral("E") : QStringLiteral("S");
            m.dataMov = date;
            m.codProd = QLatin1String(l.code);
            // Only the two products of the setup are used, so description and unit follow from the
            // code.
            m.descricao =
                m.codProd == QLatin1String("000001") ? QStringLiteral("AGUA") : QStringLiteral("SABAO");
            m.unidade = m.codProd == QLatin1String("000001") ? QStringLiteral("UN") : QStringLiteral("CX");
            m.cliente = QLatin1String(cliente);
            m.documento = QLatin1String(documento);
            m.quant = l.quant;
            m.preCompra = l.cost;
            m.preUnit = l.price;
            // Entries are valued at cost and exits at sale price.
            m.preTot = m.isEntry() ? l.quant * l.cost : l.quant * l.price;
            w.addLine(m);
        }
        return numero;
    }

    // Each build starts from an empty sink, and issues the report dated 05/03/2026, the date the
    // lots report measures its days from. It returns what the catalogue's build returns, which the
    // tests expect to be 1.
    int build(const QString& code, const QVariantMap& params = {}) {
        sink = RecordingPageSink();
        UsrXRel x(sink);
        ReportInputs in{*db, company.get(), params};
        in.date = QStringLiteral("05/03/2026");
        return shell::allReports().build(code, x, in);
    }
    Lines allLines() const {
        Lines result;
        for (const testing_support::PrintedLine& line : testing_support::printedLines(sink))
            result << line.texts;
        return result;
    }
    // The lines under the column headings (the row that starts with `firstHeading`).
    Lines data(const QString& firstHeading) const {
        Lines result;
        bool under = false;
        for (const QStringList& line : allLines()) {
            // Tested before the heading match, so the heading row is skipped and only rows after
            // it are collected.
            if (under) result << line;
            if (line.value(0) == firstHeading) under = true;
        }
        return result;
    }
    QStringList texts() const {
        QStringList all;
        for (const QStringList& line : allLines())
            all << line;
        return all;
    }
    // The text of the refusal, empty when the report was built.
    QString refusal(const QString& code, const QVariantMap& params) {
        try {
            build(code, params);
        } catch (const reports::ReportRefused& e) {
            return e.text();
        }
        return {};
    }

    testing_support::TestDatabase t{testing_support::TestDatabase::Start::CurrentLevel};
    std::unique_ptr<store::Database> db;
    std::unique_ptr<context::CompanyRecord> company;
    RecordingPageSink sink;
    qint64 purchase = 0, sale = 0;
};

// Params for all of March 2024, with an optional movement type.
QVariantMap march(const char* tipo = nullptr) {
    QVariantMap params{{QStringLiteral("de"), QStringLiteral("01/03/2024")},
                       {QStringLiteral("ate"), QStringLiteral("31/03/2024")}};
    if (tipo) params.insert(QStringLiteral("tipo"), QLatin1String(tipo));
    return params;
}

} // namespace

TEST_F(EntryReportsTest, OneEntryDocumentWithItsCostsAndTotal) {
    // A kit's component received with it is part of the kit's line: neither listed nor summed.
    stock::MovementLine component = *writer().line(
        db->scalar(QStringLiteral("SELECT MIN(Sequencia) FROM Movimentos WHERE Numero = ?"), {purchase}).toLongLong());
    component.conta = 777;
    component.codProd = QStringLiteral("000002");
    writer().addLine(component, stock::MovementWriter::Stock::Keep);
    ASSERT_EQ(build(QStringLiteral("RELDOCENTRA"), {{QStringLiteral("numero"), QString::number(purchase)}}),
              1);
    // The order number printed in the header is the one stored for the document.
    const QString ordem =
        db->scalar(QStringLiteral("SELECT Ordem FROM IdMovimento WHERE Numero = ?"), {purchase}).toString();
    const QStringList shown = texts();
    for (const QString& expected :
         {QStringLiteral("RELATÓRIO DE ENTRADAS DE MERCADORIAS"),
          QStringLiteral("      ORDEM Nº ") + ordem + QStringLiteral("      DATA: 01/03/2024"),
          QStringLiteral("FORNECEDOR: 000020 - ATACADO LUA"),
          QStringLiteral("DOCUMENTO: NF 10      TIPO: 01 - COMPRAS"),
          QStringLiteral("PAGAMENTO: A VISTA - DINHEIRO"), QStringLiteral("FRETE: 5,00")})
        EXPECT_TRUE(shown.contains(expected)) << expected.toStdString() << "\n"
                                              << shown.join(QLatin1Char('|')).toStdString();
    // Per line: code, description, quantity, unit, cost, price and quantity × cost (5 × 1,50 =
    // 7,50).
    EXPECT_EQ(
        data(QStringLiteral("Código")),
        (Lines{row({"000001", "AGUA", "5", "UN", " 1,50", " 2,50", " 7,50"}),
               row({"000002", "SABAO", "3", "CX", " 1,25", " 4,00", " 3,75"}), row({"TOTAL", " 11,25"})}));
}

TEST_F(EntryReportsTest, AnEntryDocumentThatIsNotThereIsRefused) {
    // A sale's number, an unknown number, a non-number and an empty value must all give the same
    // refusal.
    for (const QString& numero :
         {QString::number(sale), QStringLiteral("999999"), QStringLiteral("abc"), QString()}) {
        SCOPED_TRACE(numero.toStdString());
        EXPECT_EQ(refusal(QStringLiteral("RELDOCENTRA"), {{QStringLiteral("numero"), numero}}),
                  QStringLiteral("Documento não encontrado!"));
    }
}

TEST_F(EntryReportsTest, EntriesOfThePeriodByProduct) {
    // Every kind of entry counts; the sale and April's purchase do not.
    ASSERT_EQ(build(QStringLiteral("RELENTRADA"), march()), 1);
    EXPECT_TRUE(texts().contains(QStringLiteral("      PERÍODO: 01/03/2024 A 31/03/2024")));
    EXPECT_EQ(data(QStringLiteral("Código")), (Lines{row({"000001", "AGUA", "UN", "15", " 1,43", " 21,50"}),
                                                     row({"000002", "SABAO", "CX", "5", " 0,75", " 3,75"}),
                                                     row({"TOTAL DE ENTRADAS", " 25,25"})}));

    // The type given as "2" is expected to select type 02, so only the transfer is listed.
    ASSERT_EQ(build(QStringLiteral("RELENTRADA"), march("2")), 1);
    EXPECT_TRUE(texts().contains(
        QStringLiteral("      TIPO: 02 - TRANSFERÊNCIA ENTRE LOJAS      PERÍODO: 01/03/2024 A 31/03/2024")));
    EXPECT_EQ(data(QStringLiteral("Código")), (Lines{row({"000002", "SABAO", "CX", "2", " 0,00", " 0,00"}),
                                                     row({"TOTAL DE ENTRADAS", " 0,00"})}));
}

TEST_F(EntryReportsTest, PurchasesOfThePeriodBySupplier) {
    // The transfer moves goods without money: it is no purchase.
    ASSERT_EQ(build(QStringLiteral("RELCOMPRAS"), march()), 1);
    EXPECT_EQ(data(QStringLiteral("Data")),
              (Lines{row({"FORNECEDOR: 000010 - DISTRIBUIDORA SOL"}),
                     row({"04/03/2024", "NF 7", "000001", "AGUA", "10", "UN", " 1,40", " 14,00"}),
                     row({"SUB-TOTAL", " 14,00"}), row({"FORNECEDOR: 000020 - ATACADO LUA"}),
                     row({"01/03/2024", "NF 10", "000001", "AGUA", "5", "UN", " 1,50", " 7,50"}),
                     row({"01/03/2024", "NF 10", "000002", "SABAO", "3", "CX", " 1,25", " 3,75"}),
                     row({"SUB-TOTAL", " 11,25"}), row({"TOTAL DE COMPRAS", " 25,25"})}));

    // May has no document, so only the grand total, 0,00, is printed.
    ASSERT_EQ(build(QStringLiteral("RELCOMPRAS"), {{QStringLiteral("de"), QStringLiteral("01/05/2024")},
                                                   {QStringLiteral("ate"), QStringLiteral("31/05/2024")}}),
              1);
    EXPECT_EQ(data(QStringLiteral("Data")), (Lines{row({"TOTAL DE COMPRAS", " 0,00"})}));
}

TEST_F(EntryReportsTest, ActiveLotsByExpiryDate) {
    const struct {
        int lote;
        const char* code;
        const char* validade;
        const char* ativo;
    } lots[] = {
        {1, "000001", "20260320", "S"}, {2, "000002", "20260301", "S"}, {3, "000001", "20260501", "S"},
        {4, "000001", "20260310", "N"}, {5, "000009", "20260404", "S"},
    };
    // Lot 4 is inactive and is left out of every expected list. Lot 5's product does not exist and
    // prints as "NÃO CADASTRADO".
    for (const auto& l : lots)
        db->exec(
            QStringLiteral("INSERT INTO Validade (Lote, CodProd, Quant, DataInclusao, DataValidade, Local, "
                           "Ativo) VALUES (?, ?, 2, '20240101', ?, 'GELADEIRA', ?)"),
            {l.lote, QLatin1String(l.code), QLatin1String(l.validade), QLatin1String(l.ativo)});
    // Ordered by expiry date: 01/03, 20/03, 04/04, 01/05 of 2026. Lot numbers print as five
    // digits.
    const Lines all{row({"00002", "000002", "SABAO", "2", "01/01/2024", "01/03/2026", "GELADEIRA"}),
                    row({"00001", "000001", "AGUA", "2", "01/01/2024", "20/03/2026", "GELADEIRA"}),
                    row({"00005", "000009", "NÃO CADASTRADO", "2", "01/01/2024", "04/04/2026", "GELADEIRA"}),
                    row({"00003", "000001", "AGUA", "2", "01/01/2024", "01/05/2026", "GELADEIRA"})};

    ASSERT_EQ(build(QStringLiteral("LOTES")), 1);
    EXPECT_TRUE(texts().contains(QStringLiteral("RELATÓRIO DE LOTES DE PRODUTOS")));
    EXPECT_EQ(data(QStringLiteral("Lote")), all);
    // Within 30 days of the report's date, the expired lot included.
    ASSERT_EQ(build(QStringLiteral("LOTES"), {{QStringLiteral("dias"), QStringLiteral("30")}}), 1);
    EXPECT_TRUE(texts().contains(QStringLiteral("      VENCENDO ATÉ 04/04/2026      EMISSÃO: 05/03/2026")));
    EXPECT_EQ(data(QStringLiteral("Lote")), all.mid(0, 3));
    // A number of days that is not a number is refused.
    EXPECT_EQ(refusal(QStringLiteral("LOTES"), {{QStringLiteral("dias"), QStringLiteral("trinta")}}),
              QStringLiteral("Informe o número de dias!"));
}
