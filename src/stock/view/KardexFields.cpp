/*
 * Creates the product code, product picker, description, period and order widgets on the screen it
 * is given and places them in one grid. Each is bound to a KardexFilter field. The host screen
 * embeds layout() and continues its tab order from last(); the constructor here gives no widget
 * the focus, so the host does that, starting with first(). Leaving an edited code, the picker
 * button and F1 in the code field all call the model through run. As the header says, run copies
 * the widgets into the model and back around each event.
 */
#include "stock/view/KardexFields.h"

#include "stock/KardexFilter.h"
#include "widgets/DateBox.h"
#include "widgets/PickerButton.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace stock {

KardexFields::KardexFields(KardexFilter& model, QWidget* screen)
    : QObject(screen), model_(model), bindings_(model, screen) {
    txtCodigo_ = new QLineEdit(screen);
    txtCodigo_->setObjectName(QStringLiteral("TxtCodigo"));
    txtCodigo_->setMaxLength(10);
    // Wide enough for ten digits, matching the maximum length, plus 16 pixels for the frame and
    // margins.
    txtCodigo_->setFixedWidth(txtCodigo_->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 16);
    txtCodigo_->setToolTip(QStringLiteral("F1: lista de produtos"));
    txtCodigo_->installEventFilter(this);
    btnListaPro_ = new widgets::PickerButton(QStringLiteral("BtnListaPro"),
                                             QStringLiteral("Lista de produtos (F1)"), screen);
    lblDescricao_ = new QLabel(screen);
    lblDescricao_->setObjectName(QStringLiteral("LblDescricao"));
    lblDescricao_->setFrameShape(QFrame::StyledPanel);
    lblDescricao_->setMinimumWidth(320);
    txtDataInicial_ = new widgets::DateBox(screen);
    txtDataInicial_->setObjectName(QStringLiteral("TxtDataInicial"));
    txtDataFinal_ = new widgets::DateBox(screen);
    txtDataFinal_->setObjectName(QStringLiteral("TxtDataFinal"));
    for (widgets::DateBox* box : {txtDataInicial_, txtDataFinal_})
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    optData_ = new QRadioButton(QStringLiteral("Por &data"), screen);
    optData_->setObjectName(QStringLiteral("OptData"));
    optDocumento_ = new QRadioButton(QStringLiteral("Por d&ocumento"), screen);
    optDocumento_->setObjectName(QStringLiteral("OptDocumento"));
    // A QButtonGroup is exclusive by default, so only one order can be chosen. Its parent is this
    // object, so it lasts as long as the fields.
    auto* order = new QButtonGroup(this);
    order->addButton(optData_);
    order->addButton(optDocumento_);

    layout_ = new QGridLayout;
    layout_->addWidget(new QLabel(QStringLiteral("Código:"), screen), 0, 0);
    auto* product = new QHBoxLayout;
    product->addWidget(txtCodigo_);
    product->addWidget(btnListaPro_);
    product->addWidget(lblDescricao_, 1);
    // Both rows span columns 1 to 3, and column 3 takes all the stretch, so any extra width goes
    // to the right of the fields.
    layout_->addLayout(product, 0, 1, 1, 3);
    layout_->addWidget(new QLabel(QStringLiteral("Data inicial:"), screen), 1, 0);
    auto* period = new QHBoxLayout;
    period->addWidget(txtDataInicial_);
    period->addSpacing(12);
    period->addWidget(new QLabel(QStringLiteral("Data final:"), screen));
    period->addWidget(txtDataFinal_);
    period->addSpacing(24);
    period->addWidget(optData_);
    period->addWidget(optDocumento_);
    period->addStretch();
    layout_->addLayout(period, 1, 1, 1, 3);
    layout_->setColumnStretch(3, 1);

    // The tab order runs through these fields only; the host links its own widgets after last().
    QWidget::setTabOrder(txtCodigo_, txtDataInicial_);
    QWidget::setTabOrder(txtDataInicial_, txtDataFinal_);
    QWidget::setTabOrder(txtDataFinal_, optData_);
    QWidget::setTabOrder(optData_, optDocumento_);

    // Leaving the code is handled once the focus has settled, so a message box does not
    // open in the middle of the focus change.
    connect(txtCodigo_, &QLineEdit::editingFinished, this, [this] {
        // As with the other screens, only real edits count, and the flag is cleared so Return
        // followed by Tab runs the lookup once.
        if (!txtCodigo_->isModified()) return;
        txtCodigo_->setModified(false);
        // Deferred so that any message box opens after the focus has moved.
        QTimer::singleShot(0, this, [this] { run([this] { model_.leaveTxtCodigo(); }); });
    });
    connect(btnListaPro_, &QPushButton::clicked, this, [this] { run([this] { model_.btnListaPro(); }); });

    bindings_.bind(txtCodigo_, &KardexFilter::txtCodigo);
    bindings_.show(lblDescricao_, &KardexFilter::lblDescricao);
    bindings_.bind(txtDataInicial_, &KardexFilter::txtDataInicial);
    bindings_.bind(txtDataFinal_, &KardexFilter::txtDataFinal);
    // The two radio buttons are bound together to the one optData field.
    bindings_.bind(optData_, optDocumento_, &KardexFilter::optData);
    bindings_.selectOnFocus();
    // Only copies the model into the widgets.
    bindings_.fromModel();
}

QWidget* KardexFields::first() const {
    return txtCodigo_;
}

QWidget* KardexFields::last() const {
    return optDocumento_;
}

void KardexFields::run(const std::function<void()>& event) {
    bindings_.runAlone(event);
}

bool KardexFields::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCodigo_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        run([this] { model_.btnListaPro(); });
        return true;
    }
    // This is a plain QObject, so every other event passes through unchanged.
    return false;
}

} // namespace stock
