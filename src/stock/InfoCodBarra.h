#pragma once

#include <QString>

namespace context {
struct AppContext;
}

namespace stock {

// Which products get barcode labels and how many: the lines of a document (one label per
// unit), a range of product codes by their stock, or a range a fixed number of times.
// OK prints them as report "CODBARRA" on this workstation's label sheet.
class InfoCodBarra {
public:
    static inline const QString caption = QStringLiteral("Impressão de etiquetas");

    explicit InfoCodBarra(context::AppContext& ctx) : ctx_(ctx) {}

    bool optDocumento = true;
    bool optEstoque = false;
    bool optFixa = false;
    QString txtDocumento;
    QString txtCodIni;
    QString txtCodFim;
    QString txtQuant;
    QString focus;

    // "DOCUMENTO", "ESTOQUE" or "FIXA" once printed, with the fields that chose the labels;
    // or "CANCELAR".
    QString result = QStringLiteral("CANCELAR");

    void load();
    bool documentEnabled() const { return optDocumento; }
    bool rangeEnabled() const { return optEstoque || optFixa; }
    bool quantEnabled() const { return optFixa; }

    // The list of the latest entry documents: the chosen one's number goes to the field.
    void btnListaDoc();
    // A code typed: numeric shops complete it to six digits.
    void leaveTxtCodIni();
    void leaveTxtCodFim();
    // The product list: the chosen code goes to the field.
    void btnListaProIni();
    void btnListaProFim();
    // Checks the fields and shows the labels; false (the dialog stays) when refused.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

private:
    context::AppContext& ctx_;
};

} // namespace stock
