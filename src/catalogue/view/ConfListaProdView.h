#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>

class QCheckBox;
class QSpinBox;

namespace catalogue {

class ConfListaProd;

// The product list's columns: a check box and a width for each. Show it after
// ConfListaProd::load(); accepts once written.
class ConfListaProdView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ConfListaProdView(ConfListaProd& model, QWidget* parent = nullptr);

private:
    void toModel();
    void fromModel();
    void ok();

    ConfListaProd& model_;
    QList<QCheckBox*> chk_; // in the order of ConfListaProd::colunas
    QList<QSpinBox*> txt_;
};

} // namespace catalogue
