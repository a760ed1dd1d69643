#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace widgets {
class ColumnList;
class ComboList;
class NumberBox;
} // namespace widgets

namespace sales {

class Balcao;

// The counter sale as the till shows it: the item being typed on top, the sale's lines with
// the product's picture and the large total beside them, the customer, the payment and the
// discount below, the commands at the bottom. Worked from the keyboard: the function keys
// reach every part of the sale, Enter reads a code and includes the item, Esc opens the
// drawer (it never closes the screen, which only closes with the sale closed or empty).
class BalcaoView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit BalcaoView(Balcao& model, QWidget* parent = nullptr);
    ~BalcaoView() override;

    // A product's picture at its size, or fitted into most of the screen, titled with its
    // description.
    static void showPicture(const QString& path, const QString& title, QWidget* parent);

    // Closing asks the model first; a sale with value is not left behind.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fields into the model, the event, the model back, the focus where it asked; the focus
    // moved meanwhile is not the user leaving a field. Closes once the model says so.
    void run(const std::function<void()>& event);
    // Runs after the focus change that asked for it has settled (a message box must not
    // open inside it).
    void post(const std::function<void()>& event);
    // The function keys, Esc and Enter of the till; true when the key was used.
    bool tillKey(QWidget* widget, int key);
    void showList();
    // The description column fills the list's width: wider on a large screen, narrower on a
    // small one, so that the quantities and prices stay in sight.
    void fitDescription();
    void showPicture();
    void moveTo(QWidget* field);

    Balcao& model_;
    Bindings<Balcao> bindings_;
    QLineEdit* txtCodigo_;
    QCheckBox* chkCodBarra_;
    widgets::NumberBox* txtQuant_;
    QLineEdit* txtDescricao_;
    widgets::NumberBox* txtPreco_;
    widgets::ComboList* cmbPreco_;
    QLabel* imgImagem_;
    widgets::ColumnList* lstSaidas_;
    QLineEdit* txtCliente_;
    widgets::ComboList* txtTipoPgto_;
    widgets::ComboList* txtTipoPgto2_;
    widgets::NumberBox* txtRecebido_;
    widgets::NumberBox* txtRecebido2_;
    QLineEdit* txtDadosPgto_;
    widgets::NumberBox* txtDesconto_;
    QRadioButton* optValor_;
    QRadioButton* optPerc_;
    qsizetype shownRows_ = 0;
    QString shownPicture_;
    bool shown_ = false;
    bool moving_ = false;
    bool busy_ = false;
    bool closing_ = false;
    QList<std::function<void()>> pending_;
};

} // namespace sales
