/*
 * Builds the label-sheet setup over ConfigEtiquetas. It holds a preset combo, one integer box per
 * model field, the EAN-13 box, a note, and a LabelSheetPreview drawn from model_.sheet().
 * bindings_ ties the widgets to txtConf, fields[i] and chkEAN13. Editing any number pushes the
 * form into the model and redraws the preview at once. A preset change and Restaurar run their
 * model calls through bindings_.run. OK closes only when btnOK reports success, and Cancel calls
 * btnCancelar before closing.
 */
#include "stock/view/ConfigEtiquetasView.h"

#include "stock/ConfigEtiquetas.h"
#include "stock/view/LabelSheetPreview.h"
#include "widgets/FormKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace stock {

namespace {

// Caption i labels field i of ConfigEtiquetas::fieldNames(). That list must therefore keep this
// order and have no more than these ten entries.
const char* const captions[] = {"Etiquetas por coluna (linhas):",
                                "Etiquetas por linha (colunas):",
                                "Distância entre linhas:",
                                "Distância entre colunas:",
                                "Margem superior:",
                                "Margem esquerda:",
                                "Largura da etiqueta:",
                                "Altura da etiqueta:",
                                "Altura das barras:",
                                "Espessura das barras:"};

} // namespace

ConfigEtiquetasView::ConfigEtiquetasView(ConfigEtiquetas& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(ConfigEtiquetas::caption);
    setModal(true);

    auto* txtConf = new QComboBox(this);
    txtConf->setObjectName(QStringLiteral("TxtConf"));
    txtConf->addItems(model_.presets);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Etiqueta:"), txtConf);
    QList<QWidget*> order{txtConf};
    QList<QLineEdit*> boxes;
    for (size_t i = 0; i < ConfigEtiquetas::fieldNames().size(); ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(ConfigEtiquetas::fieldNames()[i]));
        // Each number must lie within 0..32767, which is at most five digits, matching the maximum
        // length.
        box->setValidator(new QIntValidator(0, 32767, box));
        box->setMaxLength(5);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
        form->addRow(QString::fromUtf8(captions[i]), box);
        // The lambda captures the index by value, so each box stays bound to its own slot of
        // fields.
        bindings_.bind(box, [i](ConfigEtiquetas& m) -> QString& { return m.fields[i]; },
                       Bindings<ConfigEtiquetas>::Refresh::WhenChanged);
        boxes << box;
        order << box;
    }
    auto* chkEAN13 = new QCheckBox(QStringLiteral("Imprimir códigos EAN-13 válidos como EAN-13"), this);
    chkEAN13->setObjectName(QStringLiteral("ChkEAN13"));
    form->addRow(chkEAN13);
    auto* note = new QLabel(ConfigEtiquetas::note, this);
    note->setObjectName(QStringLiteral("LblNota"));
    note->setWordWrap(true);

    preview_ = new LabelSheetPreview(this);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(note);
    left->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(preview_, 1);

    auto* btnRestaurar = pushButton(QStringLiteral("BtnRestaurar"), QStringLiteral("Restaurar"));
    const auto [btnOK, btnCancelar] = okCancel(&ConfigEtiquetasView::ok);
    bodyAndButtons(body, {btnRestaurar, btnOK, btnCancelar});
    // The tab order ends on Restaurar, even though it is placed first in the button row.
    order << chkEAN13 << btnOK << btnCancelar << btnRestaurar;
    chainTabOrder(order);
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtConf, &ConfigEtiquetas::txtConf, Bindings<ConfigEtiquetas>::Refresh::Quietly);
    bindings_.bind(chkEAN13, &ConfigEtiquetas::chkEAN13);
    // Hooks the preview redraw into the bindings with no widget attached, using the model's
    // current sheet.
    bindings_.custom({}, [this] { preview_->setSheet(model_.sheet()); });
    bindings_.selectOnFocus();

    connect(txtConf, &QComboBox::currentTextChanged, this,
            [this] { bindings_.run([this] { model_.changeTxtConf(); }); });
    for (QLineEdit* box : boxes) {
        // textEdited fires on each keystroke and editingFinished fires on Enter or on leaving the
        // box. Both copy the whole form into the model before the sheet is redrawn. textEdited
        // does not fire for text set by code, so filling the boxes from the model does not trigger
        // a redraw loop.
        const auto redraw = [this] {
            bindings_.toModel();
            preview_->setSheet(model_.sheet());
        };
        connect(box, &QLineEdit::textEdited, this, redraw);
        connect(box, &QLineEdit::editingFinished, this, redraw);
    }
    connect(btnRestaurar, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnRestaurar(); }); });

    bindings_.fromModel();
    bindings_.focusAsAsked();
}

void ConfigEtiquetasView::ok() {
    bool written = false;
    // `written` is set only inside the run. If btnOK does not return true, the dialog stays open.
    bindings_.run([this, &written] { written = model_.btnOK(); });
    if (written) accept();
}

void ConfigEtiquetasView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace stock
