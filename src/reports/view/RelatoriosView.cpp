/*
 * Builds the report viewer over a Relatorios model: a scroll area shows the current page image,
 * four arrow buttons with keyboard shortcuts turn the pages, and other buttons print, save a PDF
 * or a spreadsheet, copy the page images or close, above a group of print options. The state lives
 * in the model. toModel() copies every option widget into it before a model call, and fromModel()
 * copies the model back afterwards, along with the page label, the image and which arrows are
 * enabled. Printing asks the model for a PrintJob, sets a QPrinter up from it and hands a
 * PrinterPageSink to the model. A file the model puts in documentToOpen is opened by openChosen()
 * after a save or a copy.
 */
#include "reports/view/RelatoriosView.h"

#include "reports/view/PrinterPageSink.h"
#include "widgets/FormKeys.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace reports {

namespace {

// Qt's key for the options of a job sent to CUPS (not in the public headers).
constexpr auto cupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

void setOrientation(QPrinter& printer, const Relatorios::PrintJob& job) {
    // Takes the orientation from job.landscape alone.
    printer.setPageOrientation(job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// Draft: a coarse device (150 dots per inch) and, on a CUPS queue, the draft print quality.
void setDraft(QPrinter& printer) {
    // The resolution is set for every output format; only the quality option needs a native queue.
    printer.setResolution(150);
    if (printer.outputFormat() != QPrinter::NativeFormat) return;
    // The engine keeps its options as a flat list of name, value pairs, so a name only counts at
    // an even index.
    QStringList options = printer.printEngine()->property(cupsOptions).toStringList();
    const qsizetype at = options.indexOf(QStringLiteral("print-quality"));
    // With ["media","A4","print-quality","5"], at = 2 and the value at 3 becomes "3"; if the name
    // is missing, or found only at an odd index as a value, a new pair is appended.
    if (at >= 0 && at % 2 == 0 && at + 1 < options.size())
        options[at + 1] = QStringLiteral("3");
    else
        options << QStringLiteral("print-quality") << QStringLiteral("3");
    // The whole list is written back, so the other options are kept.
    printer.printEngine()->setProperty(cupsOptions, options);
}

} // namespace

RelatoriosView::RelatoriosView(Relatorios& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Relatórios"));
    setModal(true);

    // The page
    imagem_ = new QLabel(this);
    imagem_->setObjectName(QStringLiteral("ImgPagina"));
    imagem_->setAlignment(Qt::AlignCenter);
    pagina_ = new QScrollArea(this);
    pagina_->setObjectName(QStringLiteral("Pagina"));
    pagina_->setWidget(imagem_);
    pagina_->setWidgetResizable(true);
    pagina_->setBackgroundRole(QPalette::Dark);
    pagina_->verticalScrollBar()->setObjectName(QStringLiteral("Barra"));
    pagina_->horizontalScrollBar()->setObjectName(QStringLiteral("BarraHor"));

    // The arrows
    const struct {
        QStyle::StandardPixmap icon;
        const char* tip;
        void (Relatorios::*move)();
        QKeySequence key;
    } arrows[] = {
        {QStyle::SP_MediaSkipBackward, "Primeira página", &Relatorios::primeira,
         QKeySequence(Qt::CTRL | Qt::Key_Home)},
        {QStyle::SP_MediaSeekBackward, "Página anterior", &Relatorios::anterior,
         QKeySequence(Qt::Key_PageUp)},
        {QStyle::SP_MediaSeekForward, "Próxima página", &Relatorios::proxima, QKeySequence(Qt::Key_PageDown)},
        {QStyle::SP_MediaSkipForward, "Última página", &Relatorios::ultima,
         QKeySequence(Qt::CTRL | Qt::Key_End)},
    };
    auto* pageRow = new QHBoxLayout;
    for (size_t i = 0; i < imgSeta_.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("ImgSeta%1").arg(i));
        button->setIcon(style()->standardIcon(arrows[i].icon));
        // The tooltip also shows the shortcut in the platform's own text, for example "Próxima
        // página (PgDown)".
        button->setToolTip(QString::fromUtf8(arrows[i].tip) + QStringLiteral(" (") +
                           arrows[i].key.toString(QKeySequence::NativeText) + QLatin1Char(')'));
        button->setFocusPolicy(Qt::NoFocus);
        // Each button's lambda captures its own member pointer by value.
        const auto move = arrows[i].move;
        connect(button, &QToolButton::clicked, this, [this, move] { arrow(move); });
        // The page keys work wherever the focus is.
        auto* shortcut = new QShortcut(arrows[i].key, this);
        connect(shortcut, &QShortcut::activated, this, [this, move] { arrow(move); });
        imgSeta_[i] = button;
        pageRow->addWidget(button);
    }
    lblPagina_ = new QLabel(this);
    lblPagina_->setObjectName(QStringLiteral("LblPagina"));
    lblPagina_->setMinimumWidth(90);
    lblPagina_->setAlignment(Qt::AlignCenter);
    // Inserted after the loop, at index 2, the label sits between the two backward arrows and the
    // two forward arrows.
    pageRow->insertWidget(2, lblPagina_);
    pageRow->addStretch();

    auto* btnImprimir = pushButton(QStringLiteral("BtnImprimir"), QStringLiteral("&Imprimir"));
    auto* btnPdf = pushButton(QStringLiteral("BtnPDF"), QStringLiteral("Salvar &PDF"));
    auto* btnPlanilha = pushButton(QStringLiteral("BtnPlanilha"), QStringLiteral("Salvar p&lanilha"));
    btnPlanilha->setToolTip(QStringLiteral("Grava o relatório como planilha (.xlsx)"));
    auto* btnJpg = pushButton(QStringLiteral("BtnJPG"), QStringLiteral("Copiar &imagens"));
    btnJpg->setToolTip(QStringLiteral("Copia as imagens das páginas para uma pasta"));
    auto* btnFechar = pushButton(QStringLiteral("BtnFechar"), QStringLiteral("&Fechar"));
    // Added after the stretch, these buttons are pushed to the row's right end.
    for (QPushButton* button : {btnImprimir, btnPdf, btnPlanilha, btnJpg, btnFechar})
        pageRow->addWidget(button);

    // The options
    const auto check = [this](const char* name, const QString& caption) {
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    chkTarja_ = check("ChkTarja", QStringLiteral("Tarja"));
    chkTarja_->setToolTip(QStringLiteral("Sombreia os títulos das colunas"));
    chkRascunho_ = check("ChkRascunho", QStringLiteral("Rascunho"));
    chkRascunho_->setToolTip(QStringLiteral("Imprime em qualidade de rascunho"));
    chkCabecalho_ = check("ChkCabecalho", QStringLiteral("Cabeçalho"));
    optRetrato_ = new QRadioButton(QStringLiteral("Retrato"), this);
    optRetrato_->setObjectName(QStringLiteral("OptRetrato"));
    optPaisagem_ = new QRadioButton(QStringLiteral("Paisagem"), this);
    optPaisagem_->setObjectName(QStringLiteral("OptPaisagem"));
    const auto spin = [this](const char* name) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QString::fromLatin1(name));
        // Values run 1..9999; fromModel then narrows both page-range boxes to the report's page
        // count.
        box->setRange(1, 9999);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setMaximumWidth(60);
        return box;
    };
    txtPagInicial_ = spin("TxtPagInicial");
    txtPagInicial_->setToolTip(QStringLiteral("Número impresso na primeira página"));
    txtPagIni_ = spin("TxtPagIni");
    txtPagFim_ = spin("TxtPagFim");

    auto* options = new QGroupBox(QStringLiteral("Opções"), this);
    auto* optionsRow = new QHBoxLayout(options);
    optionsRow->addWidget(chkTarja_);
    optionsRow->addWidget(chkRascunho_);
    optionsRow->addWidget(optRetrato_);
    optionsRow->addWidget(optPaisagem_);
    optionsRow->addWidget(chkCabecalho_);
    optionsRow->addSpacing(16);
    optionsRow->addWidget(new QLabel(QStringLiteral("Numerar a partir de:"), options));
    optionsRow->addWidget(txtPagInicial_);
    optionsRow->addSpacing(16);
    optionsRow->addWidget(new QLabel(QStringLiteral("Imprimir da página"), options));
    optionsRow->addWidget(txtPagIni_);
    optionsRow->addWidget(new QLabel(QStringLiteral("até a"), options));
    optionsRow->addWidget(txtPagFim_);
    optionsRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pageRow);
    layout->addWidget(options);
    layout->addWidget(pagina_, 1);
    resize(980, 760);

    // The tab order is set explicitly, so it does not follow the order in which the widgets were
    // created.
    chainTabOrder({btnImprimir, btnPdf, btnPlanilha, btnJpg, btnFechar, chkTarja_, chkRascunho_, optRetrato_,
                   optPaisagem_, chkCabecalho_, txtPagInicial_, txtPagIni_, txtPagFim_, pagina_});

    // Each model event sees every field as the user left it, and anything it changes (such as the
    // other orientation button) shows at once.
    const auto onModel = [this](void (Relatorios::*event)()) {
        return [this, event] {
            toModel();
            (model_.*event)();
            fromModel();
        };
    };
    connect(chkTarja_, &QCheckBox::clicked, this, onModel(&Relatorios::clickChkTarja));
    connect(chkRascunho_, &QCheckBox::clicked, this, onModel(&Relatorios::clickChkRascunho));
    connect(chkCabecalho_, &QCheckBox::clicked, this, onModel(&Relatorios::clickChkCabecalho));
    connect(optRetrato_, &QRadioButton::clicked, this, onModel(&Relatorios::clickOptRetrato));
    connect(optPaisagem_, &QRadioButton::clicked, this, onModel(&Relatorios::clickOptPaisagem));
    // editingFinished fires on Enter or when the box loses focus, not on each keystroke.
    connect(txtPagInicial_, &QSpinBox::editingFinished, this, onModel(&Relatorios::leaveTxtPagInicial));
    connect(btnImprimir, &QPushButton::clicked, this, &RelatoriosView::imprimir);
    connect(btnPdf, &QPushButton::clicked, this, &RelatoriosView::salvarPdf);
    connect(btnPlanilha, &QPushButton::clicked, this, &RelatoriosView::salvarPlanilha);
    connect(btnJpg, &QPushButton::clicked, this, [this] {
        // A cancelled folder dialog reaches the model as nullopt; openChosen runs either way.
        model_.btnJPG(chooseFolder());
        openChosen();
    });
    // reject() goes through done(), so the model's close() runs here too.
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);

    widgets::FormKeys::install(this, true);
    // Loads the widgets from the model's initial state before the dialog is shown.
    fromModel();
    btnImprimir->setFocus();
}

void RelatoriosView::toModel() {
    model_.chkTarja = chkTarja_->isChecked();
    model_.chkRascunho = chkRascunho_->isChecked();
    model_.chkCabecalho = chkCabecalho_->isChecked();
    model_.optRetrato = optRetrato_->isChecked();
    model_.optPaisagem = optPaisagem_->isChecked();
    model_.txtPagInicial = txtPagInicial_->value();
    model_.txtPagIni = txtPagIni_->value();
    model_.txtPagFim = txtPagFim_->value();
}

void RelatoriosView::fromModel() {
    chkTarja_->setChecked(model_.chkTarja);
    chkRascunho_->setChecked(model_.chkRascunho);
    chkCabecalho_->setChecked(model_.chkCabecalho);
    optRetrato_->setChecked(model_.optRetrato);
    optPaisagem_->setChecked(model_.optPaisagem);
    txtPagInicial_->setValue(model_.txtPagInicial);
    // At least 1, so the boxes keep a valid 1..1 range when there are no pages; the maximums are
    // set before the values because setValue clamps to the current range.
    const int last = std::max(model_.total, 1);
    txtPagIni_->setMaximum(last);
    txtPagFim_->setMaximum(last);
    txtPagIni_->setValue(model_.txtPagIni);
    txtPagFim_->setValue(model_.txtPagFim);

    lblPagina_->setText(model_.lblPagina);
    const QString file = model_.imagemAtual();
    // The picture is loaded only when the file changes, and a new page starts scrolled to the top;
    // an empty name clears it.
    if (file != shownImage_) {
        shownImage_ = file;
        imagem_->setPixmap(file.isEmpty() ? QPixmap() : QPixmap(file));
        pagina_->verticalScrollBar()->setValue(0);
    }
    // On page 1 of 1 every arrow is disabled; on page 2 of 3 all are enabled.
    const bool canBack = model_.pagina > 1, canOn = model_.pagina < model_.total;
    imgSeta_[0]->setEnabled(canBack);
    imgSeta_[1]->setEnabled(canBack);
    imgSeta_[2]->setEnabled(canOn);
    imgSeta_[3]->setEnabled(canOn);
}

void RelatoriosView::arrow(void (Relatorios::*move)()) {
    (model_.*move)();
    fromModel();
}

void RelatoriosView::imprimir() {
    toModel();
    // An empty job means there is nothing to print; fromModel still shows whatever the model
    // changed.
    const std::optional<Relatorios::PrintJob> job = model_.printJob();
    fromModel();
    if (!job) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    // Set before the choice, so the printer dialog opens in the job's orientation.
    setOrientation(printer, *job);
    if (!choosePrinter(printer, *job)) return;
    // Set again after the choice: a new printer brings its own defaults.
    setOrientation(printer, *job);
    // Draft comes after the choice because it works on the chosen printer's engine.
    if (job->draft) setDraft(printer);
    PrinterPageSink sink(printer);
    model_.btnImprimir(sink, *job);
}

bool RelatoriosView::choosePrinter(QPrinter& printer, const Relatorios::PrintJob& job) {
    // With job.dialog the user picks a printer; otherwise the job's named printer is used, then
    // the default printer, then the first installed one, and the model is told when there is none.
    if (job.dialog) {
        QPrintDialog dialog(&printer, this);
        // The pages to print are the screen's own fields.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() == QDialog::Accepted) return true;
        model_.cancelado();
        return false;
    }
    // A default-constructed QPrinterInfo is null, so an empty name falls straight to the default
    // printer.
    QPrinterInfo info = job.printer.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(job.printer);
    if (info.isNull()) info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        // No default chosen on this computer: the first printer it has.
        const QList<QPrinterInfo> installed = QPrinterInfo::availablePrinters();
        if (!installed.isEmpty()) info = installed.front();
    }
    if (info.isNull()) {
        model_.semImpressora();
        return false;
    }
    printer.setPrinterName(info.printerName());
    return true;
}

void RelatoriosView::salvarPdf() {
    toModel();
    QString file = choosePdfFile();
    if (file.isEmpty()) return;
    // The check ignores letter case: "Relatorio" becomes "Relatorio.pdf", while "X.PDF" is kept as
    // it is.
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) file += QStringLiteral(".pdf");
    // pdfSalvo runs only when btnPDF reports success; openChosen still runs in either case.
    if (model_.btnPDF(file)) model_.pdfSalvo(file);
    openChosen();
}

void RelatoriosView::salvarPlanilha() {
    toModel();
    QString file = chooseSheetFile();
    if (file.isEmpty()) return;
    if (!file.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) file += QStringLiteral(".xlsx");
    // The spreadsheet goes through the same success notice, pdfSalvo, as the PDF.
    if (model_.btnPlanilha(file)) model_.pdfSalvo(file);
    openChosen();
}

void RelatoriosView::openChosen() {
    if (model_.documentToOpen.isEmpty()) return;
    const QString path = model_.documentToOpen;
    // Cleared before opening, so each file is opened once; if opening fails, the path goes to
    // naoAbriu.
    model_.documentToOpen.clear();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) model_.naoAbriu(path);
}

std::optional<QString> RelatoriosView::chooseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(this, Relatorios::pastaCaption());
    // getExistingDirectory returns an empty string when the dialog is cancelled.
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

QString RelatoriosView::choosePdfFile() {
    return QFileDialog::getSaveFileName(this, QStringLiteral("Salvar PDF"), QString(),
                                        QStringLiteral("Arquivos PDF (*.pdf)"));
}

QString RelatoriosView::chooseSheetFile() {
    return QFileDialog::getSaveFileName(this, QStringLiteral("Salvar planilha"), QString(),
                                        QStringLiteral("Planilhas do Excel (*.xlsx)"));
}

// Every way of closing (Fechar, Esc, the window's close button) ends in done(), so close() and a
// last fromModel() always run before the base class closes the dialog.
void RelatoriosView::done(int result) {
    model_.close();
    fromModel();
    widgets::ScreenDialog::done(result);
}

} // namespace reports
