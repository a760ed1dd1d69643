#pragma once

#include "stock/EntryHeader.h"
#include "stock/PurchasePayment.h"
#include "stock/StockEntry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace context {
struct AppContext;
}
namespace stock {

// The entry screen: product lines typed one by one raise stock, cost and price at once (see
// StockEntry); the document is closed through the purchase closing dialog, deleted whole,
// or, when it carries money and has none, left as cancelled.
class Entradas {
public:
    static inline const QString notFound = QStringLiteral("Código não cadastrado !");
    static inline const QString notFoundBarcode = QStringLiteral(
        "Código não cadastrado !\n"
        "Talvez seja porque você marcou a opção 'Utilizar código de barras'\n"
        "e está informando o código normal.\n"
        "Se você não estiver utilizando código de barras,\n"
        "desmarque esta opção!");
    static inline const QString noCodeOrQuantity = QStringLiteral("Não pode incluir, informe código ou quantidade!");
    static inline const QString noCost = QStringLiteral("Não pode incluir, informe preço de compra!");
    static inline const QString badDate = QStringLiteral("Data inválida!");
    static inline const QString noValue = QStringLiteral("Não pode fechar documento sem valor!");
    static inline const QString closed = QStringLiteral("Documento de entradas/compras fechado!");
    static inline const QString askDelete = QStringLiteral("Tem certeza que deseja excluir este documento?");
    static inline const QString deleted = QStringLiteral("Documento excluído com sucesso!");
    static inline const QString denied = QStringLiteral("Permissão de acesso negada!");
    static inline const QString askBarcode = QStringLiteral("Digite o código de barras");
    static inline const QString closeFirst =
        QStringLiteral("Feche o documento com o botão OK (F9) antes de sair desta tela!");

    // One row of `LstEntradas`.
    struct Row {
        qint64 sequencia = 0;
        QString seq; // "00001"
        QString codigo;
        QString descricao;
        QString referencia;
        QString quant;
        QString unidade;
        QString pc;
        QString pv;
        QString total;
    };
    static QStringList columns();

    Entradas(context::AppContext& ctx, EntryHeader header);

    QString lblDocumento;
    QString lblFornecedor;
    QString txtCodigo;
    QString lblDescricao;
    QString lblUnidade;
    QString txtQuant;
    QString txtPc;
    QString txtVencimento;
    QString txtLocal;
    QString txtRef1;
    QString txtRef2;
    QList<Row> lstEntradas;
    QString lblTotalItens;
    QString lblTotal;

    bool validade = false; // expiry date and place shown
    bool ref = false;      // the two reference lists shown
    bool codBarra = false; // the code box takes barcodes
    QString nomeRef1;
    QString nomeRef2;
    QStringList locais;
    QStringList refs1;
    QStringList refs2;

    QString focus;
    QString result = QStringLiteral("CANCELAR"); // "OK" once closed or deleted

    // Shows the purchase closing dialog for the total; its answer, or nothing when the
    // user cancelled. Set by whoever shows the screen.
    std::function<std::optional<PurchasePayment>(double total, bool reopened)> closingDialog;

    bool load();
    // The cursor enters the quantity: the product is looked up and shown; false (and the
    // cursor back on the code) when it is not registered.
    bool leaveTxtCodigo();
    // The cursor moves on from the expiry date to the place: the date is completed and
    // checked ("Data inválida!").
    bool leaveTxtVencimento();
    void btnIncluir();
    // Removes the line of row `row` of the list (Ctrl+Delete or `BtnDel`).
    void btnDel(int row);
    void btnListaPro();
    void btnAddProd();
    void btnDigitar();
    // Closes the document (`BtnOK`, F9).
    void btnOK();
    void btnExcluirDoc();
    void calculadora();
    // Whether the screen may close now; a document that carries money and has none is
    // stamped cancelled.
    bool queryClose();

private:
    void showLines(const QList<EntryResult>& lines);
    Row rowOf(const EntryResult& line) const;
    // The product typed in the code box, looked up as a barcode or as a product code.
    bool lookUp(bool barcode);
    void clearLine();
    // Codes typed as numbers are padded (in a shop with numeric codes); barcodes as typed.
    QString paddedCode(const QString& typed, bool barcode) const;
    StockEntry::Options entryOptions() const;
    bool done() const { return result == QLatin1String("OK"); }

    context::AppContext& ctx_;
    EntryHeader header_;
    double total_ = 0;
    int casas_ = 2;
    int casas2_ = 2;
    double quantIni_ = 0;
    bool desativarAcrescimo_ = false;
    QString shownCode_; // the product shown on the line
};

} // namespace stock
