#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace context {
struct AppContext;
}
namespace reports {

class PageSink;
class ReportCatalogue;
class UsrXRel;
struct ReportInputs;

// The report screen: builds the requested report as page images in the workstation's
// work folder, pages through them, saves the report as PDF and copies the images. The
// images live until the screen closes.
class Relatorios {
public:
    // What a screen asks for: a report code of the catalogue and its filter values.
    struct Request {
        QString codigo;
        QVariantMap params;
    };

    // The catalogue to build from: the program's (shell::allReports()), or a test's own.
    Relatorios(context::AppContext& ctx, const ReportCatalogue& catalogue);
    ~Relatorios();
    Relatorios(const Relatorios&) = delete;
    Relatorios& operator=(const Relatorios&) = delete;

    Request request;

    // Options, remembered in the settings store.
    bool chkTarja = false;
    bool chkRascunho = false;
    bool optRetrato = true;
    bool optPaisagem = false;
    bool chkCabecalho = false;
    int txtPagInicial = 1; // number printed on the first page
    // The pages to print, numbered in the whole report; 1 and the total after a build.
    int txtPagIni = 1;
    int txtPagFim = 1;

    int total = 0;  // pages of the report
    int pagina = 0; // page shown, from 1; 0 when there is none
    QString lblPagina;

    // Reads the options and builds the report; false (with the reason shown) when the
    // code is unknown or the report cannot be built.
    bool load();
    // The image file of the page shown, empty when there is none.
    QString imagemAtual() const;
    const QStringList& imagens() const { return files_; }

    // The arrows: first, previous, next and last page.
    void primeira();
    void anterior();
    void proxima();
    void ultima();

    // The stripe and the orientation change the pages, so they are built again (landscape
    // lays the preview, the printout and the saved PDF on a landscape sheet); the other
    // options are only remembered (they apply to printing).
    void clickChkTarja();
    void clickChkRascunho();
    void clickOptRetrato();
    void clickOptPaisagem();
    void clickChkCabecalho();

    // A new first-page number: the pages are built again so the preview shows it.
    void leaveTxtPagInicial();

    // How the report goes to the printer.
    struct PrintJob {
        bool dialog = false; // the user picks the printer
        QString printer;     // else the one named here when installed, else the default
        bool draft = false;
        bool landscape = false;
        int from = 1; // the pages sent, numbered in the whole report
        int to = 1;
        bool operator==(const PrintJob&) const = default;
    };
    // The job of "Imprimir", the range kept within the report; nullopt (with a warning)
    // when the range holds no page of the report.
    std::optional<PrintJob> printJob();
    // The printer dialog was cancelled.
    void cancelado();
    // No printer is installed to print on.
    void semImpressora();
    // Builds the report again for the printer, sending only the job's pages to the sink;
    // false (with the reason shown) when it could not be built or printed.
    bool btnImprimir(PageSink& sink, const PrintJob& job);

    // "Salvar PDF" to the file the user chose.
    bool btnPDF(const QString& file);
    // "Salvar planilha": the report as a spreadsheet (.xlsx) in the file the user chose.
    bool btnPlanilha(const QString& file);
    // After a PDF or a spreadsheet was saved: says where it went and offers to open it
    // (documentToOpen).
    void pdfSalvo(const QString& file);
    // A file or folder the user chose to open now; the view hands it to the system and
    // clears it, calling naoAbriu() when nothing could open it.
    QString documentToOpen;
    void naoAbriu(const QString& path);
    // The folder the user chose for the page images (nullopt when the choice was cancelled).
    void btnJPG(const std::optional<QString>& pasta);
    static QString pastaCaption() { return QStringLiteral("Selecione a pasta a copiar as imagens"); }

    // The screen closes (or loses the focus): the page images are deleted.
    void close();

private:
    bool build();
    // Builds the report on `x`: the pages made; nullopt, after telling the user, when the
    // database failed or the report refused.
    std::optional<int> buildOn(UsrXRel& x, const ReportInputs& in);
    void rebuild();
    // The sheet of the preview and the PDF, in twips: A4 in the chosen orientation.
    QSizeF sheet() const;
    ReportInputs inputs() const;
    void show(int page);
    void saveOption(const QString& key, bool on);
    void offerToOpen(const QString& question, const QString& path);

    context::AppContext& ctx_;
    const ReportCatalogue& catalogue_;
    QString folder_;
    QStringList files_;
    int builtPagInicial_ = 1; // the first-page number of the pages on show
};

} // namespace reports
