/*
 * Builds the export screen and keeps it in step with the export model through a Bindings object.
 * The radio buttons and the two dates are bound to model fields, and a custom binding enables the
 * period widgets from periodoHabilitado. The table options hand their clicks to the model. OK
 * pushes the widgets to the model, asks for a file, and runs the model's export with a progress
 * bar redrawn from its callback; Sair closes with accept.
 */
#include "maintenance/view/ExportaView.h"

#include "maintenance/Exporta.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace maintenance {

namespace {

// The button is owned by its group box, so the three buttons in each box are exclusive among
// themselves and not with those in the other box.
QRadioButton* option(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

ExportaView::ExportaView(Exporta& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(QStringLiteral("Exportação de dados"));
    setModal(true);

    auto* tabela = new QGroupBox(QStringLiteral("Exportar"), this);
    auto* optClientes = option(tabela, "OptClientes", QStringLiteral("&Clientes"));
    auto* optProdutos = option(tabela, "OptProdutos", QStringLiteral("&Produtos"));
    auto* optMovimentos = option(tabela, "OptMovimentos", QStringLiteral("&Movimentos"));
    auto* tabelaLayout = new QVBoxLayout(tabela);
    for (QRadioButton* button : {optClientes, optProdutos, optMovimentos})
        tabelaLayout->addWidget(button);

    auto* movimentos = new QGroupBox(QStringLiteral("Movimentos"), this);
    auto* optEntradas = option(movimentos, "OptEntradas", QStringLiteral("&Entradas"));
    auto* optSaidas = option(movimentos, "OptSaidas", QStringLiteral("&Saídas"));
    auto* optTodos = option(movimentos, "OptTodos", QStringLiteral("&Todos"));
    auto* lblDataInicial = new QLabel(QStringLiteral("Data inicial:"), movimentos);
    lblDataInicial->setObjectName(QStringLiteral("LblDataInicial"));
    auto* lblDataFinal = new QLabel(QStringLiteral("Data final:"), movimentos);
    lblDataFinal->setObjectName(QStringLiteral("LblDataFinal"));
    auto* txtDataInicial = new widgets::DateBox(movimentos);
    txtDataInicial->setObjectName(QStringLiteral("TxtDataInicial"));
    auto* txtDataFinal = new widgets::DateBox(movimentos);
    txtDataFinal->setObjectName(QStringLiteral("TxtDataFinal"));
    for (widgets::DateBox* box : {txtDataInicial, txtDataFinal}) {
        // An empty date is the screen's to refuse when OK is pressed.
        box->setEmptyIsToday(false);
        // Each box is sized to a date template plus 16 pixels, so both boxes have the same width
        // whatever the font.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    }
    lblDataInicial->setBuddy(txtDataInicial);
    lblDataFinal->setBuddy(txtDataFinal);
    auto* movimentosLayout = new QGridLayout(movimentos);
    movimentosLayout->addWidget(optEntradas, 0, 0);
    movimentosLayout->addWidget(optSaidas, 1, 0);
    movimentosLayout->addWidget(optTodos, 2, 0);
    movimentosLayout->addWidget(lblDataInicial, 0, 1);
    movimentosLayout->addWidget(txtDataInicial, 0, 2);
    movimentosLayout->addWidget(lblDataFinal, 1, 1);
    movimentosLayout->addWidget(txtDataFinal, 1, 2);

    barProgresso_ = new QProgressBar(this);
    barProgresso_->setObjectName(QStringLiteral("BarProgresso"));
    barProgresso_->setRange(0, 1);
    barProgresso_->setValue(0);
    barProgresso_->setVisible(false);

    auto* btnOK = pushButton(QStringLiteral("BtnOK"), QStringLiteral("OK"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("Sair"));
    auto* body = new QVBoxLayout;
    auto* choices = new QHBoxLayout;
    choices->addWidget(tabela);
    choices->addWidget(movimentos, 1);
    body->addLayout(choices);
    body->addWidget(barProgresso_);
    bodyAndButtons(body, {btnOK, btnSair});
    chainTabOrder({optClientes, optProdutos, optMovimentos, optEntradas, optSaidas, optTodos, txtDataInicial,
                   txtDataFinal, btnOK, btnSair});
    widgets::FormKeys::install(this, true);

    bindings_.bind(optClientes, &Exporta::optClientes);
    bindings_.bind(optProdutos, &Exporta::optProdutos);
    bindings_.bind(optMovimentos, &Exporta::optMovimentos);
    bindings_.bind(optEntradas, &Exporta::optEntradas);
    bindings_.bind(optSaidas, &Exporta::optSaidas);
    bindings_.bind(optTodos, &Exporta::optTodos);
    bindings_.bind(txtDataInicial, &Exporta::txtDataInicial);
    bindings_.bind(txtDataFinal, &Exporta::txtDataFinal);
    // Enables the two dates and their labels together from the model's periodoHabilitado, so a
    // period can only be typed when the model allows it.
    bindings_.custom({}, [=, this] {
        for (QWidget* widget :
             std::initializer_list<QWidget*>{lblDataInicial, lblDataFinal, txtDataInicial, txtDataFinal})
            widget->setEnabled(model_.periodoHabilitado);
    });
    bindings_.selectOnFocus();

    // All three table options call the same clickOptTabela, wrapped in bindings_.run as the export
    // is.
    for (QRadioButton* button : {optClientes, optProdutos, optMovimentos})
        connect(button, &QRadioButton::clicked, this,
                [this] { bindings_.run([this] { model_.clickOptTabela(); }); });
    connect(btnOK, &QPushButton::clicked, this, &ExportaView::ok);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::accept);

    // The widgets take the model's values only after every binding is set up, and focus then goes
    // where the model asks.
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

std::unique_ptr<QFileDialog> ExportaView::saveDialog() {
    // The widgets go to the model first, so defaultPath is taken from the table chosen on screen
    // now, not the one shown when the screen opened.
    bindings_.toModel();
    auto dialog = std::make_unique<QFileDialog>(this, Exporta::dialogTitle, model_.defaultPath(),
                                                Exporta::dialogFilter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("db"));
    return dialog;
}

void ExportaView::ok() {
    const auto dialog = saveDialog();
    // Cancelling, or a dialog that returns no file, exports nothing and leaves the screen open.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
    exportar(dialog->selectedFiles().constFirst());
}

void ExportaView::exportar(const QString& file) {
    barProgresso_->setVisible(true);
    bindings_.run([this, &file] {
        model_.btnOK(file, [this](int done, int total) {
            // A total of 0 becomes a range of 0 to 1, since a range of 0 to 0 would turn the bar
            // into a busy indicator. %p% shows the percentage after the model's label, so 50 of
            // 200 shows as 25%.
            barProgresso_->setRange(0, std::max(total, 1));
            barProgresso_->setValue(done);
            barProgresso_->setFormat(model_.lblAguarde + QStringLiteral(" %p%"));
            // The file is written here: repaint, hold back the keyboard and mouse.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    });
    barProgresso_->setVisible(false);
}

} // namespace maintenance
