/*
 * Builds the dialog for the database server connection: a radio pair for the station role, a radio
 * pair for local or remote, and fields for host, database, user and password. All of them are
 * bound through bindings_ to ConfigHost members. The buttons call the model's btnGravar, btnTestar
 * and btnUsar inside bindings_.run, and only a true result from btnUsar closes the dialog as
 * accepted.
 */
#include "shell/view/ConfigHostView.h"

#include "shell/ConfigHost.h"
#include "widgets/FormKeys.h"
#include "widgets/PasswordBox.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace shell {

ConfigHostView::ConfigHostView(ConfigHost& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(QStringLiteral("Configuração para conexão MySQL"));
    setModal(true);

    auto* station = new QGroupBox(QStringLiteral("Esta estação"), this);
    // Each pair sits in its own group box, so the radios are exclusive only within their pair.
    opcServidor_ = new QRadioButton(QStringLiteral("Estação servidora"), station);
    opcServidor_->setObjectName(QStringLiteral("OpcServidor"));
    opcCliente_ = new QRadioButton(QStringLiteral("Estação cliente"), station);
    opcCliente_->setObjectName(QStringLiteral("OpcCliente"));
    auto* stationLayout = new QVBoxLayout(station);
    stationLayout->addWidget(opcServidor_);
    stationLayout->addWidget(opcCliente_);

    auto* connection = new QGroupBox(QStringLiteral("Conexão"), this);
    opcLocal_ = new QRadioButton(QStringLiteral("Local"), connection);
    opcLocal_->setObjectName(QStringLiteral("OpcLocal"));
    opcRemota_ = new QRadioButton(QStringLiteral("Remota"), connection);
    opcRemota_->setObjectName(QStringLiteral("OpcRemota"));
    auto* connectionLayout = new QVBoxLayout(connection);
    connectionLayout->addWidget(opcLocal_);
    connectionLayout->addWidget(opcRemota_);

    txtHost_ = new QLineEdit(this);
    txtHost_->setObjectName(QStringLiteral("TxtHost"));
    txtHost_->setToolTip(
        QStringLiteral("Nome ou endereço do servidor (servidor:porta), ou o caminho do socket local"));
    txtHost_->setPlaceholderText(QStringLiteral("localhost"));
    txtDatabase_ = new QLineEdit(this);
    txtDatabase_->setObjectName(QStringLiteral("TxtDatabase"));
    txtUsuario_ = new QLineEdit(this);
    txtUsuario_->setObjectName(QStringLiteral("TxtUsuario"));
    txtSenha_ = new widgets::PasswordBox(this);
    txtSenha_->setObjectName(QStringLiteral("TxtSenha"));

    auto* btnGravar = pushButton(QStringLiteral("BtnGravar"), QStringLiteral("&Gravar"));
    auto* btnTestar = pushButton(QStringLiteral("BtnTestar"), QStringLiteral("&Testar conexão"));
    auto* btnUsar =
        pushButton(QStringLiteral("BtnUsar"), QStringLiteral("&Usar este servidor como banco de dados"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));

    auto* options = new QHBoxLayout;
    options->addWidget(station);
    options->addWidget(connection);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Servidor:"), txtHost_);
    form->addRow(QStringLiteral("Banco de dados:"), txtDatabase_);
    form->addRow(QStringLiteral("Usuário:"), txtUsuario_);
    form->addRow(QStringLiteral("Senha:"), txtSenha_);
    auto* buttons = buttonRow({btnTestar, btnGravar, btnSair});
    // Usar goes first in the row, ahead of Testar, Gravar and Sair.
    buttons->insertWidget(0, btnUsar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(form);
    layout->addLayout(buttons);

    chainTabOrder({opcServidor_, opcCliente_, opcLocal_, opcRemota_, txtHost_, txtDatabase_, txtUsuario_,
                   txtSenha_, btnUsar, btnTestar, btnGravar, btnSair});

    // The texts are set again only when the model changed them, so the cursor stays put.
    constexpr auto whenChanged = Bindings<ConfigHost>::WhenChanged;
    // One model member backs each radio pair rather than each button.
    bindings_.bind(opcServidor_, opcCliente_, &ConfigHost::opcServidor);
    bindings_.bind(opcLocal_, opcRemota_, &ConfigHost::opcLocal);
    bindings_.bind(txtHost_, &ConfigHost::txtHost, whenChanged);
    bindings_.bind(txtDatabase_, &ConfigHost::txtDatabase, whenChanged);
    bindings_.bind(txtUsuario_, &ConfigHost::txtUsuario, whenChanged);
    bindings_.bind(txtSenha_, &ConfigHost::txtSenha, whenChanged);

    connect(btnGravar, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnGravar(); }); });
    connect(btnTestar, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnTestar(); }); });
    // Gravar and Testar leave the dialog open; only Usar closes it, and only when the model call
    // inside run returned true.
    connect(btnUsar, &QPushButton::clicked, this, [this] {
        bool used = false;
        bindings_.run([this, &used] { used = model_.btnUsar(); });
        if (used) accept();
    });
    connect(btnSair, &QPushButton::clicked, this, &ConfigHostView::reject);
    widgets::FormKeys::install(this, true);

    // txtHost_ is focused before focusAsAsked, which runs last.
    bindings_.fromModel();
    txtHost_->setFocus();
    bindings_.focusAsAsked();
}

} // namespace shell
