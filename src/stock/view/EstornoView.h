#pragma once

#include "widgets/ScreenDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace stock {

class Estorno;

// The reversal screen: the kind and order number of a document, its header, its lines with
// a mark column, and the reversal of the marked lines.
class EstornoView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit EstornoView(Estorno& model, QWidget* parent = nullptr);

    // Leaving asks about a document left without lines, then closes.
    void reject() override;

private:
    void showLines();
    void readMarks();

    Estorno& model_;
    Bindings<Estorno> bindings_;
    QComboBox* txtTipoMov_;
    QLineEdit* txtCupom_;
    QTableWidget* grdLst_;
};

} // namespace stock
