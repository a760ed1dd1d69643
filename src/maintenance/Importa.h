#pragma once

#include "maintenance/ProductImport.h"
#include "maintenance/SaleLineFile.h"
#include "maintenance/TabRecords.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace context {
struct AppContext;
}
namespace maintenance {

// The import screen: reads a product file or a sale-lines file into its grid for the user
// to look over, then adds the products to the catalogue, or hands the sale lines to a new
// exit document.
class Importa {
public:
    using Progress = ProductImport::Progress;

    static inline const QString produtos = QStringLiteral("PRODUTOS");
    static inline const QString movimentos = QStringLiteral("MOVIMENTOS");
    static inline const QString dialogProdutos = QStringLiteral("Procurar arquivo de produtos a importar");
    static inline const QString dialogMovimentos = QStringLiteral("Procurar arquivo de movimento a importar");
    // The file dialogs' filter ("Arquivos .txt|*.txt;") as the Linux dialog writes it.
    static inline const QString dialogFilter = QStringLiteral("Arquivos .txt (*.txt)");
    static inline const QString sucesso = QStringLiteral("Importação efetivada com sucesso!");
    static inline const QString nenhumProduto = QStringLiteral("Nenhum produto foi incluído.");
    static inline const QString semRegistros = QStringLiteral("Não há registros para importar.");
    static inline const QString negada = QStringLiteral("Permissão de acesso negada!");
    static inline const QString confirmaBaixa =
        QStringLiteral("Tem certeza que deseja efetuar a baixa dos produtos relacionados?");
    static inline const QString semTelaSaidas =
        QStringLiteral("A tela de documentos de saída ainda não está disponível, nada foi alterado.");
    static inline const QString ocorrencias = QStringLiteral("Ocorrências da importação");

    explicit Importa(context::AppContext& ctx);

    QString grdTitle;        // GrdLst's title: produtos, movimentos or empty
    QStringList grdHeadings; // GrdLst's columns
    QString lblStatus;
    QString result = QStringLiteral("CANCELAR"); // "OK" once something was added or handed on

    // GrdLst's rows, read from the file shown.
    int rowCount() const;
    QString cell(int row, int column) const;

    // BtnImportaPro with the file chosen in its dialog (empty: nothing happens).
    void btnImportaPro(const QString& path);
    // BtnImportaMov with the file chosen in its dialog (empty: nothing happens).
    void btnImportaMov(const QString& path);
    // BtnEfetivar: adds the products, or opens the exit document with the sale lines.
    void btnEfetivar(const Progress& progress = {});

    // What the last product import reported (for the list window and the tests).
    const ProductImport::Result& lastImport() const { return lastImport_; }

    static QString status(int count);

private:
    bool readFile(const QString& path, QByteArray& bytes);
    void showProblems(const QList<TabRecords::Problem>& problems);
    void addProducts(const Progress& progress);
    void handLines();

    context::AppContext& ctx_;
    QList<TabRecords::Record> records_;
    int stoppedAt_ = 0;
    QList<sales::ImportedLine> lines_;
    ProductImport::Result lastImport_;
};

} // namespace maintenance
