/*
 * Runs CorrigeQuantEst's correction inside a modal window that can't be closed until the work
 * ends. The first showEvent queues runCorrection. runCorrection calls model_.shown with a callback
 * that updates the counter and the bar. It then closes with Accepted when result is "OK" and
 * Rejected otherwise. finished_ blocks reject and closeEvent until then.
 */
#include "stock/view/CorrigeQuantEstView.h"

#include "stock/CorrigeQuantEst.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace stock {

CorrigeQuantEstView::CorrigeQuantEstView(CorrigeQuantEst& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(CorrigeQuantEst::caption);
    setModal(true);
    // These flags show a title but no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* lblAviso = new QLabel(QStringLiteral("Corrigindo as quantidades em estoque, aguarde..."), this);
    lblAviso->setAlignment(Qt::AlignCenter);
    lblCont_ = new QLabel(this);
    lblCont_->setObjectName(QStringLiteral("LblCont"));
    lblCont_->setAlignment(Qt::AlignCenter);
    barProgresso_ = new QProgressBar(this);
    barProgresso_->setObjectName(QStringLiteral("BarProgresso"));
    // A 0..0 range shows a busy bar until the first callback sets the real total.
    barProgresso_->setRange(0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAviso);
    layout->addWidget(lblCont_);
    layout->addWidget(barProgresso_);
    setMinimumWidth(420);
}

void CorrigeQuantEstView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // started_ keeps a later showEvent from starting the correction again.
    if (started_) return;
    started_ = true;
    // Queuing the call lets the window paint before the work starts to block the event loop.
    QTimer::singleShot(0, this, &CorrigeQuantEstView::runCorrection);
}

void CorrigeQuantEstView::runCorrection() {
    model_.shown([this](int done, int total) {
        // Both counts are zero-padded to six digits, so 42 of 1500 reads "000042 de 001500".
        lblCont_->setText(QStringLiteral("%1 de %2")
                              .arg(done, 6, 10, QLatin1Char('0'))
                              .arg(total, 6, 10, QLatin1Char('0')));
        barProgresso_->setRange(0, total);
        barProgresso_->setValue(done);
        // The work runs here: the window is repainted, the keyboard and mouse wait.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    finished_ = true;
    done(model_.result == QLatin1String("OK") ? QDialog::Accepted : QDialog::Rejected);
}

void CorrigeQuantEstView::reject() {
    // Escape is ignored until the correction has finished.
    if (finished_) QDialog::reject();
}

void CorrigeQuantEstView::closeEvent(QCloseEvent* event) {
    if (!finished_) event->ignore();
}

} // namespace stock
