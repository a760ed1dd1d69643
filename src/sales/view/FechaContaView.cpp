/*
 * Builds the payment screen over a FechaConta model. It shows the total and cupom in large fonts,
 * two payment types with received amounts, the change, the customer and seller, an optional
 * printer choice, and the command buttons. Every command goes through run, which calls
 * bindings_.run and then accepts the dialog as soon as model_.result is anything other than
 * CANCELAR. finished_ then stops further commands and keeps reject from cancelling a sale that has
 * already closed. F9, F7, and F1 in the customer field map to the same model calls as the buttons.
 */
#include "sales/view/FechaContaView.h"

#include "sales/FechaConta.h"
#include "widgets/ComboList.h"
#include "widgets/FormKeys.h"
#include "widgets/NumberBox.h"
#include "widgets/PickerButton.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace sales {

namespace {

// Scales whichever size the font carries: the point size when set, otherwise the pixel size
// rounded to the nearest pixel. For example, 10 px by 1.6 gives int(16.5) = 16. A font with
// neither size set keeps its size, but the result is always bold.
QFont sized(QFont font, double factor) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        font.setPixelSize(int(font.pixelSize() * factor + 0.5));
    font.setBold(true);
    return font;
}

} // namespace

FechaContaView::FechaContaView(FechaConta& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(FechaConta::caption);
    setModal(true);
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    QLabel* lblTotalCaption = label("LblTotalCaption");
    QLabel* lblTotal = label("LblTotal");
    QLabel* lblCupom = label("LblCupom");
    lblTotalCaption->setFont(sized(font(), 1.6));
    lblTotal->setFont(sized(font(), 2.4));
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCupom->setFont(sized(font(), 1.2));

    auto* txtTipoPgto = new widgets::ComboList(this);
    txtTipoPgto->setObjectName(QStringLiteral("TxtTipoPgto"));
    txtTipoPgto->setItems(model_.tiposPgto);
    auto* txtTipoPgto2 = new widgets::ComboList(this);
    txtTipoPgto2->setObjectName(QStringLiteral("TxtTipoPgto2"));
    // Only the second payment type starts with an empty entry, so a sale paid in one form can
    // leave it blank; the first list has no blank entry.
    txtTipoPgto2->setItems(QStringList{QString()} + model_.tiposPgto);
    for (QComboBox* forms : {static_cast<QComboBox*>(txtTipoPgto), static_cast<QComboBox*>(txtTipoPgto2)})
        forms->setMinimumWidth(fontMetrics().horizontalAdvance(QString(18, QLatin1Char('N'))));
    const int casas2 = model_.casas2();
    auto* txtRecebido = new widgets::NumberBox(casas2, this);
    txtRecebido->setObjectName(QStringLiteral("TxtRecebido"));
    auto* txtRecebido2 = new widgets::NumberBox(casas2, this);
    txtRecebido2->setObjectName(QStringLiteral("TxtRecebido2"));
    for (QLineEdit* received : {static_cast<QLineEdit*>(txtRecebido), static_cast<QLineEdit*>(txtRecebido2)}) {
        received->setFont(sized(font(), 1.3));
        // The fixed width fits the sample 0.000.000,00 in the enlarged font, plus 20 pixels.
        received->setFixedWidth(QFontMetrics(received->font()).horizontalAdvance(QStringLiteral("0.000.000,00")) + 20);
    }
    QLabel* lblTroco = label("LblTroco");
    lblTroco->setFont(sized(font(), 1.6));

    txtCliente_ = new QLineEdit(this);
    txtCliente_->setObjectName(QStringLiteral("TxtCliente"));
    txtCliente_->setMaxLength(6);
    txtCliente_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16);
    txtCliente_->setToolTip(QStringLiteral("F1: localizar cliente"));
    auto* btnLocCli = pushButton(QStringLiteral("BtnLocCli"), QStringLiteral("..."));
    btnLocCli->setMaximumWidth(32);
    widgets::PickerButton::keepOutOfTheKeys(btnLocCli);
    QLabel* lblCliente = label("LblCliente");
    QLabel* lblVendedor = label("LblVendedor");

    auto* cmbImpressora = new QComboBox(this);
    cmbImpressora->setObjectName(QStringLiteral("CmbImpressora"));
    cmbImpressora->addItems(FechaConta::printerTypes());
    QLabel* lblImpressora = new QLabel(QStringLiteral("Impressora:"), this);

    auto* btnOK = pushButton(QStringLiteral("BtnOK"), QStringLiteral("À vista (F9)"));
    auto* btnPrazo = pushButton(QStringLiteral("BtnPrazo"), QStringLiteral("A prazo (F7)"));
    auto* btnAbrirGaveta = pushButton(QStringLiteral("BtnAbrirGaveta"), QStringLiteral("Abrir gaveta"));
    auto* btnCancelar = pushButton(QStringLiteral("BtnCancelar"), QStringLiteral("Cancelar (Esc)"));

    auto* top = new QHBoxLayout;
    top->addWidget(lblCupom);
    top->addStretch();
    top->addWidget(lblTotalCaption);
    top->addWidget(lblTotal);
    const auto line = [](std::initializer_list<QWidget*> widgets) {
        auto* row = new QHBoxLayout;
        for (QWidget* w : widgets)
            row->addWidget(w);
        row->addStretch();
        return row;
    };
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Pagamento:"), line({txtTipoPgto, txtRecebido}));
    form->addRow(QStringLiteral("Pagamento 2:"), line({txtTipoPgto2, txtRecebido2}));
    form->addRow(QStringLiteral("Troco:"), lblTroco);
    auto* customer = line({txtCliente_, btnLocCli, lblCliente});
    form->addRow(QStringLiteral("Cliente:"), customer);
    form->addRow(QStringLiteral("Vendedor:"), lblVendedor);
    form->addRow(lblImpressora, cmbImpressora);
    // The printer label and combo are hidden together when the model does not allow a choice. The
    // flag is read once here, not on refresh.
    lblImpressora->setVisible(model_.cmbImpressoraVisible);
    cmbImpressora->setVisible(model_.cmbImpressoraVisible);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAbrirGaveta);
    buttons->addStretch();
    for (QPushButton* button : {btnOK, btnPrazo, btnCancelar})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);

    // The printer combo joins the Tab chain only when it is visible; otherwise nullptr is passed
    // in its place.
    chainTabOrder({txtTipoPgto, txtRecebido, txtTipoPgto2, txtRecebido2, txtCliente_,
                   model_.cmbImpressoraVisible ? cmbImpressora : nullptr, btnOK, btnPrazo, btnAbrirGaveta,
                   btnCancelar});

    using Refresh = Bindings<FechaConta>::Refresh;
    bindings_.show(lblTotalCaption, &FechaConta::lblTotalCaption);
    bindings_.show(lblTotal, &FechaConta::lblTotal);
    bindings_.show(lblCupom, &FechaConta::lblCupom);
    bindings_.bind(txtTipoPgto, &FechaConta::txtTipoPgto, Refresh::Silently);
    bindings_.bind(txtTipoPgto2, &FechaConta::txtTipoPgto2, Refresh::Silently);
    // The amounts also run changeRecebido on every textEdited signal below, so the change label
    // follows the typing.
    bindings_.bind(txtRecebido, &FechaConta::txtRecebido, Refresh::Quietly);
    bindings_.bind(txtRecebido2, &FechaConta::txtRecebido2, Refresh::Quietly);
    bindings_.show(lblTroco, &FechaConta::lblTroco);
    bindings_.bind(txtCliente_, &FechaConta::txtCliente, Refresh::WhenChanged);
    bindings_.show(lblCliente, &FechaConta::lblCliente);
    bindings_.show(lblVendedor, &FechaConta::lblVendedor);
    // The write side is empty: the combo's choice reaches the model only through the activated
    // connection below. QSignalBlocker keeps the index set from the model from emitting signals.
    bindings_.custom({}, [this, cmbImpressora] {
        const QSignalBlocker quiet(cmbImpressora);
        cmbImpressora->setCurrentIndex(model_.cmbImpressora);
    });
    bindings_.selectOnFocus();

    for (QLineEdit* received : {static_cast<QLineEdit*>(txtRecebido), static_cast<QLineEdit*>(txtRecebido2)})
        connect(received, &QLineEdit::textEdited, this, [this] { run([this] { model_.changeRecebido(); }); });
    // activated fires only on a user choice, not on setCurrentIndex, so a refresh never loops back
    // into changeCmbImpressora.
    connect(cmbImpressora, &QComboBox::activated, this,
            [this](int index) { run([this, index] { model_.changeCmbImpressora(index); }); });
    connect(btnLocCli, &QPushButton::clicked, this, [this] { run([this] { model_.btnLocCli(); }); });
    connect(btnOK, &QPushButton::clicked, this, [this] { run([this] { model_.btnOK(); }); });
    connect(btnPrazo, &QPushButton::clicked, this, [this] { run([this] { model_.btnPrazo(); }); });
    connect(btnAbrirGaveta, &QPushButton::clicked, this, [this] { run([this] { model_.btnAbrirGaveta(); }); });
    // Cancelar goes to reject, so it shares the finished_ guard with Esc and the window's close
    // button.
    connect(btnCancelar, &QPushButton::clicked, this, &FechaContaView::reject);
    txtCliente_->installEventFilter(this);
    widgets::FormKeys::install(this, true);

    resize(620, 380);
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

// Once finished_ is set, every later command is dropped, for example a second F9 pressed while the
// dialog is closing. Any model_.result other than CANCELAR ends the screen right after the
// command.
void FechaContaView::run(const std::function<void()>& event) {
    if (finished_) return;
    bindings_.run(event);
    if (model_.result != QLatin1String("CANCELAR")) {
        finished_ = true;
        accept();
    }
}

// Runs btnCancelar at most once, and never after run has accepted. The base reject always follows,
// so Esc and Cancelar always close the screen.
void FechaContaView::reject() {
    if (!finished_) {
        finished_ = true;
        model_.btnCancelar();
    }
    widgets::ScreenDialog::reject();
}

// Only keys without modifiers are taken, so Ctrl+F9 or Shift+F7 fall to the base handler. F1
// outside the customer field also falls through.
void FechaContaView::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_F9:
            run([this] { model_.btnOK(); });
            return;
        case Qt::Key_F7:
            run([this] { model_.btnPrazo(); });
            return;
        case Qt::Key_F1:
            if (txtCliente_->hasFocus()) {
                run([this] { model_.btnLocCli(); });
                return;
            }
            break;
        default:
            break;
        }
    }
    widgets::ScreenDialog::keyPressEvent(event);
}

bool FechaContaView::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the customer reads it, once the focus change has settled.
    if (watched == txtCliente_ && event->type() == QEvent::FocusOut && movedByUser(event))
        QTimer::singleShot(0, this, [this] {
            if (!finished_ && isVisible()) run([this] { model_.leaveTxtCliente(); });
        });
    return widgets::ScreenDialog::eventFilter(watched, event);
}

// exec blocks until accept or reject. The view lives on the stack and is destroyed on return,
// leaving the outcome in the model's result.
void FechaContaView::open(FechaConta& model, QWidget* parent) {
    FechaContaView view(model, parent);
    view.exec();
}

} // namespace sales
