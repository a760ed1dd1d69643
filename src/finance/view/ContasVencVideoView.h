#pragma once

#include "widgets/ScreenDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace widgets {
class ComboList;
class DateBox;
class Grid;
} // namespace widgets

namespace finance {

class ContasVencVideo;

// The accounts chosen by company, date, customer or supplier, kind, situation and tax:
// listed in the grid with their totals, or printed. Printed only, the same choices lead to
// the report alone (no grid, no listing).
class ContasVencVideoView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    enum class Mode { Screen, PrintedOnly };

    explicit ContasVencVideoView(ContasVencVideo& model, QWidget* parent = nullptr, Mode mode = Mode::Screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRows();

    ContasVencVideo& model_;
    Bindings<ContasVencVideo> bindings_;
    widgets::ComboList* txtRazaoSocial_;
    widgets::DateBox* txtDataInicial_;
    widgets::DateBox* txtDataVenc_;
    widgets::DateBox* txtDataIni_;
    widgets::DateBox* txtDataFim_;
    QLineEdit* txtCliFor_;
    QLabel* lblCliForCaption_;
    QLabel* lblCliFor_;
    widgets::Grid* grdLst_ = nullptr;
};

} // namespace finance
