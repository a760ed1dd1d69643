/*
 * Builds the composition group box of the product screen: the kit check box, the component's code,
 * quantity and decimal places, a grid of lines and the kit's cost. Every button, F1 in the code
 * field and Ctrl+Delete in the grid wrap a model call in a lambda and give it to run_, the runner
 * the owning screen supplies, so the screen decides how fields are copied around it. The bindings
 * tie the widgets to ProdutosComposicao fields. A custom binding refreshes the cost, enables the
 * component widgets only for a kit, and refills the grid only when its rows change. The screen
 * reads watchedFields and tabOrder to take part in focus tracking and the Enter/Tab order.
 */
#include "catalogue/view/ProdutosComposicaoPanel.h"

#include "catalogue/ProdutosComposicao.h"
#include "widgets/Grid.h"
#include "widgets/PickerButton.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalogue {

ProdutosComposicaoPanel::ProdutosComposicaoPanel(ProdutosComposicao& model, Runner run, QWidget* parent)
    : QGroupBox(QStringLiteral("Composição"), parent), model_(model), bindings_(model, this),
      run_(std::move(run)) {
    chkComposicao_ = new QCheckBox(QStringLiteral("Produto composto (kit)"), this);
    chkComposicao_->setObjectName(QStringLiteral("ChkComposicao"));
    connect(chkComposicao_, &QCheckBox::clicked, this,
            [this] { run_([this] { model_.clickChkComposicao(); }); });
    txtCodigo2_ = line("TxtCodigo2", 10);
    txtCodigo2_->setMaximumWidth(100);
    txtCodigo2_->setToolTip(QStringLiteral("F1: lista de produtos"));
    // The filter routes F1 here to eventFilter, which opens the product picker.
    txtCodigo2_->installEventFilter(this);
    btnListaPro2_ = button("BtnListaPro2", QStringLiteral("..."), false);
    widgets::PickerButton::keepOutOfTheKeys(btnListaPro2_);
    btnListaPro2_->setMaximumWidth(32);
    connect(btnListaPro2_, &QPushButton::clicked, this, [this] { run_([this] { model_.btnListaPro2(); }); });
    lblDescComp_ = label("LblDescComp");
    lblUnidade_ = label("LblUnidade");
    lblUnidade_->setMinimumWidth(40);
    txtQuantidade2_ = line("TxtQuantidade2", 20);
    txtQuantidade2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtQuantidade2_->setMaximumWidth(90);
    btnIncluir2_ = button("BtnIncluir2", QStringLiteral("Incluir"), true);
    connect(btnIncluir2_, &QPushButton::clicked, this, [this] { run_([this] { model_.btnIncluir2(); }); });
    btnExcluir2_ = button("BtnExcluir2", QStringLiteral("Excluir"), false);
    txtCasas_ = line("TxtCasas", 2);
    txtCasas_->setMaximumWidth(40);
    txtCasas_->setToolTip(QStringLiteral("Casas decimais dos totais"));
    // The grid must exist before layOut and bindFields, which both use grdLst2_.
    buildGrid();
    connect(btnExcluir2_, &QPushButton::clicked, this, [this] {
        // The current row is read at click time and passed by value; when no row is current this
        // is -1, and the model receives it as it is.
        const int current = grdLst2_->currentRow();
        run_([this, current] { model_.btnExcluir2(current); });
    });
    lblCustoCaption_ = new QLabel(this);
    lblCusto_ = label("LblCusto");
    lblCusto_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCusto_->setMinimumWidth(90);
    layOut();
    // Bindings come last, so every widget they refer to has already been created.
    bindFields();
}

QLineEdit* ProdutosComposicaoPanel::line(const char* name, int maxLength) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    return edit;
}

QLabel* ProdutosComposicaoPanel::label(const char* name) {
    auto* text = new QLabel(this);
    text->setObjectName(QString::fromLatin1(name));
    text->setFrameShape(QFrame::StyledPanel);
    // The label is one text line tall plus 8 pixels, so an empty label keeps the height of a
    // filled one.
    text->setMinimumHeight(text->fontMetrics().height() + 8);
    return text;
}

QPushButton* ProdutosComposicaoPanel::button(const char* name, const QString& caption, bool takesFocus) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    // No button of the panel becomes the dialog's default button, so Enter in a field never
    // presses one.
    b->setAutoDefault(false);
    // The small buttons beside the fields are reached by their keys, so Enter keeps to the fields.
    if (!takesFocus) b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void ProdutosComposicaoPanel::buildGrid() {
    grdLst2_ = new widgets::Grid(this);
    grdLst2_->setObjectName(QStringLiteral("GrdLst2"));
    // The headers come from the model; the seven widths are given in the same column order.
    grdLst2_->setColumns(model_.grdLst2Headers(), {5, 8, 0, 6, 10, 11, 11});
    // Columns 4, 5 and 6 are right-aligned.
    for (int c = 4; c <= 6; ++c)
        grdLst2_->alignRight(c);
    grdLst2_->setMinimumHeight(90);
    grdLst2_->setToolTip(QStringLiteral("Ctrl+Delete: excluir a linha"));
    grdLst2_->installEventFilter(this);
}

// The component's line above the grid, the cost below it.
void ProdutosComposicaoPanel::layOut() {
    // These captions have no object name and are not bound; they only label the fields beside
    // them.
    const auto caption = [this](const QString& text) { return new QLabel(text, this); };
    auto* component = new QHBoxLayout;
    for (QWidget* w :
         QList<QWidget*>{chkComposicao_, caption(QStringLiteral("Código:")), txtCodigo2_, btnListaPro2_})
        component->addWidget(w);
    component->addWidget(lblDescComp_, 1);
    for (QWidget* w :
         QList<QWidget*>{lblUnidade_, caption(QStringLiteral("Quant.:")), txtQuantidade2_, btnIncluir2_,
                         btnExcluir2_, caption(QStringLiteral("Casas:")), txtCasas_})
        component->addWidget(w);
    auto* cost = new QHBoxLayout;
    cost->addStretch();
    cost->addWidget(lblCustoCaption_);
    cost->addWidget(lblCusto_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(component);
    layout->addWidget(grdLst2_);
    layout->addLayout(cost);
}

QList<QWidget*> ProdutosComposicaoPanel::watchedFields() const {
    // Only the three text fields are reported; the check box and the grid are not watched.
    return {txtCodigo2_, txtQuantidade2_, txtCasas_};
}

QList<QWidget*> ProdutosComposicaoPanel::tabOrder() const {
    // The picker and Excluir buttons are absent because they take no focus and are reached by F1
    // and Ctrl+Delete instead.
    return {chkComposicao_, txtCodigo2_, txtQuantidade2_, btnIncluir2_, txtCasas_, grdLst2_};
}

void ProdutosComposicaoPanel::bindFields() {
    using Bindings = widgets::ScreenDialog::Bindings<ProdutosComposicao>;
    bindings_.bind(chkComposicao_, &ProdutosComposicao::chkComposicao);
    // A field is set only when its text changed, so that the cursor stays where it was.
    bindings_.bind(txtCodigo2_, &ProdutosComposicao::txtCodigo2, Bindings::WhenChanged);
    bindings_.bind(txtQuantidade2_, &ProdutosComposicao::txtQuantidade2, Bindings::WhenChanged);
    bindings_.bind(txtCasas_, &ProdutosComposicao::txtCasas, Bindings::WhenChanged);
    bindings_.show(lblDescComp_, &ProdutosComposicao::lblDescComp);
    bindings_.show(lblUnidade_, &ProdutosComposicao::lblUnidade);
    bindings_.custom({}, [this] {
        // The model gives the caption without its colon; it is added here, as in the main screen.
        lblCustoCaption_->setText(model_.lblCustoCaption + QLatin1Char(':'));
        lblCusto_->setText(model_.lblCusto);
        for (QWidget* w : QList<QWidget*>{txtCodigo2_, btnListaPro2_, txtQuantidade2_, btnIncluir2_,
                                          btnExcluir2_, txtCasas_, grdLst2_})
            w->setEnabled(model_.chkComposicao);
        // Comparing with the last rows shown means an event that changes only, say, the quantity
        // text leaves the grid untouched.
        if (model_.grdLst2 != shownRows_) {
            shownRows_ = model_.grdLst2;
            grdLst2_->setRows(shownRows_);
        }
    });
}

bool ProdutosComposicaoPanel::eventFilter(QObject* watched, QEvent* event) {
    // Returning false passes every other event on to the widget unchanged.
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == txtCodigo2_ && key->key() == Qt::Key_F1) {
        run_([this] { model_.btnListaPro2(); });
        // Returning true consumes the key, so the code field never sees F1 itself.
        return true;
    }
    if (watched == grdLst2_ && (key->modifiers() & Qt::ControlModifier) && key->key() == Qt::Key_Delete) {
        // The row is taken when the key is pressed, before run_ copies any field.
        run_([this, r = grdLst2_->currentRow()] { model_.btnExcluir2(r); });
        return true;
    }
    return false;
}

} // namespace catalogue
