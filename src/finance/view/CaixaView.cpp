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

CaixaView::CaixaView(Caixa& model, QWidget* parent) : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(Caixa::caption);
    setModal(true);

    lblNumeroCaixa_ = new QLabel(this);
    lblNumeroCaixa_->setObjectName(QStringLiteral("LblNumeroCaixa"));
    lblSitCaixa_ = new QLabel(this);
    lblSitCaixa_->setObjectName(QStringLiteral("LblSitCaixa"));
    lblSaldo_ = new QLabel(this);
    lblSaldo_->setObjectName(QStringLiteral("LblSaldo"));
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
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral(" Sair"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnIncluir, btnAbrirCaixa, btnFecharCaixa, btnSangria, btnMudarCaixa})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnSair);

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setColumns({QStringLiteral("Seq"), QStringLiteral("Mov"), QStringLiteral("Data"),
                         QStringLiteral("Descrição"), QStringLiteral("Pagamento"), QStringLiteral("Valor"),
                         QStringLiteral("Saldo")},
                        {7, 4, 10, 0, 16, 12, 12});
    grdLst_->alignRight(5);
    grdLst_->alignRight(6);
    grdLst_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(state);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(grdLst_, 1);

    chainTabOrder({txtData_, txtConta_, txtDescricao_, txtTipoPgto_, txtValor_, btnIncluir, btnAbrirCaixa,
                   btnFecharCaixa, btnSangria, btnMudarCaixa, btnSair, grdLst_});

    connect(txtConta_, &widgets::ComboList::activated, this,
            [this] { run([this] { model_.leaveTxtConta(); }); });
    connect(btnIncluir, &QPushButton::clicked, this, [this] { run([this] { model_.btnIncluir(); }); });
    connect(btnAbrirCaixa, &QPushButton::clicked, this, [this] { run([this] { model_.btnAbrirCaixa(); }); });
    connect(btnFecharCaixa, &QPushButton::clicked, this,
            [this] { run([this] { model_.btnFecharCaixa(); }); });
    connect(btnSangria, &QPushButton::clicked, this, [this] { run([this] { model_.btnSangria(); }); });
    connect(btnMudarCaixa, &QPushButton::clicked, this, [this] { run([this] { model_.btnMudarCaixa(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    widgets::FormKeys::install(this, true);

    txtConta_->setItems(QStringList{QString()} + model_.contas);
    txtTipoPgto_->setItems(model_.formas);
    resize(860, 560);
    fromModel();
    focusAsAsked(model_.focus);
}

bool CaixaView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdLst_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        const int row = grdLst_->currentRow();
        run([this, row] { model_.deleteGrdLst(row); });
        return true;
    }
    return widgets::ScreenDialog::eventFilter(watched, event);
}

template <typename Event> void CaixaView::run(Event event) {
    toModel();
    event();
    fromModel();
    focusAsAsked(model_.focus);
}

void CaixaView::toModel() {
    model_.txtData = txtData_->date();
    model_.txtConta = txtConta_->text();
    model_.txtDescricao = txtDescricao_->text();
    model_.txtTipoPgto = txtTipoPgto_->text();
    model_.txtValor = txtValor_->text();
}

void CaixaView::fromModel() {
    txtData_->setDate(model_.txtData);
    {
        const QSignalBlocker quiet(txtConta_);
        txtConta_->setText(model_.txtConta);
    }
    txtDescricao_->setText(model_.txtDescricao);
    txtDescricao_->setReadOnly(model_.descricaoLocked);
    txtTipoPgto_->setText(model_.txtTipoPgto);
    txtValor_->setText(model_.txtValor);
    lblNumeroCaixa_->setText(model_.lblNumeroCaixa);
    lblSitCaixa_->setText(model_.lblSitCaixa);
    lblSaldo_->setText(model_.lblSaldo);
    if (model_.grdLst != shownRows_) {
        shownRows_ = model_.grdLst;
        grdLst_->setRows(shownRows_);
        if (!shownRows_.isEmpty()) grdLst_->scrollToBottom();
    }
}

} // namespace finance
