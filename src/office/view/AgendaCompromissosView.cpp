#include "office/view/AgendaCompromissosView.h"

#include "office/AgendaCompromissos.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace office {

AgendaCompromissosView::AgendaCompromissosView(AgendaCompromissos& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(AgendaCompromissos::caption);
    setModal(true);

    // The day
    txtDia_ = new widgets::DateBox(this);
    txtDia_->setObjectName(QStringLiteral("TxtDia"));
    txtDia_->setMaximumWidth(110);
    grdDia_ = new widgets::Grid(this);
    grdDia_->setObjectName(QStringLiteral("GrdDia"));
    grdDia_->setColumns({QStringLiteral("Quando"), QStringLiteral("Compromisso")}, {24, 0});
    grdDia_->setFocusPolicy(Qt::NoFocus);
    auto* dayBox = new QGroupBox(QStringLiteral("Compromissos do dia"), this);
    auto* dayRow = new QHBoxLayout;
    dayRow->addWidget(txtDia_);
    dayRow->addStretch();
    auto* dayLayout = new QVBoxLayout(dayBox);
    dayLayout->addLayout(dayRow);
    dayLayout->addWidget(grdDia_);

    // The appointment
    txtData_ = new widgets::DateBox(this);
    txtData_->setObjectName(QStringLiteral("TxtData"));
    txtData_->setMaximumWidth(110);
    cmbTipo_ = new QComboBox(this);
    cmbTipo_->setObjectName(QStringLiteral("CmbTipo"));
    cmbTipo_->addItems(AgendaCompromissos::kindCaptions());
    txtLembrete_ = new QPlainTextEdit(this);
    txtLembrete_->setObjectName(QStringLiteral("TxtLembrete"));
    txtLembrete_->setTabChangesFocus(true);
    txtLembrete_->setMaximumHeight(80);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Data:"), txtData_);
    form->addRow(QStringLiteral("Repetir:"), cmbTipo_);
    form->addRow(QStringLiteral("Compromisso:"), txtLembrete_);

    auto* btnNovo = pushButton(QStringLiteral("BtnNovo"), QStringLiteral("&Novo"));
    auto* btnGravar = pushButton(QStringLiteral("BtnGravar"), QStringLiteral("&Gravar"));
    auto* btnExcluir = pushButton(QStringLiteral("BtnExcluir"), QStringLiteral("&Excluir"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnGravar, btnNovo, btnExcluir})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnSair);

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setColumns({QStringLiteral("Data"), QStringLiteral("Repetir"), QStringLiteral("Compromisso")},
                        {10, 24, 0});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dayBox, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(grdLst_, 2);

    chainTabOrder(
        {txtDia_, txtData_, cmbTipo_, txtLembrete_, btnGravar, btnNovo, btnExcluir, btnSair, grdLst_});

    connect(txtDia_, &QLineEdit::editingFinished, this, [this] { run([this] { model_.leaveTxtDia(); }); });
    connect(txtData_, &QLineEdit::editingFinished, this, [this] { run([this] { model_.leaveTxtData(); }); });
    connect(grdLst_, &widgets::Grid::rowChosen, this,
            [this](int row) { run([this, row] { model_.chooseGrdLst(row); }); });
    connect(btnNovo, &QPushButton::clicked, this, [this] { run([this] { model_.btnNovo(); }); });
    connect(btnGravar, &QPushButton::clicked, this, [this] { run([this] { model_.btnGravar(); }); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { run([this] { model_.btnExcluir(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    widgets::FormKeys::install(this, true);

    resize(760, 600);
    fromModel();
    txtData_->setFocus();
}

template <typename Event> void AgendaCompromissosView::run(Event event) {
    toModel();
    event();
    fromModel();
    focusAsAsked(model_.focus);
}

void AgendaCompromissosView::toModel() {
    model_.txtDia = txtDia_->date();
    model_.txtData = txtData_->date();
    model_.cmbTipo = cmbTipo_->currentText();
    model_.txtLembrete = txtLembrete_->toPlainText();
}

void AgendaCompromissosView::fromModel() {
    txtDia_->setDate(model_.txtDia);
    txtData_->setDate(model_.txtData);
    cmbTipo_->setCurrentIndex(cmbTipo_->findText(model_.cmbTipo));
    if (txtLembrete_->toPlainText() != model_.txtLembrete) txtLembrete_->setPlainText(model_.txtLembrete);
    if (model_.grdDia != shownDia_) {
        shownDia_ = model_.grdDia;
        grdDia_->setRows(shownDia_);
    }
    if (model_.grdLst != shownLst_) {
        shownLst_ = model_.grdLst;
        grdLst_->setRows(shownLst_);
    }
}

} // namespace office
