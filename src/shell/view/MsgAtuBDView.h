#pragma once

#include <QDialog>

class QLabel;

namespace shell {

class MsgAtuBD;

// The window shown while the database is upgraded. It is not modal: the upgrade runs on and
// calls step() with each progress text, which repaints the window.
class MsgAtuBDView : public QDialog {
    Q_OBJECT
public:
    explicit MsgAtuBDView(MsgAtuBD& model, QWidget* parent = nullptr);

    // A progress text of the upgrade: shown at once.
    void step(const QString& text);

protected:
    // The window closes when the upgrade is done, not before.
    void reject() override {}

private:
    MsgAtuBD& model_;
    QLabel* lblStatus_;
};

} // namespace shell
