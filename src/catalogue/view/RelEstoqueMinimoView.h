#pragma once

#include "widgets/ScreenDialog.h"

namespace widgets {
class ComboList;
}

namespace catalogue {

class RelEstoqueMinimo;

// The range of groups of the minimum- or maximum-stock report.
class RelEstoqueMinimoView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit RelEstoqueMinimoView(RelEstoqueMinimo& model, QWidget* parent = nullptr);

    void ok();
    void reject() override;

private:
    RelEstoqueMinimo& model_;
    Bindings<RelEstoqueMinimo> bindings_;
    widgets::ComboList* txtGrupoDe_;
    widgets::ComboList* txtGrupoAte_;
};

} // namespace catalogue
