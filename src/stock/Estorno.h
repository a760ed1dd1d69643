#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace context {
struct AppContext;
}
namespace reports {
class ListDocument;
}
namespace stock {

// The reversal of lines of a closed document: the user finds an exit ("SAIDAS") or entry
// ("ENTRADAS") document by its order number, marks lines and reverses them. Each reversed
// line gives back its effect on stock (and, for a sale, its sales statistics and lot),
// may be posted to the cash book, and is deleted; the document's value falls by what was
// reversed. All the lines reversed by one click are one transaction: either every marked
// line is reversed with its stock, statistics, cash rows and the new document value, or
// nothing is.
class Estorno {
public:
    using Clock = std::function<QDateTime()>;

    // One listed line of the document (kit component lines are never listed).
    struct Line {
        qint64 sequencia = 0;
        QString sinal;
        QString natMov;
        QString codProd;
        QString descricao; // the product's, "NAO CADASTRADO" when it is gone; a free line's own
        QString referencia;
        double quant = 0;
        QString unidade;
        double preUnit = 0;
        double preTot = 0;
        bool marked = false;
    };

    static inline const QString caption = QStringLiteral("Estorno de Movimentos");
    static inline const QString saidas = QStringLiteral("SAIDAS");
    static inline const QString entradas = QStringLiteral("ENTRADAS");
    static inline const QString notRegistered = QStringLiteral("NAO CADASTRADO");
    // The most recent documents the choice list offers; older ones are typed by number.
    static constexpr int listedDocuments = 1000;

    explicit Estorno(context::AppContext& ctx, Clock now = {});

    QString txtTipoMov = saidas; // "SAIDAS" or "ENTRADAS"
    QString txtCupom;            // the document's order number
    QString lblTipoMov, lblDocumento, lblCliente, lblData, lblTotal;
    QList<Line> lines; // the grid GrdLst, with its mark column
    QString focus;
    QString result = QStringLiteral("CANCELAR"); // "OK" once a line was reversed

    void load();
    // Finds the document of the kind chosen by its order number and lists its lines.
    bool btnListar();
    // The list of closed documents of the kind chosen, most recent first; the chosen one is
    // listed.
    void btnNumId();
    // Asks, then reverses the marked lines; true when lines were reversed.
    bool btnEstornar();
    // Leaving: a document whose lines were all reversed may be taken off the list of
    // receipts. The screen closes whatever the answer.
    void btnSair();

    // The grid: its headings and each line's columns (the mark column apart).
    static QStringList columns();
    QList<QStringList> gridRows() const;
    // The `Numero` of the document listed, 0 when none.
    qint64 numero() const { return numero_; }

private:
    bool exits() const;
    int casas() const;
    int casas2() const;
    // Reads the header and the lines of document `numero` into the labels and the grid.
    void show(qint64 numero);
    std::optional<reports::ListDocument> documentList();

    context::AppContext& ctx_;
    Clock clock_;
    qint64 numero_ = 0;
};

} // namespace stock
