#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>

class QLineEdit;

namespace context {
struct AppContext;
}
namespace widgets {
class Grid;
}

namespace finance {

class ConsultaCliente;

// The customer query: the customer's code with its picker, the three lists, and the
// settlement of the chosen open receivable.
class ConsultaClienteView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ConsultaClienteView(ConsultaCliente& model, QWidget* parent = nullptr);

    // The screen with the settlement dialog shown over it; the model's result.
    static QString open(context::AppContext& ctx, QWidget* parent);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ConsultaCliente& model_;
    Bindings<ConsultaCliente> bindings_;
    QLineEdit* txtCodigo_;
    widgets::Grid* grdLst_;
    QStringList shownHeaders_;
    QList<QStringList> shownRows_;
};

} // namespace finance
