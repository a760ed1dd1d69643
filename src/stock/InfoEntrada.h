#pragma once

#include "stock/EntryHeader.h"

#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace stock {

// The header dialog of a stock entry: the document's date, number, supplier, type and
// freight. A new document is written when confirmed; a document already entered is opened
// again only for a super-user (or through `BtnAlterar` by its number).
class InfoEntrada {
public:
    static inline const QString caption = QStringLiteral("Entradas no Estoque/Compras");
    static inline const QString incomplete = QStringLiteral("Os dados estão incompletos!");
    static inline const QString duplicate =
        QStringLiteral("Este documento já foi cadastrado, somente o administrador poderá alterá-lo!");
    static inline const QString noNumber = QStringLiteral("Favor informar o número do documento!");
    static inline const QString notFound = QStringLiteral("Documento não encontrado!");
    static inline const QString askNumber = QStringLiteral("Informe o número do documento de entrada:");

    explicit InfoEntrada(context::AppContext& ctx);

    QString txtData;
    QString txtDocumento;
    QString txtFornecedor;
    QString lblFornecedor;                                  // the supplier's (or customer's) name
    QString lblFornecedorCaption = QStringLiteral("Fornecedor"); // "Cliente" for type "04"
    QString txtTipo;                                        // "01 - COMPRAS"
    QStringList tipos;
    QString txtFrete;
    QString focus;
    QString result = QStringLiteral("CANCELAR"); // "OK" when the entry screen is to open

    bool load();
    // The type chosen: a customer or a supplier is asked for.
    void changeTxtTipo();
    // The cursor leaves the document number: an empty number, or one already entered.
    void leaveTxtDocumento();
    // The cursor leaves the supplier: padded, its name shown.
    void leaveTxtFornecedor();
    void btnListaFor();
    // Writes the new header (or takes the one found) and hands it on.
    void btnOK();
    // Asks for a document number among the entry documents and opens it again.
    void btnAlterar();
    // Opens the entry document `numero` again; "Documento não encontrado!" when it is not one.
    bool reopen(qint64 numero);

    const EntryHeader& header() const { return header_; }

private:
    bool customerType() const;
    // The name of the supplier (or customer) `code` of a document of type `tipoMov`;
    // "NÃO CADASTRADO" when there is none.
    QString partyName(const QString& tipoMov, const QString& code);
    QString tipoCode() const;
    // Whether the typed document may be used; takes the existing one for a super-user.
    bool checkDuplicate();

    context::AppContext& ctx_;
    EntryHeader header_;
    qint64 existing_ = 0; // an entry document found by number and supplier, for a super-user
};

} // namespace stock
