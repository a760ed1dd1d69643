#pragma once

#include "widgets/ScreenDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace stock {

class AcertosDiversos;

// The supplier-code reformatting: the mask, the progress line, start and leave.
class AcertosDiversosView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit AcertosDiversosView(AcertosDiversos& model, QWidget* parent = nullptr);

private:
    void iniciar();

    AcertosDiversos& model_;
    Bindings<AcertosDiversos> bindings_;
    QLineEdit* txtFormato_;
    QLabel* lblCont_;
    QPushButton* btnIniciar_;
};

} // namespace stock
