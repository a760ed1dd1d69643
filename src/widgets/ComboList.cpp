#include "widgets/ComboList.h"

#include <QLineEdit>

namespace widgets {

ComboList::ComboList(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
}

void ComboList::setItems(const QStringList& items) {
    const QString current = currentText();
    clear();
    addItems(items);
    setText(current);
}

void ComboList::setText(const QString& text) {
    const int index = findText(text);
    if (index >= 0)
        setCurrentIndex(index);
    else
        setEditText(text);
}

} // namespace widgets
