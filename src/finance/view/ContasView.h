#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>

class QToolButton;

namespace finance {

class Contas;

// The menu screen of payables and receivables: its menus on top and its buttons as a grid
// of icons that the arrow keys walk; Enter or a click runs one.
class ContasView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ContasView(Contas& model, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const QString& name);

    Contas& model_;
    QList<QToolButton*> buttons_;
};

} // namespace finance
