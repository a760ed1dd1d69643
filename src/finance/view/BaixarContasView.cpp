/*
 * Lists the open accounts of one kind in a grid and drives a BaixarContas model from it. open
 * builds the model with two callbacks that show the settlement dialog and the date dialog, loads
 * it, runs this view modally and returns the model's result. Before each event the grid's current
 * row goes to the model, and after it the rows and selection come back. Enter, a double-click and
 * BtnBaixar all settle through baixar, and Sair closes through reject.
 */
#include "finance/view/BaixarContasView.h"

#include "finance/BaixarContas.h"
#include "finance/InfoBaixa.h"
#include "finance/view/InfoBaixaView.h"
#include "finance/view/InfoDataView.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

BaixarContasView::BaixarContasView(BaixarContas& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(model_.caption);
    setModal(true);

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    // The third column's heading is the model's lblCliFor, read once when the view is built.
    grdLst_->setColumns({QStringLiteral("Seq"), QStringLiteral("Documento"), model_.lblCliFor,
                         QStringLiteral("Descrição"), QStringLiteral("Emissão"), QStringLiteral("Vencimento"),
                         QStringLiteral("Valor")},
                        {6, 22, 30, 0, 10, 10, 12});
    // Column 6 is Valor.
    grdLst_->alignRight(6);

    auto* btnBaixar = pushButton(QStringLiteral("BtnBaixar"), QStringLiteral("&Baixar conta"));
    auto* btnExcluir = pushButton(QStringLiteral("BtnExcluir"), QStringLiteral("&Excluir contas baixadas"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnBaixar);
    buttons->addWidget(btnExcluir);
    buttons->addStretch();
    buttons->addWidget(btnSair);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdLst_, 1);
    layout->addLayout(buttons);
    chainTabOrder({grdLst_, btnBaixar, btnExcluir, btnSair});

    // The row chosen travels with every event; a click only marks it.
    bindings_.custom([this] { model_.grdLstRow = grdLst_->currentRow(); },
                     [this] {
                         // The grid is refilled only when the model's list changed since it was
                         // last shown.
                         if (model_.grdLst != shownRows_) {
                             shownRows_ = model_.grdLst;
                             grdLst_->setRows(shownRows_);
                         }
                         // The model's row is selected if it is in range. Otherwise the first row
                         // is selected when there are rows and none is current.
                         if (model_.grdLstRow >= 0 && model_.grdLstRow < grdLst_->rowCount())
                             grdLst_->selectRow(model_.grdLstRow);
                         else if (grdLst_->rowCount() > 0 && grdLst_->currentRow() < 0)
                             grdLst_->selectRow(0);
                     });

    // Enter or a double-click on a row settles it; a single click only chooses it.
    connect(grdLst_, &QTableWidget::cellDoubleClicked, this, &BaixarContasView::baixar);
    grdLst_->installEventFilter(this);
    connect(btnBaixar, &QPushButton::clicked, this, &BaixarContasView::baixar);
    connect(btnExcluir, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnExcluir(); }); });
    // Sair goes through reject, the same slot QDialog uses for Escape, so the model's btnSair runs
    // in both cases.
    connect(btnSair, &QPushButton::clicked, this, &BaixarContasView::reject);
    widgets::FormKeys::install(this, true);

    resize(1100, 520);
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

void BaixarContasView::baixar() {
    bindings_.run([this] { model_.btnBaixar(); });
}

QString BaixarContasView::open(context::AppContext& ctx, const QString& tipo, QWidget* parent) {
    // over is captured by reference, so each callback reads its value when called. That value is
    // the parent during load and the view once the view exists.
    QWidget* over = parent; // the dialogs open over the list once it is shown
    BaixarContas model(
        ctx, tipo, [&over](InfoBaixa& dialog) { return InfoBaixaView::ask(dialog, over); },
        [&ctx, &over] { return InfoDataView::ask(ctx, over); });
    // load runs before the view is built, so the first fromModel already sees the loaded rows.
    model.load();
    BaixarContasView view(model, parent);
    // Set before exec, so any dialog asked for while the list is open is shown over the list.
    over = &view;
    view.exec();
    // The model outlives the view, so its result can still be read after exec returns.
    return model.result;
}

// The model is told first, then the dialog closes.
void BaixarContasView::reject() {
    model_.btnSair();
    QDialog::reject();
}

// Enter or Return on the grid with a current row settles it and consumes the key. Other events go
// to the base class.
bool BaixarContasView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdLst_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && grdLst_->currentRow() >= 0) {
            baixar();
            return true;
        }
    }
    return widgets::ScreenDialog::eventFilter(watched, event);
}

} // namespace finance
