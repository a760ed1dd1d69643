#pragma once

#include "widgets/ScreenDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

namespace maintenance {

class Importa;
class ImportaGridModel;

// The import screen: the two reading buttons fill the grid from a chosen file, BtnEfetivar
// adds what it shows (with a progress bar for a long file), BtnSair closes.
class ImportaView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ImportaView(Importa& model, QWidget* parent = nullptr);
    ~ImportaView() override;

    // The events with the file the dialog chose (empty: the dialog was cancelled).
    void importaPro(const QString& path);
    void importaMov(const QString& path);
    void efetivar();

private:
    void refresh();

    Importa& model_;
    ImportaGridModel* gridModel_;
    QLabel* lblTitulo_;
    QTableView* grdLst_;
    QLabel* lblStatus_;
    QProgressBar* barProgresso_;
    QPushButton* btnEfetivar_;
};

} // namespace maintenance
