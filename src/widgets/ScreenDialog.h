#pragma once

#include <QDialog>
#include <QList>
#include <QPushButton>

#include <initializer_list>
#include <utility>

class QHBoxLayout;
class QLayout;
class QVBoxLayout;

namespace widgets {

// The base of every screen's view. While a screen is torn down its fields lose the focus
// and report "editing finished"; that is not the user leaving them, so before the
// children go every connection from them to the screen is cut.
class ScreenDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScreenDialog(QWidget* parent = nullptr) : QDialog(parent) {}
    ~ScreenDialog() override;

protected:
    // A button named as the screen's control; Enter presses the focused one, so none is default.
    QPushButton* pushButton(const QString& name, const QString& caption);
    // The OK / Cancelar pair: OK calls the view's `ok`, Cancelar rejects.
    template <class View> std::pair<QPushButton*, QPushButton*> okCancel(void (View::*ok)());
    // A row of buttons pushed to the right.
    QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);
    // The screen's own layout: the body above a right-aligned row of buttons.
    QVBoxLayout* bodyAndButtons(QLayout* body, std::initializer_list<QPushButton*> buttons);
    // Tab order through the widgets in turn; null ones (fields a screen leaves out) are passed over.
    void chainTabOrder(const QList<QWidget*>& widgets);
    // Moves the focus to the control the model named, if any, and clears the request.
    QWidget* focusAsAsked(QString& focus);

    // On first showing: every one-line field is widened to show as many characters as its
    // column holds (up to a sensible limit, and never past a width the screen set itself),
    // and the screen grows until its title fits, so neither shows a text cut short.
    void showEvent(QShowEvent* event) override;
    static constexpr int widestFieldChars = 40;

private:
    void fitTexts();
    bool fitted_ = false;
};

template <class View> std::pair<QPushButton*, QPushButton*> ScreenDialog::okCancel(void (View::*ok)()) {
    QPushButton* btnOK = pushButton(QStringLiteral("BtnOK"), QStringLiteral("OK"));
    QPushButton* btnCancelar = pushButton(QStringLiteral("BtnCancelar"), QStringLiteral("Cancelar"));
    connect(btnOK, &QPushButton::clicked, static_cast<View*>(this), ok);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    return {btnOK, btnCancelar};
}

} // namespace widgets
