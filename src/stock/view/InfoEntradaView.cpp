/*
 * Shows and edits the header of a stock entry, with each widget bound to a field of the
 * InfoEntrada model. Every model event goes through run, which hands it to the bindings. That
 * covers leaving the document or supplier field, changing the type, the picker button, F1 in the
 * supplier field, OK and Alterar. OK and Alterar close the dialog only when the model leaves its
 * result at "OK" afterwards. Cancelar goes straight to reject and runs no model event.
 */
#include "stock/view/InfoEntradaView.h"

#include "stock/InfoEntrada.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"
#include "widgets/NumberBox.h"
#include "widgets/PickerButton.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace stock {

InfoEntradaView::InfoEntradaView(InfoEntrada& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(InfoEntrada::caption);
    setModal(true);

    auto* txtData = new widgets::DateBox(this);
    txtData->setObjectName(QStringLiteral("TxtData"));
    auto* txtDocumento = new QLineEdit(this);
    txtDocumento->setObjectName(QStringLiteral("TxtDocumento"));
    txtDocumento->setMaxLength(20);
    txtFornecedor_ = new QLineEdit(this);
    txtFornecedor_->setObjectName(QStringLiteral("TxtFornecedor"));
    txtFornecedor_->setMaxLength(10);
    txtFornecedor_->setToolTip(QStringLiteral("F1: lista"));
    // Routes the supplier field's key presses through eventFilter below, where F1 opens the same
    // picker as the button.
    txtFornecedor_->installEventFilter(this);
    auto* btnListaFor = new widgets::PickerButton(QStringLiteral("BtnListaFor"), QStringLiteral("Lista (F1)"), this);
    auto* lblFornecedor = new QLabel(this);
    lblFornecedor->setObjectName(QStringLiteral("LblFornecedor"));
    lblFornecedor->setFrameShape(QFrame::StyledPanel);
    lblFornecedor->setMinimumWidth(280);
    auto* lblCaption = new QLabel(this);
    auto* txtTipo = new QComboBox(this);
    txtTipo->setObjectName(QStringLiteral("TxtTipo"));
    // The type list is copied from model_.tipos once, when the dialog is built.
    txtTipo->addItems(model_.tipos);
    auto* txtFrete = new widgets::NumberBox(2, this);
    txtFrete->setObjectName(QStringLiteral("TxtFrete"));
    auto* btnOK = pushButton(QStringLiteral("BtnOK"), QStringLiteral("&OK"));
    auto* btnAlterar = pushButton(QStringLiteral("BtnAlterar"), QStringLiteral("&Alterar"));
    auto* btnCancelar = pushButton(QStringLiteral("BtnCancelar"), QStringLiteral("&Cancelar"));

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Data:"), this), 0, 0);
    form->addWidget(txtData, 0, 1, Qt::AlignLeft);
    form->addWidget(new QLabel(QStringLiteral("Documento:"), this), 1, 0);
    form->addWidget(txtDocumento, 1, 1, Qt::AlignLeft);
    form->addWidget(lblCaption, 2, 0);
    auto* supplier = new QHBoxLayout;
    supplier->addWidget(txtFornecedor_);
    supplier->addWidget(btnListaFor);
    supplier->addWidget(lblFornecedor, 1);
    form->addLayout(supplier, 2, 1);
    form->addWidget(new QLabel(QStringLiteral("Tipo:"), this), 3, 0);
    form->addWidget(txtTipo, 3, 1, Qt::AlignLeft);
    form->addWidget(new QLabel(QStringLiteral("Frete:"), this), 4, 0);
    form->addWidget(txtFrete, 4, 1, Qt::AlignLeft);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttonRow({btnOK, btnAlterar, btnCancelar}));
    chainTabOrder({txtData, txtDocumento, txtFornecedor_, txtTipo, txtFrete, btnOK, btnAlterar, btnCancelar});

    bindings_.bind(txtData, &InfoEntrada::txtData);
    bindings_.bind(txtDocumento, &InfoEntrada::txtDocumento);
    bindings_.bind(txtFornecedor_, &InfoEntrada::txtFornecedor);
    bindings_.show(lblFornecedor, &InfoEntrada::lblFornecedor);
    // This binding has no widget of its own. It writes the model's caption for the supplier field,
    // plus a colon, into the label on its left, so a caption of "Fornecedor" shows as
    // "Fornecedor:".
    bindings_.custom({}, [this, lblCaption] { lblCaption->setText(model_.lblFornecedorCaption + QLatin1Char(':')); });
    bindings_.bind(txtTipo, &InfoEntrada::txtTipo, Bindings<InfoEntrada>::Silently);
    bindings_.bind(txtFrete, &InfoEntrada::txtFrete);
    bindings_.selectOnFocus();

    // Leaving a field is handled once the focus has settled, so a message box does not open
    // in the middle of the focus change.
    const auto onLeave = [this](QLineEdit* edit, void (InfoEntrada::*event)()) {
        // editingFinished fires on Return and again on losing focus, even with nothing typed.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, event] {
            // Only real edits reach the model. Clearing the flag stops Return followed by Tab from
            // running the leave event twice.
            if (!edit->isModified()) return;
            edit->setModified(false);
            // The zero-delay timer runs the model event after the focus change has finished.
            QTimer::singleShot(0, this, [this, event] { run([this, event] { (model_.*event)(); }); });
        });
    };
    onLeave(txtDocumento, &InfoEntrada::leaveTxtDocumento);
    onLeave(txtFornecedor_, &InfoEntrada::leaveTxtFornecedor);
    // activated fires only on a choice by the user, so the combo box being filled from the model
    // does not trigger changeTxtTipo.
    connect(txtTipo, &QComboBox::activated, this, [this] { run([this] { model_.changeTxtTipo(); }); });
    connect(btnListaFor, &QPushButton::clicked, this, [this] { run([this] { model_.btnListaFor(); }); });
    const auto closing = [this](void (InfoEntrada::*event)()) {
        return [this, event] {
            run([this, event] { (model_.*event)(); });
            // If the model's result is anything other than "OK", the dialog stays open showing
            // whatever the event wrote back into the model.
            if (model_.result == QLatin1String("OK")) accept();
        };
    };
    connect(btnOK, &QPushButton::clicked, this, closing(&InfoEntrada::btnOK));
    connect(btnAlterar, &QPushButton::clicked, this, closing(&InfoEntrada::btnAlterar));
    connect(btnCancelar, &QPushButton::clicked, this, &InfoEntradaView::reject);
    widgets::FormKeys::install(this, true);

    // Fills the widgets from the model first, so that focusAsAsked can then place the focus where
    // the model asks.
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

void InfoEntradaView::run(const std::function<void()>& event) {
    // All events share one gate, the bindings' runAlone. An event asked for while another is
    // running is dropped, not queued.
    bindings_.runAlone(event);
}

bool InfoEntradaView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFornecedor_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        run([this] { model_.btnListaFor(); });
        // Consumes F1 so it goes no further. Every other event is left to the base class.
        return true;
    }
    return widgets::ScreenDialog::eventFilter(watched, event);
}

} // namespace stock
