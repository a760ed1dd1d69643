#pragma once

#include "widgets/ScreenDialog.h"

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace maintenance {

class ImportaCEP;

// The postal-code import: the file is typed or chosen, imported on BtnImportar with a
// progress bar, and the counts and rejected lines are shown below.
class ImportaCEPView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ImportaCEPView(ImportaCEP& model, QWidget* parent = nullptr);

    // Runs the import of the file in TxtArquivo (BtnImportar).
    void importar();

private:
    void procurar();

    ImportaCEP& model_;
    QLineEdit* txtArquivo_;
    QPushButton* btnImportar_;
    QProgressBar* barProgresso_;
    QPlainTextEdit* txtResultado_;
};

} // namespace maintenance
