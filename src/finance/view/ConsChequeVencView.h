#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>

namespace widgets {
class Grid;
}

namespace finance {

class ConsChequeVenc;

// The due list of cheques: the period and the kinds above, the list below.
class ConsChequeVencView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ConsChequeVencView(ConsChequeVenc& model, QWidget* parent = nullptr);

private:
    ConsChequeVenc& model_;
    Bindings<ConsChequeVenc> bindings_;
    widgets::Grid* grdLst_;
    QList<QStringList> shownRows_;
};

} // namespace finance
