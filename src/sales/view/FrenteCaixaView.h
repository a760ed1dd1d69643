#pragma once

#include "widgets/ScreenDialog.h"

#include <QList>
#include <QPixmap>

#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace widgets {
class ColumnList;
class NumberBox;
} // namespace widgets

namespace sales {

class FrenteCaixa;

// The checkout front as the till shows it, filling the screen: the item being scanned on
// top with its total, the sale's lines, and beside them the last item and the total in
// large letters, the cupom, the clock and the product's picture; the workstation's picture
// behind it all when one is set. Worked from the keyboard: Enter reads a code and includes
// the item, the function keys reach every command, and the screen only closes with the sale
// closed or empty.
class FrenteCaixaView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit FrenteCaixaView(FrenteCaixa& model, QWidget* parent = nullptr);
    ~FrenteCaixaView() override;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void run(const std::function<void()>& event);
    void post(const std::function<void()>& event);
    bool tillKey(QWidget* widget, int key);
    void showList();
    // The description column fills the list's width, so the prices stay in sight.
    void fitDescription();
    void showPicture();
    void moveTo(QWidget* field);

    FrenteCaixa& model_;
    Bindings<FrenteCaixa> bindings_;
    QLineEdit* txtCodigo_;
    widgets::NumberBox* txtQuant_;
    QLineEdit* txtDescricao_;
    widgets::NumberBox* txtPreco_;
    QLabel* imgImagem_;
    widgets::ColumnList* lstSaidas_;
    widgets::NumberBox* txtDesconto_;
    QRadioButton* optValor_;
    QRadioButton* optPerc_;
    QTimer* clock_;
    QPixmap background_;
    QList<QStringList> shownRows_;
    QString shownPicture_;
    bool moving_ = false;
    bool busy_ = false;
    bool closing_ = false;
    QList<std::function<void()>> pending_;
};

} // namespace sales
