#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace reports {
class ListDocument;
}
namespace sales {
struct ImportedLine;
struct TextPreview;
}

namespace context {

// A screen model that opens another screen (a picker, the administrator guard, the report
// screen) asks the Navigator, which returns that screen's typed result. The windowed
// program opens the real view modally; tests return scripted results. Each screen that
// other screens open adds its method here as it is built.
//
// A screen answers its opener with its `result` word, one way for all (copy shell::AlteraMes):
// "OK" when it did its job (written, confirmed, shown) and "CANCELAR" when it was closed
// without it. An event that returns bool (`bool btnOK()`, `bool btnGravar()`) only tells the
// view whether to close now; the opener reads `result`. The pickers answer the chosen code
// (empty: none), and the re-login `Identifica2` answers "CANCELADO" when cancelled.
class Navigator {
public:
    virtual ~Navigator() = default;

    // The administrator-password guard `Permissao`: true for "OK".
    virtual bool permissao() = 0;
    // The seller identification `InformaVendedor`: true for "OK" (the session then holds
    // that seller).
    virtual bool informaVendedor() = 0;
    // The password prompt `InfoSenha`: true when the typed password matches the expected
    // one (`expected` as stored: a hash, or a legacy clear text).
    virtual bool infoSenha(const QString& expected) = 0;
    // The password prompt `InfoSenha2`: the typed text, or an empty optional-like null
    // QString when cancelled.
    virtual QString infoSenha2() = 0;
    // A screen the main window opens by its name (e.g. "CadEmp", "Vendedores"), shown
    // modally; returns the screen's result word ("OK", "CANCELAR", ...), or an empty text
    // for a screen this program does not have.
    virtual QString openScreen(const QString& screen) = 0;
    // Whether openScreen knows the screen (the main window disables the others).
    virtual bool hasScreen(const QString& screen) const = 0;

    // The report screen `Relatorios` showing the report `code` of the catalogue, built with
    // the caller's filter values.
    virtual void openReport(const QString& code, const QVariantMap& params = {}) = 0;
    // Whether openReport can show that report here.
    virtual bool hasReport(const QString& code) const = 0;
    // The listing viewer `LstRel` showing a list document: the cells of the row the user
    // chose, or {"ESC"} when the viewer was closed without a choice.
    virtual QStringList openList(const reports::ListDocument& list) = 0;
    // The preview screen `TxtRel` drawing a text listing (a receipt) in place of its printer.
    // Does nothing where no screen can be shown.
    virtual void openTextPreview(const sales::TextPreview& preview) { (void)preview; }
    // The product picker (`ListaProd`, or `ListaProdNet` when the workstation asks for it):
    // the chosen product's code, or an empty text when closed without a choice.
    virtual QString listaProd() = 0;
    // The exit document screen `Saidas` opened with the origin "IMPORTACAO": a new exit
    // document whose lines are `lines`. Its result word, or an empty text where this program
    // has no such screen yet (nothing was opened, nothing changed).
    virtual QString openSaidasImportacao(const QList<sales::ImportedLine>& lines) {
        (void)lines;
        return {};
    }
};

} // namespace context
