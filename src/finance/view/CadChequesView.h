#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>

namespace widgets {
class Grid;
}

namespace finance {

class CadCheques;

// The register of received or issued cheques: the cheque's form with the picker of its
// customer or supplier, the reader and the repeat of the last cheque, and the list of the
// kind's cheques, a click on one loading it.
class CadChequesView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit CadChequesView(CadCheques& model, QWidget* parent = nullptr);

private:
    CadCheques& model_;
    Bindings<CadCheques> bindings_;
    widgets::Grid* grdLst_;
    QList<QStringList> shownRows_;
};

} // namespace finance
