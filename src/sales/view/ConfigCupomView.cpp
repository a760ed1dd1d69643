#include "sales/view/ConfigCupomView.h"

#include "sales/ConfigCupom.h"
#include "sales/ReceiptLayout.h"
#include "widgets/FormKeys.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

ConfigCupomView::ConfigCupomView(ConfigCupom& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(ConfigCupom::caption);
    setModal(true);

    static const char* const captions[11] = {
        "Largura do CNPJ/CPF do cliente:",
        "Reservado 1:",
        "Reservado 2:",
        "Largura da linha:",
        "Coluna da descrição:",
        "Coluna da quantidade:",
        "Coluna da unidade:",
        "Coluna do preço unitário:",
        "Mensagem no final do cupom:",
        "Linhas em branco após o cupom:",
        "Margem esquerda (espaços):",
    };
    auto* form = new QFormLayout;
    QList<QWidget*> order;
    for (int i = 0; i < 11; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("TxtPos%1").arg(i));
        if (i == ConfigCupom::messageField) {
            box->setMaxLength(ReceiptLayout::messageSize);
            box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 50);
        } else {
            box->setMaxLength(3);
            box->setAlignment(Qt::AlignRight);
            box->setMaximumWidth(box->fontMetrics().averageCharWidth() * 8);
        }
        form->addRow(QString::fromUtf8(captions[i]), box);
        bindings_.bind(box, [i](ConfigCupom& m) -> QString& { return m.txtPos[size_t(i)]; });
        txtPos_[size_t(i)] = box;
        order << box;
    }
    chkCondensado_ = new QCheckBox(QStringLiteral("Impressão condensada"), this);
    chkCondensado_->setObjectName(QStringLiteral("ChkCondensado"));
    form->addRow(QString(), chkCondensado_);
    bindings_.bind(chkCondensado_, &ConfigCupom::chkCondensado);
    order << chkCondensado_;

    auto* btnOK = pushButton(QStringLiteral("BtnOK"), QStringLiteral("&OK"));
    auto* btnRestaurar = pushButton(QStringLiteral("BtnRestaurar"), QStringLiteral("&Restaurar padrões"));
    auto* btnVisualizar = pushButton(QStringLiteral("BtnVisualizar"), QStringLiteral("&Visualizar"));
    btnVisualizar->setToolTip(QStringLiteral("Mostra a última venda fechada com estas configurações"));
    auto* btnCancelar = pushButton(QStringLiteral("BtnCancelar"), QStringLiteral("&Cancelar"));
    order << btnOK << btnRestaurar << btnVisualizar << btnCancelar;
    bodyAndButtons(form, {btnOK, btnRestaurar, btnVisualizar, btnCancelar});
    chainTabOrder(order);
    connect(btnOK, &QPushButton::clicked, this, &ConfigCupomView::ok);
    connect(btnRestaurar, &QPushButton::clicked, this, &ConfigCupomView::restaurar);
    connect(btnVisualizar, &QPushButton::clicked, this, &ConfigCupomView::visualizar);
    connect(btnCancelar, &QPushButton::clicked, this, &ConfigCupomView::reject);
    widgets::FormKeys::install(this, true);

    bindings_.fromModel();
    bindings_.focusAsAsked();
}

void ConfigCupomView::ok() {
    bool written = false;
    bindings_.run([this, &written] { written = model_.btnOK(); });
    if (written) accept();
}

void ConfigCupomView::restaurar() {
    bindings_.run([this] { model_.btnRestaurar(); });
}

void ConfigCupomView::visualizar() {
    bindings_.run([this] { model_.btnVisualizar(); });
}

void ConfigCupomView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace sales
