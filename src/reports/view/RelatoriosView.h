#pragma once

#include "reports/Relatorios.h"
#include "widgets/ScreenDialog.h"

#include <array>

class QCheckBox;
class QLabel;
class QPrinter;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace reports {

// The report preview: one page image at a time, the arrows and page keys to move, the
// options, and the ways out of the screen (printer, PDF file, spreadsheet, page images). Show it after
// Relatorios::load(); closing it deletes the page images.
class RelatoriosView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit RelatoriosView(Relatorios& model, QWidget* parent = nullptr);

    void done(int result) override;

private:
    void toModel();
    void fromModel();
    void arrow(void (Relatorios::*move)());
    void imprimir();
    void salvarPdf();
    void salvarPlanilha();
    // Opens what the user chose to open after saving.
    void openChosen();
    // The dialogs, kept apart so that nothing else waits on the user.
    bool choosePrinter(QPrinter& printer, const Relatorios::PrintJob& job);
    std::optional<QString> chooseFolder();
    QString choosePdfFile();
    QString chooseSheetFile();

    Relatorios& model_;
    QScrollArea* pagina_;
    QLabel* imagem_;
    QLabel* lblPagina_;
    std::array<QToolButton*, 4> imgSeta_{};
    QCheckBox *chkTarja_, *chkRascunho_, *chkCabecalho_;
    QRadioButton *optRetrato_, *optPaisagem_;
    QSpinBox *txtPagInicial_, *txtPagIni_, *txtPagFim_;
    QString shownImage_; // the file on show, so an unchanged page is not read again
};

} // namespace reports
