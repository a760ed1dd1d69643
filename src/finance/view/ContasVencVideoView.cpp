/*
 * Builds a modal dialog that selects accounts by company, dates, customer or supplier, kind,
 * situation and tax. In Screen mode it adds a Listar button and a sixteen-column grid. In
 * PrintedOnly mode both are left out and only printing remains. Each edit or click calls the
 * matching model method through bindings_.run. The grid is not bound: showRows fills it at
 * construction and after each Listar, and it marks the last row as the totals. F1 in the customer
 * or supplier code opens the same list as the "..." button.
 */
#include "finance/view/ContasVencVideoView.h"

#include "finance/ContasVencVideo.h"
#include "widgets/ComboList.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"
#include "widgets/PickerButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

namespace {

// Each box is created inside its group box, so it sits in that frame and its object name matches
// the model's field.
QCheckBox* check(const QString& name, const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

ContasVencVideoView::ContasVencVideoView(ContasVencVideo& model, QWidget* parent, Mode mode)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    // The mode decides three things: the window caption, whether Listar exists and whether the
    // grid exists.
    const bool printedOnly = mode == Mode::PrintedOnly;
    setWindowTitle(printedOnly ? ContasVencVideo::printedCaption : ContasVencVideo::caption);
    setModal(true);

    txtRazaoSocial_ = new widgets::ComboList(this);
    txtRazaoSocial_->setObjectName(QStringLiteral("TxtRazaoSocial"));
    // The minimum width is thirty 'N' characters in the combo's own font.
    txtRazaoSocial_->setMinimumWidth(
        txtRazaoSocial_->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('N'))));
    const auto dateBox = [this](const QString& name) {
        auto* box = new widgets::DateBox(this);
        box->setObjectName(name);
        box->setEmptyIsToday(false); // an empty date is no condition
        // The box is sized for the text "00/00/00000" plus 16 pixels of margin, the same for all
        // four dates.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
        return box;
    };
    txtDataInicial_ = dateBox(QStringLiteral("TxtDataInicial"));
    txtDataVenc_ = dateBox(QStringLiteral("TxtDataVenc"));
    txtDataIni_ = dateBox(QStringLiteral("TxtDataIni"));
    txtDataFim_ = dateBox(QStringLiteral("TxtDataFim"));
    txtCliFor_ = new QLineEdit(this);
    txtCliFor_->setObjectName(QStringLiteral("TxtCliFor"));
    // Up to six characters, in a field as wide as seven zeros plus 16 pixels.
    txtCliFor_->setMaxLength(6);
    txtCliFor_->setFixedWidth(txtCliFor_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    txtCliFor_->setPlaceholderText(QString());
    // The caption label's text comes from the model's cliForCaption through a binding below.
    lblCliForCaption_ = new QLabel(this);
    lblCliFor_ = new QLabel(this);
    lblCliFor_->setObjectName(QStringLiteral("LblCliFor"));
    lblCliFor_->setFrameShape(QFrame::StyledPanel);
    lblCliFor_->setFixedWidth(lblCliFor_->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('N'))));

    // Kind, situation and tax, each in its frame.
    auto* kind = new QGroupBox(QStringLiteral("Contas"), this);
    auto* chkContasPagar = check(QStringLiteral("ChkContasPagar"), QStringLiteral("A &pagar"), kind);
    auto* chkContasReceber = check(QStringLiteral("ChkContasReceber"), QStringLiteral("A &receber"), kind);
    auto* kindBox = new QVBoxLayout(kind);
    kindBox->addWidget(chkContasPagar);
    kindBox->addWidget(chkContasReceber);
    auto* situation = new QGroupBox(QStringLiteral("Situação"), this);
    auto* chkAtivas = check(QStringLiteral("ChkAtivas"), QStringLiteral("A&tivas"), situation);
    auto* chkBaixadas = check(QStringLiteral("ChkBaixadas"), QStringLiteral("&Baixadas"), situation);
    auto* situationBox = new QVBoxLayout(situation);
    situationBox->addWidget(chkAtivas);
    situationBox->addWidget(chkBaixadas);
    auto* tax = new QGroupBox(QStringLiteral("Imposto"), this);
    auto* chkComImposto = check(QStringLiteral("ChkComImposto"), QStringLiteral("&Com imposto"), tax);
    auto* chkSemImposto = check(QStringLiteral("ChkSemImposto"), QStringLiteral("Se&m imposto"), tax);
    auto* chkTodos = check(QStringLiteral("ChkTodos"), QStringLiteral("T&odas"), tax);
    auto* taxBox = new QVBoxLayout(tax);
    // A QButtonGroup is exclusive by default, so checking one of the three tax boxes unchecks the
    // other two, and the checked one cannot be cleared by a click.
    auto* taxChoice = new QButtonGroup(this); // one of the three, as options
    for (QCheckBox* box : {chkComImposto, chkSemImposto, chkTodos}) {
        taxBox->addWidget(box);
        taxChoice->addButton(box);
    }

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Empresa:"), this), 0, 0);
    fields->addWidget(txtRazaoSocial_, 0, 1, 1, 5, Qt::AlignLeft);
    fields->addWidget(new QLabel(QStringLiteral("Vencidas até:"), this), 1, 0);
    fields->addWidget(txtDataInicial_, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Vencimento em:"), this), 1, 2);
    fields->addWidget(txtDataVenc_, 1, 3);
    auto* period = new QHBoxLayout;
    period->addWidget(txtDataIni_);
    period->addWidget(new QLabel(QStringLiteral("a"), this));
    period->addWidget(txtDataFim_);
    period->addStretch();
    fields->addWidget(new QLabel(QStringLiteral("Vencimento de:"), this), 2, 0);
    fields->addLayout(period, 2, 1, 1, 5);
    auto* cliFor = new QHBoxLayout;
    cliFor->addWidget(txtCliFor_);
    auto* btnListaCliFor = pushButton(QStringLiteral("BtnListaCliFor"), QStringLiteral("..."));
    widgets::PickerButton::keepOutOfTheKeys(btnListaCliFor);
    btnListaCliFor->setMaximumWidth(32);
    cliFor->addWidget(btnListaCliFor);
    txtCliFor_->setToolTip(QStringLiteral("F1: lista"));
    // The filter lets F1 in the code field run the same list as the "..." button; see eventFilter.
    txtCliFor_->installEventFilter(this);
    connect(btnListaCliFor, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnListaCliFor(); }); });
    cliFor->addWidget(lblCliFor_);
    cliFor->addStretch();
    fields->addWidget(lblCliForCaption_, 3, 0);
    fields->addLayout(cliFor, 3, 1, 1, 5);
    fields->setColumnStretch(5, 1);
    auto* choices = new QHBoxLayout;
    choices->addWidget(kind);
    choices->addWidget(situation);
    choices->addWidget(tax);
    choices->addStretch();

    // In PrintedOnly mode there is no Listar button, so every later use first checks it for null.
    QPushButton* btnListar =
        printedOnly ? nullptr : pushButton(QStringLiteral("BtnListar"), QStringLiteral("&Listar"));
    auto* btnImprimir = pushButton(QStringLiteral("BtnImprimir"), QStringLiteral("&Imprimir"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));
    // The commands beside the choices, leaving the height to the grid.
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    if (btnListar) buttons->addWidget(btnListar);
    buttons->addWidget(btnImprimir);
    buttons->addWidget(btnSair);
    choices->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(choices);
    // The grid and the larger size exist only on screen. Otherwise grdLst_ keeps its nullptr
    // default, and showRows returns early.
    if (!printedOnly) {
        grdLst_ = new widgets::Grid(this);
        grdLst_->setObjectName(QStringLiteral("GrdLst"));
        grdLst_->setColumns({QStringLiteral("Seq"), QStringLiteral("Documento"), QStringLiteral("Tipo"),
                             QStringLiteral("Sit."), QStringLiteral("Cliente/Fornecedor"),
                             QStringLiteral("Descrição"), QStringLiteral("Vencimento"),
                             QStringLiteral("Baixa"), QStringLiteral("Emissão"), QStringLiteral("Pago"),
                             QStringLiteral("Valor"), QStringLiteral("Imposto"), QStringLiteral("Líquido"),
                             QStringLiteral("Juros"), QStringLiteral("Desconto"),
                             QStringLiteral("Valor pago")},
                            {6, 22, 4, 4, 28, 30, 10, 10, 10, 4, 11, 10, 11, 10, 10, 11});
        // Columns 10 to 15 are the money columns: Valor, Imposto, Líquido, Juros, Desconto and
        // Valor pago.
        for (int c = 10; c < 16; ++c)
            grdLst_->alignRight(c);
        layout->addWidget(grdLst_, 1);
        resize(1280, 680);
    }

    chainTabOrder({txtRazaoSocial_, txtDataInicial_, txtDataVenc_, txtDataIni_, txtDataFim_, txtCliFor_,
                   chkContasPagar, chkContasReceber, chkAtivas, chkBaixadas, chkComImposto, chkSemImposto,
                   chkTodos, btnListar, btnImprimir, btnSair, grdLst_});

    using Refresh = Bindings<ContasVencVideo>::Refresh;
    bindings_.bind(txtRazaoSocial_, &ContasVencVideo::txtRazaoSocial, Refresh::Silently);
    // A date being typed is left alone; the others are cleared by the model.
    bindings_.bind(txtDataInicial_, &ContasVencVideo::txtDataInicial, Refresh::Quietly);
    bindings_.bind(txtDataVenc_, &ContasVencVideo::txtDataVenc, Refresh::Quietly);
    bindings_.bind(txtDataIni_, &ContasVencVideo::txtDataIni, Refresh::Quietly);
    bindings_.bind(txtDataFim_, &ContasVencVideo::txtDataFim, Refresh::Quietly);
    // The code field uses the default refresh, unlike the company and the dates.
    bindings_.bind(txtCliFor_, &ContasVencVideo::txtCliFor);
    bindings_.show(lblCliFor_, &ContasVencVideo::lblCliFor);
    // The caption is recomputed from the model on each refresh, with a colon added. For example,
    // if cliForCaption returns X, the label reads "X:".
    bindings_.show(lblCliForCaption_,
                   [](ContasVencVideo& m) { return m.cliForCaption() + QLatin1Char(':'); });
    bindings_.bind(chkContasPagar, &ContasVencVideo::chkContasPagar);
    bindings_.bind(chkContasReceber, &ContasVencVideo::chkContasReceber);
    bindings_.bind(chkAtivas, &ContasVencVideo::chkAtivas);
    bindings_.bind(chkBaixadas, &ContasVencVideo::chkBaixadas);
    bindings_.bind(chkComImposto, &ContasVencVideo::chkComImposto);
    bindings_.bind(chkSemImposto, &ContasVencVideo::chkSemImposto);
    bindings_.bind(chkTodos, &ContasVencVideo::chkTodos);
    bindings_.selectOnFocus(); // a date the model refused is typed over

    // Every keystroke in a date sends the new text to the model.
    connect(txtDataInicial_, &QLineEdit::textEdited, this,
            [this] { bindings_.run([this] { model_.changeTxtDataInicial(); }); });
    connect(txtDataVenc_, &QLineEdit::textEdited, this,
            [this] { bindings_.run([this] { model_.changeTxtDataVenc(); }); });
    // Both ends of the due period share one model method.
    for (widgets::DateBox* box : {txtDataIni_, txtDataFim_})
        connect(box, &QLineEdit::textEdited, this,
                [this] { bindings_.run([this] { model_.changeTxtDataPeriodo(); }); });
    // Leaving the code field or pressing Return makes the model look up the typed code.
    connect(txtCliFor_, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtCliFor(); }); });
    connect(chkContasPagar, &QCheckBox::clicked, this,
            [this] { bindings_.run([this] { model_.clickChkContasPagar(); }); });
    connect(chkContasReceber, &QCheckBox::clicked, this,
            [this] { bindings_.run([this] { model_.clickChkContasReceber(); }); });
    // The rows are not bound, so after the model lists them, showRows copies them into the grid.
    if (btnListar)
        connect(btnListar, &QPushButton::clicked, this, [this] {
            bindings_.run([this] { model_.btnListar(); });
            showRows();
        });
    connect(btnImprimir, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnImprimir(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::accept);
    widgets::FormKeys::install(this, true);

    // The company list is filled before fromModel pushes the model's values to the widgets.
    txtRazaoSocial_->setItems(model_.razaoItems);
    bindings_.fromModel();
    showRows();
    bindings_.focusAsAsked();
}

// Copies the model's rows into the grid each time it is called, without comparing them first. It
// then sets the last row in bold, since the model puts the totals there.
void ContasVencVideoView::showRows() {
    if (!grdLst_) return;
    grdLst_->setRows(model_.grdLst);
    // The totals, last, in bold.
    const int last = grdLst_->rowCount() - 1;
    // An empty grid gives last = -1, so the loop does not run.
    for (int c = 0; last >= 0 && c < grdLst_->columnCount(); ++c) {
        // The null check skips any cell that has no item.
        if (QTableWidgetItem* item = grdLst_->item(last, c)) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
    }
}

// F1 in the code field opens the customer or supplier list. Returning true consumes the key, and
// every other event goes to the base filter.
bool ContasVencVideoView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCliFor_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        bindings_.run([this] { model_.btnListaCliFor(); });
        return true;
    }
    return widgets::ScreenDialog::eventFilter(watched, event);
}

} // namespace finance
