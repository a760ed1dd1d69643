#include "widgets/ComboList.h"

#include <QLineEdit>

namespace widgets {

ComboList::ComboList(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // A chosen item longer than the box shows its start ("24 - FERRAMENTAS..."), where its
    // code is, not its end.
    connect(this, &QComboBox::currentTextChanged, this, [this] {
        if (lineEdit() && !lineEdit()->hasFocus()) lineEdit()->setCursorPosition(0);
    });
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
    if (lineEdit()) lineEdit()->setCursorPosition(0);
}

} // namespace widgets
