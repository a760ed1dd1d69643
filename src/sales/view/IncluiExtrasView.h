#pragma once

#include "widgets/ScreenDialog.h"

namespace sales {

class IncluiExtras;

// The extras dialog of a sale: a line typed by hand, its total following the quantity and
// the unit price as they are typed.
class IncluiExtrasView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit IncluiExtrasView(IncluiExtras& model, QWidget* parent = nullptr);

    // Shows the dialog over `parent` and waits; true when it answered "OK".
    static bool ask(IncluiExtras& model, QWidget* parent);

    void ok();
    void reject() override;

private:
    IncluiExtras& model_;
    Bindings<IncluiExtras> bindings_;
};

} // namespace sales
