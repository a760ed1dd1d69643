#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>

class QLabel;
class QLineEdit;

namespace widgets {
class ComboList;
class DateBox;
class Grid;
} // namespace widgets

namespace finance {

class Caixa;

// The cash book: the register's state and balance on top, the entry form, the commands,
// and the entries since the last opening.
class CaixaView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit CaixaView(Caixa& model, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Caixa& model_;
    Bindings<Caixa> bindings_;
    widgets::DateBox* txtData_;
    widgets::ComboList* txtConta_;
    QLineEdit* txtDescricao_;
    widgets::ComboList* txtTipoPgto_;
    QLineEdit* txtValor_;
    QLabel* lblNumeroCaixa_;
    QLabel* lblSitCaixa_;
    QLabel* lblSaldo_;
    widgets::Grid* grdLst_;
    QList<QStringList> shownRows_;
};

} // namespace finance
