#include "shell/view/EstoqueView.h"

namespace shell {

EstoqueView::EstoqueView(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("TOLV"));
    resize(1024, 700);
}

} // namespace shell
