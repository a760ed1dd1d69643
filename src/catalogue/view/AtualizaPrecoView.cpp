/*
 * Builds the modal price update dialog from the AtualizaPreco model, and keeps the widgets and the
 * model in step through bindings_. Every field, option and check box is bound to a model member,
 * and user actions reach the model only inside bindings_.run. The value row and the three options
 * exist only when model_.valuesVisible is set. The progress bar is redrawn from barraMax and
 * barraValue in two ways: by a custom binding, and by the model's progressed callback while a long
 * update runs. Atualizar closes the dialog only when the model reports success, and every cancel
 * path calls btnCancelar first.
 */
#include "catalogue/view/AtualizaPrecoView.h"

#include "catalogue/AtualizaPreco.h"
#include "widgets/FormKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

namespace catalogue {

AtualizaPrecoView::AtualizaPrecoView(AtualizaPreco& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(model_.caption);
    setModal(true);

    auto* label1 = new QLabel(model_.label1, this);
    label1->setObjectName(QStringLiteral("Label1"));
    // An empty caption hides the label, so its form row takes no visible space.
    label1->setVisible(!model_.label1.isEmpty());
    auto* cmbTipoAtu = new QComboBox(this);
    cmbTipoAtu->setObjectName(QStringLiteral("CmbTipoAtu"));
    cmbTipoAtu->addItems(model_.cmbTipoAtuItems);
    auto* txtDescricao = new QLineEdit(this);
    txtDescricao->setObjectName(QStringLiteral("TxtDescricao"));
    txtDescricao->setReadOnly(true);
    txtDescricao->setMinimumWidth(320);
    auto* txtMargem = new QLineEdit(this);
    txtMargem->setObjectName(QStringLiteral("TxtMargem"));
    txtMargem->setMaxLength(1);
    txtMargem->setMaximumWidth(40);
    auto* txtPorcento = new QLineEdit(this);
    txtPorcento->setObjectName(QStringLiteral("TxtPorcento"));
    txtPorcento->setMaximumWidth(120);
    auto* optPorcento = new QRadioButton(QStringLiteral("Percentual"), this);
    optPorcento->setObjectName(QStringLiteral("OptPorcento"));
    auto* optSomarValor = new QRadioButton(QStringLiteral("Somar valor"), this);
    optSomarValor->setObjectName(QStringLiteral("OptSomarValor"));
    auto* optValorFixo = new QRadioButton(QStringLiteral("Valor fixo"), this);
    optValorFixo->setObjectName(QStringLiteral("OptValorFixo"));
    auto* chkVenda = new QCheckBox(QStringLiteral("Preço de venda"), this);
    chkVenda->setObjectName(QStringLiteral("ChkVenda"));
    auto* chkCompra = new QCheckBox(QStringLiteral("Preço de compra"), this);
    chkCompra->setObjectName(QStringLiteral("ChkCompra"));
    barra_ = new QProgressBar(this);
    barra_->setObjectName(QStringLiteral("Barra"));
    // A range of 0 to 1 at value 0 shows an empty bar until showProgress applies the model's
    // range.
    barra_->setRange(0, 1);
    barra_->setValue(0);
    auto* btnAtualizar = pushButton(QStringLiteral("BtnAtualizar"), model_.btnAtualizarCaption);
    auto* btnCancelar = pushButton(QStringLiteral("BtnCancelar"), QStringLiteral("Cancelar"));

    auto* valor = new QHBoxLayout;
    valor->addWidget(txtMargem);
    valor->addWidget(txtPorcento);
    valor->addStretch();
    auto* opcoes = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(optPorcento), static_cast<QWidget*>(optSomarValor),
                       static_cast<QWidget*>(optValorFixo)})
        opcoes->addWidget(w);
    auto* precos = new QHBoxLayout;
    precos->addWidget(chkVenda);
    precos->addWidget(chkCompra);
    // These widgets are children of the dialog even when their layouts are never added to the
    // form. Hiding them keeps them from drawing unmanaged at the dialog's corner.
    for (QWidget* w : {static_cast<QWidget*>(txtMargem), static_cast<QWidget*>(txtPorcento),
                       static_cast<QWidget*>(optPorcento), static_cast<QWidget*>(optSomarValor),
                       static_cast<QWidget*>(optValorFixo)})
        w->setVisible(model_.valuesVisible);

    auto* form = new QFormLayout;
    form->addRow(label1);
    form->addRow(QStringLiteral("Tipo:"), cmbTipoAtu);
    form->addRow(QStringLiteral("Descrição:"), txtDescricao);
    if (model_.valuesVisible) {
        form->addRow(QStringLiteral("Valor:"), valor);
        form->addRow(opcoes);
    }
    form->addRow(precos);
    form->addRow(barra_);
    bodyAndButtons(form, {btnAtualizar, btnCancelar});
    // Hidden widgets stay in this chain, but Qt skips invisible widgets when moving focus.
    chainTabOrder({cmbTipoAtu, txtMargem, txtPorcento, optPorcento, optSomarValor, optValorFixo, chkVenda,
                   chkCompra, btnAtualizar, btnCancelar});

    connect(btnAtualizar, &QPushButton::clicked, this, &AtualizaPrecoView::atualizar);
    connect(btnCancelar, &QPushButton::clicked, this, &AtualizaPrecoView::reject);
    // editingFinished fires on Return and on focus loss. The model hears about it only in
    // Atualizar mode, so in any other mode the percentage is left alone.
    connect(txtPorcento, &QLineEdit::editingFinished, this, [this] {
        if (model_.mode() == AtualizaPreco::Mode::Atualizar)
            bindings_.run([this] { model_.txtPorcentoLostFocus(); });
    });
    // clicked is used, not toggled, because it fires only on user clicks; a setChecked from the
    // bindings does not loop back into the model.
    connect(chkVenda, &QCheckBox::clicked, this,
            [this](bool on) { bindings_.run([this, on] { model_.setChkVenda(on); }); });
    connect(chkCompra, &QCheckBox::clicked, this,
            [this](bool on) { bindings_.run([this, on] { model_.setChkCompra(on); }); });
    widgets::FormKeys::install(this, true);

    bindings_.bind(cmbTipoAtu, &AtualizaPreco::cmbTipoAtu);
    bindings_.bind(txtDescricao, &AtualizaPreco::txtDescricao);
    bindings_.bind(txtMargem, &AtualizaPreco::txtMargem);
    bindings_.bind(txtPorcento, &AtualizaPreco::txtPorcento);
    bindings_.bind(optPorcento, &AtualizaPreco::optPorcento);
    bindings_.bind(optSomarValor, &AtualizaPreco::optSomarValor);
    bindings_.bind(optValorFixo, &AtualizaPreco::optValorFixo);
    bindings_.bind(chkVenda, &AtualizaPreco::chkVenda);
    bindings_.bind(chkCompra, &AtualizaPreco::chkCompra);
    // There is no view-to-model side here. The refresh side redraws the bar whenever the model is
    // pushed to the widgets.
    bindings_.custom({}, [this] { showProgress(); });
    // This lets the model redraw the bar in the middle of its own loop, between bindings
    // refreshes.
    model_.progressed = [this] { showProgress(); };
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

void AtualizaPrecoView::showProgress() {
    // qMax keeps the range non-empty. For example, barraMax 0 gives a 0 to 1 range instead of 0 to
    // 0, which QProgressBar would show as a busy indicator.
    barra_->setRange(0, qMax(1, model_.barraMax));
    barra_->setValue(model_.barraValue);
    // repaint() paints at once, unlike update(), so the bar moves even while the event loop is
    // blocked by the update.
    barra_->repaint();
}

void AtualizaPrecoView::atualizar() {
    bool done = false;
    // done is captured by reference and set by the model. When it is false the dialog stays open,
    // so the user can correct and retry.
    bindings_.run([this, &done] { done = model_.btnAtualizar(); });
    if (done) accept();
}

// This override also covers Escape and the window's close button, which QDialog routes through
// reject. The model is told before the dialog closes.
void AtualizaPrecoView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace catalogue
