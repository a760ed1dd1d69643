#include "stock/view/RelatorioBalancoView.h"

#include "stock/RelatorioBalanco.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace stock {

RelatorioBalancoView::RelatorioBalancoView(RelatorioBalanco& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(model_.caption);
    setModal(true);

    optGeral_ = new QRadioButton(QStringLiteral("&Listagem geral"), this);
    optGeral_->setObjectName(QStringLiteral("OptGeral"));
    optGrupos_ = new QRadioButton(QStringLiteral("Por &grupos"), this);
    optGrupos_->setObjectName(QStringLiteral("OptGrupos"));
    auto* options = new QButtonGroup(this);
    options->addButton(optGeral_);
    options->addButton(optGrupos_);
    lstGrupos_ = new QListWidget(this);
    lstGrupos_->setObjectName(QStringLiteral("LstGrupos"));
    for (const QString& grupo : model_.lstGrupos) {
        auto* item = new QListWidgetItem(grupo, lstGrupos_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
    lstGrupos_->setMinimumSize(320, 200);

    const auto [btnOK, btnCancelar] = okCancel(&RelatorioBalancoView::ok);

    auto* layout = new QVBoxLayout(this);
    if (model_.asksPeriod()) {
        txtDataInicial_ = new widgets::DateBox(this);
        txtDataInicial_->setObjectName(QStringLiteral("TxtDataInicial"));
        txtDataFinal_ = new widgets::DateBox(this);
        txtDataFinal_->setObjectName(QStringLiteral("TxtDataFinal"));
        for (widgets::DateBox* box : {txtDataInicial_, txtDataFinal_})
            box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Data inicial:"), txtDataInicial_);
        form->addRow(QStringLiteral("Data final:"), txtDataFinal_);
        layout->addLayout(form);
    }
    auto* choice = new QHBoxLayout;
    choice->addWidget(optGeral_);
    choice->addWidget(optGrupos_);
    choice->addStretch();
    layout->addLayout(choice);
    layout->addWidget(lstGrupos_, 1);
    layout->addLayout(buttonRow({btnOK, btnCancelar}));
    chainTabOrder({txtDataInicial_, txtDataFinal_, optGeral_, optGrupos_, lstGrupos_, btnOK, btnCancelar});

    // The list only counts for a listing by groups.
    connect(optGrupos_, &QRadioButton::toggled, lstGrupos_, &QWidget::setEnabled);
    widgets::FormKeys::install(this, true);

    bindings_.bind(optGeral_, optGrupos_, &RelatorioBalanco::optGeral);
    bindings_.custom(
        [this] {
            for (int i = 0; i < lstGrupos_->count() && i < model_.lstGruposMarc.size(); ++i)
                model_.lstGruposMarc[i] = lstGrupos_->item(i)->checkState() == Qt::Checked;
        },
        [this] {
            lstGrupos_->setEnabled(!model_.optGeral);
            for (int i = 0; i < lstGrupos_->count(); ++i)
                lstGrupos_->item(i)->setCheckState(model_.lstGruposMarc.value(i) ? Qt::Checked
                                                                                 : Qt::Unchecked);
        });
    if (txtDataInicial_) {
        bindings_.bind(txtDataInicial_, &RelatorioBalanco::txtDataInicial);
        bindings_.bind(txtDataFinal_, &RelatorioBalanco::txtDataFinal);
    }
    bindings_.fromModel();
    (txtDataInicial_ ? static_cast<QWidget*>(txtDataInicial_) : optGeral_)->setFocus();
    model_.focus.clear();
}

void RelatorioBalancoView::ok() {
    bool shown = false;
    bindings_.run([this, &shown] { shown = model_.btnOK(); });
    if (shown) accept();
}

void RelatorioBalancoView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace stock
