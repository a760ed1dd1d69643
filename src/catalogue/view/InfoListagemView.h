#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>

class QRadioButton;

namespace catalogue {

class InfoListagem;

// The price list's options: the order and the price tier, then OK or Cancel.
class InfoListagemView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit InfoListagemView(InfoListagem& model, QWidget* parent = nullptr);

    void ok();
    void reject() override;

private:
    InfoListagem& model_;
    QRadioButton* optCodigo_;
    QRadioButton* optAlfabetica_;
    QList<QRadioButton*> optPreco_;
};

} // namespace catalogue
