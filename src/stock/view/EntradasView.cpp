/*
 * Builds the stock-entry dialog over an Entradas model and sends every user command through run,
 * which copies the bound fields into the model, calls one model handler, copies the model back and
 * applies the focus the model asked for. The constructor lays out the header, the product line,
 * the list of entered lines and the totals. It hides the expiry, place and reference inputs when
 * the model does not use them and binds each widget to a model member. Changes to the code and to
 * the expiry date reach the model on a zero-delay timer after editing ends, and a pause after a
 * scanned barcode moves the focus to the quantity. Every close passes through done, which asks the
 * model first unless its result is already OK.
 */
#include "stock/view/EntradasView.h"

#include "stock/Entradas.h"
#include "widgets/ColumnList.h"
#include "widgets/ComboList.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"
#include "widgets/NumberBox.h"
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

namespace {

// A scanned code is complete once no character has come for this long.
constexpr int scanPauseMs = 150;

// Makes a framed label for a value the model fills in; a minimumWidth of zero leaves the width to
// the layout.
QLabel* panel(const QString& name, QWidget* parent, int minimumWidth = 0) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::StyledPanel);
    if (minimumWidth) label->setMinimumWidth(minimumWidth);
    return label;
}

} // namespace

EntradasView::EntradasView(Entradas& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(QStringLiteral("Entradas no Estoque/Compras"));
    setModal(true);

    auto* lblDocumento = panel(QStringLiteral("LblDocumento"), this, 140);
    auto* lblFornecedor = panel(QStringLiteral("LblFornecedor"), this, 320);
    txtCodigo_ = new QLineEdit(this);
    txtCodigo_->setObjectName(QStringLiteral("TxtCodigo"));
    txtCodigo_->setMaxLength(14);
    // The width fits the 14 characters allowed above, measured as zeros, plus 16 pixels of margin.
    txtCodigo_->setFixedWidth(txtCodigo_->fontMetrics().horizontalAdvance(QStringLiteral("00000000000000")) + 16);
    txtCodigo_->setToolTip(QStringLiteral("F1: lista de produtos"));
    // The filter lets eventFilter catch F1 here before the line edit handles the key.
    txtCodigo_->installEventFilter(this);
    auto* btnListaPro =
        new widgets::PickerButton(QStringLiteral("BtnListaPro"), QStringLiteral("Lista de produtos (F1)"), this);
    auto* btnDigitar = pushButton(QStringLiteral("BtnDigitar"), QStringLiteral("&Digitar código"));
    auto* lblDescricao = panel(QStringLiteral("LblDescricao"), this, 320);
    auto* lblUnidade = panel(QStringLiteral("LblUnidade"), this, 40);
    txtQuant_ = new widgets::NumberBox(3, this);
    txtQuant_->setObjectName(QStringLiteral("TxtQuant"));
    auto* txtPc = new widgets::NumberBox(4, this);
    txtPc->setObjectName(QStringLiteral("TxtPc"));
    // One width, sized to a grouped amount like 000.000.000,00, is shared by quantity and price so
    // the two boxes line up.
    const int numberWidth = txtQuant_->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,00")) + 16;
    txtQuant_->setFixedWidth(numberWidth);
    txtPc->setFixedWidth(numberWidth);
    auto* txtVencimento = new widgets::DateBox(this);
    txtVencimento->setObjectName(QStringLiteral("TxtVencimento"));
    auto* txtLocal = new widgets::ComboList(this);
    txtLocal->setObjectName(QStringLiteral("TxtLocal"));
    txtLocal->setItems(model_.locais);
    auto* txtRef1 = new widgets::ComboList(this);
    txtRef1->setObjectName(QStringLiteral("TxtRef1"));
    txtRef1->setItems(model_.refs1);
    auto* txtRef2 = new widgets::ComboList(this);
    txtRef2->setObjectName(QStringLiteral("TxtRef2"));
    txtRef2->setItems(model_.refs2);
    auto* btnIncluir = pushButton(QStringLiteral("BtnIncluir"), QStringLiteral("&Incluir"));

    lstEntradas_ = new widgets::ColumnList(this);
    lstEntradas_->setObjectName(QStringLiteral("LstEntradas"));
    // Nine widths, one for each value that showList adds per row, in the same order.
    lstEntradas_->setColumns(Entradas::columns(), {6, 8, 36, 14, 9, 4, 10, 10, 11});
    lstEntradas_->installEventFilter(this);
    auto* lblTotalItens = panel(QStringLiteral("LblTotalItens"), this, 60);
    auto* lblTotal = panel(QStringLiteral("LblTotal"), this, 120);
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont big = lblTotal->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    lblTotal->setFont(big);

    auto* btnDel = pushButton(QStringLiteral("BtnDel"), QStringLiteral("&Excluir item"));
    auto* btnAddProd = pushButton(QStringLiteral("BtnAddProd"), QStringLiteral("Cadastrar &produto"));
    auto* btnPedido = pushButton(QStringLiteral("BtnPedido"), QStringLiteral("Receber pedi&do"));
    btnPedido->setEnabled(false); // purchase orders come with their own screen
    auto* btnExcluirDoc = pushButton(QStringLiteral("BtnExcluirDoc"), QStringLiteral("Excluir do&cumento"));
    auto* btnOK = pushButton(QStringLiteral("BtnOK"), QStringLiteral("&Fechar documento (F9)"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));

    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("Documento:"), this));
    head->addWidget(lblDocumento);
    head->addSpacing(16);
    head->addWidget(new QLabel(QStringLiteral("Fornecedor:"), this));
    head->addWidget(lblFornecedor, 1);

    auto* item = new QGridLayout;
    item->addWidget(new QLabel(QStringLiteral("Código:"), this), 0, 0);
    auto* code = new QHBoxLayout;
    code->addWidget(txtCodigo_);
    code->addWidget(btnListaPro);
    code->addWidget(btnDigitar);
    code->addWidget(lblDescricao, 1);
    code->addWidget(lblUnidade);
    item->addLayout(code, 0, 1);
    item->addWidget(new QLabel(QStringLiteral("Quantidade:"), this), 1, 0);
    auto* values = new QHBoxLayout;
    values->addWidget(txtQuant_);
    values->addWidget(new QLabel(QStringLiteral("Preço de compra:"), this));
    values->addWidget(txtPc);
    // The tab chain is collected as widgets are placed; the optional inputs join it only when they
    // are shown, so hidden widgets never take the focus.
    QList<QWidget*> order{txtCodigo_, txtQuant_, txtPc};
    // validade and ref are read once here; the layout is not rebuilt later, so changing them after
    // construction has no effect on what is shown.
    if (model_.validade) {
        values->addWidget(new QLabel(QStringLiteral("Vencimento:"), this));
        values->addWidget(txtVencimento);
        values->addWidget(new QLabel(QStringLiteral("Local:"), this));
        values->addWidget(txtLocal, 1);
        order << txtVencimento << txtLocal;
    } else {
        txtVencimento->hide();
        txtLocal->hide();
    }
    if (model_.ref) {
        values->addWidget(new QLabel(model_.nomeRef1 + QLatin1Char(':'), this));
        values->addWidget(txtRef1, 1);
        values->addWidget(new QLabel(model_.nomeRef2 + QLatin1Char(':'), this));
        values->addWidget(txtRef2, 1);
        order << txtRef1 << txtRef2;
    } else {
        txtRef1->hide();
        txtRef2->hide();
    }
    values->addStretch();
    values->addWidget(btnIncluir);
    item->addLayout(values, 1, 1);
    order << btnIncluir;

    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Itens:"), this));
    totals->addWidget(lblTotalItens);
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("Total:"), this));
    totals->addWidget(lblTotal);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(item);
    layout->addWidget(lstEntradas_, 1);
    layout->addLayout(totals);
    layout->addLayout(buttonRow({btnDel, btnAddProd, btnPedido, btnExcluirDoc, btnOK, btnSair}));
    chainTabOrder(order);

    bindings_.show(lblDocumento, &Entradas::lblDocumento);
    bindings_.show(lblFornecedor, &Entradas::lblFornecedor);
    bindings_.bind(txtCodigo_, &Entradas::txtCodigo);
    bindings_.show(lblDescricao, &Entradas::lblDescricao);
    bindings_.show(lblUnidade, &Entradas::lblUnidade);
    bindings_.bind(txtQuant_, &Entradas::txtQuant);
    bindings_.bind(txtPc, &Entradas::txtPc);
    // Expiry, place and references are bound whether or not they were shown above.
    bindings_.bind(txtVencimento, &Entradas::txtVencimento);
    bindings_.bind(txtLocal, &Entradas::txtLocal);
    bindings_.bind(txtRef1, &Entradas::txtRef1);
    bindings_.bind(txtRef2, &Entradas::txtRef2);
    bindings_.show(lblTotalItens, &Entradas::lblTotalItens);
    bindings_.show(lblTotal, &Entradas::lblTotal);
    // The list has no single model field, so showList is registered as a custom step that redraws
    // it from model_.lstEntradas.
    bindings_.custom({}, [this] { showList(); });
    bindings_.selectOnFocus();

    // The product is looked up as the cursor leaves the code, once the focus has settled.
    connect(txtCodigo_, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also fires on Return or a focus loss with nothing typed; the modified
        // flag limits the lookup to real edits, and clearing it stops the same edit from being
        // looked up again on the next focus loss.
        if (!txtCodigo_->isModified()) return;
        txtCodigo_->setModified(false);
        // The zero-delay timer lets the focus change finish first; closing_ is checked again
        // because the focus may have left the code for a button that closed the dialog.
        QTimer::singleShot(0, this, [this] {
            if (!closing_) run([this] { model_.leaveTxtCodigo(); });
        });
    });
    // The expiry date follows the same rule as the code: only a real edit, deferred, and not once
    // closing has begun.
    connect(txtVencimento, &QLineEdit::editingFinished, this, [this, txtVencimento] {
        if (!txtVencimento->isModified()) return;
        txtVencimento->setModified(false);
        QTimer::singleShot(0, this, [this] {
            if (!closing_) run([this] { model_.leaveTxtVencimento(); });
        });
    });
    // With barcodes, a scanned code moves on by itself shortly after its last character.
    scanned_ = new QTimer(this);
    scanned_->setSingleShot(true);
    scanned_->setInterval(scanPauseMs);
    // textEdited fires only for user typing, not when the bindings set the text, so a refresh from
    // the model never starts the timer. Each character restarts it: a scanner typing 13 digits
    // within a few milliseconds triggers the timeout 150 ms after the last one. A pause that long
    // while typing by hand has the same effect.
    connect(txtCodigo_, &QLineEdit::textEdited, this, [this] {
        if (model_.codBarra) scanned_->start();
    });
    connect(scanned_, &QTimer::timeout, this, [this] {
        // Moving the focus ends the edit, and the lookup then follows from the code's
        // editingFinished handler above.
        if (txtCodigo_->hasFocus() && !txtCodigo_->text().trimmed().isEmpty()) txtQuant_->setFocus();
    });

    // Wires a button to a parameterless Entradas handler through a pointer to member, always by
    // way of run.
    const auto button = [this](QPushButton* pressed, void (Entradas::*event)()) {
        connect(pressed, &QPushButton::clicked, this, [this, event] { run([this, event] { (model_.*event)(); }); });
    };
    button(btnListaPro, &Entradas::btnListaPro);
    button(btnDigitar, &Entradas::btnDigitar);
    button(btnAddProd, &Entradas::btnAddProd);
    button(btnOK, &Entradas::btnOK);
    button(btnExcluirDoc, &Entradas::btnExcluirDoc);
    connect(btnIncluir, &QPushButton::clicked, this, [this] {
        // The code's modified flag is cleared so a later focus loss from the code does not start a
        // product lookup on top of the inclusion.
        txtCodigo_->setModified(false);
        run([this] { model_.btnIncluir(); });
    });
    connect(btnDel, &QPushButton::clicked, this, [this] {
        // The row is read before run refreshes the list; -1 means nothing is selected and is
        // passed to the model as is.
        const int row = chosenRow();
        run([this, row] { model_.btnDel(row); });
    });
    connect(btnSair, &QPushButton::clicked, this, &EntradasView::reject);
    widgets::FormKeys::install(this, true);

    resize(1000, 640);
    bindings_.fromModel();
    // The first focus is whatever the model asked for, not the first widget in the tab chain.
    bindings_.focusAsAsked();
}

// running_ drops events that arrive while another is in progress, for example from a dialog opened
// by the model; closing_ drops them once done has begun. toModel comes first so the handler sees
// the current text, and fromModel afterwards shows what it changed.
void EntradasView::run(const std::function<void()>& event) {
    if (running_ || closing_) return;
    running_ = true;
    bindings_.toModel();
    event();
    bindings_.fromModel();
    running_ = false;
    bindings_.focusAsAsked();
    // The focus request is cleared after it is applied, so a later run does not repeat it unless
    // the model asks again.
    model_.focus.clear();
    // An OK result closes through accept; done then skips the question to the model because the
    // result is already OK.
    if (model_.result == QLatin1String("OK")) accept();
}

// The list is rebuilt from scratch on every refresh; columns 4, 6, 7 and 8 (quantity, cost, price
// and total in addRow order) are right-aligned.
void EntradasView::showList() {
    lstEntradas_->clear();
    for (const Entradas::Row& r : model_.lstEntradas) {
        lstEntradas_->addRow({r.seq, r.codigo, r.descricao, r.referencia, r.quant, r.unidade, r.pc, r.pv, r.total});
        QTreeWidgetItem* shown = lstEntradas_->topLevelItem(lstEntradas_->topLevelItemCount() - 1);
        for (const int column : {4, 6, 7, 8})
            shown->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The view scrolls to the last row so the line just included stays visible.
    if (lstEntradas_->topLevelItemCount() > 0)
        lstEntradas_->scrollToItem(lstEntradas_->topLevelItem(lstEntradas_->topLevelItemCount() - 1));
}

// Only the first selected item counts; with no selection the result is -1.
int EntradasView::chosenRow() const {
    const QList<QTreeWidgetItem*> chosen = lstEntradas_->selectedItems();
    return chosen.isEmpty() ? -1 : lstEntradas_->indexOfTopLevelItem(chosen.first());
}

// Every close reaches here, whether from Sair, Esc or an accept. Unless the result is OK, the
// model's queryClose decides, and a false answer keeps the dialog open. running_ is cleared for
// that one call so the question is not dropped when done is reached during another event, and is
// restored afterwards.
void EntradasView::done(int result) {
    if (model_.result != QLatin1String("OK")) {
        bool may = false;
        const bool wasRunning = running_;
        running_ = false;
        run([this, &may] { may = model_.queryClose(); });
        running_ = wasRunning;
        if (!may) return;
    }
    // From here on, deferred lookups and any further run calls do nothing.
    closing_ = true;
    widgets::ScreenDialog::done(result);
}

bool EntradasView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // F1 in the code opens the product picker; returning true keeps the key from reaching the
        // line edit.
        if (watched == txtCodigo_ && key->key() == Qt::Key_F1) {
            run([this] { model_.btnListaPro(); });
            return true;
        }
        // Only Ctrl+Delete removes a line; a plain Delete goes on to the list as usual.
        if (watched == lstEntradas_ && key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ControlModifier)) {
            const int row = chosenRow();
            run([this, row] { model_.btnDel(row); });
            return true;
        }
    }
    return widgets::ScreenDialog::eventFilter(watched, event);
}

void EntradasView::keyPressEvent(QKeyEvent* event) {
    // F9 and F11 arrive here only when the focused widget did not use them.
    if (event->key() == Qt::Key_F9) {
        run([this] { model_.btnOK(); });
        return;
    }
    if (event->key() == Qt::Key_F11) {
        run([this] { model_.calculadora(); });
        return;
    }
    widgets::ScreenDialog::keyPressEvent(event);
}

} // namespace stock
