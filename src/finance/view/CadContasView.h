#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace widgets {
class ComboList;
class DateBox;
class Grid;
} // namespace widgets

namespace finance {

class CadContas;

// The register of accounts payable or receivable: the account's form, its commands and the
// list of the kind's accounts, a click on one loading it.
class CadContasView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit CadContasView(CadContas& model, QWidget* parent = nullptr);

protected:
    // F1 in the customer or supplier code opens its picker.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CadContas& model_;
    QWidget* txtCliFor_ = nullptr;
    Bindings<CadContas> bindings_;
    widgets::Grid* grdLst_;
    QList<QStringList> shownRows_;
};

} // namespace finance
