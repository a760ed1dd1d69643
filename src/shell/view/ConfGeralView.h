#pragma once

#include "widgets/ScreenDialog.h"
#include <QList>
#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace shell {

class ConfGeral;

// The general settings. Show it after ConfGeral::load(); accepts once saved.
class ConfGeralView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ConfGeralView(ConfGeral& model, QWidget* parent = nullptr);

private:
    void toModel();
    void fromModel();
    void showPriceNames();
    void gravar();

    ConfGeral& model_;
    QList<QCheckBox*> flags_; // in the order of ConfGeral::flagSettings()
    QList<QWidget*> texts_;   // in the order of ConfGeral::textSettings()
    std::array<QLineEdit*, 4> txtPv_;
    std::array<QRadioButton*, 4> optPrecoVenda_;
    QCheckBox *chkFornecedorOrc_, *chkReferenciaOrc_, *chkLogo_;
};

} // namespace shell
