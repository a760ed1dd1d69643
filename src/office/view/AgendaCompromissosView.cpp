/*
 * Lays out the appointments dialog over an AgendaCompromissos model and wires it to that model: a
 * day picker with that day's appointments, the form for one appointment with its buttons, and the
 * grid of all appointments. bindings_ ties each widget's value to a model member, and a custom
 * step copies the two grid row lists. Every user action is passed to a model method through
 * bindings_.run, and bindings_.fromModel fills the widgets once before the dialog opens.
 */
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

// model_ is a reference, so the model has to outlive the dialog; bindings_ is built after model_
// because the members are declared in that order.
AgendaCompromissosView::AgendaCompromissosView(AgendaCompromissos& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(AgendaCompromissos::caption);
    setModal(true);

    // The day
    txtDia_ = new widgets::DateBox(this);
    txtDia_->setObjectName(QStringLiteral("TxtDia"));
    txtDia_->setMaximumWidth(110);
    grdDia_ = new widgets::Grid(this);
    grdDia_->setObjectName(QStringLiteral("GrdDia"));
    grdDia_->setColumns({QStringLiteral("Quando"), QStringLiteral("Compromisso")}, {24, 0});
    // The day grid only shows rows: it takes no focus, is left out of the tab chain and has no
    // rowChosen handler.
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
    // Tab leaves the text instead of typing a tab, which keeps the keyboard path through the form.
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
    // Gravar comes first, both on screen and in the tab chain, though Novo is created first.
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

    bindings_.bind(txtDia_, &AgendaCompromissos::txtDia);
    bindings_.bind(txtData_, &AgendaCompromissos::txtData);
    bindings_.bind(cmbTipo_, &AgendaCompromissos::cmbTipo);
    bindings_.bind(txtLembrete_, &AgendaCompromissos::txtLembrete);
    bindings_.custom({}, [this] {
        // Rows are compared with the copy last given to the grid, so setRows runs only when the
        // model's rows have changed.
        if (model_.grdDia != shownDia_) {
            shownDia_ = model_.grdDia;
            grdDia_->setRows(shownDia_);
        }
        if (model_.grdLst != shownLst_) {
            shownLst_ = model_.grdLst;
            grdLst_->setRows(shownLst_);
        }
    });

    // editingFinished comes on Return or when the field loses focus, so leaving either date box
    // reaches the model.
    connect(txtDia_, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtDia(); }); });
    connect(txtData_, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtData(); }); });
    connect(grdLst_, &widgets::Grid::rowChosen, this,
            [this](int row) { bindings_.run([this, row] { model_.chooseGrdLst(row); }); });
    connect(btnNovo, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnNovo(); }); });
    connect(btnGravar, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnGravar(); }); });
    connect(btnExcluir, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnExcluir(); }); });
    // Sair closes the dialog without calling the model.
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    widgets::FormKeys::install(this, true);

    resize(760, 600);
    bindings_.fromModel();
    // The appointment's date gets the first focus, not the day picker above it.
    txtData_->setFocus();
}

} // namespace office
