/*
 * Builds the till's main sale screen over a FrenteCaixa model. It has the item entry row, the list
 * of sold items, a side panel with cupom, clock, picture, last item and total, and a row of
 * discount and command buttons. Every model command goes through run, which serialises commands
 * with busy_ and pending_ and accepts once the model sets closeRequested. An application-wide
 * event filter sends function keys and Enter to tillKey whatever widget has focus. A one-second
 * timer calls tick while timersRunning is set, and done asks queryClose before any close the model
 * did not request.
 */
#include "sales/view/FrenteCaixaView.h"

#include "sales/FrenteCaixa.h"
#include "widgets/ColumnList.h"
#include "widgets/FormKeys.h"
#include "widgets/NumberBox.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <algorithm>

namespace sales {

namespace {

// These are the numeric columns of FrenteCaixa::columns(), right-aligned in both the header and
// every row. They must follow any change to that column list.
constexpr int quantColumn = 2, unitColumn = 6, totalColumn = 7;

// Scales the point size or, failing that, the rounded pixel size, as in the other screens, but
// here the caller chooses bold.
QFont sized(QFont font, double factor, bool bold) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        font.setPixelSize(int(font.pixelSize() * factor + 0.5));
    font.setBold(bold);
    return font;
}

QLabel* shown(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Number boxes are capped at 16 characters. Their fixed width is the caller's widest sample in the
// box's own font plus 20 pixels, for example 00.000,000 for the quantity.
widgets::NumberBox* numberBox(const char* name, int decimals, const QString& widest, QWidget* parent) {
    auto* box = new widgets::NumberBox(decimals, parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(16);
    box->setFixedWidth(QFontMetrics(box->font()).horizontalAdvance(widest) + 20);
    return box;
}

} // namespace

FrenteCaixaView::FrenteCaixaView(FrenteCaixa& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(FrenteCaixa::caption);
    setModal(true);
    // Read from a step away: larger than the registers.
    setFont(sized(font(), 1.2, false));
    const int casas = model_.engine().casas();
    const int casas2 = model_.engine().casas2();
    // With no background path, and likewise when the path fails to load, background_ stays null
    // and paintEvent falls back to default painting.
    if (!model_.imgFundo.isEmpty()) background_ = QPixmap(model_.imgFundo);

    // The item being scanned.
    txtCodigo_ = new QLineEdit(this);
    txtCodigo_->setObjectName(QStringLiteral("TxtCodigo"));
    txtCodigo_->setMaxLength(20);
    txtCodigo_->setFont(sized(font(), 1.4, true));
    txtCodigo_->setMinimumWidth(QFontMetrics(txtCodigo_->font()).horizontalAdvance(QString(15, QLatin1Char('0'))));
    txtCodigo_->setToolTip(QStringLiteral("F1: lista de produtos"));
    txtQuant_ = numberBox("TxtQuant", casas, QStringLiteral("00.000,000"), this);
    txtDescricao_ = new QLineEdit(this);
    txtDescricao_->setObjectName(QStringLiteral("TxtDescricao"));
    txtDescricao_->setMaxLength(100);
    txtPreco_ = numberBox("TxtPreco", casas2, QStringLiteral("000.000,00"), this);
    QLabel* txtTotalItem = shown("TxtTotalItem", this);
    txtTotalItem->setFont(sized(font(), 1.4, true));
    txtTotalItem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtTotalItem->setMinimumWidth(QFontMetrics(txtTotalItem->font()).horizontalAdvance(QStringLiteral("000.000,00")));
    QLabel* lblQuant = shown("LblQuant", this);
    auto* btnIncluiMov = pushButton(QStringLiteral("BtnIncluiMov"), QStringLiteral("Incluir"));
    auto* btnListaPro = pushButton(QStringLiteral("BtnListaPro"), QStringLiteral("Produtos (F1)"));
    auto* btnDigitar = pushButton(QStringLiteral("BtnDigitar"), QStringLiteral("Digitar código"));

    auto* item = new QGridLayout;
    item->addWidget(new QLabel(QStringLiteral("Código (F2)"), this), 0, 0);
    item->addWidget(new QLabel(QStringLiteral("Quantidade"), this), 0, 1);
    item->addWidget(new QLabel(QStringLiteral("Descrição"), this), 0, 2);
    item->addWidget(new QLabel(QStringLiteral("Preço"), this), 0, 3);
    item->addWidget(new QLabel(QStringLiteral("Total do item"), this), 0, 4);
    item->addWidget(txtCodigo_, 1, 0);
    item->addWidget(txtQuant_, 1, 1);
    item->addWidget(txtDescricao_, 1, 2);
    item->addWidget(txtPreco_, 1, 3);
    item->addWidget(txtTotalItem, 1, 4);
    item->addWidget(btnIncluiMov, 1, 5);
    auto* itemTools = new QHBoxLayout;
    itemTools->addWidget(btnListaPro);
    itemTools->addWidget(btnDigitar);
    itemTools->addStretch();
    itemTools->addWidget(new QLabel(QStringLiteral("Estoque:"), this));
    itemTools->addWidget(lblQuant);
    item->addLayout(itemTools, 2, 0, 1, 6);
    // Only the description column stretches, so the code, quantity, price and total fields keep
    // their width as the window grows.
    item->setColumnStretch(2, 1);

    lstSaidas_ = new widgets::ColumnList(this);
    lstSaidas_->setObjectName(QStringLiteral("LstSaidas"));
    lstSaidas_->setColumns(FrenteCaixa::columns(), FrenteCaixa::widths());
    for (const int column : {quantColumn, unitColumn, totalColumn})
        lstSaidas_->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    lstSaidas_->setToolTip(QStringLiteral("Duplo clique ou Enter: excluir o item"));
    // The description takes the room the other columns leave (see fitDescription).
    lstSaidas_->header()->setStretchLastSection(false);
    // The viewport's resize events, not the list's, drive fitDescription, because the viewport
    // width is what the columns share.
    lstSaidas_->viewport()->installEventFilter(this);

    // Beside the list: the cupom and the clock, the picture, the last item and the total.
    QLabel* lblCupom = shown("LblCupom", this);
    lblCupom->setFont(sized(font(), 1.2, true));
    QLabel* lblHora = shown("LblHora", this);
    lblHora->setFont(sized(font(), 1.2, true));
    lblHora->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    imgImagem_ = shown("ImgImagem", this);
    imgImagem_->setFixedSize(240, 180);
    imgImagem_->setFrameShape(QFrame::StyledPanel);
    imgImagem_->setAlignment(Qt::AlignCenter);
    // The pointing-hand cursor matches eventFilter, where a mouse release on the picture runs
    // imgImagemClick.
    imgImagem_->setCursor(Qt::PointingHandCursor);
    imgImagem_->installEventFilter(this);
    // Builds a filled, framed panel with fixed window colours. The title, when given, and the
    // value label are reparented into it and given bold, enlarged fonts.
    const auto panel = [this](QLabel* title, QLabel* value, double size, int lines) {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setAutoFillBackground(true);
        QPalette colours = frame->palette();
        colours.setColor(QPalette::Window, QColor(0x12, 0x3a, 0x5c));
        colours.setColor(QPalette::WindowText, QColor(0xf4, 0xfb, 0xff));
        frame->setPalette(colours);
        auto* box = new QVBoxLayout(frame);
        if (title) {
            title->setParent(frame);
            title->setFont(sized(font(), 1.2, true));
            box->addWidget(title);
        }
        value->setParent(frame);
        value->setFont(sized(font(), size, true));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setWordWrap(true);
        // A long description wraps in the panel rather than widening it.
        value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The minimum height is `lines` lines of the value font plus 4 pixels: three lines at 1.5
        // times for the last item, and one line at 3 times for the total.
        value->setMinimumHeight(QFontMetrics(value->font()).lineSpacing() * lines + 4);
        box->addWidget(value);
        return frame;
    };
    QLabel* lblUltimoItem = shown("LblUltimoItem", this);
    QLabel* lblTotalCaption = shown("LblTotalCaption", this);
    QLabel* lblTotal = shown("LblTotal", this);
    QLabel* lblTotalItens = shown("LblTotalItens", this);
    QLabel* lblVendedor = shown("LblVendedor", this);
    auto* sidePanel = new QWidget(this);
    // The side panel is 80 pixels wider than the 240-pixel picture, so 320 pixels in all.
    sidePanel->setFixedWidth(imgImagem_->width() + 80);
    auto* side = new QVBoxLayout(sidePanel);
    side->setContentsMargins(0, 0, 0, 0);
    auto* cupomAndTime = new QHBoxLayout;
    cupomAndTime->addWidget(lblCupom);
    cupomAndTime->addWidget(lblHora, 1);
    side->addLayout(cupomAndTime);
    side->addWidget(imgImagem_, 0, Qt::AlignHCenter);
    side->addWidget(panel(nullptr, lblUltimoItem, 1.5, 3));
    side->addStretch();
    auto* itens = new QHBoxLayout;
    itens->addWidget(new QLabel(QStringLiteral("Itens:"), this));
    itens->addWidget(lblTotalItens, 1);
    side->addLayout(itens);
    side->addWidget(panel(lblTotalCaption, lblTotal, 3.0, 1));
    auto* seller = new QHBoxLayout;
    seller->addWidget(new QLabel(QStringLiteral("Operador:"), this));
    seller->addWidget(lblVendedor, 1);
    side->addLayout(seller);

    auto* middle = new QHBoxLayout;
    middle->addWidget(lstSaidas_, 1);
    middle->addWidget(sidePanel);

    // The discount and the commands.
    txtDesconto_ = numberBox("TxtDesconto", casas2, QStringLiteral("000.000,00"), this);
    optValor_ = new QRadioButton(QStringLiteral("Valor"), this);
    optValor_->setObjectName(QStringLiteral("OptValor"));
    optPerc_ = new QRadioButton(QStringLiteral("%"), this);
    optPerc_->setObjectName(QStringLiteral("OptPerc"));
    auto* btnDesconto = pushButton(QStringLiteral("BtnDesconto"), QStringLiteral("Desconto"));
    auto* btnExtra = pushButton(QStringLiteral("BtnExtra"), QStringLiteral("Extras (F4)"));
    auto* btnExcluiItem = pushButton(QStringLiteral("BtnExcluiItem"), QStringLiteral("Excluir item"));
    auto* btnFluxoCaixa = pushButton(QStringLiteral("BtnFluxoCaixa"), QStringLiteral("Fluxo de caixa"));
    auto* btnLogOut = pushButton(QStringLiteral("BtnLogOut"), QStringLiteral("Trocar operador"));
    auto* btnOK = pushButton(QStringLiteral("BtnOK"), QStringLiteral("Fechar (F9)"));
    btnOK->setFont(sized(font(), 1.1, true));
    auto* commands = new QHBoxLayout;
    commands->addWidget(new QLabel(QStringLiteral("Desconto (F8):"), this));
    for (QWidget* w : std::initializer_list<QWidget*>{txtDesconto_, optValor_, optPerc_, btnDesconto, btnExtra,
                                                      btnExcluiItem, btnFluxoCaixa, btnLogOut})
        commands->addWidget(w);
    commands->addStretch();
    commands->addWidget(btnOK);
    auto* keys = new QLabel(QStringLiteral("F5 Troca   F6 Contas a pagar   F7 Contas a receber   F11 Calculadora"),
                            this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(item);
    layout->addLayout(middle, 1);
    layout->addLayout(commands);
    layout->addWidget(keys);

    chainTabOrder({txtCodigo_, txtQuant_, txtDescricao_, txtPreco_, btnIncluiMov, btnListaPro, btnDigitar,
                   lstSaidas_, txtDesconto_, optValor_, optPerc_, btnDesconto, btnExtra, btnExcluiItem,
                   btnFluxoCaixa, btnLogOut, btnOK});

    using Refresh = Bindings<FrenteCaixa>::Refresh;
    bindings_.bind(txtCodigo_, &FrenteCaixa::txtCodigo, Refresh::WhenChanged);
    bindings_.bind(txtQuant_, &FrenteCaixa::txtQuant, Refresh::Quietly);
    bindings_.bind(txtDescricao_, &FrenteCaixa::txtDescricao, Refresh::WhenChanged);
    bindings_.bind(txtPreco_, &FrenteCaixa::txtPreco, Refresh::Quietly);
    bindings_.show(txtTotalItem, &FrenteCaixa::txtTotalItem);
    bindings_.show(lblQuant, &FrenteCaixa::lblQuant);
    bindings_.show(lblCupom, &FrenteCaixa::lblCupom);
    bindings_.show(lblHora, &FrenteCaixa::lblHora);
    bindings_.show(lblUltimoItem, &FrenteCaixa::lblUltimoItem);
    bindings_.show(lblTotalCaption, &FrenteCaixa::lblTotalCaption);
    bindings_.show(lblTotal, &FrenteCaixa::lblTotal);
    bindings_.show(lblTotalItens, &FrenteCaixa::lblTotalItens);
    bindings_.show(lblVendedor, &FrenteCaixa::lblVendedor);
    bindings_.bind(txtDesconto_, &FrenteCaixa::txtDesconto, Refresh::WhenChanged);
    bindings_.bind(optPerc_, optValor_, &FrenteCaixa::optPerc);
    // Runs on each model refresh. A locked description or price becomes read-only and drops out of
    // focus, so Tab and clicks skip it. The list and picture redraw only when changed, and the
    // clock follows timersRunning. clock_ is only assigned below, so this refresh must not run
    // before the timer exists.
    bindings_.custom({}, [this] {
        txtDescricao_->setReadOnly(model_.txtDescricaoLocked);
        txtDescricao_->setFocusPolicy(model_.txtDescricaoLocked ? Qt::NoFocus : Qt::StrongFocus);
        txtPreco_->setReadOnly(model_.txtPrecoLocked);
        txtPreco_->setFocusPolicy(model_.txtPrecoLocked ? Qt::NoFocus : Qt::StrongFocus);
        showList();
        showPicture();
        if (model_.timersRunning && !clock_->isActive()) clock_->start();
        if (!model_.timersRunning) clock_->stop();
    });
    bindings_.selectOnFocus();

    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    // Ticks are skipped, not queued, while a command runs, so a slow command leaves no backlog.
    // tick bypasses run, so it never triggers the closeRequested check.
    connect(clock_, &QTimer::timeout, this, [this] {
        if (!busy_) bindings_.run([this] { model_.tick(); });
    });
    // Each edit of quantity or price recalculates the item through changeItem.
    for (widgets::NumberBox* box : {txtQuant_, txtPreco_})
        connect(box, &QLineEdit::textEdited, this, [this] { run([this] { model_.changeItem(); }); });
    for (QRadioButton* option : {optValor_, optPerc_})
        connect(option, &QRadioButton::clicked, this,
                [this] { run([this] { model_.changeOptPerc(optPerc_->isChecked()); }); });
    // The row chosen in the list goes to btnExcluiItem, the same call the Excluir item button
    // makes.
    connect(lstSaidas_, &widgets::ColumnList::rowChosen, this,
            [this](int row) { run([this, row] { model_.btnExcluiItem(row); }); });
    // The auto parameter lets one helper take any FrenteCaixa member with no arguments; it is
    // captured by value into the slot.
    const auto button = [this](QPushButton* pressed, auto event) {
        connect(pressed, &QPushButton::clicked, this, [this, event] { run([this, event] { (model_.*event)(); }); });
    };
    button(btnIncluiMov, &FrenteCaixa::btnIncluiMov);
    button(btnListaPro, &FrenteCaixa::btnListaPro);
    button(btnDigitar, &FrenteCaixa::btnDigitar);
    button(btnDesconto, &FrenteCaixa::btnDesconto);
    button(btnExtra, &FrenteCaixa::btnExtra);
    button(btnFluxoCaixa, &FrenteCaixa::btnFluxoCaixa);
    button(btnLogOut, &FrenteCaixa::btnLogOut);
    button(btnOK, &FrenteCaixa::btnOK);
    // With nothing selected, the model receives row -1; otherwise it receives the index of the
    // first selected top-level item.
    connect(btnExcluiItem, &QPushButton::clicked, this, [this] {
        const QList<QTreeWidgetItem*> chosen = lstSaidas_->selectedItems();
        const int row = chosen.isEmpty() ? -1 : lstSaidas_->indexOfTopLevelItem(chosen.first());
        run([this, row] { model_.btnExcluiItem(row); });
    });

    widgets::FormKeys::install(this, false);
    // The application-wide filter sees events before any child widget does, and eventFilter
    // narrows key handling to this window while it is active. The destructor removes the filter.
    qApp->installEventFilter(this);

    resize(1100, 760);
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

// closing_ is set first, so any event the filter still receives during teardown is passed on at
// once.
FrenteCaixaView::~FrenteCaixaView() {
    closing_ = true;
    qApp->removeEventFilter(this);
}

// Calls arriving while a command is still running are queued in pending_ and run in order
// afterwards; once closing_ is set, they are dropped. moving_ stays set during the command, so
// focus moves made meanwhile do not fire the TxtCodigo leave handler. A closeRequested set by the
// command accepts before any queued work runs.
void FrenteCaixaView::run(const std::function<void()>& event) {
    if (closing_) return;
    if (busy_) {
        pending_ << event;
        return;
    }
    busy_ = true;
    moving_ = true;
    bindings_.run(event);
    moving_ = false;
    busy_ = false;
    if (model_.closeRequested) {
        accept();
        return;
    }
    // The queue drains through run itself, so each queued command gets the same close check.
    // closing_, which done sets once the screen accepts, stops the loop.
    while (!pending_.isEmpty() && !closing_)
        run(pending_.takeFirst());
}

// Defers a command to the next event-loop turn and drops it if the screen has since closed or been
// hidden.
void FrenteCaixaView::post(const std::function<void()>& event) {
    QTimer::singleShot(0, this, [this, event] {
        if (!closing_ && isVisible()) run(event);
    });
}

// Used by F2 and F8. Selecting all lets the next keystroke replace the old value; widgets that are
// not line edits just take focus.
void FrenteCaixaView::moveTo(QWidget* field) {
    field->setFocus(Qt::ShortcutFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

// accept, reject and the window's close all end here. Unless the model asked to close, queryClose
// decides through run, and a false answer keeps the screen open. After that, closing_ blocks
// further commands and the clock stops before the base done.
void FrenteCaixaView::done(int result) {
    if (!model_.closeRequested) {
        bool may = false;
        run([this, &may] { may = model_.queryClose(); });
        if (!may) return;
    }
    closing_ = true;
    clock_->stop();
    widgets::ScreenDialog::done(result);
}

// When a background has loaded, the base painting is skipped entirely and the picture is drawn
// over the whole dialog on each paint.
void FrenteCaixaView::paintEvent(QPaintEvent* event) {
    if (background_.isNull()) {
        widgets::ScreenDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), background_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
}

// shownRows_ holds what the list last displayed, so an unchanged model list costs a single
// comparison.
void FrenteCaixaView::showList() {
    if (model_.lstSaidas == shownRows_) return;
    const QList<QStringList>& rows = model_.lstSaidas;
    // Only what changed at the end is redrawn: one item included adds one row.
    qsizetype same = 0;
    // `same` counts the leading rows that are equal in both lists. With 5 rows shown and 6 in the
    // model, the first 5 equal, same is 5: nothing is removed and one row is added. Deleting item
    // 2 of 5 gives same 2: three rows are removed and the new rows 2 and 3 are added.
    while (same < rows.size() && same < shownRows_.size() && rows[same] == shownRows_[same])
        ++same;
    while (lstSaidas_->topLevelItemCount() > same)
        delete lstSaidas_->takeTopLevelItem(lstSaidas_->topLevelItemCount() - 1);
    for (qsizetype r = same; r < rows.size(); ++r) {
        auto* row = new QTreeWidgetItem(rows[r]);
        for (const int column : {quantColumn, unitColumn, totalColumn})
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        lstSaidas_->addTopLevelItem(row);
    }
    // Keeps the newest item in view after rows are appended.
    lstSaidas_->scrollToBottom();
    shownRows_ = rows;
}

// Column 4 gets whatever viewport width the other columns leave, but never less than 15 zeros plus
// 12 pixels. For example, a viewport of 900 with 600 taken by the others gives 300.
void FrenteCaixaView::fitDescription() {
    constexpr int description = 4;
    int others = 0;
    for (int column = 0; column < lstSaidas_->columnCount(); ++column)
        if (column != description) others += lstSaidas_->columnWidth(column);
    // Never so narrow that a description cannot be read; below that the list scrolls.
    const int least = lstSaidas_->fontMetrics().horizontalAdvance(QString(15, QLatin1Char('0'))) + 12;
    lstSaidas_->setColumnWidth(description, std::max(least, lstSaidas_->viewport()->width() - others));
}

void FrenteCaixaView::showPicture() {
    // Compares the path string only, so the same path is not loaded again. An empty path or a file
    // that fails to load clears the label.
    if (model_.imgImagem == shownPicture_) return;
    shownPicture_ = model_.imgImagem;
    const QImage image = shownPicture_.isEmpty() ? QImage() : QImage(shownPicture_);
    if (image.isNull()) {
        imgImagem_->clear();
        return;
    }
    // The image is fitted 4 pixels inside the fixed 240x180 label, so 236x176, keeping its aspect
    // ratio.
    imgImagem_->setPixmap(QPixmap::fromImage(
        image.scaled(imgImagem_->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Returns true when the key is consumed, so eventFilter stops it before the focused widget sees
// it. Function keys act from any field of the till.
bool FrenteCaixaView::tillKey(QWidget* widget, int key) {
    switch (key) {
    case Qt::Key_F1:
        run([this] { model_.btnListaPro(); });
        return true;
    case Qt::Key_F2:
        moveTo(txtCodigo_);
        return true;
    case Qt::Key_F4:
        run([this] { model_.btnExtra(); });
        return true;
    case Qt::Key_F5:
        run([this] { model_.troca(); });
        return true;
    case Qt::Key_F6:
        run([this] { model_.contasPagar(); });
        return true;
    case Qt::Key_F7:
        run([this] { model_.contasReceber(); });
        return true;
    case Qt::Key_F8:
        moveTo(txtDesconto_);
        return true;
    case Qt::Key_F9:
        run([this] { model_.btnOK(); });
        return true;
    case Qt::Key_F11:
        run([this] { model_.calculadora(); });
        return true;
    case Qt::Key_Escape:
        // The till is never left by a stray Esc.
        return true;
    // Enter acts only in the code, quantity, price and discount fields. Anywhere else it returns
    // false and reaches the focused widget as usual.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (widget == txtCodigo_) {
            run([this] { model_.leaveTxtCodigo(); });
            return true;
        }
        if (widget == txtQuant_ || widget == txtPreco_) {
            run([this] { model_.btnIncluiMov(); });
            return true;
        }
        if (widget == txtDesconto_) {
            run([this] { model_.btnDesconto(); });
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Because the filter is installed on qApp, this runs for every event in the application, so the
// closing_ test comes first and most paths return false to let events proceed.
bool FrenteCaixaView::eventFilter(QObject* watched, QEvent* event) {
    if (closing_) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Keys count only when they come from widgets of this window while it is active, so
        // dialogs the model opens keep their own keys. Ctrl and Alt combinations also pass through
        // untouched.
        if (!widget || widget->window() != this || !isActiveWindow()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        return tillKey(widget, key->key());
    }
    if (watched == lstSaidas_->viewport() && type == QEvent::Resize) {
        fitDescription();
        return false;
    }
    if (watched == imgImagem_ && type == QEvent::MouseButtonRelease) {
        run([this] { model_.imgImagemClick(); });
        return true;
    }
    // When the user leaves the code field outside a running command, the typed code is read on the
    // next turn through post. Any focus request other than TxtCodigo that the handler left in
    // model_.focus is then cleared.
    if (type == QEvent::FocusOut && !moving_ && movedByUser(event) && watched == txtCodigo_) {
        post([this] {
            model_.leaveTxtCodigo();
            if (model_.focus != QLatin1String("TxtCodigo")) model_.focus.clear();
        });
    }
    return false;
}

} // namespace sales
