#include "shell/view/ConfigView.h"

#include "shell/Config.h"
#include "widgets/FormKeys.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

ConfigView::ConfigView(Config& model, QWidget* parent) : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Informar caminho do banco de dados"));
    setModal(true);

    txtCaminho_ = new QLineEdit(this);
    txtCaminho_->setObjectName(QStringLiteral("TxtCaminho"));
    txtCaminho_->setMaxLength(100);
    txtCaminho_->setMinimumWidth(420);
    txtCaminho_->setToolTip(
        QStringLiteral("Arquivo .db, ou mysql://usuario@servidor/banco para um servidor MariaDB"));
    auto* btnProcurar = new QPushButton(QStringLiteral("&Procurar..."), this);
    btnProcurar->setObjectName(QStringLiteral("BtnProcurar"));
    auto* btnTestar = new QPushButton(QStringLiteral("&Testar conexão"), this);
    btnTestar->setObjectName(QStringLiteral("BtnTestar"));
    auto* btnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    btnGravar->setObjectName(QStringLiteral("BtnGravar"));
    auto* btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    for (QPushButton* button : {btnProcurar, btnTestar, btnGravar, btnCancelar})
        button->setAutoDefault(false);
    auto* lblVersao = new QLabel(model_.lblVersao, this);
    lblVersao->setObjectName(QStringLiteral("LblVersao"));

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(txtCaminho_, 1);
    pathRow->addWidget(btnProcurar);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblVersao);
    buttons->addStretch();
    buttons->addWidget(btnTestar);
    buttons->addWidget(btnGravar);
    buttons->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Caminho do banco de dados:"), this));
    layout->addLayout(pathRow);
    layout->addLayout(buttons);

    setTabOrder(txtCaminho_, btnProcurar);
    setTabOrder(btnProcurar, btnTestar);
    setTabOrder(btnTestar, btnGravar);
    setTabOrder(btnGravar, btnCancelar);

    connect(btnProcurar, &QPushButton::clicked, this, &ConfigView::procurar);
    connect(btnTestar, &QPushButton::clicked, this, &ConfigView::testar);
    connect(btnGravar, &QPushButton::clicked, this, &ConfigView::gravar);
    connect(btnCancelar, &QPushButton::clicked, this, &ConfigView::reject);
    widgets::FormKeys::install(this, true);

    txtCaminho_->setText(model_.txtCaminho);
    txtCaminho_->setFocus();
}

void ConfigView::procurar() {
    const QString current = txtCaminho_->text().trimmed();
    const QString chosen = QFileDialog::getOpenFileName(
        this, QStringLiteral("Procurar caminho do banco de dados"),
        current.contains(QStringLiteral("://")) ? QString() : QFileInfo(current).path(),
        QStringLiteral("Arquivos .db (*.db)"));
    if (!chosen.isEmpty()) txtCaminho_->setText(chosen);
    txtCaminho_->setFocus();
}

void ConfigView::testar() {
    model_.txtCaminho = txtCaminho_->text();
    model_.btnTestar();
}

void ConfigView::gravar() {
    model_.txtCaminho = txtCaminho_->text();
    const bool saved = model_.btnGravar();
    txtCaminho_->setText(model_.txtCaminho);
    applyFocus();
    if (saved) accept();
}

void ConfigView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

void ConfigView::applyFocus() {
    if (model_.focus.isEmpty()) return;
    if (auto* widget = findChild<QWidget*>(model_.focus)) widget->setFocus(Qt::OtherFocusReason);
    model_.focus.clear();
}

} // namespace shell
