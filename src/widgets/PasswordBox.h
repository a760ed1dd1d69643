#pragma once

#include <QLineEdit>

namespace widgets {

// A password typed as "*"; setShown(true) shows it in clear (the "Mostrar senha" box).
class PasswordBox : public QLineEdit {
    Q_OBJECT
public:
    explicit PasswordBox(QWidget* parent = nullptr);
    void setShown(bool shown);
};

} // namespace widgets
