/*
 * Runs the clean-up commands of the LimpaMov model from a grid of buttons under the reference date
 * and a progress line. Each button goes through runCommand, which turns the command buttons off,
 * runs the command through the bindings and turns them back on. Only the stock-movement clean-up
 * reports progress. Sair and Esc both go through reject, which tells the model before the dialog
 * closes.
 */
#include "stock/view/LimpaMovView.h"

#include "stock/LimpaMov.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

LimpaMovView::LimpaMovView(LimpaMov& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(LimpaMov::caption);
    setModal(true);

    txtDataFinal_ = new widgets::DateBox(this);
    txtDataFinal_->setObjectName(QStringLiteral("TxtDataFinal"));
    txtDataFinal_->setFixedWidth(
        txtDataFinal_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    lblCont_ = new QLabel(this);
    lblCont_->setObjectName(QStringLiteral("LblCont"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Data de referência:"), txtDataFinal_);
    form->addRow(QStringLiteral("Progresso:"), lblCont_);

    // Only the progress text is shown; the two counts are ignored.
    const auto progress = [this](const QString& text, int, int) {
        lblCont_->setText(text);
        // The work runs here: the label is repainted, the keyboard and mouse wait.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const struct {
        const char* name;
        const char* caption;
        std::function<void()> command;
    } commands[] = {
        {"BtnLimpaMov", "Limpar movimentos de estoque", [this, progress] { model_.btnLimpaMov(progress); }},
        {"BtnLimpaCaixa", "Limpar movimentos de caixa", [this] { model_.btnLimpaCaixa(); }},
        {"BtnOrcamento", "Limpar orçamentos", [this] { model_.btnOrcamento(); }},
        {"BtnPagRec", "Limpar contas a pagar/receber", [this] { model_.btnPagRec(); }},
        {"BtnPedidos", "Limpar pedidos", [this] { model_.btnPedidos(); }},
        {"BtnProdutos", "Zerar saldos dos produtos", [this] { model_.btnProdutos(); }},
        {"BtnZeraQuantIni", "Zerar quantidades iniciais", [this] { model_.btnZeraQuantIni(); }},
        {"BrnProdZerados", "Excluir produtos zerados", [this] { model_.brnProdZerados(); }},
    };
    auto* grid = new QGridLayout;
    int index = 0;
    // Two buttons per row. With eight commands that makes four rows; for example, BtnPedidos, at
    // index 4, goes to row 2, column 0.
    for (const auto& c : commands) {
        QPushButton* button = pushButton(QString::fromLatin1(c.name), QString::fromUtf8(c.caption));
        // Each button keeps its own copy of its command.
        connect(button, &QPushButton::clicked, this, [this, command = c.command] { runCommand(command); });
        grid->addWidget(button, index / 2, index % 2);
        buttons_.append(button);
        ++index;
    }
    QPushButton* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("Sair"));
    // reject is virtual, so this connection reaches LimpaMovView::reject and the model's btnSair.
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);

    auto* body = new QVBoxLayout;
    body->addLayout(form);
    body->addLayout(grid);
    bodyAndButtons(body, {btnSair});
    // Tab runs through the date, then the commands in table order, then Sair.
    QList<QWidget*> order{txtDataFinal_};
    for (QPushButton* b : buttons_)
        order.append(b);
    order.append(btnSair);
    chainTabOrder(order);
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtDataFinal_, &LimpaMov::txtDataFinal);
    bindings_.show(lblCont_, &LimpaMov::lblCont);
    bindings_.fromModel();
    txtDataFinal_->setFocus();
}

void LimpaMovView::runCommand(const std::function<void()>& command) {
    // buttons_ holds only the command buttons.
    for (QPushButton* b : buttons_)
        b->setEnabled(false);
    // Goes through the bindings' run, so the reference date is copied into the model before the
    // command runs.
    bindings_.run(command);
    for (QPushButton* b : buttons_)
        b->setEnabled(true);
}

void LimpaMovView::reject() {
    // Runs on Sair, on Esc and when the window is closed.
    model_.btnSair();
    QDialog::reject();
}

} // namespace stock
