/*
 * Builds the price tier dialog for CadPrecos: a product grid, group and sub-group combos, and four
 * tier rows, each with a label, price, sign and percentage box and its own update button. Each
 * tier widget is bound to its slot in the model's per-tier arrays. Each button and each grid
 * choice is forwarded to the model inside bindings_.run. After a group click, the sub-group
 * entries are rebuilt from the model's fresh list.
 */
#include "catalogue/view/CadPrecosView.h"

#include "catalogue/CadPrecos.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace catalogue {

CadPrecosView::CadPrecosView(CadPrecos& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(CadPrecos::caption);
    setModal(true);

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setColumns({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Referência")},
                        {10, 0, 14});
    grdLst_->setMinimumSize(560, 220);
    // In this file the grid rows are copied from the model only here, so later changes to
    // model_.grdLst do not reach the grid.
    grdLst_->setRows(model_.grdLst);

    auto* cmbGrupo = new QComboBox(this);
    cmbGrupo->setObjectName(QStringLiteral("CmbGrupo"));
    cmbGrupo->addItems(model_.cmbGrupoItems);
    cmbSubGrupo_ = new QComboBox(this);
    cmbSubGrupo_->setObjectName(QStringLiteral("CmbSubGrupo"));
    cmbSubGrupo_->addItems(model_.cmbSubGrupoItems);

    auto* tiers = new QGridLayout;
    // The tab chain collects the grid first, then each tier's price box, then the combos and the
    // Gravar and Sair buttons.
    QList<QWidget*> order{grdLst_};
    // Rows 0 to 3 of the grid layout. Object names and tier numbers run 1 to 4 (n = i + 1).
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        auto* lbl = new QLabel(this);
        lbl->setObjectName(QStringLiteral("LblPreco") + n);
        auto* preco = new QLineEdit(this);
        preco->setObjectName(QStringLiteral("TxtPreco") + n);
        auto* sinal = new QLineEdit(this);
        sinal->setObjectName(QStringLiteral("TxtSinal") + n);
        sinal->setMaxLength(1);
        sinal->setMaximumWidth(36);
        auto* porcento = new QLineEdit(this);
        porcento->setObjectName(QStringLiteral("TxtPorcento") + n);
        porcento->setMaximumWidth(80);
        auto* atu = pushButton(QStringLiteral("BtnAtuPv") + n, QStringLiteral("Atualizar"));
        tiers->addWidget(lbl, i, 0);
        tiers->addWidget(preco, i, 1);
        tiers->addWidget(sinal, i, 2);
        tiers->addWidget(porcento, i, 3);
        tiers->addWidget(new QLabel(QStringLiteral("%"), this), i, 4);
        tiers->addWidget(atu, i, 5);
        order << preco;
        // Each lambda captures i by value, so every widget reaches its own array slot. The label
        // is only shown, never written back.
        bindings_.show(lbl, [i](CadPrecos& m) -> QString& { return m.lblPreco[i]; });
        bindings_.bind(preco, [i](CadPrecos& m) -> QString& { return m.txtPreco[i]; });
        bindings_.bind(sinal, [i](CadPrecos& m) -> QString& { return m.txtSinal[i]; });
        bindings_.bind(porcento, [i](CadPrecos& m) -> QString& { return m.txtPorcento[i]; });
        // The model receives the 1-based tier number: the third row (i = 2) calls btnAtuPv(3),
        // while the arrays above use i itself.
        connect(atu, &QPushButton::clicked, this,
                [this, i] { bindings_.run([this, i] { model_.btnAtuPv(i + 1); }); });
    }

    auto* btnAtuPre = pushButton(QStringLiteral("BtnAtuPre"), QStringLiteral("Igualar preços"));
    auto* btnGravar = pushButton(QStringLiteral("BtnGravar"), QStringLiteral("&Gravar"));
    auto* btnConfGeral = pushButton(QStringLiteral("BtnConfGeral"), QStringLiteral("&Configurar"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));

    auto* scope = new QHBoxLayout;
    scope->addWidget(new QLabel(QStringLiteral("Grupo:"), this));
    scope->addWidget(cmbGrupo, 1);
    scope->addWidget(new QLabel(QStringLiteral("Sub-grupo:"), this));
    scope->addWidget(cmbSubGrupo_, 1);
    auto* body = new QVBoxLayout;
    body->addWidget(grdLst_);
    body->addLayout(scope);
    body->addLayout(tiers);
    bodyAndButtons(body, {btnAtuPre, btnGravar, btnConfGeral, btnSair});
    order << cmbGrupo << cmbSubGrupo_ << btnGravar << btnSair;
    chainTabOrder(order);

    connect(grdLst_, &widgets::Grid::rowChosen, this,
            [this](int row) { bindings_.run([this, row] { model_.grdLstClick(row); }); });
    connect(cmbGrupo, &QComboBox::activated, this, [this] {
        // The model runs first, so cmbSubGrupoItems already holds the chosen group's sub-groups
        // when the combo is refilled.
        bindings_.run([this] { model_.cmbGrupoClick(); });
        // The blocker silences the sub-group combo's signals while clear and addItems reset its
        // index, so the refill is not taken for a user change.
        const QSignalBlocker quiet(cmbSubGrupo_);
        cmbSubGrupo_->clear();
        cmbSubGrupo_->addItems(model_.cmbSubGrupoItems);
    });
    connect(btnGravar, &QPushButton::clicked, this, [this] {
        bindings_.run([this] { model_.btnGravar(); });
        // A negative grdLstRow means the model has no row to show, and the selection is left as it
        // is.
        if (model_.grdLstRow >= 0) grdLst_->selectRow(model_.grdLstRow);
    });
    connect(btnAtuPre, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnAtuPre(); }); });
    connect(btnConfGeral, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnConfGeral(); }); });
    // Sair closes with accept and does not call the model.
    connect(btnSair, &QPushButton::clicked, this, &QDialog::accept);
    widgets::FormKeys::install(this, true);

    // The combos are bound last, after their signal handlers, and fromModel then pushes the
    // model's values into every bound widget.
    bindings_.bind(cmbGrupo, &CadPrecos::cmbGrupo);
    bindings_.bind(cmbSubGrupo_, &CadPrecos::cmbSubGrupo);
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

} // namespace catalogue
