/*
 * Drives the report screen: load() reads the remembered options and builds the report as page
 * images, which the arrows then page through by number. The options, the page on show and the
 * range to print are public fields the view sets before calling the click handlers. Printing, PDF
 * and spreadsheet build the report again from the catalogue with the current inputs rather than
 * reusing the images. The images stay in folder_ until close(), which the destructor also calls.
 */
#include "reports/Relatorios.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/OutputTarget.h"
#include "context/Prompter.h"
#include "reports/ImagePageSink.h"
#include "reports/PdfReport.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRefused.h"
#include "reports/SheetReport.h"
#include "reports/UsrXRel.h"
#include "store/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace reports {

namespace {

// A stored option is on for "1", "-1" or "True" in any case, after trimming; an empty value gives
// the fallback, and anything else, such as "0" or "yes", is off.
bool isOn(const QString& stored, bool fallback) {
    const QString v = stored.trimmed();
    if (v.isEmpty()) return fallback;
    return v == QLatin1String("1") || v == QLatin1String("-1") ||
           v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

} // namespace

Relatorios::Relatorios(context::AppContext& ctx, const ReportCatalogue& catalogue)
    : ctx_(ctx), catalogue_(catalogue), folder_(ImagePageSink::workFolder(ctx.workstation.folder())) {}

Relatorios::~Relatorios() {
    close();
}

bool Relatorios::load() {
    const context::SettingsStore& s = ctx_.settings;
    chkTarja = isOn(s.GetSetting(QStringLiteral("Tarja")), false);
    chkRascunho = isOn(s.GetSetting(QStringLiteral("Rascunho")), false);
    // Only "Paisagem" is read back; portrait is always its opposite.
    optPaisagem = isOn(s.GetSetting(QStringLiteral("Paisagem")), false);
    optRetrato = !optPaisagem;
    chkCabecalho = isOn(s.GetSetting(QStringLiteral("CabPag")), false);
    return build();
}

// The old pages are forgotten before anything can fail, so a failed build leaves the screen
// showing no page.
bool Relatorios::build() {
    total = 0;
    files_.clear();
    show(0);
    if (!catalogue_.contains(request.codigo)) {
        ctx_.prompter.critical(QStringLiteral("Relatório desconhecido: ") + request.codigo);
        return false;
    }
    const ReportInputs in = inputs();
    ImagePageSink sink(folder_, sheet());
    UsrXRel x(sink);
    // nullopt means the user was already told, so no second message is shown.
    const std::optional<int> pages = buildOn(x, in);
    if (!pages) return false;
    if (*pages <= 0) {
        ctx_.prompter.critical(sink.error().isEmpty() ? QStringLiteral("Relatório sem páginas.")
                                                      : sink.error());
        return false;
    }
    total = *pages;
    // The sink goes out of scope, but the image files it wrote stay, and files_ keeps their names.
    files_ = sink.pageFiles();
    builtPagInicial_ = in.pagInicial;
    txtPagIni = 1;
    txtPagFim = total;
    show(1);
    return true;
}

std::optional<int> Relatorios::buildOn(UsrXRel& x, const ReportInputs& in) {
    try {
        // A refusal is turned into a warning here and gives nullopt, just like a failure already
        // reported by guarded().
        return context::guarded(ctx_, [&] { return catalogue_.build(request.codigo, x, in); });
    } catch (const ReportRefused& e) {
        ctx_.prompter.warning(e.text());
        return std::nullopt;
    }
}

QSizeF Relatorios::sheet() const {
    return optPaisagem ? ImagePageSink::a4().transposed() : ImagePageSink::a4();
}

ReportInputs Relatorios::inputs() const {
    ReportInputs in(ctx_.db(), ctx_.company.get(), request.params);
    in.tarja = chkTarja;
    in.pagInicial = txtPagInicial;
    in.date = ctx_.session.workingDate();
    return in;
}

void Relatorios::show(int page) {
    // The page is clamped to 1..total: with 5 pages, 7 shows "5 de 5" and 0 shows page 1; with no
    // pages, pagina is 0 and the label is empty.
    pagina = total > 0 ? std::clamp(page, 1, total) : 0;
    lblPagina =
        total > 0 ? QString::number(pagina) + QStringLiteral(" de ") + QString::number(total) : QString();
}

QString Relatorios::imagemAtual() const {
    // pagina counts from 1, so page 3 is files_[2]; any page beyond the files gives an empty name.
    return pagina >= 1 && pagina <= files_.size() ? files_[pagina - 1] : QString();
}

void Relatorios::primeira() {
    show(1);
}

void Relatorios::anterior() {
    show(pagina - 1);
}

void Relatorios::proxima() {
    show(pagina + 1);
}

void Relatorios::ultima() {
    show(total);
}

void Relatorios::saveOption(const QString& key, bool on) {
    ctx_.settings.SaveSetting(key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void Relatorios::clickChkTarja() {
    saveOption(QStringLiteral("Tarja"), chkTarja);
    // The stripe is drawn on the pages, so they are built again even when none are on show.
    rebuild();
}

void Relatorios::clickChkRascunho() {
    saveOption(QStringLiteral("Rascunho"), chkRascunho);
}

void Relatorios::clickOptRetrato() {
    optPaisagem = !optRetrato;
    // Both keys are written, but load() reads only "Paisagem".
    saveOption(QStringLiteral("Retrato"), optRetrato);
    saveOption(QStringLiteral("Paisagem"), optPaisagem);
    // With no pages on show nothing is built; the orientation takes effect at the next build.
    if (total > 0) rebuild();
}

void Relatorios::clickOptPaisagem() {
    // Setting optRetrato first makes clickOptRetrato() derive the same optPaisagem back.
    optRetrato = !optPaisagem;
    clickOptRetrato();
}

void Relatorios::clickChkCabecalho() {
    saveOption(QStringLiteral("CabPag"), chkCabecalho);
}

void Relatorios::leaveTxtPagInicial() {
    // Compared with the number the pages were built with, so leaving the field unchanged does not
    // build again.
    if (txtPagInicial != builtPagInicial_ && total > 0) rebuild();
}

void Relatorios::rebuild() {
    // Same report, other looks: the page on show and the range to print stay, unless the
    // report now has another number of pages (another orientation), when the range is all
    // of it again.
    const int shown = pagina;
    // These are saved before build(), which resets them. Example: page 4 of 4 on show, range 2..3;
    // if landscape gives 6 pages, page 4 stays shown and the range becomes 1..6; if it still gives
    // 4, the range 2..3 comes back.
    const int pages = total;
    const int from = txtPagIni, to = txtPagFim;
    // When the build fails, total stays 0 and no page is on show.
    if (!build()) return;
    show(shown);
    if (total != pages) return;
    txtPagIni = from;
    txtPagFim = to;
}

std::optional<Relatorios::PrintJob> Relatorios::printJob() {
    // The range is cut to the report's pages; a range outside them, or reversed, is refused
    // rather than guessed at.
    const int from = std::max(txtPagIni, 1);
    const int to = std::min(txtPagFim, total);
    // With 5 pages, a range of 0..9 is cut to 1..5, while 4..2 is refused; with no pages, `to` is
    // 0, so any range is refused.
    if (from > to) {
        ctx_.prompter.warning(
            QStringLiteral("Intervalo de páginas inválido! Informe páginas de 1 a %1, a inicial não maior "
                           "que a final.")
                .arg(total));
        return std::nullopt;
    }
    PrintJob job;
    // The company flag skips the dialog; only then is the stored printer name used.
    job.dialog = !(ctx_.company && ctx_.company->flag(QStringLiteral("ImpPadrao")));
    if (!job.dialog) job.printer = ctx_.settings.GetSetting(QStringLiteral("Impressora")).trimmed();
    job.draft = chkRascunho;
    job.landscape = optPaisagem;
    job.from = from;
    job.to = to;
    return job;
}

void Relatorios::cancelado() {
    ctx_.prompter.info(QStringLiteral("Cancelado pelo usuário!"));
}

void Relatorios::semImpressora() {
    ctx_.prompter.warning(QStringLiteral("Nenhuma impressora instalada! Salve o relatório em PDF."));
}

bool Relatorios::btnImprimir(PageSink& sink, const PrintJob& job) {
    ReportInputs in = inputs();
    in.saida = QStringLiteral("IMPRESSORA");
    UsrXRel x(sink);
    x.txtPagIni = job.from;
    // The range is set on x before the build, so the sink receives only those pages.
    x.txtPagFim = job.to;
    const std::optional<int> pages = buildOn(x, in);
    if (!pages) return false;
    if (*pages <= 0) {
        ctx_.prompter.critical(QStringLiteral("Não foi possível imprimir o relatório!"));
        return false;
    }
    return true;
}

bool Relatorios::btnPDF(const QString& file) {
    // An empty name (a cancelled file dialog) is dropped without a message.
    if (file.trimmed().isEmpty()) return false;
    if (const QString refused = context::OutputTarget::refusal(ctx_, file); !refused.isEmpty()) {
        ctx_.prompter.warning(refused);
        return false;
    }
    // The report is built again from the catalogue with the current inputs; the preview images are
    // not used.
    const PdfReport saved = PdfReport::write(catalogue_, request.codigo, inputs(), file,
                                             optPaisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (saved.pages == 0) {
        ctx_.prompter.critical(saved.error);
        return false;
    }
    return true;
}

bool Relatorios::btnPlanilha(const QString& file) {
    if (file.trimmed().isEmpty()) return false;
    if (const QString refused = context::OutputTarget::refusal(ctx_, file); !refused.isEmpty()) {
        ctx_.prompter.warning(refused);
        return false;
    }
    const SheetReport saved =
        SheetReport::write(catalogue_, request.codigo, inputs(), file,
                           optPaisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (saved.pages == 0) {
        ctx_.prompter.critical(saved.error);
        return false;
    }
    return true;
}

void Relatorios::btnJPG(const std::optional<QString>& pasta) {
    if (!pasta) return;
    const QFileInfo target(pasta->trimmed());
    if (pasta->trimmed().isEmpty() || !target.isDir() || !target.isWritable()) {
        ctx_.prompter.warning(QStringLiteral("Pasta inválida!"));
        return;
    }
    const QDir dir(target.absoluteFilePath());
    // Each copy is checked on its own, and the loop stops at the first refused or failed copy; the
    // copies made before it stay.
    for (const QString& file : std::as_const(files_)) {
        const QString copy = dir.filePath(QFileInfo(file).fileName());
        if (const QString refused = context::OutputTarget::refusal(ctx_, copy); !refused.isEmpty()) {
            ctx_.prompter.warning(refused);
            return;
        }
        // Each picture replaces the one of the same name only once it is whole.
        QFile source(file);
        QSaveFile out(copy);
        // A short write is caught by comparing the bytes written with the source's size; if the
        // copy is not committed, the earlier picture of that name is left as it was.
        if (!source.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) ||
            out.write(source.readAll()) != source.size() || !out.commit()) {
            ctx_.prompter.warning(QStringLiteral("Pasta inválida!"));
            return;
        }
    }
    offerToOpen(QStringLiteral("Imagens copiadas com sucesso para a pasta informada!\n") +
                    QDir::toNativeSeparators(dir.absolutePath()) +
                    QStringLiteral("\n\nDeseja abrir a pasta agora?"),
                dir.absolutePath());
}

void Relatorios::pdfSalvo(const QString& file) {
    const QString path = QFileInfo(file).absoluteFilePath();
    offerToOpen(QStringLiteral("Relatório gravado no arquivo\n") + QDir::toNativeSeparators(path) +
                    QStringLiteral("\n\nDeseja abrir o arquivo agora?"),
                path);
}

void Relatorios::offerToOpen(const QString& question, const QString& path) {
    // A "no" clears any earlier path, so the view opens nothing.
    documentToOpen = ctx_.prompter.question(question) ? path : QString();
}

void Relatorios::naoAbriu(const QString& path) {
    ctx_.prompter.warning(QStringLiteral("Não há neste computador um programa para abrir ") +
                          QDir::toNativeSeparators(path));
}

void Relatorios::close() {
    // Also run by the destructor, so it may run twice.
    ImagePageSink::clearWorkFolder(folder_);
    files_.clear();
    total = 0;
    show(0);
}

} // namespace reports
