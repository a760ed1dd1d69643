#pragma once

#include "widgets/ScreenDialog.h"

namespace shell {

class Sobre;

// The about box. Show it after Sobre::load().
class SobreView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit SobreView(Sobre& model, QWidget* parent = nullptr);
};

} // namespace shell
