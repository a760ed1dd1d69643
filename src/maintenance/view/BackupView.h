#pragma once

#include "widgets/ScreenDialog.h"

#include <memory>

class QFileDialog;
class QLabel;
class QProgressBar;

namespace maintenance {

class Backup;

// The backup screen: its three buttons, the save and open dialogs on "Pasta do Backup", and
// the progress while the database is copied. It closes when the model says the program ends.
class BackupView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit BackupView(Backup& model, QWidget* parent = nullptr);

    // The dialog of both commands: save for the backup, open for the restore.
    std::unique_ptr<QFileDialog> fileDialog(bool save) const;

    void btnEfetuar();
    void btnRetornar();

private:
    // Runs the chosen file through the model with the progress shown; closes when done.
    void copy(bool save, const std::function<bool(const QString&)>& command);
    void showProgress(qint64 done, qint64 total);

    Backup& model_;
    QLabel* lblAguarde_;
    QProgressBar* barProgresso_;
};

} // namespace maintenance
