#pragma once

#include "widgets/ScreenDialog.h"

#include <array>

class QCheckBox;
class QLineEdit;

namespace sales {

class ConfigCupom;

// The receipt layout screen. Show it after ConfigCupom::load(); accepts once written.
class ConfigCupomView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ConfigCupomView(ConfigCupom& model, QWidget* parent = nullptr);

protected:
    void reject() override;

private:
    void ok();
    void restaurar();
    void visualizar();

    ConfigCupom& model_;
    Bindings<ConfigCupom> bindings_;
    std::array<QLineEdit*, 11> txtPos_{};
    QCheckBox* chkCondensado_ = nullptr;
};

} // namespace sales
