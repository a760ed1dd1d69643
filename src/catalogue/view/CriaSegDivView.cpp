/*
 * Lets the user add and remove the segment >> division pairs that CriaSegDiv holds for a quote.
 * The two combo boxes are bound to txtSegmento and txtDivisao through bindings_, and a custom
 * binding copies model_.grdLst into the grid. Incluir and Excluir run the model's btnIncluir and
 * btnExcluir through bindings_. The chosen grid row reaches the model as grdLstRow. Sair accepts
 * without calling the model.
 */
#include "catalogue/view/CriaSegDivView.h"

#include "catalogue/CriaSegDiv.h"
#include "widgets/ComboList.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalogue {

CriaSegDivView::CriaSegDivView(CriaSegDiv& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(CriaSegDiv::caption);
    setModal(true);

    auto* lblOrcamento = new QLabel(model_.lblOrcamento, this);
    lblOrcamento->setObjectName(QStringLiteral("LblOrcamento"));
    auto* lblCliente = new QLabel(model_.lblCliente, this);
    lblCliente->setObjectName(QStringLiteral("LblCliente"));
    txtSegmento_ = new widgets::ComboList(this);
    txtSegmento_->setObjectName(QStringLiteral("TxtSegmento"));
    txtDivisao_ = new widgets::ComboList(this);
    txtDivisao_->setObjectName(QStringLiteral("TxtDivisao"));
    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setColumns({QStringLiteral("Seq"), QStringLiteral("Segmento >> Divisão")}, {7, 0});
    auto* btnIncluir = pushButton(QStringLiteral("BtnIncluir"), QStringLiteral("&Incluir"));
    auto* btnExcluir = pushButton(QStringLiteral("BtnExcluir"), QStringLiteral("&Excluir"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Orçamento:"), lblOrcamento);
    form->addRow(QStringLiteral("Cliente:"), lblCliente);
    form->addRow(QStringLiteral("Segmento:"), txtSegmento_);
    form->addRow(QStringLiteral("Divisão:"), txtDivisao_);
    auto* buttons = buttonRow({btnIncluir, btnExcluir, btnSair});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(grdLst_, 1);
    layout->addLayout(buttons);
    setMinimumWidth(520);
    chainTabOrder({txtSegmento_, txtDivisao_, btnIncluir, btnExcluir, btnSair});

    connect(btnIncluir, &QPushButton::clicked, this, &CriaSegDivView::incluir);
    connect(btnExcluir, &QPushButton::clicked, this, &CriaSegDivView::excluir);
    connect(btnSair, &QPushButton::clicked, this, &CriaSegDivView::accept);
    // Choosing a row only records its index; nothing is deleted until Excluir.
    connect(grdLst_, &widgets::Grid::rowChosen, this, [this](int row) { model_.grdLstRow = row; });
    widgets::FormKeys::install(this, true);

    txtSegmento_->setItems(model_.segmentos);
    // The lists are filled before bindings_.fromModel, so the combo boxes already hold their
    // choices when the model's values are applied.
    txtDivisao_->setItems(model_.divisoes);
    bindings_.bind(txtSegmento_, &CriaSegDiv::txtSegmento);
    bindings_.bind(txtDivisao_, &CriaSegDiv::txtDivisao);
    // Its callback replaces the grid's rows with model_.grdLst, since no single widget stands for
    // the list.
    bindings_.custom({}, [this] { grdLst_->setRows(model_.grdLst); });
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

void CriaSegDivView::incluir() {
    bindings_.run([this] { model_.btnIncluir(); });
}

void CriaSegDivView::excluir() {
    const int current = grdLst_->currentRow();
    // A row the user only moved to, without choosing it, still counts. With grdLstRow at -1 and
    // the cursor on row 2, grdLstRow becomes 2. A row that was already chosen wins over the
    // cursor.
    if (model_.grdLstRow < 0 && current >= 0) model_.grdLstRow = current;
    bindings_.run([this] { model_.btnExcluir(); });
}

} // namespace catalogue
