#pragma once

#include "widgets/EmptyNotice.h"
#include "widgets/ScreenDialog.h"

#include <QTimer>

class QLineEdit;
class QTableView;

namespace catalogue {

class ListaClientes;
class CustomerTableModel;

// The customer and supplier pickers. Keyboard first: the name searches a moment after the
// last key, Enter in the name chooses (or runs the pending search), Down goes to the grid,
// Enter or a double click on a row chooses it; letters typed in the grid go back to the name.
// The grid reads its cells from the model as they are drawn.
class ListaClientesView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ListaClientesView(ListaClientes& model, QWidget* parent = nullptr);
    ~ListaClientesView() override;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showGrid();
    void typed(const QString& text);
    void tick();
    void enterName();
    void enterTaxNumber();
    void choose(int row);

    ListaClientes& model_;
    Bindings<ListaClientes> bindings_;
    CustomerTableModel* rows_;
    QLineEdit* txtNome_;
    QLineEdit* txtCPF_ = nullptr;
    QTableView* grdLst_;
    widgets::EmptyNotice* lblVazio_;
    QTimer timer_;
    int ticks_ = 0;
};

} // namespace catalogue
