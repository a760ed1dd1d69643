/*
 * Builds the dialog that asks for the database path, with one edit bound to Config::txtCaminho and
 * buttons to browse, test, save and cancel. Saving closes the dialog as accepted only when
 * model_.btnGravar() returns true. Cancel and any other rejection go through reject, which calls
 * model_.btnCancelar() first.
 */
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

ConfigView::ConfigView(Config& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(QStringLiteral("Informar caminho do banco de dados"));
    setModal(true);

    txtCaminho_ = new QLineEdit(this);
    txtCaminho_->setObjectName(QStringLiteral("TxtCaminho"));
    txtCaminho_->setMaxLength(100);
    txtCaminho_->setMinimumWidth(420);
    txtCaminho_->setToolTip(
        QStringLiteral("Arquivo .db, ou mysql://usuario@servidor/banco para um servidor MariaDB"));
    auto* btnProcurar = pushButton(QStringLiteral("BtnProcurar"), QStringLiteral("&Procurar..."));
    auto* btnTestar = pushButton(QStringLiteral("BtnTestar"), QStringLiteral("&Testar conexão"));
    auto* btnGravar = pushButton(QStringLiteral("BtnGravar"), QStringLiteral("&Gravar"));
    auto* btnCancelar = pushButton(QStringLiteral("BtnCancelar"), QStringLiteral("&Cancelar"));
    // The version label is read once here and is not bound to the model.
    auto* lblVersao = new QLabel(model_.lblVersao, this);
    lblVersao->setObjectName(QStringLiteral("LblVersao"));

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(txtCaminho_, 1);
    pathRow->addWidget(btnProcurar);
    auto* buttons = buttonRow({btnTestar, btnGravar, btnCancelar});
    buttons->insertWidget(0, lblVersao);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Caminho do banco de dados:"), this));
    layout->addLayout(pathRow);
    layout->addLayout(buttons);

    chainTabOrder({txtCaminho_, btnProcurar, btnTestar, btnGravar, btnCancelar});

    connect(btnProcurar, &QPushButton::clicked, this, &ConfigView::procurar);
    connect(btnTestar, &QPushButton::clicked, this, &ConfigView::testar);
    connect(btnGravar, &QPushButton::clicked, this, &ConfigView::gravar);
    connect(btnCancelar, &QPushButton::clicked, this, &ConfigView::reject);
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtCaminho_, &Config::txtCaminho);
    bindings_.fromModel();
    txtCaminho_->setFocus();
}

// A value containing "://" is a server address, so the file dialog opens with no start folder;
// "/dados/loja.db" opens in "/dados". A cancelled dialog leaves the text as it was.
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
    // The test only reads the path: nothing on the screen changes, the path stays as typed.
    bindings_.toModel();
    model_.btnTestar();
}

void ConfigView::gravar() {
    bool saved = false;
    bindings_.run([this, &saved] { saved = model_.btnGravar(); });
    if (saved) accept();
}

// This override means Esc, Cancelar and closing the window all call model_.btnCancelar() before
// the dialog closes.
void ConfigView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace shell
