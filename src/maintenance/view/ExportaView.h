#pragma once

#include "widgets/ScreenDialog.h"

#include <memory>

class QFileDialog;
class QProgressBar;

namespace maintenance {

class Exporta;

// The data export: the table and, for movements, which lines and their period; OK asks for the
// file and writes it with a progress bar; Sair closes.
class ExportaView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ExportaView(Exporta& model, QWidget* parent = nullptr);

    // The save dialog: its title, the .db filter, and the table's file name in the documents
    // folder.
    std::unique_ptr<QFileDialog> saveDialog();
    // BtnOK: asks for the file, then exports into it.
    void ok();
    // Exports into the file chosen (the part of BtnOK after the save dialog).
    void exportar(const QString& file);

private:
    Exporta& model_;
    Bindings<Exporta> bindings_;
    QProgressBar* barProgresso_;
};

} // namespace maintenance
