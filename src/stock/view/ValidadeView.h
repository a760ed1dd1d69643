#pragma once

#include "widgets/ScreenDialog.h"

class QLineEdit;
class QTableWidget;

namespace stock {

class Validade;

// The expiry lots: the days, the list with a mark column, and the closing of the marked.
class ValidadeView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ValidadeView(Validade& model, QWidget* parent = nullptr);

private:
    void showLots();
    void readMarks();

    Validade& model_;
    Bindings<Validade> bindings_;
    QLineEdit* txtDias_;
    QTableWidget* grdLst_;
};

} // namespace stock
