#pragma once

#include "widgets/ScreenDialog.h"

class QLineEdit;

namespace shell {

class AlteraMes;

// Changing the working month. Show it after AlteraMes::load().
class AlteraMesView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit AlteraMesView(AlteraMes& model, QWidget* parent = nullptr);

    void reject() override;

private:
    void ok();

    AlteraMes& model_;
    Bindings<AlteraMes> bindings_;
    QLineEdit* txtMes_;
};

} // namespace shell
