/*
 * Builds the modal dialog that edits the receipt layout held in a ConfigCupom model. It has eleven
 * numbered text fields, a condensed-print check box, and a group for this workstation's printer
 * with two drawer-pulse fields, a code-page combo, a paper-cut check box and a test button. Every
 * editor is registered with bindings_, and each button's model call is made through bindings_.run.
 * Tab order follows the order widgets are appended to `order`, so that list must grow in the same
 * sequence as the form. OK closes only when the model's btnOK returns true, while Cancelar tells
 * the model and then always closes.
 */
#include "sales/view/ConfigCupomView.h"

#include "sales/ConfigCupom.h"
#include "sales/PrinterOptions.h"
#include "sales/ReceiptLayout.h"
#include "widgets/FormKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sales {

ConfigCupomView::ConfigCupomView(ConfigCupom& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(ConfigCupom::caption);
    setModal(true);

    // Indexed by field position, so captions[i] labels txtPos[i] in the model. The array length
    // must match the loop bound below and the size of txtPos_.
    static const char* const captions[11] = {
        "Largura do CNPJ/CPF do cliente:",
        "Reservado 1:",
        "Reservado 2:",
        "Largura da linha:",
        "Coluna da descrição:",
        "Coluna da quantidade:",
        "Coluna da unidade:",
        "Coluna do preço unitário:",
        "Mensagem no final do cupom:",
        "Linhas em branco após o cupom:",
        "Margem esquerda (espaços):",
    };
    auto* form = new QFormLayout;
    QList<QWidget*> order;
    // Each box i is named TxtPos0 to TxtPos10 and bound through a lambda that captures i by value
    // and returns a reference into m.txtPos, so one binding form serves all eleven slots.
    for (int i = 0; i < 11; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("TxtPos%1").arg(i));
        // Only the field at ConfigCupom::messageField takes free text up to
        // ReceiptLayout::messageSize, and it is widened to about 50 average characters. The other
        // ten take at most three characters, right-aligned in a box about 8 characters wide.
        if (i == ConfigCupom::messageField) {
            box->setMaxLength(ReceiptLayout::messageSize);
            box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 50);
        } else {
            box->setMaxLength(3);
            box->setAlignment(Qt::AlignRight);
            box->setMaximumWidth(box->fontMetrics().averageCharWidth() * 8);
        }
        form->addRow(QString::fromUtf8(captions[i]), box);
        bindings_.bind(box, [i](ConfigCupom& m) -> QString& { return m.txtPos[size_t(i)]; });
        txtPos_[size_t(i)] = box;
        order << box;
    }
    chkCondensado_ = new QCheckBox(QStringLiteral("Impressão condensada"), this);
    chkCondensado_->setObjectName(QStringLiteral("ChkCondensado"));
    // An empty label puts the check box in the field column under the eleven boxes.
    form->addRow(QString(), chkCondensado_);
    bindings_.bind(chkCondensado_, &ConfigCupom::chkCondensado);
    order << chkCondensado_;

    // This workstation's receipt printer.
    auto* printer = new QGroupBox(QStringLiteral("Impressora de cupom deste terminal"), this);
    auto* printerForm = new QFormLayout(printer);
    // Each entry gives a drawer-pulse field's object name, caption, tool tip and bound model
    // member, so both fields are built by the one loop below.
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
        QString ConfigCupom::*member;
    } pulses[] = {
        {"TxtGavetaBalcao", "Pulso da gaveta (venda no balcão):", "Bytes em decimal; padrão: 27, 118, 140",
         &ConfigCupom::txtGavetaBalcao},
        {"TxtGavetaFechamento", "Pulso da gaveta (fechamento):",
         "Bytes em decimal; padrão: 27, 112, 0, 25, 250", &ConfigCupom::txtGavetaFechamento},
    };
    for (const auto& p : pulses) {
        auto* box = new QLineEdit(printer);
        box->setObjectName(QLatin1String(p.name));
        box->setMaxLength(80);
        box->setToolTip(QString::fromUtf8(p.tip));
        printerForm->addRow(QString::fromUtf8(p.caption), box);
        bindings_.bind(box, p.member);
        order << box;
    }
    auto* cmbPaginaCodigo = new QComboBox(printer);
    cmbPaginaCodigo->setObjectName(QStringLiteral("CmbPaginaCodigo"));
    cmbPaginaCodigo->addItems(PrinterOptions::codePageNames());
    cmbPaginaCodigo->setToolTip(
        QStringLiteral("Imprimir os acentos na página de código da impressora (ESC t), ou substituí-los"));
    printerForm->addRow(QStringLiteral("Acentos:"), cmbPaginaCodigo);
    bindings_.bind(cmbPaginaCodigo, &ConfigCupom::cmbPaginaCodigo);
    auto* chkCorte = new QCheckBox(QStringLiteral("Cortar o papel após o cupom"), printer);
    chkCorte->setObjectName(QStringLiteral("ChkCorte"));
    printerForm->addRow(QString(), chkCorte);
    bindings_.bind(chkCorte, &ConfigCupom::chkCorte);
    auto* btnTeste = pushButton(QStringLiteral("BtnTeste"), QStringLiteral("Página de &teste"));
    btnTeste->setToolTip(QStringLiteral("Imprime uma página de teste na porta da impressora deste terminal"));
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(btnTeste);
    testRow->addStretch();
    printerForm->addRow(QString(), testRow);
    // Appended after the two pulse boxes so Tab walks the printer group from top to bottom before
    // reaching the dialog buttons.
    order << cmbPaginaCodigo << chkCorte << btnTeste;
    auto* body = new QVBoxLayout;
    body->addLayout(form);
    body->addWidget(printer);

    auto* btnOK = pushButton(QStringLiteral("BtnOK"), QStringLiteral("&OK"));
    auto* btnRestaurar = pushButton(QStringLiteral("BtnRestaurar"), QStringLiteral("&Restaurar padrões"));
    auto* btnVisualizar = pushButton(QStringLiteral("BtnVisualizar"), QStringLiteral("&Visualizar"));
    btnVisualizar->setToolTip(QStringLiteral("Mostra a última venda fechada com estas configurações"));
    auto* btnCancelar = pushButton(QStringLiteral("BtnCancelar"), QStringLiteral("&Cancelar"));
    order << btnOK << btnRestaurar << btnVisualizar << btnCancelar;
    bodyAndButtons(body, {btnOK, btnRestaurar, btnVisualizar, btnCancelar});
    chainTabOrder(order);
    connect(btnOK, &QPushButton::clicked, this, &ConfigCupomView::ok);
    connect(btnRestaurar, &QPushButton::clicked, this, &ConfigCupomView::restaurar);
    connect(btnVisualizar, &QPushButton::clicked, this, &ConfigCupomView::visualizar);
    connect(btnCancelar, &QPushButton::clicked, this, &ConfigCupomView::reject);
    // The test page goes through bindings_.run like the other commands, rather than calling the
    // model directly.
    connect(btnTeste, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnTeste(); }); });
    widgets::FormKeys::install(this, true);

    // Filling comes only after every bind call, so each registered widget starts from the model's
    // current values before focus is placed.
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

// `written` is set inside the lambda and read once bindings_.run returns. When btnOK returns
// false, the dialog stays open so the entries can be corrected.
void ConfigCupomView::ok() {
    bool written = false;
    bindings_.run([this, &written] { written = model_.btnOK(); });
    if (written) accept();
}

void ConfigCupomView::restaurar() {
    bindings_.run([this] { model_.btnRestaurar(); });
}

void ConfigCupomView::visualizar() {
    bindings_.run([this] { model_.btnVisualizar(); });
}

// Reached from the Cancelar button and also from Esc or the window's close button, since QDialog
// routes both to reject. Unlike the other commands, nothing here goes through bindings_ before
// btnCancelar.
void ConfigCupomView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace sales
