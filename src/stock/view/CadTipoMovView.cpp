/*
 * Builds the movement-type register from CadTipoMov as two group boxes, entries and exits. Each
 * box has CadTipoMov::rows rows made of a read-only code, an editable description and a one-letter
 * value mark. The boxes are filled once from the model's lists when the dialog is built. gravar
 * copies every description and mark back into the model and accepts only when btnGravar returns
 * true. reject always calls btnSair first. No bindings object is used, so the widgets are not
 * refreshed from the model afterwards.
 */
#include "stock/view/CadTipoMovView.h"

#include "stock/CadTipoMov.h"
#include "widgets/FormKeys.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace stock {

namespace {

// The object name is the base name plus the row index, so "TxtDescEntra" with row 3 gives
// "TxtDescEntra3".
QLineEdit* box(QWidget* parent, const QString& name, int index, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name + QString::number(index));
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

CadTipoMovView::CadTipoMovView(CadTipoMov& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(CadTipoMov::caption);
    setModal(true);

    // One side of the register: code, description and the money mark of each row.
    QWidget* previous = nullptr;
    const auto side = [&](const QString& title, const QStringList& codes, const QStringList& descs,
                          const QStringList& valores, const QString& descName, const QString& valorName,
                          const QString& codeName, QList<QLineEdit*>& descBoxes,
                          QList<QLineEdit*>& valorBoxes) {
        auto* group = new QGroupBox(title, this);
        auto* grid = new QGridLayout(group);
        grid->addWidget(new QLabel(QStringLiteral("Código"), group), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Descrição"), group), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Valor"), group), 0, 2);
        grid->setVerticalSpacing(2);
        // codes, descs and valores are indexed up to CadTipoMov::rows - 1, so each model list
        // needs at least that many entries.
        for (int i = 0; i < CadTipoMov::rows; ++i) {
            auto* code = box(group, codeName, i, 2);
            code->setText(codes[i]);
            code->setReadOnly(true);
            // Codes can't be edited and take no focus, so Tab skips them.
            code->setFocusPolicy(Qt::NoFocus);
            code->setFixedWidth(code->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
            auto* desc = box(group, descName, i, 30);
            desc->setText(descs[i]);
            desc->setMinimumWidth(desc->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 20);
            auto* valor = box(group, valorName, i, 1);
            valor->setText(valores[i]);
            // The validator allows only an empty box or a single x or X. Together with the maximum
            // length of 1, the mark is either blank or that one letter.
            valor->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[xX]?")), valor));
            valor->setFixedWidth(valor->fontMetrics().horizontalAdvance(QStringLiteral("XX")) + 12);
            valor->setToolTip(QStringLiteral("X: movimento com valores (preços e acerto de contas)"));
            grid->addWidget(code, i + 1, 0);
            grid->addWidget(desc, i + 1, 1);
            grid->addWidget(valor, i + 1, 2);
            // Within a row the order is description then mark, and each mark leads on to the next
            // row's description.
            if (previous) setTabOrder(previous, desc);
            setTabOrder(desc, valor);
            previous = valor;
            descBoxes << desc;
            valorBoxes << valor;
        }
        return group;
    };
    auto* entradas = side(QStringLiteral("Entradas"), model_.txtCodEntra, model_.txtDescEntra,
                          model_.txtValorEnt, QStringLiteral("TxtDescEntra"), QStringLiteral("TxtValorEnt"),
                          QStringLiteral("TxtCodEntra"), descEntra_, valorEnt_);
    auto* saidas = side(QStringLiteral("Saídas"), model_.txtCodSai, model_.txtDescSai, model_.txtValorSai,
                        QStringLiteral("TxtDescSai"), QStringLiteral("TxtValorSai"),
                        QStringLiteral("TxtCodSai"), descSai_, valorSai_);

    auto* btnGravar = pushButton(QStringLiteral("BtnGravar"), QStringLiteral("&Gravar"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));
    chainTabOrder({previous, btnGravar, btnSair});

    auto* sides = new QHBoxLayout;
    sides->addWidget(entradas);
    sides->addWidget(saidas);
    auto* buttons = buttonRow({btnGravar, btnSair});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides);
    layout->addLayout(buttons);

    connect(btnGravar, &QPushButton::clicked, this, &CadTipoMovView::gravar);
    connect(btnSair, &QPushButton::clicked, this, &CadTipoMovView::reject);
    widgets::FormKeys::install(this, true);
    // The focus starts on the first entry description, which requires CadTipoMov::rows to be at
    // least one.
    descEntra_.first()->setFocus();
}

void CadTipoMovView::gravar() {
    // The texts are copied exactly as typed, so a lowercase x reaches the model unchanged.
    for (int i = 0; i < CadTipoMov::rows; ++i) {
        model_.txtDescEntra[i] = descEntra_[i]->text();
        model_.txtValorEnt[i] = valorEnt_[i]->text();
        model_.txtDescSai[i] = descSai_[i]->text();
        model_.txtValorSai[i] = valorSai_[i]->text();
    }
    if (model_.btnGravar()) accept();
}

// Sair, Escape and closing the window all come through reject, so the model's btnSair runs in each
// case.
void CadTipoMovView::reject() {
    model_.btnSair();
    QDialog::reject();
}

} // namespace stock
