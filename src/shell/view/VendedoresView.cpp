/*
 * Builds the users register over a Vendedores model and wires every user action back to it. The
 * constructor creates the widgets, lays them out, chains the tab order, and then binds each field
 * and permission check box to its model member through bindings_. Each action, whether leaving a
 * field, choosing a list row or pressing a button, calls the matching model method inside
 * bindings_.run. A custom binding keeps the password placeholder and the list in step with the
 * model. Entering the code or password field is caught in eventFilter and forwarded to the model's
 * enter handlers after a zero-delay timer.
 */
#include "shell/view/VendedoresView.h"

#include "shell/Vendedores.h"
#include "widgets/CodeBox.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"
#include "widgets/PasswordBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

VendedoresView::VendedoresView(Vendedores& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(QStringLiteral("Cadastro de Usuários/Vendedores"));
    setModal(true);

    txtCodigo_ = new widgets::CodeBox(4, this);
    txtCodigo_->setObjectName(QStringLiteral("TxtCodigo"));
    txtCodigo_->setMaximumWidth(80);
    lblModo_ = new QLabel(this);
    lblModo_->setObjectName(QStringLiteral("LblModo"));
    txtNome_ = new QLineEdit(this);
    txtNome_->setObjectName(QStringLiteral("TxtNome"));
    txtNome_->setMaxLength(35);
    txtCaixa_ = new widgets::CodeBox(3, this);
    txtCaixa_->setObjectName(QStringLiteral("TxtCaixa"));
    txtCaixa_->setMaximumWidth(60);
    txtSenha_ = new widgets::PasswordBox(this);
    txtSenha_->setObjectName(QStringLiteral("TxtSenha"));

    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(txtCodigo_);
    codeRow->addWidget(lblModo_, 1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Código:"), codeRow);
    form->addRow(QStringLiteral("Nome:"), txtNome_);
    form->addRow(QStringLiteral("Caixa:"), txtCaixa_);
    form->addRow(QStringLiteral("Senha:"), txtSenha_);

    auto* permissions = new QGroupBox(QStringLiteral("Permissões de acesso"), this);
    auto* permissionGrid = new QGridLayout(permissions);
    const auto flags = Vendedores::flags();
    // Half the flags rounded up go in each column, filled top to bottom: with 7 flags perColumn is
    // 4, so flags 0–3 sit in column 0 and flags 4–6 in column 1.
    const int perColumn = int((flags.size() + 1) / 2);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(flags[i].caption), permissions);
        // Each box is named after its flag's column, as "Chk" followed by the column name.
        box->setObjectName(QStringLiteral("Chk") + QString::fromLatin1(flags[i].column));
        permissionGrid->addWidget(box, int(i) % perColumn, int(i) / perColumn);
        // The list keeps the order of flags, which the binding loop below relies on when it pairs
        // the two by index.
        checks_ << box;
    }

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setColumns({QStringLiteral("Código"), QStringLiteral("Nome")}, {6, 0});
    grdLst_->setMinimumWidth(280);

    auto* btnNovo = pushButton(QStringLiteral("BtnNovo"), QStringLiteral("&Novo"));
    auto* btnIncluir = pushButton(QStringLiteral("BtnIncluir"), QStringLiteral("&Incluir"));
    auto* btnAlterar = pushButton(QStringLiteral("BtnAlterar"), QStringLiteral("&Alterar"));
    auto* btnExcluir = pushButton(QStringLiteral("BtnExcluir"), QStringLiteral("&Excluir"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnNovo, btnIncluir, btnAlterar, btnExcluir, btnSair})
        buttons->addWidget(button);
    // Index 4 is just before Sair, so the stretch pushes Sair to the right edge, away from the
    // four record buttons.
    buttons->insertStretch(4);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(permissions);
    auto* top = new QHBoxLayout;
    // The form side gets three parts of the spare width and the list two.
    top->addLayout(left, 3);
    top->addWidget(grdLst_, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // Fields, then the permissions, then the buttons as they stand; the list last.
    QList<QWidget*> order = {txtCodigo_, txtNome_, txtCaixa_, txtSenha_};
    for (QCheckBox* box : checks_)
        order << box;
    chainTabOrder(order << btnNovo << btnIncluir << btnAlterar << btnExcluir << btnSair << grdLst_);

    bindings_.bind(txtCodigo_, &Vendedores::txtCodigo);
    bindings_.bind(txtNome_, &Vendedores::txtNome);
    bindings_.bind(txtCaixa_, &Vendedores::txtCaixa);
    bindings_.bind(txtSenha_, &Vendedores::txtSenha);
    // The pairing is by position, so checks_ must hold exactly one box per flag, in the same
    // order.
    for (std::size_t i = 0; i < flags.size(); ++i)
        bindings_.bind(checks_.at(qsizetype(i)), flags[i].member);
    bindings_.show(lblModo_, &Vendedores::lblModo);
    bindings_.custom({}, [this] {
        // A stored password cannot be shown; leaving the box empty keeps it.
        txtSenha_->setPlaceholderText(model_.newRecord() ? QString()
                                                         : QStringLiteral("(mantida se deixada em branco)"));
        // The grid is rebuilt only when the model's rows differ from the copy last shown, not each
        // time the bindings call this callback.
        if (model_.grdLst != shownRows_) {
            shownRows_ = model_.grdLst;
            grdLst_->setRows(shownRows_);
        }
    });

    // Only these two fields have enter handlers in the model, so only they are watched.
    txtCodigo_->installEventFilter(this);
    txtSenha_->installEventFilter(this);
    // editingFinished fires on Return or when the field loses focus, so the model's leave handler
    // runs in both cases.
    connect(txtCodigo_, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtCodigo(); }); });
    connect(txtNome_, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtNome(); }); });
    connect(txtCaixa_, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtCaixa(); }); });
    connect(grdLst_, &widgets::Grid::rowChosen, this,
            [this](int row) { bindings_.run([this, row] { model_.chooseGrdLst(row); }); });
    connect(btnNovo, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnNovo(); }); });
    connect(btnIncluir, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnIncluir(); }); });
    connect(btnAlterar, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnAlterar(); }); });
    connect(btnExcluir, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnExcluir(); }); });
    // Sair closes the dialog directly, without calling the model.
    connect(btnSair, &QPushButton::clicked, this, &VendedoresView::reject);
    widgets::FormKeys::install(this, true);

    resize(820, 520);
    // The screen opens on the code, which counts as entering it (the window's first focus
    // is not reported as the user's).
    txtCodigo_->setFocus();
    bindings_.run([this] { model_.enterTxtCodigo(); });
}

// The filter never consumes an event. It only schedules the model's enter handler when userEntered
// accepts the event for the code or password field.
bool VendedoresView::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == txtCodigo_ || watched == txtSenha_) && userEntered(event)) {
        // After the focus change has settled, so a message box does not open inside it.
        QTimer::singleShot(0, this, [this, codigo = watched == txtCodigo_] {
            if (codigo)
                bindings_.run([this] { model_.enterTxtCodigo(); });
            else
                bindings_.run([this] { model_.enterTxtSenha(); });
        });
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace shell
