#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>

class QToolButton;

namespace finance {

class Cheques;

// The menu screen of the cheques: its menus on top and its commands as a grid of icons
// that the arrow keys walk; Enter or a click runs one.
class ChequesView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ChequesView(Cheques& model, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const QString& name);

    Cheques& model_;
    QList<QToolButton*> buttons_;
};

} // namespace finance
