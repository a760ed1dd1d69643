#pragma once

#include "widgets/ScreenDialog.h"

class QLineEdit;

namespace shell {

class MudaCaminho;

// Moving the product pictures to another folder: the folder is typed or chosen.
class MudaCaminhoView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit MudaCaminhoView(MudaCaminho& model, QWidget* parent = nullptr);

    void reject() override;

private:
    void procurar();
    void ok();

    MudaCaminho& model_;
    Bindings<MudaCaminho> bindings_;
    QLineEdit* txtCaminho_;
};

} // namespace shell
