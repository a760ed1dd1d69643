#pragma once

#include "widgets/ScreenDialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace maintenance {

class MigraAccess;

// The Access migration: the .mdb file and the new database file are typed or chosen in their
// dialogs, BtnMigrar copies with each table's progress shown, and the counts per table and
// what could not be read are listed below.
class MigraAccessView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit MigraAccessView(MigraAccess& model, QWidget* parent = nullptr);

    // BtnMigrar.
    void migrar();

private:
    void procurarArquivo();
    void procurarDestino();

    MigraAccess& model_;
    QLineEdit* txtArquivo_;
    QLineEdit* txtDestino_;
    QPushButton* btnMigrar_;
    QLabel* lblProgresso_;
    QProgressBar* barProgresso_;
    QPlainTextEdit* txtResultado_;
};

} // namespace maintenance
