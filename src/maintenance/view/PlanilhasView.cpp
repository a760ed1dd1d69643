/*
 * Drives a spreadsheet export from the user's side. run opens the save dialog; on acceptance criar
 * shows this small window and hands the chosen file to the model's gravar, whose progress callback
 * updates the label and the bar. On cancel nothing is shown and the model is told through
 * cancelar.
 */
#include "maintenance/view/PlanilhasView.h"

#include "maintenance/Planilhas.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

namespace maintenance {

PlanilhasView::PlanilhasView(Planilhas& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Planilha ") + SpreadsheetExport::name(model.kind()));
    setModal(true);
    lblAguarde_ = new QLabel(this);
    lblAguarde_->setObjectName(QStringLiteral("LblAguarde"));
    lblAguarde_->setMinimumWidth(320);
    barProgresso_ = new QProgressBar(this);
    barProgresso_->setObjectName(QStringLiteral("BarProgresso"));
    // A 0..0 range turns the bar into a busy indicator until the first progress report arrives.
    barProgresso_->setRange(0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAguarde_);
    layout->addWidget(barProgresso_);
}

std::unique_ptr<QFileDialog> PlanilhasView::saveDialog() const {
    // Parented to this window's parent, since this window stays hidden while the dialog runs.
    auto dialog = std::make_unique<QFileDialog>(parentWidget(), Planilhas::dialogTitle, model_.defaultPath(),
                                                Planilhas::dialogFilter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("xls"));
    return dialog;
}

void PlanilhasView::run() {
    const auto dialog = saveDialog();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        model_.cancelar();
        return;
    }
    criar(dialog->selectedFiles().constFirst());
}

void PlanilhasView::criar(const QString& file) {
    show();
    model_.gravar(file, [this](int done, int total) {
        lblAguarde_->setText(model_.lblAguarde);
        // A negative total is held at 0, and a total of 0 keeps the busy indicator.
        barProgresso_->setRange(0, std::max(total, 0));
        barProgresso_->setValue(done);
        // The file is written here: repaint, hold back the keyboard and mouse.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    lblAguarde_->setText(model_.lblAguarde);
    hide();
}

} // namespace maintenance
