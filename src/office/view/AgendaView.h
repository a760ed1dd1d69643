#pragma once

#include "widgets/EmptyNotice.h"
#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>

class QLineEdit;

namespace widgets {
class Grid;
}

namespace office {

class Agenda;

// The telephone book: the entry's fields on top, the search box and the list below.
class AgendaView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit AgendaView(Agenda& model, QWidget* parent = nullptr);

private:
    Agenda& model_;
    Bindings<Agenda> bindings_;
    QLineEdit* txtNome_;
    QLineEdit* txtFone1_;
    QLineEdit* txtFone2_;
    QLineEdit* txtCelular_;
    QLineEdit* txtEmail_;
    QLineEdit* txtProcura_;
    widgets::Grid* grdLst_;
    widgets::EmptyNotice* lblVazio_;
    QList<QStringList> shownRows_;
};

} // namespace office
