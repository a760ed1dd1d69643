/*
 * Builds the modal preview of a text listing. A scroll area holds a white Paper widget that draws
 * each run of the TextPreview at its own column and line in a fixed-pitch font, and a Close button
 * under it accepts the dialog. Paper keeps its own copy of the preview and sizes itself once, in
 * its constructor, from the runs and the line count. The scroll area therefore shows bars whenever
 * the listing is wider or longer than the 720 by 640 window.
 */
#include "sales/view/TxtRelView.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace sales {

namespace {

// The paper: white, the runs drawn where the printer puts them.
class Paper : public QWidget {
public:
    Paper(const TextPreview& preview, QWidget* parent) : QWidget(parent), preview_(preview) {
        setObjectName(QStringLiteral("Impressora"));
        font_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font_.setPointSize(preview.condensed ? 8 : 10);
        bold_ = font_;
        bold_.setBold(true);
        const QFontMetrics metrics(font_);
        // The width counts the farthest column any run reaches, with 40 character cells at least.
        // The height counts lineCount plus one line, with 10 lines at least. For example, runs
        // ending at column 48 over 20 lines give 48 'M' advances by 21 line spacings, plus the
        // 12-pixel margin on each side.
        int columns = 0;
        for (const TextPreview::Run& run : preview.runs)
            columns = std::max(columns, run.column + int(run.text.size()));
        setFixedSize(margin * 2 + metrics.horizontalAdvance(QLatin1Char('M')) * std::max(columns, 40),
                     margin * 2 + metrics.lineSpacing() * std::max(preview.lineCount + 1, 10));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        const QFontMetrics metrics(font_);
        const int advance = metrics.horizontalAdvance(QLatin1Char('M'));
        for (const TextPreview::Run& run : preview_.runs) {
            painter.setFont(run.bold ? bold_ : font_);
            // Each character is taken as one 'M' advance wide, which the fixed-pitch font makes
            // true. The text is drawn on a baseline one ascent below the top of its line.
            painter.drawText(margin + run.column * advance,
                             margin + run.line * metrics.lineSpacing() + metrics.ascent(), run.text);
        }
    }

private:
    static constexpr int margin = 12;
    TextPreview preview_;
    QFont font_, bold_;
};

} // namespace

TxtRelView::TxtRelView(const TextPreview& preview, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TxtRel"));
    setWindowTitle(preview.title.isEmpty() ? QStringLiteral("Visualização") : preview.title);
    setModal(true);
    auto* scroll = new QScrollArea(this);
    // Paper is created as a child of the scroll area and handed to it, so the scroll area owns and
    // deletes it.
    scroll->setWidget(new Paper(preview, scroll));
    scroll->setAlignment(Qt::AlignHCenter);
    scroll->setBackgroundRole(QPalette::Dark);
    auto* btnSair = new QPushButton(QStringLiteral("&Fechar"), this);
    btnSair->setObjectName(QStringLiteral("BtnSair"));
    connect(btnSair, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addLayout(buttons);
    resize(720, 640);
    btnSair->setFocus();
}

} // namespace sales
