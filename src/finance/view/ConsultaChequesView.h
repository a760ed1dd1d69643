#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>
#include <QTimer>

namespace widgets {
class Grid;
}

namespace finance {

class ConsultaCheques;

// The search of cheques: the boxes of situation and kind, the search key, the text (the
// search runs a moment after the last key) and the list.
class ConsultaChequesView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ConsultaChequesView(ConsultaCheques& model, QWidget* parent = nullptr);

private:
    ConsultaCheques& model_;
    Bindings<ConsultaCheques> bindings_;
    widgets::Grid* grdLst_;
    QList<QStringList> shownRows_;
    QTimer timer_;
};

} // namespace finance
