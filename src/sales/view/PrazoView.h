#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>

namespace widgets {
class Grid;
}

namespace sales {

class Prazo;

// The instalment screen of a sale on terms: the down payment with its payment form, the
// interest, the term, the instalments' number, value, first date and interval, and the
// instalments as they will be written; once recorded the inputs lock and the promissory
// notes and the booklet can be printed.
class PrazoView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit PrazoView(Prazo& model, QWidget* parent = nullptr);

    // Shows a loaded screen modally over `parent` and waits: what a caller hands its
    // closing as the screen's dialog.
    static void open(Prazo& model, QWidget* parent);

public Q_SLOTS:
    // Closing before recording is cancelling.
    void reject() override;

private:
    Prazo& model_;
    Bindings<Prazo> bindings_;
    widgets::Grid* grdParcelas_;
    QList<QStringList> shownRows_;
};

} // namespace sales
