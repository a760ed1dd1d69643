/*
 * Progress window for the database upgrade. It takes both its texts from MsgAtuBD once, at
 * construction. Each later step() hands a text to the model and then shows the status the model
 * holds.
 */
#include "shell/view/MsgAtuBDView.h"

#include "shell/MsgAtuBD.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace shell {

MsgAtuBDView::MsgAtuBDView(MsgAtuBD& model, QWidget* parent) : QDialog(parent), model_(model) {
    setWindowTitle(MsgAtuBD::caption);
    // Without the close button, and with reject left empty, neither the title bar nor Escape can
    // close the window.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);

    auto* lblMensagem = new QLabel(model_.lblMensagem, this);
    lblMensagem->setObjectName(QStringLiteral("LblMensagem"));
    lblMensagem->setAlignment(Qt::AlignCenter);
    QFont bold = lblMensagem->font();
    bold.setBold(true);
    lblMensagem->setFont(bold);
    lblStatus_ = new QLabel(model_.lblStatus, this);
    lblStatus_->setObjectName(QStringLiteral("LblStatus"));
    lblStatus_->setAlignment(Qt::AlignCenter);
    lblStatus_->setMinimumWidth(360);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    layout->addWidget(lblMensagem);
    layout->addWidget(lblStatus_);
}

void MsgAtuBDView::step(const QString& text) {
    model_.progress(text);
    // The label reads model_.lblStatus after progress, so it shows what the model made of the
    // text, not the text as passed.
    lblStatus_->setText(model_.lblStatus);
    // The upgrade runs on this thread: letting the events through is what repaints the window.
    QCoreApplication::processEvents();
}

} // namespace shell
