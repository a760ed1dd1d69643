#pragma once

#include "widgets/ScreenDialog.h"

namespace stock {

class InfoCodBarra;

// Which labels to print: a document's, a code range by stock, or a code range a fixed
// number of times.
class InfoCodBarraView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit InfoCodBarraView(InfoCodBarra& model, QWidget* parent = nullptr);

    void ok();
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InfoCodBarra& model_;
    Bindings<InfoCodBarra> bindings_;
};

} // namespace stock
