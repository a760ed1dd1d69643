#include "catalogue/view/RelEstoqueMinimoView.h"

#include "catalogue/RelEstoqueMinimo.h"
#include "widgets/ComboList.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalogue {

RelEstoqueMinimoView::RelEstoqueMinimoView(RelEstoqueMinimo& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(model_.caption);
    setModal(true);

    txtGrupoDe_ = new widgets::ComboList(this);
    txtGrupoDe_->setObjectName(QStringLiteral("TxtGrupoDe"));
    txtGrupoAte_ = new widgets::ComboList(this);
    txtGrupoAte_->setObjectName(QStringLiteral("TxtGrupoAte"));
    for (widgets::ComboList* list : {txtGrupoDe_, txtGrupoAte_}) {
        list->setItems(model_.grupos);
        list->setMinimumWidth(280);
    }
    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("BtnOK"));
    auto* btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    for (QPushButton* button : {btnOK, btnCancelar})
        button->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Do grupo:"), txtGrupoDe_);
    form->addRow(QStringLiteral("Até o grupo:"), txtGrupoAte_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setTabOrder(txtGrupoDe_, txtGrupoAte_);
    setTabOrder(txtGrupoAte_, btnOK);
    setTabOrder(btnOK, btnCancelar);

    connect(btnOK, &QPushButton::clicked, this, &RelEstoqueMinimoView::ok);
    connect(btnCancelar, &QPushButton::clicked, this, &RelEstoqueMinimoView::reject);
    widgets::FormKeys::install(this, true);

    txtGrupoDe_->setText(model_.txtGrupoDe);
    txtGrupoAte_->setText(model_.txtGrupoAte);
    txtGrupoDe_->setFocus();
    model_.focus.clear();
}

void RelEstoqueMinimoView::ok() {
    model_.txtGrupoDe = txtGrupoDe_->text();
    model_.txtGrupoAte = txtGrupoAte_->text();
    const bool shown = model_.btnOK();
    if (!model_.focus.isEmpty()) {
        if (auto* widget = findChild<QWidget*>(model_.focus)) widget->setFocus();
        model_.focus.clear();
    }
    if (shown) accept();
}

void RelEstoqueMinimoView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace catalogue
