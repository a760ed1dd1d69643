#pragma once

#include <QComboBox>

namespace widgets {

// A list to choose from that also takes typing (e.g. "001-ABERTURA DE CAIXA"). A text longer
// than the box shows its start.
class ComboList : public QComboBox {
    Q_OBJECT
public:
    explicit ComboList(QWidget* parent = nullptr);
    void setItems(const QStringList& items);
    QString text() const { return currentText(); }
    void setText(const QString& text);
};

} // namespace widgets
