#pragma once

#include "catalogue/view/RegisterEvents.h"
#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>

class QCheckBox;
class QLabel;

namespace widgets {
class ComboList;
class Grid;
} // namespace widgets

namespace catalogue {

class Clientes;

// The customer register: the customer's fields on the left, the list of customers on the
// right, the customer's account of receivables below, and the commands at the foot.
class ClientesView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ClientesView(Clientes& model, QWidget* parent = nullptr);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const std::function<void()>& event);
    void openVehicles();

    Clientes& model_;
    Bindings<Clientes> bindings_;
    RegisterEvents<Clientes>* events_;
    QWidget* txtCodigo_;
    widgets::ComboList* txtUF_;
    widgets::ComboList* txtCidade_;
    widgets::Grid* grdLst_;
    widgets::Grid* grdMov_;
    QLabel* lblLimite_;
    QList<QStringList> shownLst_, shownMov_;
    QStringList shownEstados_, shownCidades_;
};

} // namespace catalogue
