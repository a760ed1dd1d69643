#pragma once

#include "widgets/ScreenDialog.h"

namespace stock {

class ConfigEtiquetas;
class LabelSheetPreview;

// The label sheet: a preset, the ten numbers, the EAN-13 choice, and the A4 sheet drawn
// beside them.
class ConfigEtiquetasView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ConfigEtiquetasView(ConfigEtiquetas& model, QWidget* parent = nullptr);

    void ok();
    void reject() override;
    LabelSheetPreview* preview() const { return preview_; }

private:
    ConfigEtiquetas& model_;
    Bindings<ConfigEtiquetas> bindings_;
    LabelSheetPreview* preview_;
};

} // namespace stock
