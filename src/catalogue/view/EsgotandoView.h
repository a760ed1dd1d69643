#pragma once

#include "widgets/ScreenDialog.h"

namespace catalogue {

class Esgotando;

// The list of products running out, closed with its button (or Esc).
class EsgotandoView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit EsgotandoView(Esgotando& model, QWidget* parent = nullptr);

    void reject() override;

private:
    Esgotando& model_;
};

} // namespace catalogue
