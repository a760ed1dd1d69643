#pragma once

#include <QMainWindow>

namespace shell {

// The program's main window. For now it only carries the title; the menu, toolbar,
// icon desktop and status area come with the start sequence.
class EstoqueView : public QMainWindow {
    Q_OBJECT
public:
    explicit EstoqueView(QWidget* parent = nullptr);
};

} // namespace shell
