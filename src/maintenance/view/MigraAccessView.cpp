/*
 * Shows the migration screen that copies an Access database into a new database file. The source
 * and target paths are typed or chosen with the two Procurar buttons, and are copied into the
 * model only when Migrar is pressed. The model's callback updates the progress label and bar, and
 * the result text is read from the model after the migration returns.
 */
#include "maintenance/view/MigraAccessView.h"

#include "maintenance/MigraAccess.h"
#include "widgets/FormKeys.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace maintenance {

MigraAccessView::MigraAccessView(MigraAccess& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(MigraAccess::caption);
    setModal(true);

    txtArquivo_ = new QLineEdit(this);
    txtArquivo_->setObjectName(QStringLiteral("TxtArquivo"));
    txtArquivo_->setMinimumWidth(420);
    auto* btnProcurar = pushButton(QStringLiteral("BtnProcurar"), QStringLiteral("&Procurar..."));
    txtDestino_ = new QLineEdit(this);
    txtDestino_->setObjectName(QStringLiteral("TxtDestino"));
    auto* btnDestino = pushButton(QStringLiteral("BtnDestino"), QStringLiteral("Pro&curar..."));
    btnMigrar_ = pushButton(QStringLiteral("BtnMigrar"), QStringLiteral("&Migrar"));
    auto* btnFechar = pushButton(QStringLiteral("BtnFechar"), QStringLiteral("&Fechar"));
    lblProgresso_ = new QLabel(this);
    lblProgresso_->setObjectName(QStringLiteral("LblProgresso"));
    barProgresso_ = new QProgressBar(this);
    barProgresso_->setObjectName(QStringLiteral("BarProgresso"));
    barProgresso_->setRange(0, 1);
    barProgresso_->setValue(0);
    txtResultado_ = new QPlainTextEdit(this);
    txtResultado_->setObjectName(QStringLiteral("TxtResultado"));
    txtResultado_->setReadOnly(true);
    // Read, not typed into: a click selects in it, the keys walk past it.
    txtResultado_->setFocusPolicy(Qt::ClickFocus);
    txtResultado_->setMinimumHeight(220);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(txtArquivo_, 1);
    fileRow->addWidget(btnProcurar);
    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(txtDestino_, 1);
    targetRow->addWidget(btnDestino);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Banco de dados do Access (.mdb):"), this));
    layout->addLayout(fileRow);
    layout->addWidget(new QLabel(QStringLiteral("Novo banco de dados (.db):"), this));
    layout->addLayout(targetRow);
    layout->addWidget(lblProgresso_);
    layout->addWidget(barProgresso_);
    layout->addWidget(txtResultado_, 1);
    layout->addLayout(buttonRow({btnMigrar_, btnFechar}));
    chainTabOrder({txtArquivo_, btnProcurar, txtDestino_, btnDestino, btnMigrar_, btnFechar});

    connect(btnProcurar, &QPushButton::clicked, this, &MigraAccessView::procurarArquivo);
    connect(btnDestino, &QPushButton::clicked, this, &MigraAccessView::procurarDestino);
    connect(btnMigrar_, &QPushButton::clicked, this, &MigraAccessView::migrar);
    connect(btnFechar, &QPushButton::clicked, this, &MigraAccessView::accept);
    widgets::FormKeys::install(this, true);

    txtArquivo_->setText(model_.txtArquivo);
    txtDestino_->setText(model_.txtDestino);
    txtArquivo_->setFocus();
}

void MigraAccessView::procurarArquivo() {
    // The open dialog starts at the source path typed so far; focus then moves to the target row
    // whether or not a file was chosen.
    const QString chosen = QFileDialog::getOpenFileName(this, MigraAccess::openTitle, txtArquivo_->text(),
                                                        MigraAccess::openFilter);
    if (!chosen.isEmpty()) txtArquivo_->setText(chosen);
    txtDestino_->setFocus();
}

void MigraAccessView::procurarDestino() {
    // A save dialog is used, since the target is a new file; it starts at the target path typed so
    // far.
    const QString chosen = QFileDialog::getSaveFileName(this, MigraAccess::saveTitle, txtDestino_->text(),
                                                        MigraAccess::saveFilter);
    if (!chosen.isEmpty()) txtDestino_->setText(chosen);
    btnMigrar_->setFocus();
}

void MigraAccessView::migrar() {
    model_.txtArquivo = txtArquivo_->text();
    model_.txtDestino = txtDestino_->text();
    btnMigrar_->setEnabled(false);
    // The first callback argument is not used here; the label is read from the model's
    // lblProgresso instead.
    model_.btnMigrar([this](const QString&, qint64 done, qint64 rows) {
        lblProgresso_->setText(model_.lblProgresso);
        // The row count is clamped to 1 through 1 << 30, so it fits the bar's int range and is
        // never 0: 0 rows gives a range of 0 to 1, and 3,000,000,000 rows gives 1,073,741,824.
        // done is capped the same way.
        barProgresso_->setRange(0, int(std::clamp<qint64>(rows, 1, 1 << 30)));
        barProgresso_->setValue(int(std::min<qint64>(done, 1 << 30)));
        // The copy runs here: repaint, hold back the keyboard and mouse.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Migrar is enabled again when the model returns, and the label and result then show the
    // model's final state.
    btnMigrar_->setEnabled(true);
    lblProgresso_->setText(model_.lblProgresso);
    txtResultado_->setPlainText(model_.txtResultado);
}

} // namespace maintenance
