#pragma once

#include "widgets/ScreenDialog.h"

#include <QObject>

#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace widgets {
class DateBox;
}

namespace stock {

class KardexFilter;

// The product, period and order fields of the stock-card screens, bound to their model:
// leaving the code looks it up, F1 or "..." opens the product picker.
class KardexFields : public QObject {
    Q_OBJECT
public:
    KardexFields(KardexFilter& model, QWidget* screen);

    QGridLayout* layout() const { return layout_; }
    QWidget* first() const;
    QWidget* last() const;

    // Copies the fields into the model, runs the event, copies the model back and moves
    // the focus where the model asks; an event asked for while one runs is dropped.
    void run(const std::function<void()>& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KardexFilter& model_;
    widgets::ScreenDialog::Bindings<KardexFilter> bindings_;
    QGridLayout* layout_;
    QLineEdit* txtCodigo_;
    QPushButton* btnListaPro_;
    QLabel* lblDescricao_;
    widgets::DateBox* txtDataInicial_;
    widgets::DateBox* txtDataFinal_;
    QRadioButton* optData_;
    QRadioButton* optDocumento_;
};

} // namespace stock
