/*
 * Reminder-note view: one draggable frame per model slot, with a text box and a close button,
 * whose text, position and visibility come from the Lembretes model. Typing writes to the model on
 * each change, a left-button drag moves the frame and stores the final spot on release, and
 * closing tells the model, hides the frame and emits closed(slot). refresh() brings the view back
 * in line with the slot's data.
 */
#include "office/view/LembreteView.h"

#include "office/Lembretes.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace office {

namespace {

// The model keeps positions in units 15 times a pixel: a stored left of 1500 places the note at x
// = 100, and x = 100 is stored back as 1500.
constexpr int twipsPerPixel = 15;

} // namespace

LembreteView::LembreteView(Lembretes& model, int slot, QWidget* parent)
    : QFrame(parent), model_(model), slot_(slot) {
    setObjectName(QStringLiteral("Lembrete%1").arg(slot));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setCursor(Qt::SizeAllCursor);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("shell--LembreteView { background: #fff68f; border: 1px solid #b8a800; }"
                                 "QPlainTextEdit { background: #fffbc8; border: none; color: black; }"
                                 "QToolButton { color: black; }"));
    setFixedSize(190, 150);

    auto* fecha = new QToolButton(this);
    fecha->setObjectName(QStringLiteral("BtnFecha"));
    fecha->setText(QStringLiteral("×"));
    fecha->setToolTip(QStringLiteral("Fechar o lembrete"));
    fecha->setAutoRaise(true);
    fecha->setCursor(Qt::ArrowCursor);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("TxtLembrete"));
    text_->setCursor(Qt::IBeamCursor);
    text_->setTabChangesFocus(true);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addStretch();
    bar->addWidget(fecha);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 1, 5, 5);
    layout->setSpacing(1);
    layout->addLayout(bar);
    layout->addWidget(text_, 1);

    // Loading the text before textChanged is connected keeps this first fill from being written
    // back to the model.
    refresh();
    connect(text_, &QPlainTextEdit::textChanged, this,
            [this] { model_.changeTxtLembrete(slot_, text_->toPlainText()); });
    connect(fecha, &QToolButton::clicked, this, [this] {
        model_.btnFecha(slot_);
        hide();
        Q_EMIT closed(slot_);
    });
}

// Cuts the children's connections to this view before the children are destroyed, so no signal a
// child emits during its own teardown can run this view's lambdas.
LembreteView::~LembreteView() {
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void LembreteView::refresh() {
    // A slot the model no longer has, including a negative one, leaves the note hidden.
    if (slot_ < 0 || slot_ >= model_.notes.size()) {
        hide();
        return;
    }
    const Lembretes::Note& note = model_.notes.at(slot_);
    // setPlainText fires textChanged, which writes back to the model, and it also puts the cursor
    // at the start; skipping an unchanged text avoids both.
    if (text_->toPlainText() != note.text) text_->setPlainText(note.text);
    move(note.left / twipsPerPixel, note.top / twipsPerPixel);
    setVisible(note.visible);
}

void LembreteView::mousePressEvent(QMouseEvent* event) {
    // grab_ is in the frame's own coordinates; raise() puts the grabbed note above the other
    // notes.
    if (event->button() != Qt::LeftButton) return QFrame::mousePressEvent(event);
    grab_ = event->position().toPoint();
    dragging_ = true;
    raise();
}

void LembreteView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    QPoint to = mapToParent(event->position().toPoint()) - grab_;
    if (parentWidget()) {
        const QRect area = parentWidget()->rect();
        // Keeps the note inside its parent: with a parent 800 wide and the note 190 wide, x stays
        // within 0 to 610. A parent narrower than the note pins x to 0.
        to.setX(std::clamp(to.x(), 0, std::max(0, area.width() - width())));
        to.setY(std::clamp(to.y(), 0, std::max(0, area.height() - height())));
    }
    move(to);
}

void LembreteView::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) return;
    dragging_ = false;
    // The model only learns the new place when the drag ends, converted back to its units.
    model_.moveTo(slot_, x() * twipsPerPixel, y() * twipsPerPixel);
}

} // namespace office
