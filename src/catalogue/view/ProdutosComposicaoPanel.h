#pragma once

#include "widgets/ScreenDialog.h"

#include <QGroupBox>
#include <QList>
#include <QStringList>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace widgets {
class Grid;
}

namespace catalogue {

class ProdutosComposicao;

// The composition panel of the product screen, bound to ProdutosComposicao: the kit box, the
// component's code and quantity, the grid of lines and the kit's cost. F1 in the code opens
// the product picker; Ctrl+Delete in the grid removes the line. Its events run through the
// screen, which copies every field in before them and back after, and moves the focus.
class ProdutosComposicaoPanel : public QGroupBox {
    Q_OBJECT
public:
    using Event = std::function<void()>;
    using Runner = std::function<void(const Event&)>;

    ProdutosComposicaoPanel(ProdutosComposicao& model, Runner run, QWidget* parent);

    // The fields whose entering and leaving the screen passes on to the model by name.
    QList<QWidget*> watchedFields() const;
    // The panel's stops for Enter and Tab, in order.
    QList<QWidget*> tabOrder() const;

    // The panel's fields into the model and back; the screen runs these around its events.
    void toModel() const { bindings_.toModel(); }
    void fromModel() const { bindings_.fromModel(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* line(const char* name, int maxLength);
    QLabel* label(const char* name);
    QPushButton* button(const char* name, const QString& caption, bool takesFocus);
    void buildGrid();
    void layOut();
    void bindFields();

    ProdutosComposicao& model_;
    widgets::ScreenDialog::Bindings<ProdutosComposicao> bindings_;
    Runner run_;
    QCheckBox* chkComposicao_;
    QLineEdit* txtCodigo2_;
    QPushButton* btnListaPro2_;
    QLabel *lblDescComp_, *lblUnidade_;
    QLineEdit* txtQuantidade2_;
    QPushButton *btnIncluir2_, *btnExcluir2_;
    QLineEdit* txtCasas_;
    widgets::Grid* grdLst2_ = nullptr;
    QLabel *lblCustoCaption_, *lblCusto_;
    QList<QStringList> shownRows_;
};

} // namespace catalogue
