/*
 * Builds the general-settings dialog from two tables, ConfGeral::flagSettings() and
 * ConfGeral::textSettings(), making one widget per entry and keeping the widgets in flags_ and
 * texts_ in table order. Because of that order, toModel and fromModel can pair widget i with entry
 * i and copy through the entry's pointer to member. Four price-name edits with their radio buttons
 * and three shop-wide checkboxes are copied by hand. The constructor ends with fromModel, and
 * gravar copies the screen into the model before asking it to save.
 */
#include "shell/view/ConfGeralView.h"

#include "shell/CadEmp.h"
#include "shell/ConfGeral.h"
#include "widgets/ComboList.h"
#include "widgets/FormKeys.h"
#include "widgets/PickerButton.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace shell {

ConfGeralView::ConfGeralView(ConfGeral& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Configurações Gerais"));
    setModal(true);
    QList<QWidget*> order;

    // This workstation's options
    auto* options = new QGroupBox(QStringLiteral("Opções deste terminal"), this);
    auto* optionsGrid = new QGridLayout(options);
    const auto flags = ConfGeral::flagSettings();
    // Flags fill two columns, with the first taking the odd one: 7 flags give perColumn 4, so flag
    // 5 lands at row 5 % 4 = 1, column 5 / 4 = 1.
    const int perColumn = int((flags.size() + 1) / 2);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const QString key = QString::fromLatin1(flags[i].key);
        auto* box = new QCheckBox(QString::fromUtf8(flags[i].caption), options);
        // Only the IniciarWindows key gets a name that does not follow the "Chk" + key pattern.
        box->setObjectName(key == QLatin1String("IniciarWindows") ? QStringLiteral("ChkIniciar")
                                                                  : QStringLiteral("Chk") + key);
        optionsGrid->addWidget(box, int(i) % perColumn, int(i) / perColumn);
        flags_ << box;
    }
    // The flags go into the tab order only after all of them exist, so Tab follows table order
    // down the first column and then the second.
    order << QList<QWidget*>(flags_.cbegin(), flags_.cend());

    // Sale prices: their names are the shop's, the one in use is this workstation's
    auto* prices = new QGroupBox(QStringLiteral("Preços de venda"), this);
    auto* pricesGrid = new QGridLayout(prices);
    const QString hints[] = {QStringLiteral("Ex.: A VISTA"), QStringLiteral("Ex.: A PRAZO"),
                             QStringLiteral("Ex.: PROMOÇÃO 1"), QStringLiteral("Ex.: PROMOÇÃO 2")};
    pricesGrid->addWidget(new QLabel(QStringLiteral("Nomes dos preços"), prices), 0, 0);
    pricesGrid->addWidget(new QLabel(QStringLiteral("Preço de venda a utilizar"), prices), 0, 1);
    // The same index i serves the edit and its radio button. The edits are named from 1 (TxtPv1 to
    // TxtPv4), but the radios are named from 0 because their index is the value stored in
    // model_.optPrecoVenda.
    for (int i = 0; i < 4; ++i) {
        txtPv_[i] = new QLineEdit(prices);
        txtPv_[i]->setObjectName(QStringLiteral("TxtPv%1").arg(i + 1));
        txtPv_[i]->setMaxLength(10);
        txtPv_[i]->setPlaceholderText(hints[i]);
        txtPv_[i]->setToolTip(hints[i]);
        optPrecoVenda_[i] = new QRadioButton(prices);
        optPrecoVenda_[i]->setObjectName(QStringLiteral("OptPrecoVenda%1").arg(i));
        pricesGrid->addWidget(txtPv_[i], i + 1, 0);
        pricesGrid->addWidget(optPrecoVenda_[i], i + 1, 1);
        // Any edit relabels all four radios.
        connect(txtPv_[i], &QLineEdit::textChanged, this, &ConfGeralView::showPriceNames);
        order << txtPv_[i];
    }
    // The radios are queued after all four names, so Tab goes through the names first and then the
    // choice.
    for (QRadioButton* option : optPrecoVenda_)
        order << option;

    // Printing and receipts of this workstation
    auto* printing = new QGroupBox(QStringLiteral("Impressão"), this);
    auto* printingForm = new QFormLayout(printing);
    // Each branch below sets widget, so texts_ gains exactly one entry per text setting and stays
    // aligned with textSettings() for toModel and fromModel.
    for (const ConfGeral::TextSetting& setting : ConfGeral::textSettings()) {
        const QString key = QString::fromLatin1(setting.key);
        const QString caption = QString::fromUtf8(setting.caption) + QLatin1Char(':');
        QWidget* widget = nullptr;
        // Only these two keys get a drop-down: TipoImpressora offers CadEmp::printerKinds() and
        // Impressora offers the printers installed on this machine, each after a leading empty
        // item.
        if (key == QLatin1String("TipoImpressora") || key == QLatin1String("Impressora")) {
            auto* combo = new widgets::ComboList(printing);
            // Empty: this workstation follows the company's printer.
            combo->setItems(QStringList{QString()} + (key == QLatin1String("TipoImpressora")
                                                          ? CadEmp::printerKinds()
                                                          : QPrinterInfo::availablePrinterNames()));
            combo->setObjectName(QStringLiteral("Cmb") + key);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(12);
            widget = combo;
            printingForm->addRow(caption, combo);
            order << combo;
        } else {
            auto* edit = new QLineEdit(printing);
            edit->setObjectName(QStringLiteral("Txt") + key);
            // Placeholders only hint at a value; an empty edit still saves an empty string.
            if (key == QLatin1String("DescConta"))
                edit->setPlaceholderText(QStringLiteral("CONTA REFERENTE À VENDA NO BALCÃO"));
            else if (key == QLatin1String("PalavraCupom"))
                edit->setPlaceholderText(QStringLiteral("CUPOM N."));
            else if (key == QLatin1String("PortaImpressora"))
                edit->setPlaceholderText(QStringLiteral("LPT1, /dev/usb/lp0, ..."));
            widget = edit;
            order << edit;
            // Only ImgFrenteCaixa gets a browse button, placed beside its edit in one form row.
            if (key == QLatin1String("ImgFrenteCaixa")) {
                auto* browse = new QPushButton(QStringLiteral("..."), printing);
                browse->setObjectName(QStringLiteral("BtnImgFrenteCaixa"));
                browse->setAutoDefault(false);
                browse->setMaximumWidth(32);
                connect(browse, &QPushButton::clicked, this, [this, edit] {
                    // The dialog opens in the folder of the current text, so "img/caixa.png"
                    // starts in "img".
                    const QString chosen = QFileDialog::getOpenFileName(
                        this, QStringLiteral("Localizar arquivo"), QFileInfo(edit->text()).path(),
                        QStringLiteral("Imagens (*.bmp *.jpg *.jpeg *.png *.gif);;Todos os arquivos (*)"));
                    // A cancelled dialog returns an empty name and leaves the edit untouched;
                    // focus goes back to the edit either way.
                    if (!chosen.isEmpty()) edit->setText(chosen);
                    edit->setFocus();
                });
                auto* row = new QHBoxLayout;
                row->addWidget(edit);
                row->addWidget(browse);
                printingForm->addRow(caption, row);
                widgets::PickerButton::openWithF1(edit, browse);
            } else {
                printingForm->addRow(caption, edit);
            }
        }
        texts_ << widget;
    }

    // Quotes and receipts of every workstation
    auto* shop = new QGroupBox(QStringLiteral("Orçamentos e cupom (todos os terminais)"), this);
    auto* shopLayout = new QVBoxLayout(shop);
    chkFornecedorOrc_ =
        new QCheckBox(QStringLiteral("Imprimir fornecedor nos relatórios de orçamento"), shop);
    chkFornecedorOrc_->setObjectName(QStringLiteral("ChkFornecedorOrc"));
    chkReferenciaOrc_ =
        new QCheckBox(QStringLiteral("Imprimir referência nos relatórios de orçamento"), shop);
    chkReferenciaOrc_->setObjectName(QStringLiteral("ChkReferenciaOrc"));
    chkLogo_ = new QCheckBox(QStringLiteral("Substituir nome da empresa por logo no cupom"), shop);
    chkLogo_->setObjectName(QStringLiteral("ChkLogo"));
    // These three are not in the settings tables, so toModel and fromModel copy them by name.
    for (QCheckBox* box : {chkFornecedorOrc_, chkReferenciaOrc_, chkLogo_}) {
        shopLayout->addWidget(box);
        order << box;
    }

    auto* btnConfigurar =
        pushButton(QStringLiteral("BtnConfigurar"), QStringLiteral("Configurar colunas da listagem"));
    auto* btnGravar = pushButton(QStringLiteral("BtnGravar"), QStringLiteral("&Gravar"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));
    order << btnConfigurar << btnGravar << btnSair;

    auto* right = new QVBoxLayout;
    right->addWidget(prices);
    right->addWidget(printing);
    right->addWidget(shop);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    // Stretch factors 3 and 2 give the flag columns three fifths of the width.
    columns->addWidget(options, 3);
    columns->addLayout(right, 2);
    auto* buttons = buttonRow({btnGravar, btnSair});
    // Configurar goes first in the row, before Gravar and Sair.
    buttons->insertWidget(0, btnConfigurar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    // The tab order follows the list built above: flags, price names, price choice, printing
    // fields, shop boxes, then the buttons.
    chainTabOrder(order);

    connect(btnConfigurar, &QPushButton::clicked, this, [this] { model_.btnConfigurar(); });
    connect(btnGravar, &QPushButton::clicked, this, &ConfGeralView::gravar);
    connect(btnSair, &QPushButton::clicked, this, &ConfGeralView::reject);
    widgets::FormKeys::install(this, true);

    // This must run after every widget exists, since fromModel indexes flags_ and texts_ with
    // at().
    fromModel();
    // The guard keeps an empty flag table from leaving nothing to focus.
    if (!flags_.isEmpty()) flags_.front()->setFocus();
}

// A blank or all-space name falls back to a numbered caption counted from 1, so an empty second
// edit labels its radio "Preço 2".
void ConfGeralView::showPriceNames() {
    for (int i = 0; i < 4; ++i) {
        const QString name = txtPv_[i]->text().trimmed();
        optPrecoVenda_[i]->setText(name.isEmpty() ? QStringLiteral("Preço %1").arg(i + 1) : name);
    }
}

// The screen goes into the model first so btnGravar saves what is shown; when btnGravar returns
// false the dialog stays open.
void ConfGeralView::gravar() {
    toModel();
    if (model_.btnGravar()) accept();
}

// The widget kind decides the copy; a ComboList is tested before a plain QLineEdit.
void ConfGeralView::toModel() {
    const auto flags = ConfGeral::flagSettings();
    for (std::size_t i = 0; i < flags.size(); ++i)
        model_.*flags[i].member = flags_.at(qsizetype(i))->isChecked();
    const auto texts = ConfGeral::textSettings();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QWidget* widget = texts_.at(qsizetype(i));
        if (auto* combo = qobject_cast<widgets::ComboList*>(widget))
            model_.*texts[i].member = combo->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            model_.*texts[i].member = edit->text();
    }
    // The four radios share one group box and are exclusive, so at most one is checked; if none
    // is, model_.optPrecoVenda keeps its old value.
    for (int i = 0; i < 4; ++i) {
        model_.txtPv[i] = txtPv_[i]->text();
        if (optPrecoVenda_[i]->isChecked()) model_.optPrecoVenda = i;
    }
    model_.chkFornecedorOrc = chkFornecedorOrc_->isChecked();
    model_.chkReferenciaOrc = chkReferenciaOrc_->isChecked();
    model_.chkLogo = chkLogo_->isChecked();
}

// A model_.optPrecoVenda outside 0 to 3 leaves every radio unchecked.
void ConfGeralView::fromModel() {
    const auto flags = ConfGeral::flagSettings();
    for (std::size_t i = 0; i < flags.size(); ++i)
        flags_.at(qsizetype(i))->setChecked(model_.*flags[i].member);
    const auto texts = ConfGeral::textSettings();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QWidget* widget = texts_.at(qsizetype(i));
        if (auto* combo = qobject_cast<widgets::ComboList*>(widget))
            combo->setText(model_.*texts[i].member);
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setText(model_.*texts[i].member);
    }
    for (int i = 0; i < 4; ++i) {
        txtPv_[i]->setText(model_.txtPv[i]);
        optPrecoVenda_[i]->setChecked(model_.optPrecoVenda == i);
    }
    // setText emits textChanged only when the text differs, so names that did not change would
    // leave the radios without captions unless relabelled here.
    showPriceNames();
    chkFornecedorOrc_->setChecked(model_.chkFornecedorOrc);
    chkReferenciaOrc_->setChecked(model_.chkReferenciaOrc);
    chkLogo_->setChecked(model_.chkLogo);
}

} // namespace shell
