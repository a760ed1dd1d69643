/*
 * Builds the modal customer-situation dialog over a ConsultaCliente model. The dialog has a code
 * field with a picker (button or F1), a name label, and three buttons that choose the list the
 * model fills. Below them are the grid, a total, a settle button and an exit button. The grid's
 * headers come from the model, and the column widths and right alignment depend on whether the
 * list is the purchases one. open creates the model, wires the settlement dialog to it and runs
 * the view modally. done calls the model's btnSair on every close that passes through it.
 */
#include "finance/view/ConsultaClienteView.h"

#include "finance/ConsultaCliente.h"
#include "finance/InfoBaixa.h"
#include "finance/view/InfoBaixaView.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"
#include "widgets/PickerButton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

ConsultaClienteView::ConsultaClienteView(ConsultaCliente& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(QStringLiteral("Situação do Cliente"));
    setModal(true);

    txtCodigo_ = new QLineEdit(this);
    txtCodigo_->setObjectName(QStringLiteral("TxtCodigo"));
    txtCodigo_->setMaxLength(10);
    txtCodigo_->setMaximumWidth(110);
    auto* btnLocalizar = new widgets::PickerButton(QStringLiteral("BtnLocalizar"),
                                                   QStringLiteral("Lista de clientes (F1)"), this);
    auto* lblNome = new QLabel(this);
    lblNome->setObjectName(QStringLiteral("LblNome"));
    auto* btnAbertas = pushButton(QStringLiteral("BtnAbertas"), QStringLiteral("Contas em &aberto"));
    auto* btnPagas = pushButton(QStringLiteral("BtnPagas"), QStringLiteral("Contas &pagas"));
    auto* btnCompras = pushButton(QStringLiteral("BtnCompras"), QStringLiteral("&Compras"));
    auto* lblTitulo = new QLabel(this);
    lblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    QFont bold = lblTitulo->font();
    bold.setBold(true);
    lblTitulo->setFont(bold);
    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    auto* lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("LblTotal"));
    auto* btnBaixar = pushButton(QStringLiteral("BtnBaixar"), QStringLiteral("&Baixar"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));

    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(new QLabel(QStringLiteral("Cliente:"), this));
    codeRow->addWidget(txtCodigo_);
    codeRow->addWidget(btnLocalizar);
    codeRow->addWidget(lblNome, 1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(btnAbertas);
    listButtons->addWidget(btnPagas);
    listButtons->addWidget(btnCompras);
    listButtons->addStretch(1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(new QLabel(QStringLiteral("Total:"), this));
    foot->addWidget(lblTotal);
    foot->addStretch(1);
    foot->addWidget(btnBaixar);
    foot->addWidget(btnSair);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(codeRow);
    layout->addLayout(listButtons);
    layout->addWidget(lblTitulo);
    layout->addWidget(grdLst_, 1);
    layout->addLayout(foot);

    chainTabOrder({txtCodigo_, btnAbertas, btnPagas, btnCompras, grdLst_, btnBaixar, btnSair});

    bindings_.bind(txtCodigo_, &ConsultaCliente::txtCodigo);
    bindings_.show(lblNome, &ConsultaCliente::lblNome);
    bindings_.show(lblTitulo, &ConsultaCliente::lblTitulo);
    bindings_.show(lblTotal, &ConsultaCliente::lblTotal);
    // The first function copies the grid's current row into model_.grdLstRow. The second rebuilds
    // the columns and the rows, each only when the model's value differs from the one last shown.
    bindings_.custom([this] { model_.grdLstRow = grdLst_->currentRow(); },
                     [this] {
                         if (model_.grdLstHeaders != shownHeaders_) {
                             shownHeaders_ = model_.grdLstHeaders;
                             const bool compras = model_.lista() == ConsultaCliente::Lista::Compras;
                             // The purchase list takes seven widths and the other lists take ten,
                             // in header order.
                             grdLst_->setColumns(shownHeaders_,
                                                 compras ? QList<int>{10, 8, 8, 0, 8, 10, 10}
                                                         : QList<int>{6, 14, 0, 10, 10, 10, 9, 7, 8, 9});
                             // Right alignment starts at column 4 for purchases and at column 6
                             // otherwise, and runs to the last header. With ten headers, columns 6
                             // to 9 are right-aligned.
                             for (int column = compras ? 4 : 6; column < shownHeaders_.size(); ++column)
                                 grdLst_->alignRight(column);
                         }
                         // Rows are compared after the headers, so a list change first sets its
                         // columns and then fills them.
                         if (model_.grdLst != shownRows_) {
                             shownRows_ = model_.grdLst;
                             grdLst_->setRows(shownRows_);
                         }
                     });

    // The filter lets F1 in the code field open the customer list; see eventFilter.
    txtCodigo_->installEventFilter(this);
    // editingFinished fires on Return or when the field loses focus, and the model then looks up
    // the typed code.
    connect(txtCodigo_, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtCodigo(); }); });
    connect(btnLocalizar, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnLocalizar(); }); });
    connect(btnAbertas, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnAbertas(); }); });
    connect(btnPagas, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnPagas(); }); });
    connect(btnCompras, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnCompras(); }); });
    connect(btnBaixar, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnBaixar(); }); });
    // Sair rejects the dialog, which still passes through done and so reaches model_.btnSair.
    connect(btnSair, &QPushButton::clicked, this, &ConsultaClienteView::reject);
    widgets::FormKeys::install(this, true);

    setMinimumSize(980, 460);
    resize(1060, 540);
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

// The model needs a callback that shows the settlement dialog, but the view does not exist yet.
// The callback captures over by reference: it starts as parent and is pointed at the view once the
// view is built, so settlement dialogs during exec open over this screen.
QString ConsultaClienteView::open(context::AppContext& ctx, QWidget* parent) {
    QWidget* over = parent; // the dialog opens over the screen once it is shown
    ConsultaCliente model(ctx, [&over](InfoBaixa& dialog) { return InfoBaixaView::ask(dialog, over); });
    // The model loads before the view is built, so the constructor's fromModel already shows the
    // loaded state.
    model.load();
    ConsultaClienteView view(model, parent);
    over = &view;
    // exec blocks until the dialog closes. The result is read afterwards, while the model is still
    // alive.
    view.exec();
    return model.result;
}

// The model is told first on every close that passes through done, whether Sair's reject or
// another accept or reject, and then the base closes the dialog.
void ConsultaClienteView::done(int result) {
    model_.btnSair();
    widgets::ScreenDialog::done(result);
}

// F1 in the code field runs the same picker as the button. Returning true consumes the key so the
// field never sees it, and every other event goes to the base filter.
bool ConsultaClienteView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCodigo_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        bindings_.run([this] { model_.btnLocalizar(); });
        return true;
    }
    return widgets::ScreenDialog::eventFilter(watched, event);
}

} // namespace finance
