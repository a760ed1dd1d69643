#include "stock/view/MudaMesView.h"

#include "stock/MudaMes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace stock {

MudaMesView::MudaMesView(MudaMes& model, QWidget* parent) : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(MudaMes::caption);
    setModal(true);
    // No close box: the user waits for the end. The window is raised at every month rather
    // than kept on top for good, so the closing message is never hidden behind it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* lblAviso = new QLabel(model_.lblAviso, this);
    lblAviso->setObjectName(QStringLiteral("LblAviso"));
    lblAviso->setAlignment(Qt::AlignCenter);
    QFont bold = lblAviso->font();
    bold.setBold(true);
    lblAviso->setFont(bold);
    lblProgresso_ = new QLabel(this);
    lblProgresso_->setObjectName(QStringLiteral("LblProgresso"));
    lblProgresso_->setAlignment(Qt::AlignCenter);
    barProgresso_ = new QProgressBar(this);
    barProgresso_->setObjectName(QStringLiteral("BarProgresso"));
    barProgresso_->setRange(0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAviso);
    layout->addSpacing(8);
    layout->addWidget(lblProgresso_);
    layout->addWidget(barProgresso_);
    setMinimumWidth(440);
}

void MudaMesView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (started_) return;
    started_ = true;
    // Once the notice is on the screen.
    QTimer::singleShot(0, this, &MudaMesView::runChange);
}

void MudaMesView::runChange() {
    model_.shown([this](const QString& text, int done, int total) {
        lblProgresso_->setText(text);
        barProgresso_->setRange(0, total);
        barProgresso_->setValue(done);
        raise();
        // The work runs here, so the window is repainted between months; the keyboard and
        // mouse wait.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    done(model_.result == QLatin1String("OK") ? QDialog::Accepted : QDialog::Rejected);
}

void MudaMesView::reject() {
    // Esc does nothing: the screen closes itself when the change is over.
}

void MudaMesView::closeEvent(QCloseEvent* event) {
    event->ignore();
}

} // namespace stock
