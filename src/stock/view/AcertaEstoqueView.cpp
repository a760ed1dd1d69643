/*
 * Builds the stock adjustment dialog over an AcertaEstoque model. bindings_ carries the code and
 * quantity between the edits and the model, and shows lblDescricao. Every user action reaches the
 * model through run, which hands it to bindings_.runAlone. Leaving an edited code queues
 * leaveTxtCodigo. F1 in the code box and the picker button both call btnListaPro, Acertar calls
 * btnAcertar, and Sair accepts the dialog.
 */
#include "stock/view/AcertaEstoqueView.h"

#include "stock/AcertaEstoque.h"
#include "widgets/FormKeys.h"
#include "widgets/PickerButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace stock {

AcertaEstoqueView::AcertaEstoqueView(AcertaEstoque& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(AcertaEstoque::caption);
    setModal(true);

    txtCodigo_ = new QLineEdit(this);
    txtCodigo_->setObjectName(QStringLiteral("TxtCodigo"));
    // The box takes up to 14 characters, and its width is measured on fourteen zeros plus 16
    // pixels.
    txtCodigo_->setMaxLength(14);
    txtCodigo_->setFixedWidth(txtCodigo_->fontMetrics().horizontalAdvance(QStringLiteral("00000000000000")) +
                              16);
    txtCodigo_->setToolTip(QStringLiteral("F1: lista de produtos"));
    txtCodigo_->installEventFilter(this);
    auto* btnListaPro = new widgets::PickerButton(QStringLiteral("BtnListaPro"),
                                                  QStringLiteral("Lista de produtos (F1)"), this);
    auto* lblDescricao = new QLabel(this);
    lblDescricao->setObjectName(QStringLiteral("LblDescricao"));
    lblDescricao->setFrameShape(QFrame::StyledPanel);
    lblDescricao->setMinimumWidth(320);
    auto* txtQuant = new QLineEdit(this);
    txtQuant->setObjectName(QStringLiteral("TxtQuant"));
    txtQuant->setAlignment(Qt::AlignRight);
    txtQuant->setFixedWidth(txtQuant->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,000")) +
                            16);
    auto* btnAcertar = pushButton(QStringLiteral("BtnAcertar"), QStringLiteral("&Acertar"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Código:"), this), 0, 0);
    auto* product = new QHBoxLayout;
    product->addWidget(txtCodigo_);
    product->addWidget(btnListaPro);
    product->addWidget(lblDescricao, 1);
    form->addLayout(product, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Quantidade em estoque:"), this), 1, 0);
    auto* quant = new QHBoxLayout;
    quant->addWidget(txtQuant);
    quant->addStretch();
    form->addLayout(quant, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttonRow({btnAcertar, btnSair}));

    chainTabOrder({txtCodigo_, txtQuant, btnAcertar, btnSair});

    bindings_.bind(txtCodigo_, &AcertaEstoque::txtCodigo);
    bindings_.show(lblDescricao, &AcertaEstoque::lblDescricao);
    bindings_.bind(txtQuant, &AcertaEstoque::txtQuant);
    bindings_.selectOnFocus();

    // Leaving the code is handled once the focus has settled, so a message box does not
    // open in the middle of the focus change.
    connect(txtCodigo_, &QLineEdit::editingFinished, this, [this] {
        // Only a code the user changed starts the lookup. Clearing the flag stops a later
        // editingFinished, such as the focus leaving again or Enter being pressed twice, from
        // repeating it for the same text.
        if (!txtCodigo_->isModified()) return;
        txtCodigo_->setModified(false);
        // The zero-delay timer defers the model call until the current focus change has completed.
        QTimer::singleShot(0, this, [this] { run([this] { model_.leaveTxtCodigo(); }); });
    });
    connect(btnListaPro, &QPushButton::clicked, this, [this] { run([this] { model_.btnListaPro(); }); });
    connect(btnAcertar, &QPushButton::clicked, this, [this] {
        // Acertar works on the code as it stands. Clearing the flag keeps a later editingFinished
        // from also running leaveTxtCodigo on a code that has already been used.
        txtCodigo_->setModified(false);
        run([this] { model_.btnAcertar(); });
    });
    connect(btnSair, &QPushButton::clicked, this, &AcertaEstoqueView::accept);
    widgets::FormKeys::install(this, true);

    // The widgets are filled from the model before the focus is set, so the code box opens showing
    // the model's values.
    bindings_.fromModel();
    bindings_.focusAsAsked();
    txtCodigo_->setFocus();
}

void AcertaEstoqueView::run(const std::function<void()>& event) {
    bindings_.runAlone(event);
}

bool AcertaEstoqueView::eventFilter(QObject* watched, QEvent* event) {
    // F1 in the code box opens the product list. Returning true keeps the key from reaching the
    // line edit. Every other event goes to the base filter.
    if (watched == txtCodigo_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        run([this] { model_.btnListaPro(); });
        return true;
    }
    return widgets::ScreenDialog::eventFilter(watched, event);
}

} // namespace stock
