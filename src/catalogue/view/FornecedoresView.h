#pragma once

#include "catalogue/view/RegisterEvents.h"
#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>

namespace widgets {
class ComboList;
class Grid;
} // namespace widgets

namespace catalogue {

class Fornecedores;

// The supplier register: the supplier's fields on the left, the list of suppliers on the
// right, the commands at the foot.
class FornecedoresView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit FornecedoresView(Fornecedores& model, QWidget* parent = nullptr);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const std::function<void()>& event);

    Fornecedores& model_;
    Bindings<Fornecedores> bindings_;
    RegisterEvents<Fornecedores>* events_;
    QWidget* txtCodigo_;
    widgets::ComboList* txtUF_;
    widgets::ComboList* txtCidade_;
    widgets::Grid* grdLst_;
    QList<QStringList> shownLst_;
    QStringList shownEstados_, shownCidades_;
};

} // namespace catalogue
