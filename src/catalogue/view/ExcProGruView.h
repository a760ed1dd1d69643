#pragma once

#include "widgets/ScreenDialog.h"

namespace widgets {
class ComboList;
}

namespace catalogue {

class ExcProGru;

// Deleting the products of a group. Show it after ExcProGru::load().
class ExcProGruView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ExcProGruView(ExcProGru& model, QWidget* parent = nullptr);

    void reject() override;

private:
    void excluir();

    ExcProGru& model_;
    Bindings<ExcProGru> bindings_;
    widgets::ComboList* cmbGrupo_;
};

} // namespace catalogue
