#pragma once

#include "widgets/EmptyNotice.h"
#include "widgets/ScreenDialog.h"

#include <QTimer>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace catalogue {

class ListaProd;
class ProductTableModel;

// The product picker. Keyboard first: the user types in the text, Down goes to the grid,
// Enter chooses; letters typed in the grid go back to the text. The grid reads its cells
// from the model as they are drawn, so ten thousand rows cost nothing to show.
class ListaProdView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ListaProdView(ListaProd& model, QWidget* parent = nullptr);
    ~ListaProdView() override;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindFields();
    void showGrid();
    void showPicture();
    void typed(const QString& text);
    void tick();
    void enterText();
    void localizar();
    void choose(int row);
    void leaveTempoEspera();

    ListaProd& model_;
    Bindings<ListaProd> bindings_;
    ProductTableModel* rows_;
    QLineEdit* txtDescricao_;
    QPushButton* btnLocalizar_;
    std::array<QRadioButton*, 4> opt_; // in the order of TipoListProd
    QCheckBox *chkBusca_, *chkImagem_, *chkCusto_;
    QLineEdit* txtTempoEspera_;
    QTableView* grdLst_;
    widgets::EmptyNotice* lblVazio_;
    QLabel* imgImagem_;
    QTimer timer_;
    int ticks_ = 0;
    bool checkingTempo_ = false;
};

} // namespace catalogue
