/*
 * Builds the modal about box from a Sobre model: a bold, double-size centred title, a centred
 * version line and a form of company, database and station-folder rows, each shown as a read-only
 * label. The model's text is copied into the labels once, in the constructor, so later changes to
 * the model do not reach an open box. The single OK button accepts the dialog.
 */
#include "shell/view/SobreView.h"

#include "shell/Sobre.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

SobreView::SobreView(Sobre& model, QWidget* parent) : widgets::ScreenDialog(parent) {
    setWindowTitle(Sobre::caption);
    setModal(true);

    // Every label is owned by the dialog, carries an object name so it can be found by name, and
    // can be selected with the mouse so its text can be copied.
    auto label = [this](const QString& text, const char* name) {
        auto* lbl = new QLabel(text, this);
        lbl->setObjectName(QLatin1String(name));
        lbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return lbl;
    };
    QLabel* lblTitulo = label(model.lblTitulo, "LblTitulo");
    QFont big = lblTitulo->font();
    big.setBold(true);
    // Doubles the inherited size, so a 9-point default font gives an 18-point title.
    big.setPointSizeF(big.pointSizeF() * 2);
    lblTitulo->setFont(big);
    lblTitulo->setAlignment(Qt::AlignCenter);
    QLabel* lblVersao = label(model.lblVersao, "LblVersao");
    lblVersao->setAlignment(Qt::AlignCenter);
    auto* details = new QFormLayout;
    details->addRow(QStringLiteral("Empresa:"), label(model.lblEmpresa, "LblEmpresa"));
    details->addRow(QStringLiteral("Banco de dados:"), label(model.lblBanco, "LblBanco"));
    details->addRow(QStringLiteral("Pasta da estação:"), label(model.lblPasta, "LblPasta"));
    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("BtnOK"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo);
    layout->addWidget(lblVersao);
    layout->addLayout(details);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    widgets::FormKeys::install(this, true);
    // Focus starts on OK, so the box can be dismissed from the keyboard at once.
    btnOK->setFocus();
}

} // namespace shell
