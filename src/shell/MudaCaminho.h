#pragma once

#include <QString>

namespace context {
struct AppContext;
}
namespace shell {

// Moving every product picture to another folder at once: each product's Imagem keeps its
// file name and takes the folder chosen.
class MudaCaminho {
public:
    static inline const QString caption = QStringLiteral("Alterar pasta das imagens de produtos");

    explicit MudaCaminho(context::AppContext& ctx) : ctx_(ctx) {}

    QString txtCaminho; // the new folder
    QString focus;
    QString result; // "OK" once rewritten, "CANCELAR" when closed without it

    // True (result "OK") when every picture path was rewritten.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

    // The picture's file name in the folder; a path written on Windows ("C:\\Fotos\\a.jpg")
    // gives its file name too. Empty stays empty: a product without a picture keeps none.
    static QString moved(const QString& imagem, const QString& folder);

private:
    context::AppContext& ctx_;
};

} // namespace shell
