#pragma once

#include "shell/view/IdentificaView.h"

namespace shell {

class Identifica2;

// The re-login screen: the login screen, which Esc also cancels ("CANCELADO").
class Identifica2View : public IdentificaView {
    Q_OBJECT
public:
    explicit Identifica2View(Identifica2& model, QWidget* parent = nullptr);
};

} // namespace shell
