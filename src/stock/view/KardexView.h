#pragma once

#include "widgets/ScreenDialog.h"

namespace stock {

class Kardex;
class KardexFields;

// The choice of product, period and order of the printed stock card.
class KardexView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit KardexView(Kardex& model, QWidget* parent = nullptr);

    void ok();
    void reject() override;

private:
    Kardex& model_;
    KardexFields* fields_;
};

} // namespace stock
