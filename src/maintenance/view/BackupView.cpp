/*
 * Shows the backup screen and drives the backup model through it. Each button first asks the model
 * whether to go on. If it may, copy opens the save or open dialog and runs the model's copy with
 * the chosen path, while a progress callback repaints the label and bar. The screen closes once
 * the model's result is non-empty, and the window stays disabled while the model runs.
 */
#include "maintenance/view/BackupView.h"

#include "maintenance/Backup.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace maintenance {

BackupView::BackupView(Backup& model, QWidget* parent) : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Rotina de Backup"));
    setModal(true);
    lblAguarde_ = new QLabel(this);
    lblAguarde_->setObjectName(QStringLiteral("LblAguarde"));
    lblAguarde_->setMinimumWidth(360);
    barProgresso_ = new QProgressBar(this);
    barProgresso_->setObjectName(QStringLiteral("BarProgresso"));
    barProgresso_->setVisible(false);

    QPushButton* btnEfetuar = pushButton(QStringLiteral("BtnEfetuar"), QStringLiteral("Efetuar backup"));
    QPushButton* btnRetornar = pushButton(QStringLiteral("BtnRetornar"), QStringLiteral("Retornar backup"));
    QPushButton* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("Sair"));
    connect(btnEfetuar, &QPushButton::clicked, this, &BackupView::btnEfetuar);
    connect(btnRetornar, &QPushButton::clicked, this, &BackupView::btnRetornar);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);

    auto* body = new QVBoxLayout;
    body->addWidget(lblAguarde_);
    body->addWidget(barProgresso_);
    bodyAndButtons(body, {btnEfetuar, btnRetornar, btnSair});
    chainTabOrder({btnEfetuar, btnRetornar, btnSair});
    btnEfetuar->setFocus();
}

std::unique_ptr<QFileDialog> BackupView::fileDialog(bool save) const {
    // fileDialog is const, but the dialog needs a non-const parent, hence the cast; the dialog
    // starts at the model's default path.
    auto dialog = std::make_unique<QFileDialog>(const_cast<BackupView*>(this), Backup::dialogTitle,
                                                model_.defaultPath(), Backup::dialogFilter);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setDefaultSuffix(QStringLiteral("db"));
    // The restore starts in the same folder, without proposing a name that may not exist.
    if (!save) dialog->selectFile(QString());
    return dialog;
}

void BackupView::showProgress(qint64 done, qint64 total) {
    lblAguarde_->setText(model_.lblAguarde);
    barProgresso_->setVisible(true);
    // The bar counts in thousands so that large counts fit its int range.
    barProgresso_->setRange(0, int(std::max<qint64>(total, 0) / 1000));
    barProgresso_->setValue(int(done / 1000));
    // The copy runs here: repaint, hold back the keyboard and mouse.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void BackupView::copy(bool save, const std::function<bool(const QString&)>& command) {
    const auto dialog = fileDialog(save);
    // A cancelled dialog, or one that returns no file, still runs the command, with an empty path,
    // leaving the model to decide what that means.
    const bool chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    setEnabled(false);
    command(chosen ? dialog->selectedFiles().constFirst() : QString());
    setEnabled(true);
    lblAguarde_->setText(model_.lblAguarde);
    barProgresso_->setVisible(false);
    // A non-empty model result is the model's signal that the screen is finished; the buttons make
    // the same test when they stop early.
    if (!model_.result.isEmpty()) accept();
}

void BackupView::btnEfetuar() {
    // The model may refuse before any dialog opens, and even then it can set a result that closes
    // the screen.
    if (!model_.btnEfetuar()) {
        if (!model_.result.isEmpty()) accept();
        return;
    }
    copy(true, [this](const QString& file) {
        return model_.efetuar(file, [this](qint64 done, qint64 total) { showProgress(done, total); });
    });
}

void BackupView::btnRetornar() {
    if (!model_.btnRetornar()) {
        if (!model_.result.isEmpty()) accept();
        return;
    }
    copy(false, [this](const QString& file) {
        return model_.retornar(file, [this](qint64 done, qint64 total) { showProgress(done, total); });
    });
}

} // namespace maintenance
