#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;
class QRadioButton;

namespace widgets {
class Grid;
}

namespace catalogue {

class Cadastro;

// The one screen every small register shares: the code (or the sequence number), the
// register's fields, the grid of entries and the commands. Show it after Cadastro::load().
class CadastroView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit CadastroView(Cadastro& model, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The copies of the field at `index`, by its kind.
    void bindField(int index, QWidget* widget, QRadioButton* no);

    Cadastro& model_;
    Bindings<Cadastro> bindings_;
    QWidget* code_ = nullptr; // the code box, or the sequence label
    QList<QWidget*> fields_;
    QList<QRadioButton*> noOptions_; // the "no" button of each Option field (null for others)
    widgets::Grid* grdLst_;
    QPushButton *btnIncluir_, *btnAlterar_, *btnExcluir_;
    QList<QStringList> shownRows_;
    QList<QStringList> shownLists_;
};

} // namespace catalogue
