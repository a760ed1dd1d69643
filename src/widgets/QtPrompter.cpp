/*
 * Implements the prompter interface with modal Qt dialogs parented to the widget set through the
 * constructor or setParent. message shows an OK box, question asks Yes or No, and input and
 * password each read one line. Each call blocks until its dialog closes, and an empty title is
 * replaced with the default title.
 */
#include "widgets/QtPrompter.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace widgets {

namespace {

QMessageBox::Icon boxIcon(context::Prompter::Icon icon) {
    switch (icon) {
    case context::Prompter::Icon::Information:
        return QMessageBox::Information;
    case context::Prompter::Icon::Warning:
        return QMessageBox::Warning;
    case context::Prompter::Icon::Critical:
        return QMessageBox::Critical;
    case context::Prompter::Icon::Question:
        return QMessageBox::Question;
    case context::Prompter::Icon::None:
        break;
    }
    // None, and any value outside the listed cases, gives a box without an icon.
    return QMessageBox::NoIcon;
}

QString titleOr(const QString& title) {
    return title.isEmpty() ? QStringLiteral("TOLV") : title;
}

} // namespace

void QtPrompter::message(const QString& text, Icon icon, const QString& title) {
    QMessageBox box(boxIcon(icon), titleOr(title), text, QMessageBox::Ok, parent_);
    box.exec();
}

bool QtPrompter::question(const QString& text, bool defaultNo, const QString& title) {
    QMessageBox box(QMessageBox::Question, titleOr(title), text, QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    box.setDefaultButton(defaultNo ? no : yes);
    // Esc presses No, so closing the box without choosing counts as No.
    box.setEscapeButton(no);
    box.exec();
    // Only an explicit press of Yes returns true.
    return box.clickedButton() == yes;
}

std::optional<QString> QtPrompter::input(const QString& prompt, const QString& title,
                                         const QString& initial) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent_, titleOr(title), prompt, QLineEdit::Normal, initial, &ok);
    // Cancel gives no value, while OK on an empty line gives an empty string, so callers can tell
    // the two apart.
    if (!ok) return std::nullopt;
    return text;
}

std::optional<QString> QtPrompter::password(const QString& prompt, const QString& title) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, titleOr(title), prompt, QLineEdit::Password, {}, &ok);
    if (!ok) return std::nullopt;
    return text;
}

} // namespace widgets
