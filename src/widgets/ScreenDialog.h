#pragma once

#include <QDialog>

namespace widgets {

// The base of every screen's view. While a screen is torn down its fields lose the focus
// and report "editing finished"; that is not the user leaving them, so before the
// children go every connection from them to the screen is cut.
class ScreenDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScreenDialog(QWidget* parent = nullptr) : QDialog(parent) {}
    ~ScreenDialog() override;
};

} // namespace widgets
