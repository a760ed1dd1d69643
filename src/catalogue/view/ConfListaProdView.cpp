/*
 * Lets the user choose which columns of the product list show and how wide each is, editing
 * ConfListaProd::colunas in place. The constructor builds a check box and a spin box per column,
 * kept in chk_ and txt_ at the column's index, and copies the model in with fromModel. OK copies
 * the widgets back with toModel and closes only if the model's btnOK agrees. Every rejection calls
 * the model's btnCancelar.
 */
#include "catalogue/view/ConfListaProdView.h"

#include "catalogue/ConfListaProd.h"
#include "widgets/FormKeys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace catalogue {

ConfListaProdView::ConfListaProdView(ConfListaProd& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(ConfListaProd::caption);
    setModal(true);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("<b>Coluna</b>"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("<b>Largura</b>"), this), 0, 1);
    QList<QWidget*> order;
    for (int i = 0; i < model_.colunas.size(); ++i) {
        const ConfListaProd::Coluna& coluna = model_.colunas.at(i);
        auto* chk = new QCheckBox(coluna.titulo, this);
        chk->setObjectName(QStringLiteral("Chk") + coluna.campo);
        auto* txt = new QSpinBox(this);
        txt->setObjectName(QStringLiteral("Txt") + coluna.campo);
        txt->setRange(0, ConfListaProd::maxWidth);
        txt->setSingleStep(100);
        txt->setAlignment(Qt::AlignRight);
        txt->setToolTip(QStringLiteral("Largura da coluna em twips (15 twips = 1 pixel)"));
        // Unchecking a column greys out its width, so only shown columns take a width.
        connect(chk, &QCheckBox::toggled, txt, &QWidget::setEnabled);
        grid->addWidget(chk, i + 1, 0);
        grid->addWidget(txt, i + 1, 1);
        chk_ << chk;
        txt_ << txt;
        // The tab order runs row by row, box then width, and ends with OK and Cancel.
        order << chk << txt;
    }
    auto* btnOK = pushButton(QStringLiteral("BtnOK"), QStringLiteral("&OK"));
    auto* btnCancelar = pushButton(QStringLiteral("BtnCancelar"), QStringLiteral("&Cancelar"));
    order << btnOK << btnCancelar;

    bodyAndButtons(grid, {btnOK, btnCancelar});
    chainTabOrder(order);

    connect(btnOK, &QPushButton::clicked, this, &ConfListaProdView::ok);
    connect(btnCancelar, &QPushButton::clicked, this, &ConfListaProdView::reject);
    // Hooked to rejected rather than to the button, so Esc and the window's close also reach
    // btnCancelar.
    connect(this, &QDialog::rejected, this, [this] { model_.btnCancelar(); });
    widgets::FormKeys::install(this, true);

    fromModel();
    if (!chk_.isEmpty()) chk_.front()->setFocus();
}

void ConfListaProdView::toModel() {
    for (int i = 0; i < model_.colunas.size(); ++i) {
        model_.colunas[i].chk = chk_.at(i)->isChecked();
        model_.colunas[i].txt = txt_.at(i)->value();
    }
}

void ConfListaProdView::fromModel() {
    for (int i = 0; i < model_.colunas.size(); ++i) {
        chk_.at(i)->setChecked(model_.colunas.at(i).chk);
        txt_.at(i)->setValue(model_.colunas.at(i).txt);
        // Set here as well because setChecked emits toggled only on a change. A column that starts
        // unchecked would otherwise keep its width enabled.
        txt_.at(i)->setEnabled(model_.colunas.at(i).chk);
    }
}

void ConfListaProdView::ok() {
    toModel();
    // On a false return the dialog stays open with the user's edits, which toModel has already
    // written into the model.
    if (model_.btnOK()) accept();
}

} // namespace catalogue
