#pragma once

#include "widgets/ScreenDialog.h"

#include <memory>

class QFileDialog;
class QLabel;
class QProgressBar;

namespace maintenance {

class Planilhas;

// The spreadsheet export: the save dialog, then a small window with the progress text while
// the file is written; the outcome is told by the model's messages.
class PlanilhasView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit PlanilhasView(Planilhas& model, QWidget* parent = nullptr);

    // Asks for the file and writes it.
    void run();
    // The save dialog: its title, the .xls filter, and the table's file name in the
    // documents folder.
    std::unique_ptr<QFileDialog> saveDialog() const;
    // Writes the chosen file with the progress shown.
    void criar(const QString& file);

private:
    Planilhas& model_;
    QLabel* lblAguarde_;
    QProgressBar* barProgresso_;
};

} // namespace maintenance
