#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace widgets {
class Grid;
}

namespace finance {

class BaixarContas;

// The open accounts of one kind: Enter (or BtnBaixar) on a row settles it through the
// settlement dialog; BtnExcluir clears the settled ones up to a date asked for.
class BaixarContasView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit BaixarContasView(BaixarContas& model, QWidget* parent = nullptr);

    // The settling screen of `tipo` ("P" or "R") with its dialogs shown over it; the
    // model's result.
    static QString open(context::AppContext& ctx, const QString& tipo, QWidget* parent);

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void baixar();

    BaixarContas& model_;
    Bindings<BaixarContas> bindings_;
    widgets::Grid* grdLst_;
    QList<QStringList> shownRows_;
};

} // namespace finance
