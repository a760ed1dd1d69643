#pragma once

#include "widgets/ScreenDialog.h"

namespace sales {

class InfoDelivery;

// The delivery data of a sale: the customer, two address lines and three remarks.
class InfoDeliveryView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit InfoDeliveryView(InfoDelivery& model, QWidget* parent = nullptr);

public Q_SLOTS:
    // Closing without OK is cancelling: the delivery data are cleared.
    void reject() override;

private:
    void ok();

    InfoDelivery& model_;
    Bindings<InfoDelivery> bindings_;
};

} // namespace sales
