#pragma once

#include "widgets/ScreenDialog.h"

#include <QStringList>

class QLabel;
class QScrollBar;

namespace context {
struct AppContext;
class Prompter;
} // namespace context
namespace shell {} // namespace shell

namespace reports {

class ListDocument;
class LstRel;
class ListCanvas;

// The listing viewer: the title, the headings and the rows that fit (up to 30) in the
// list's colours, with the scroll bar `BarLstRel`. The keyboard moves, searches, chooses
// (Enter) and closes (Esc); "Imprimir" prints the list on a printer the user picks.
class LstRelView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    LstRelView(LstRel& model, context::Prompter& prompter, QWidget* parent = nullptr);

    // Shows a list modally: the chosen row's texts, or {"ESC"}.
    static QStringList choose(context::AppContext& ctx, const ListDocument& list, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class ListCanvas;
    // After any movement: the scroll bar follows the model and the rows are drawn again.
    void refresh();
    void chooseCurrent();
    void closeWithoutChoice();
    void print();

    LstRel& model_;
    context::Prompter& prompter_;
    QLabel* lblTitulo_;
    ListCanvas* canvas_;
    QScrollBar* barLstRel_;
    bool syncing_ = false;
};

} // namespace reports
