#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>

namespace widgets {
class Grid;
}

namespace finance {

class Parcelas;

// The instalment screen of the account registers: the term, the instalments' number, value,
// first date and interval, the instalments as they will be written; once written, the
// inputs lock and the notes and the booklet can be printed.
class ParcelasView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ParcelasView(Parcelas& model, QWidget* parent = nullptr);

private:
    Parcelas& model_;
    Bindings<Parcelas> bindings_;
    widgets::Grid* grdParcelas_;
    QList<QStringList> shownRows_;
};

} // namespace finance
