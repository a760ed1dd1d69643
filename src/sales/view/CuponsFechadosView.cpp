/*
 * Builds the closed-receipts search dialog over a CuponsFechados model. It has four search fields
 * (days, cupom, customer and date), each paired with a button that runs the matching model
 * command, plus a customer picker and a grid of results. Every model command goes through run,
 * which wraps it in bindings_.run. A custom binding refills the grid from model_.grdLst on each
 * refresh. A receipt is chosen by double click, Enter on the grid, or OK, and the dialog accepts
 * only when the model answers true.
 */
#include "sales/view/CuponsFechadosView.h"

#include "sales/CuponsFechados.h"
#include "widgets/Grid.h"
#include "widgets/PickerButton.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace sales {

CuponsFechadosView::CuponsFechadosView(CuponsFechados& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(CuponsFechados::caption);
    setModal(true);

    // Helper for the four fields: it sets each field's object name and maximum length, which is
    // the only limit these fields get.
    const auto line = [this](const char* name, int maxLength) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setMaxLength(maxLength);
        return box;
    };
    auto* txtDias = line("TxtDias", 5);
    txtDias->setToolTip(CuponsFechados::hintDias);
    auto* txtCupom = line("TxtCupom", 9);
    txtCliente_ = line("TxtCliente", 6);
    txtCliente_->setToolTip(QStringLiteral("F1: lista de clientes"));
    txtData_ = line("TxtData", 10);
    auto* btnListar = pushButton(QStringLiteral("BtnListar"), QStringLiteral("Listar"));
    auto* btnLocCupom = pushButton(QStringLiteral("BtnLocCupom"), QStringLiteral("Localizar"));
    auto* btnLocCliente = pushButton(QStringLiteral("BtnLocCliente"), QStringLiteral("Localizar"));
    auto* btnBuscaCliente = new widgets::PickerButton(QStringLiteral("BtnBuscaCliente"),
                                                      QStringLiteral("Lista de clientes (F1)"), this);
    widgets::PickerButton::openWithF1(txtCliente_, btnBuscaCliente);
    auto* btnLocData = pushButton(QStringLiteral("BtnLocData"), QStringLiteral("Localizar"));

    auto* lblDias = new QLabel(CuponsFechados::lblDias + QLatin1Char(':'), this);
    lblDias->setToolTip(CuponsFechados::hintDias);
    // Grid columns: 0 holds the labels, 1 the fields, 2 only the customer picker, and 3 the search
    // buttons. Column 4 takes the spare width through its stretch, so the fields keep their width
    // when the dialog grows.
    auto* fields = new QGridLayout;
    fields->addWidget(lblDias, 0, 0);
    fields->addWidget(txtDias, 0, 1);
    fields->addWidget(btnListar, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("Cupom:"), this), 1, 0);
    fields->addWidget(txtCupom, 1, 1);
    fields->addWidget(btnLocCupom, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("Cliente:"), this), 2, 0);
    fields->addWidget(txtCliente_, 2, 1);
    fields->addWidget(btnBuscaCliente, 2, 2);
    fields->addWidget(btnLocCliente, 2, 3);
    fields->addWidget(new QLabel(QStringLiteral("Data:"), this), 3, 0);
    fields->addWidget(txtData_, 3, 1);
    fields->addWidget(btnLocData, 3, 3);
    fields->setColumnStretch(4, 1);

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setColumns(CuponsFechados::headings(), CuponsFechados::widths());
    for (int column : {5, 6})
        grdLst_->alignRight(column);
    grdLst_->installEventFilter(this);

    const auto [btnOK, btnCancelar] = okCancel(&CuponsFechadosView::ok);
    auto* body = new QVBoxLayout;
    body->addLayout(fields);
    body->addWidget(grdLst_, 1);
    bodyAndButtons(body, {btnOK, btnCancelar});
    // btnBuscaCliente is left out of the Tab chain, so Tab goes straight from the customer field
    // to its Localizar button.
    chainTabOrder({txtDias, btnListar, txtCupom, btnLocCupom, txtCliente_, btnLocCliente, txtData_,
                   btnLocData, grdLst_, btnOK, btnCancelar});

    bindings_.bind(txtDias, &CuponsFechados::txtDias);
    bindings_.bind(txtCupom, &CuponsFechados::txtCupom);
    bindings_.bind(txtCliente_, &CuponsFechados::txtCliente);
    bindings_.bind(txtData_, &CuponsFechados::txtData);
    // Unlike the closed-sales list, the rows are reset from model_.grdLst on every refresh, so a
    // search's results appear as soon as it returns. The current row is then selected and scrolled
    // into view only when model_.current is 0 or more.
    bindings_.custom([this] { model_.clickGrdLst(grdLst_->currentRow()); },
                     [this] {
                         grdLst_->setRows(model_.grdLst);
                         if (model_.current >= 0) {
                             grdLst_->setCurrentCell(model_.current, 0);
                             grdLst_->scrollToItem(grdLst_->item(model_.current, 0));
                         }
                     });

    // Enter in a field runs its search, as its button does.
    const auto search = [this](QLineEdit* field, QPushButton* button, void (CuponsFechados::*event)()) {
        connect(field, &QLineEdit::returnPressed, this, [this, event] { run(event); });
        connect(button, &QPushButton::clicked, this, [this, event] { run(event); });
    };
    search(txtDias, btnListar, &CuponsFechados::btnListar);
    search(txtCupom, btnLocCupom, &CuponsFechados::btnLocCupom);
    search(txtCliente_, btnLocCliente, &CuponsFechados::btnLocCliente);
    search(txtData_, btnLocData, &CuponsFechados::btnLocData);
    connect(btnBuscaCliente, &QPushButton::clicked, this, [this] { run(&CuponsFechados::btnBuscaCliente); });
    connect(grdLst_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { choose(row); });
    // These two fields feed the focus-out branch of eventFilter; the grid was registered earlier
    // for Enter only.
    txtCliente_->installEventFilter(this);
    txtData_->installEventFilter(this);

    int width = 40;
    for (int column = 0; column < grdLst_->columnCount(); ++column)
        width += grdLst_->columnWidth(column);
    resize(width, 560);
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

// This is the single path for all search, leave and picker commands: the given CuponsFechados
// member is called on model_ inside bindings_.run.
void CuponsFechadosView::run(void (CuponsFechados::*event)()) {
    bindings_.run([&] { (model_.*event)(); });
}

bool CuponsFechadosView::eventFilter(QObject* watched, QEvent* event) {
    // Enter on the list chooses the receipt, as a double click does.
    if (watched == grdLst_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose(grdLst_->currentRow());
            return true;
        }
    }
    // Leaving the customer or the day completes what was typed.
    if (event->type() == QEvent::FocusOut && movedByUser(event)) {
        if (watched == txtCliente_)
            run(&CuponsFechados::leaveTxtCliente);
        else if (watched == txtData_)
            run(&CuponsFechados::leaveTxtData);
    }
    return widgets::ScreenDialog::eventFilter(watched, event);
}

void CuponsFechadosView::choose(int row) {
    bool chosen = false;
    // `chosen` is written by the lambda and read after bindings_.run returns. With nothing
    // selected, currentRow gives -1, which is passed through for the model to judge, and a false
    // answer leaves the dialog open.
    bindings_.run([&] { chosen = model_.chooseGrdLst(row); });
    if (chosen) accept();
}

void CuponsFechadosView::ok() {
    bool chosen = false;
    bindings_.run([&] { chosen = model_.btnOK(); });
    if (chosen) accept();
}

// Unlike OK, cancel does not use bindings_.run: toModel first copies the typed fields so
// btnCancelar sees them, and the base reject then closes whatever the model does.
void CuponsFechadosView::reject() {
    bindings_.toModel();
    model_.btnCancelar();
    widgets::ScreenDialog::reject();
}

} // namespace sales
