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
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(MudaCaminho::caption);
    setModal(true);

    txtCaminho_ = new QLineEdit(this);
    txtCaminho_->setObjectName(QStringLiteral("TxtCaminho"));
    txtCaminho_->setMinimumWidth(380);
    auto* btnProcurar = new QPushButton(QStringLiteral("&Procurar..."), this);
    btnProcurar->setObjectName(QStringLiteral("BtnProcurar"));
    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("BtnOK"));
    auto* btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    for (QPushButton* button : {btnProcurar, btnOK, btnCancelar})
        button->setAutoDefault(false);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(txtCaminho_, 1);
    pathRow->addWidget(btnProcurar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Nova pasta das imagens dos produtos:"), this));
    layout->addLayout(pathRow);
    layout->addLayout(buttons);
    setTabOrder(txtCaminho_, btnProcurar);
    setTabOrder(btnProcurar, btnOK);
    setTabOrder(btnOK, btnCancelar);

    connect(btnProcurar, &QPushButton::clicked, this, &MudaCaminhoView::procurar);
    connect(btnOK, &QPushButton::clicked, this, &MudaCaminhoView::ok);
    connect(btnCancelar, &QPushButton::clicked, this, &MudaCaminhoView::reject);
    widgets::FormKeys::install(this, true);

    txtCaminho_->setText(model_.txtCaminho);
    txtCaminho_->setFocus();
}

void MudaCaminhoView::procurar() {
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Selecione a pasta das imagens"), txtCaminho_->text());
    if (!chosen.isEmpty()) txtCaminho_->setText(chosen);
    txtCaminho_->setFocus();
}

void MudaCaminhoView::ok() {
    model_.txtCaminho = txtCaminho_->text();
    const bool done = model_.btnOK();
    txtCaminho_->setText(model_.txtCaminho);
    if (!model_.focus.isEmpty()) {
        if (auto* widget = findChild<QWidget*>(model_.focus)) widget->setFocus();
        model_.focus.clear();
    }
    if (done) accept();
}

void MudaCaminhoView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace shell
