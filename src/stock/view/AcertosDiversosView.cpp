/*
 * Shows the supplier-code mask, a progress line, and the start and leave buttons for
 * AcertosDiversos. iniciar disables Iniciar and runs btnIniciar through bindings_.run. It gives
 * the model a callback that writes each progress text into lblCont_ and lets Qt repaint without
 * user input. Iniciar is enabled again once the run returns.
 */
#include "stock/view/AcertosDiversosView.h"

#include "stock/AcertosDiversos.h"
#include "widgets/FormKeys.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stock {

AcertosDiversosView::AcertosDiversosView(AcertosDiversos& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(AcertosDiversos::caption);
    setModal(true);

    txtFormato_ = new QLineEdit(this);
    txtFormato_->setObjectName(QStringLiteral("TxtFormato"));
    // The mask is at most 10 characters long.
    txtFormato_->setMaxLength(10);
    lblCont_ = new QLabel(this);
    lblCont_->setObjectName(QStringLiteral("LblCont"));
    lblCont_->setMinimumWidth(320);
    btnIniciar_ = pushButton(QStringLiteral("BtnIniciar"), QStringLiteral("Iniciar"));
    connect(btnIniciar_, &QPushButton::clicked, this, &AcertosDiversosView::iniciar);
    QPushButton* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("Sair"));
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Formato dos códigos de fornecedor:"), txtFormato_);
    form->addRow(lblCont_);
    bodyAndButtons(form, {btnIniciar_, btnSair});
    chainTabOrder({txtFormato_, btnIniciar_, btnSair});
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtFormato_, &AcertosDiversos::txtFormato);
    bindings_.show(lblCont_, &AcertosDiversos::lblCont);
    bindings_.selectOnFocus();
    bindings_.fromModel();
    txtFormato_->setFocus();
}

void AcertosDiversosView::iniciar() {
    // The button stays disabled for as long as the model's work runs, and is enabled again only
    // after bindings_.run returns.
    btnIniciar_->setEnabled(false);
    bindings_.run([this] {
        model_.btnIniciar([this](const QString& text) {
            lblCont_->setText(text);
            // The work runs here: the label is repainted, the keyboard and mouse wait.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    });
    btnIniciar_->setEnabled(true);
}

} // namespace stock
