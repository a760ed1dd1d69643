/*
 * Draws a month calendar as a raised panel that floats over its parent and can be dragged, with a
 * moon-phase picture for the chosen date. All state lives in the Calendario model: the year and
 * month fields are bound to it, and the buttons and day keys run its methods through
 * bindings_.run. Every custom refresh redraws the 42 day keys, the holiday list and the moon in
 * showMonth. The model keeps its position in twips and the frame in pixels; refresh converts one
 * way and mouseReleaseEvent the other. Closing goes through the model, then tells the owner
 * through closed().
 */
#include "office/view/CalendarioView.h"

#include "office/Calendario.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace office {

namespace {

// Model positions are in twips: a left of 4500 places the frame 300 pixels in.
constexpr int twipsPerPixel = 15;

} // namespace

// The moon as seen from Brazil: waxing, the lit side is the left one.
class MoonPicture : public QWidget {
public:
    explicit MoonPicture(QWidget* parent) : QWidget(parent) { setFixedSize(36, 36); }
    void setPhase(int phase) {
        phase_ = phase;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Inset by 2 pixels so the 1-pixel outline is not cut off at the edge.
        const QRectF disc = QRectF(rect()).adjusted(2, 2, -2, -2);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(QColor(45, 45, 60));
        p.drawEllipse(disc);

        const double fraction = Calendario::phaseFraction(phase_);
        // The phase is read as a fraction of the cycle from Calendario::phaseFraction; below one
        // half the moon is waxing.
        const bool waxing = fraction < 0.5;
        const double r = disc.width() / 2;
        const QPointF c = disc.center();
        QPainterPath half(QPointF(c.x(), disc.top()));
        // The arc starts at the top and sweeps 180° counter-clockwise when waxing, closing the
        // left half into a path; otherwise it sweeps clockwise for the right half.
        half.arcTo(disc, 90, waxing ? 180 : -180);
        half.closeSubpath();
        // The terminator is a full-height ellipse whose width follows cos(2π·fraction): at 0 it
        // covers the whole disc, at 0.25 or 0.75 it shrinks to a line, and at 0.5 it is the whole
        // disc again.
        const double k = std::cos(2 * M_PI * fraction);
        QPainterPath terminator;
        terminator.addEllipse(c, r * std::abs(k), r);
        // While k > 0, the ellipse is cut from the lit half, leaving a crescent (nothing at
        // fraction 0); otherwise it is added, giving a gibbous moon (the full disc at 0.5).
        const QPainterPath lit = k > 0 ? half.subtracted(terminator) : half.united(terminator);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 240, 200));
        p.drawPath(lit);
    }

private:
    int phase_ = 0;
};

CalendarioView::CalendarioView(Calendario& model, QWidget* parent)
    : QFrame(parent), model_(model), bindings_(model, this) {
    setObjectName(QStringLiteral("Calendario"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    // A panel of its own, whatever colour the desk under it has.
    QPalette own = palette();
    const QPalette standard = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button,
                                     QPalette::ButtonText, QPalette::Base, QPalette::Text})
        own.setColor(role, standard.color(role));
    setPalette(own);
    setAutoFillBackground(true);
    // The size-all cursor marks the panel as draggable; the buttons and fields set cursors of
    // their own.
    setCursor(Qt::SizeAllCursor);
    setToolTip(QStringLiteral("Clique aqui para ver o calendário desse mês, ou clique no ano, mês e dia\n"
                              "para mudar a data e veja as fases da lua do ano 1900 a 2100!"));

    const auto button = [this](const char* name, const QString& text, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(tip);
        b->setAutoRaise(true);
        b->setCursor(Qt::ArrowCursor);
        return b;
    };
    auto* prevAno = button("BtnPrevAno", QStringLiteral("«"), QStringLiteral("Ano anterior"));
    auto* prevMes = button("BtnPrevMes", QStringLiteral("‹"), QStringLiteral("Mês anterior"));
    auto* proxMes = button("BtnProxMes", QStringLiteral("›"), QStringLiteral("Próximo mês"));
    auto* proxAno = button("BtnProxAno", QStringLiteral("»"), QStringLiteral("Próximo ano"));
    auto* fecha = button("BtnFechaCalendario", QStringLiteral("×"), QStringLiteral("Fechar o calendário"));
    txtMes_ = new QLineEdit(this);
    txtMes_->setObjectName(QStringLiteral("TxtMes"));
    // Wide enough for "Fevereiro" plus a margin.
    txtMes_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("Fevereiro")) + 12);
    txtMes_->setAlignment(Qt::AlignCenter);
    txtMes_->setCursor(Qt::IBeamCursor);
    txtAno_ = new QLineEdit(this);
    txtAno_->setObjectName(QStringLiteral("TxtAno"));
    txtAno_->setMaxLength(4);
    txtAno_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8);
    txtAno_->setAlignment(Qt::AlignCenter);
    txtAno_->setCursor(Qt::IBeamCursor);

    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    top->addWidget(prevAno);
    top->addWidget(prevMes);
    top->addStretch();
    top->addWidget(txtMes_);
    top->addWidget(txtAno_);
    top->addStretch();
    top->addWidget(proxMes);
    top->addWidget(proxAno);
    top->addWidget(fecha);

    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    // Sunday comes first, matching the offset in showMonth; the Sunday heading is red.
    const QString weekdays[] = {QStringLiteral("D"), QStringLiteral("S"), QStringLiteral("T"),
                                QStringLiteral("Q"), QStringLiteral("Q"), QStringLiteral("S"),
                                QStringLiteral("S")};
    for (int c = 0; c < 7; ++c) {
        auto* head = new QLabel(weekdays[c], this);
        head->setAlignment(Qt::AlignCenter);
        if (c == 0) head->setStyleSheet(QStringLiteral("color: #b00000;"));
        grid->addWidget(head, 0, c);
    }
    // Six rows of seven: a 31-day month starting on Saturday fills 6 + 31 = 37 keys.
    for (int i = 0; i < 42; ++i) {
        auto* day = new QToolButton(this);
        day->setObjectName(QStringLiteral("Dia%1").arg(i));
        day->setAutoRaise(true);
        day->setCheckable(true);
        day->setFixedSize(26, 22);
        day->setCursor(Qt::ArrowCursor);
        // The day is read from the key's text when it is clicked, since the same key shows a
        // different day each month; keys outside the month are disabled.
        connect(day, &QToolButton::clicked, this,
                [this, day] { bindings_.run([this, dia = day->text().toInt()] { model_.clickDia(dia); }); });
        grid->addWidget(day, 1 + i / 7, i % 7);
        days_ << day;
    }

    lstFeriados_ = new QLabel(this);
    lstFeriados_->setObjectName(QStringLiteral("LstFeriados"));
    lstFeriados_->setStyleSheet(QStringLiteral("color: #b00000;"));
    lstFeriados_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the most holidays a month has, so the frame keeps its size from month to month.
    lstFeriados_->setMinimumHeight(fontMetrics().lineSpacing() * 3 + 4);
    moon_ = new MoonPicture(this);
    lblLua_ = new QLabel(this);
    lblLua_->setObjectName(QStringLiteral("LblLua"));
    auto* moonRow = new QHBoxLayout;
    moonRow->addWidget(moon_);
    moonRow->addWidget(lblLua_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addWidget(lstFeriados_);
    layout->addLayout(moonRow);

    bindings_.bind(txtAno_, &Calendario::txtAno);
    bindings_.bind(txtMes_, &Calendario::txtMes);
    // Every custom refresh redraws the whole month from the model.
    bindings_.custom({}, [this] { showMonth(); });

    connect(prevAno, &QToolButton::clicked, this, [this] { run(&Calendario::btnPrevAno); });
    connect(prevMes, &QToolButton::clicked, this, [this] { run(&Calendario::btnPrevMes); });
    connect(proxMes, &QToolButton::clicked, this, [this] { run(&Calendario::btnProxMes); });
    connect(proxAno, &QToolButton::clicked, this, [this] { run(&Calendario::btnProxAno); });
    connect(txtAno_, &QLineEdit::editingFinished, this, [this] { run(&Calendario::leaveTxtAno); });
    connect(txtMes_, &QLineEdit::editingFinished, this, [this] { run(&Calendario::leaveTxtMes); });
    // Closing bypasses bindings_.run: the model is told, the panel hides, and closed() lets the
    // owner react.
    connect(fecha, &QToolButton::clicked, this, [this] {
        model_.btnFecha();
        hide();
        Q_EMIT closed();
    });
    refresh();
}

CalendarioView::~CalendarioView() {
    // Fields losing the focus while torn down must not reach the model.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void CalendarioView::refresh() {
    // Fills the fields and redraws the month, then sizes the frame to its content before placing
    // it from the model's twips.
    bindings_.fromModel();
    adjustSize();
    move(model_.left / twipsPerPixel, model_.top / twipsPerPixel);
    setVisible(model_.visible);
    // Raised so the panel, when shown, sits above its sibling widgets.
    if (model_.visible) raise();
}

void CalendarioView::btnCalendario() {
    // The owner's way to open the calendar: the model acts first, and the panel then follows it.
    model_.btnCalendario();
    refresh();
}

void CalendarioView::run(void (Calendario::*event)()) {
    // A member-function pointer lets one helper pass any of the model's parameterless events
    // through bindings_.
    bindings_.run([this, event] { (model_.*event)(); });
}

void CalendarioView::showMonth() {
    const QDate first(model_.ano, model_.mes, 1);
    // QDate counts Monday as 1 to Sunday as 7, so % 7 makes Sunday 0; a month starting on a
    // Wednesday has offset 3, which puts day 1 on key 3.
    const int offset = first.dayOfWeek() % 7; // Sunday first
    // Tooltip text per day, indexed by day number 1 to 31; holidays on the same day are joined
    // with line breaks.
    QStringList tips(32);
    for (const Calendario::Holiday& h : Calendario::holidays(model_.ano))
        if (h.date.month() == model_.mes)
            tips[h.date.day()] += (tips[h.date.day()].isEmpty() ? QString() : QStringLiteral("\n")) + h.name;
    for (int i = 0; i < days_.size(); ++i) {
        QToolButton* button = days_.at(i);
        // Key i shows day i − offset + 1: with offset 3, keys 0 to 2 get days −2 to 0 and stay
        // blank.
        const int day = i - offset + 1;
        // Days outside the month stay as blank buttons, so the frame keeps its size.
        const bool inMonth = day >= 1 && day <= first.daysInMonth();
        button->setEnabled(inMonth);
        button->setText(inMonth ? QString::number(day) : QString());
        button->setChecked(inMonth && day == model_.dia);
        button->setToolTip(inMonth ? tips.at(day) : QString());
        // A day in model_.feriados is red and bold; other days in the Sunday column are red.
        const bool holiday = inMonth && model_.feriados.contains(day);
        button->setStyleSheet(holiday      ? QStringLiteral("color: #b00000; font-weight: bold;")
                              : i % 7 == 0 ? QStringLiteral("color: #b00000;")
                                           : QString());
    }
    lstFeriados_->setText(model_.lstFeriados.join(QLatin1Char('\n')));
    moon_->setPhase(model_.faseLua);
    // model_.dia is the chosen day, shown with the name of its phase.
    lblLua_->setText(QDate(model_.ano, model_.mes, model_.dia).toString(QStringLiteral("dd/MM/yyyy")) +
                     QStringLiteral(" - ") + Calendario::phaseName(model_.faseLua));
    moon_->setToolTip(QStringLiteral("Fase %1 de 24").arg(model_.faseLua));
}

void CalendarioView::mousePressEvent(QMouseEvent* event) {
    // Other mouse buttons go to QFrame, so only the left button drags.
    if (event->button() != Qt::LeftButton) return QFrame::mousePressEvent(event);
    // The press point inside the frame, kept so that the same point stays under the cursor while
    // dragging.
    grab_ = event->position().toPoint();
    dragging_ = true;
    raise();
}

void CalendarioView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    QPoint to = mapToParent(event->position().toPoint()) - grab_;
    if (parentWidget()) {
        const QRect area = parentWidget()->rect();
        // Keeps the frame inside the parent; std::max(0, …) keeps the upper bound valid when the
        // frame is larger than the parent, pinning it at 0.
        to.setX(std::clamp(to.x(), 0, std::max(0, area.width() - width())));
        to.setY(std::clamp(to.y(), 0, std::max(0, area.height() - height())));
    }
    move(to);
}

void CalendarioView::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) return;
    dragging_ = false;
    // The model learns the new place only on release, in twips: a frame at x 300 stores 4500.
    model_.moveTo(x() * twipsPerPixel, y() * twipsPerPixel);
}

} // namespace office
