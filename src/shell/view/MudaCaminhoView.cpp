/*
 * Dialog for choosing a new folder for the product pictures. The path field is bound to
 * MudaCaminho's txtCaminho and is filled either by typing or by the folder picker. On OK the model
 * decides whether the dialog may close.
 */
#include "shell/view/MudaCaminhoView.h"

#include "shell/MudaCaminho.h"
#include "widgets/FormKeys.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

MudaCaminhoView::MudaCaminhoView(MudaCaminho& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(MudaCaminho::caption);
    setModal(true);

    txtCaminho_ = new QLineEdit(this);
    txtCaminho_->setObjectName(QStringLiteral("TxtCaminho"));
    txtCaminho_->setMinimumWidth(380);
    auto* btnProcurar = pushButton(QStringLiteral("BtnProcurar"), QStringLiteral("&Procurar..."));
    const auto [btnOK, btnCancelar] = okCancel(&MudaCaminhoView::ok);

    auto* pathRow = new QHBoxLayout;
    // Stretch factor 1 gives the path field all the width the browse button leaves.
    pathRow->addWidget(txtCaminho_, 1);
    pathRow->addWidget(btnProcurar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Nova pasta das imagens dos produtos:"), this));
    layout->addLayout(pathRow);
    layout->addLayout(buttonRow({btnOK, btnCancelar}));
    chainTabOrder({txtCaminho_, btnProcurar, btnOK, btnCancelar});

    connect(btnProcurar, &QPushButton::clicked, this, &MudaCaminhoView::procurar);
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtCaminho_, &MudaCaminho::txtCaminho);
    bindings_.fromModel();
    txtCaminho_->setFocus();
}

void MudaCaminhoView::procurar() {
    // The picker opens at the folder typed now. A cancelled picker returns an empty string, and
    // the field is left as it was.
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Selecione a pasta das imagens"), txtCaminho_->text());
    if (!chosen.isEmpty()) txtCaminho_->setText(chosen);
    txtCaminho_->setFocus();
}

void MudaCaminhoView::ok() {
    bool done = false;
    bindings_.run([this, &done] { done = model_.btnOK(); });
    // When btnOK returns false the dialog stays open for another try.
    if (done) accept();
}

void MudaCaminhoView::reject() {
    // The model hears of the cancel before the dialog closes.
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace shell
