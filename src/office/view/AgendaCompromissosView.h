#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>
#include <QStringList>

class QComboBox;
class QPlainTextEdit;

namespace widgets {
class DateBox;
class Grid;
} // namespace widgets

namespace office {

class AgendaCompromissos;

// The appointments: one day's appointments on top, the appointment being edited and the
// list of all of them below.
class AgendaCompromissosView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit AgendaCompromissosView(AgendaCompromissos& model, QWidget* parent = nullptr);

private:
    AgendaCompromissos& model_;
    Bindings<AgendaCompromissos> bindings_;
    widgets::DateBox* txtDia_;
    widgets::Grid* grdDia_;
    widgets::DateBox* txtData_;
    QComboBox* cmbTipo_;
    QPlainTextEdit* txtLembrete_;
    widgets::Grid* grdLst_;
    QList<QStringList> shownDia_;
    QList<QStringList> shownLst_;
};

} // namespace office
