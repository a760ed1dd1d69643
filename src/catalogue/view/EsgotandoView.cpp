/*
 * Shows the read-only list of products running out, filled once from Esgotando's grdLst, with the
 * total beside the close button. Both ways out call the model's btnFechaPicEstMin once before the
 * dialog ends: Fechar, and Esc or the window's close.
 */
#include "catalogue/view/EsgotandoView.h"

#include "catalogue/Esgotando.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalogue {

EsgotandoView::EsgotandoView(Esgotando& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(Esgotando::caption);
    setModal(true);

    auto* grdLst = new widgets::Grid(this);
    grdLst->setObjectName(QStringLiteral("GrdLst"));
    grdLst->setColumns(Esgotando::columns(), {8, 0, 4, 10, 10});
    grdLst->alignRight(3);
    grdLst->alignRight(4);
    grdLst->setRows(model_.grdLst);
    auto* lblTotal = new QLabel(model_.lblTotal, this);
    lblTotal->setObjectName(QStringLiteral("LblTotal"));
    auto* btnFechar = pushButton(QStringLiteral("BtnFechaPicEstMin"), QStringLiteral("&Fechar"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblTotal);
    bottom->addStretch();
    bottom->addWidget(btnFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdLst, 1);
    layout->addLayout(bottom);
    resize(680, 420);
    setTabOrder(grdLst, btnFechar);

    // This path accepts instead of rejecting, so the reject override does not call
    // btnFechaPicEstMin a second time.
    connect(btnFechar, &QPushButton::clicked, this, [this] {
        model_.btnFechaPicEstMin();
        accept();
    });
    widgets::FormKeys::install(this, true);
    btnFechar->setFocus();
}

void EsgotandoView::reject() {
    // Reached by Esc and by the window's close, which skip the button.
    model_.btnFechaPicEstMin();
    QDialog::reject();
}

} // namespace catalogue
