/*
 * Builds the modal cash book over a Caixa model: state labels, an entry form, command buttons and
 * an entries grid. Each widget is tied to a model field through bindings_, and each command
 * reaches the model inside bindings_.run. The widgets are kept as members because the custom
 * bindings and eventFilter reach them after construction. shownRows_ holds the rows last given to
 * the grid, so the grid is refilled, and scrolled to its end, only when the model's rows change.
 * Delete on the grid asks the model to remove the current entry.
 */
#include "finance/view/CaixaView.h"

#include "finance/Caixa.h"
#include "widgets/ComboList.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

CaixaView::CaixaView(Caixa& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    // Unlike the accounts register, the title is a class-wide caption, not taken from the model
    // instance.
    setWindowTitle(Caixa::caption);
    setModal(true);

    lblNumeroCaixa_ = new QLabel(this);
    lblNumeroCaixa_->setObjectName(QStringLiteral("LblNumeroCaixa"));
    lblSitCaixa_ = new QLabel(this);
    lblSitCaixa_->setObjectName(QStringLiteral("LblSitCaixa"));
    lblSaldo_ = new QLabel(this);
    lblSaldo_->setObjectName(QStringLiteral("LblSaldo"));
    // The number, the situation and the balance of the register are all shown in bold.
    for (QLabel* label : {lblNumeroCaixa_, lblSitCaixa_, lblSaldo_}) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    auto* state = new QHBoxLayout;
    state->addWidget(lblNumeroCaixa_);
    state->addWidget(lblSitCaixa_);
    state->addStretch();
    state->addWidget(lblSaldo_);

    txtData_ = new widgets::DateBox(this);
    txtData_->setObjectName(QStringLiteral("TxtData"));
    txtConta_ = new widgets::ComboList(this);
    txtConta_->setObjectName(QStringLiteral("TxtConta"));
    txtDescricao_ = new QLineEdit(this);
    txtDescricao_->setObjectName(QStringLiteral("TxtDescricao"));
    txtDescricao_->setMaxLength(100);
    txtTipoPgto_ = new widgets::ComboList(this);
    txtTipoPgto_->setObjectName(QStringLiteral("TxtTipoPgto"));
    txtValor_ = new QLineEdit(this);
    txtValor_->setObjectName(QStringLiteral("TxtValor"));
    txtValor_->setAlignment(Qt::AlignRight);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Data:"), txtData_);
    form->addRow(QStringLiteral("Conta:"), txtConta_);
    form->addRow(QStringLiteral("Descrição:"), txtDescricao_);
    form->addRow(QStringLiteral("Pagamento:"), txtTipoPgto_);
    form->addRow(QStringLiteral("Valor:"), txtValor_);

    auto* btnIncluir = pushButton(QStringLiteral("BtnIncluir"), QStringLiteral(" Incluir"));
    auto* btnMudarCaixa = pushButton(QStringLiteral("BtnMudarCaixa"), QStringLiteral(" Mudar de caixa"));
    auto* btnAbrirCaixa = pushButton(QStringLiteral("BtnAbrirCaixa"), QStringLiteral(" Abrir caixa"));
    auto* btnFecharCaixa = pushButton(QStringLiteral("BtnFecharCaixa"), QStringLiteral(" Fechar caixa"));
    auto* btnSangria = pushButton(QStringLiteral("BtnSangria"), QStringLiteral(" Sangria"));
    auto* btnRelFecha = pushButton(QStringLiteral("BtnRelFecha"), QStringLiteral("Relatório de fechamento"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral(" Sair"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button :
         {btnIncluir, btnAbrirCaixa, btnFecharCaixa, btnSangria, btnMudarCaixa, btnRelFecha})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnSair);

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    // Counting from 0, Valor and Saldo are columns 5 and 6, both aligned right below.
    grdLst_->setColumns({QStringLiteral("Seq"), QStringLiteral("Mov"), QStringLiteral("Data"),
                         QStringLiteral("Descrição"), QStringLiteral("Pagamento"), QStringLiteral("Valor"),
                         QStringLiteral("Saldo")},
                        {7, 4, 10, 0, 16, 12, 12});
    grdLst_->alignRight(5);
    grdLst_->alignRight(6);
    // The view watches the grid's keys so that eventFilter can turn Delete into a model call.
    grdLst_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(state);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(grdLst_, 1);

    // Tab follows the buttons' on-screen order, with Mudar de caixa after Sangria, not the order
    // they were created in.
    chainTabOrder({txtData_, txtConta_, txtDescricao_, txtTipoPgto_, txtValor_, btnIncluir, btnAbrirCaixa,
                   btnFecharCaixa, btnSangria, btnMudarCaixa, btnRelFecha, btnSair, grdLst_});

    using Refresh = Bindings<Caixa>::Refresh;
    bindings_.bind(txtData_, &Caixa::txtData);
    bindings_.bind(txtConta_, &Caixa::txtConta, Refresh::Silently);
    bindings_.bind(txtDescricao_, &Caixa::txtDescricao);
    // The model can lock the description while the other boxes stay editable.
    bindings_.custom({}, [this] { txtDescricao_->setReadOnly(model_.descricaoLocked); });
    bindings_.bind(txtTipoPgto_, &Caixa::txtTipoPgto);
    bindings_.bind(txtValor_, &Caixa::txtValor);
    bindings_.show(lblNumeroCaixa_, &Caixa::lblNumeroCaixa);
    bindings_.show(lblSitCaixa_, &Caixa::lblSitCaixa);
    bindings_.show(lblSaldo_, &Caixa::lblSaldo);
    // Refills only on change. It scrolls to the last row only when there are rows, which keeps the
    // latest entry in view.
    bindings_.custom({}, [this] {
        if (model_.grdLst != shownRows_) {
            shownRows_ = model_.grdLst;
            grdLst_->setRows(shownRows_);
            if (!shownRows_.isEmpty()) grdLst_->scrollToBottom();
        }
    });

    // Choosing an account in the list tells the model through leaveTxtConta.
    connect(txtConta_, &widgets::ComboList::activated, this,
            [this] { bindings_.run([this] { model_.leaveTxtConta(); }); });
    connect(btnIncluir, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnIncluir(); }); });
    connect(btnAbrirCaixa, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnAbrirCaixa(); }); });
    connect(btnFecharCaixa, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnFecharCaixa(); }); });
    connect(btnSangria, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnSangria(); }); });
    connect(btnMudarCaixa, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnMudarCaixa(); }); });
    connect(btnRelFecha, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnRelFecha(); }); });
    // Sair closes the dialog straight away, with no model call.
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    widgets::FormKeys::install(this, true);

    // A blank entry goes first, so the model's contas shift down by one: with two accounts the
    // list holds the blank, then contas[0], then contas[1].
    txtConta_->setItems(QStringList{QString()} + model_.contas);
    txtTipoPgto_->setItems(model_.formas);
    resize(860, 560);
    // The lists are filled before fromModel, so the model's chosen values can be shown in them.
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

// The current row is read when the key arrives and copied into the lambda for deleteGrdLst.
// Returning true stops Delete from reaching the grid.
bool CaixaView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdLst_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        const int row = grdLst_->currentRow();
        bindings_.run([this, row] { model_.deleteGrdLst(row); });
        return true;
    }
    return widgets::ScreenDialog::eventFilter(watched, event);
}

} // namespace finance
