/*
 * Builds the dialog that chooses which products get barcode labels: a document, the stock quantity
 * or a fixed quantity, with a code range and pickers for the document and both ends of the range.
 * The widgets are bound to InfoCodBarra members, and a custom step enables the inputs of the
 * chosen option using the model's documentEnabled, rangeEnabled and quantEnabled. Choosing an
 * option runs an empty event through the bindings, only to pass the choice to the model and
 * refresh what is enabled. Leaving a range code calls the model's matching leave handler, and OK
 * closes only when btnOK returns true.
 */
#include "stock/view/InfoCodBarraView.h"

#include "stock/InfoCodBarra.h"
#include "widgets/FormKeys.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace stock {

namespace {

// Makes a named line edit limited to length characters.
QLineEdit* box(QWidget* parent, const char* name, int length) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(length);
    return edit;
}

} // namespace

InfoCodBarraView::InfoCodBarraView(InfoCodBarra& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(InfoCodBarra::caption);
    setModal(true);

    auto* optDocumento = new QRadioButton(QStringLiteral("Produtos de um documento"), this);
    optDocumento->setObjectName(QStringLiteral("OptDocumento"));
    auto* optEstoque = new QRadioButton(QStringLiteral("Quantidade em estoque"), this);
    optEstoque->setObjectName(QStringLiteral("OptEstoque"));
    auto* optFixa = new QRadioButton(QStringLiteral("Quantidade fixa"), this);
    optFixa->setObjectName(QStringLiteral("OptFixa"));
    auto* txtDocumento = box(this, "TxtDocumento", 20);
    auto* txtCodIni = box(this, "TxtCodIni", 20);
    auto* txtCodFim = box(this, "TxtCodFim", 20);
    auto* txtQuant = box(this, "TxtQuant", 5);
    // The range 1 to 99999 matches the five characters allowed; an empty box is still accepted
    // while typing as intermediate input.
    txtQuant->setValidator(new QIntValidator(1, 99999, txtQuant));
    auto* btnListaDoc = pushButton(QStringLiteral("BtnListaDoc"), QStringLiteral("..."));
    auto* btnListaProIni = pushButton(QStringLiteral("BtnListaProIni"), QStringLiteral("..."));
    auto* btnListaProFim = pushButton(QStringLiteral("BtnListaProFim"), QStringLiteral("..."));
    // Puts a field next to a narrow picker button sized to its three dots.
    const auto withButton = [this](QWidget* field, QPushButton* button) {
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        row->addWidget(button);
        return row;
    };

    auto* form = new QFormLayout;
    form->addRow(optDocumento);
    form->addRow(QStringLiteral("Documento:"), withButton(txtDocumento, btnListaDoc));
    form->addRow(optEstoque);
    form->addRow(optFixa);
    form->addRow(QStringLiteral("Código inicial:"), withButton(txtCodIni, btnListaProIni));
    form->addRow(QStringLiteral("Código final:"), withButton(txtCodFim, btnListaProFim));
    form->addRow(QStringLiteral("Quantidade:"), txtQuant);
    // okCancel makes the two buttons with ok as the OK handler.
    const auto [btnOK, btnCancelar] = okCancel(&InfoCodBarraView::ok);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({optDocumento, txtDocumento, btnListaDoc, optEstoque, optFixa, txtCodIni, btnListaProIni, txtCodFim,
                   btnListaProFim, txtQuant, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    using Refresh = Bindings<InfoCodBarra>::Refresh;
    bindings_.bind(optDocumento, &InfoCodBarra::optDocumento, Refresh::Quietly);
    bindings_.bind(optEstoque, &InfoCodBarra::optEstoque, Refresh::Quietly);
    bindings_.bind(optFixa, &InfoCodBarra::optFixa, Refresh::Quietly);
    bindings_.bind(txtDocumento, &InfoCodBarra::txtDocumento, Refresh::WhenChanged);
    bindings_.bind(txtCodIni, &InfoCodBarra::txtCodIni, Refresh::WhenChanged);
    bindings_.bind(txtCodFim, &InfoCodBarra::txtCodFim, Refresh::WhenChanged);
    bindings_.bind(txtQuant, &InfoCodBarra::txtQuant, Refresh::WhenChanged);
    bindings_.custom({}, [=, this] {
        txtDocumento->setEnabled(model_.documentEnabled());
        btnListaDoc->setEnabled(model_.documentEnabled());
        for (QWidget* w : std::initializer_list<QWidget*>{txtCodIni, txtCodFim, btnListaProIni, btnListaProFim})
            w->setEnabled(model_.rangeEnabled());
        txtQuant->setEnabled(model_.quantEnabled());
    });
    bindings_.selectOnFocus();

    for (QRadioButton* option : {optDocumento, optEstoque, optFixa})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // The empty event still copies the fields into the model and refreshes, which updates
            // what is enabled for the new option.
            if (on) bindings_.run([] {});
        });
    connect(btnListaDoc, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnListaDoc(); }); });
    connect(btnListaProIni, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnListaProIni(); }); });
    connect(btnListaProFim, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnListaProFim(); }); });
    // The filter lets eventFilter react when the focus leaves either range code.
    txtCodIni->installEventFilter(this);
    txtCodFim->installEventFilter(this);

    bindings_.fromModel();
    bindings_.focusAsAsked();
}

// The two codes are told apart by object name, and the event always goes on to the base class
// unconsumed.
bool InfoCodBarraView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && movedByUser(event)) {
        if (watched->objectName() == QLatin1String("TxtCodIni"))
            bindings_.run([this] { model_.leaveTxtCodIni(); });
        else if (watched->objectName() == QLatin1String("TxtCodFim"))
            bindings_.run([this] { model_.leaveTxtCodFim(); });
    }
    return ScreenDialog::eventFilter(watched, event);
}

// btnOK's return value decides: the dialog closes only when it is true, and otherwise stays open
// with the model's changes shown.
void InfoCodBarraView::ok() {
    bool shown = false;
    bindings_.run([this, &shown] { shown = model_.btnOK(); });
    if (shown) accept();
}

void InfoCodBarraView::reject() {
    // The model is told of the cancel before the dialog closes.
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace stock
