#pragma once

#include "widgets/ScreenDialog.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTableView;

namespace widgets {
class ComboList;
class NumberBox;
} // namespace widgets

namespace catalogue {

class Produtos;
class ProdutosComposicaoPanel;

// The product register. Show it after Produtos::load(); it closes at once when the model
// refused to open (the message was shown by then).
class ProdutosView : public widgets::ScreenDialog {
    Q_OBJECT
public:
    explicit ProdutosView(Produtos& model, QWidget* parent = nullptr);
    ~ProdutosView() override;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ListModel; // the rows of GrdLst
    using Event = std::function<void()>;
    // A part of the screen below the form: its layout and its stops for Enter and Tab.
    struct Area {
        QLayout* layout;
        QList<QWidget*> order;
    };

    // The screen's parts, each returning its stops for Enter and Tab in order. The form's
    // rows go into `form`.
    QList<QWidget*> addCodes(QGridLayout* form);
    QList<QWidget*> addClassification(QGridLayout* form);
    QList<QWidget*> addSupplier(QGridLayout* form);
    QList<QWidget*> addPrices(QGridLayout* form);
    QList<QWidget*> addStock(QGridLayout* form);
    QList<QWidget*> addPicture(QGridLayout* form);
    QList<QWidget*> buildTaxPanel();
    Area buildProductList();
    Area buildCommands();
    void layOut(QGridLayout* form, QLayout* listFooter, QLayout* buttons);
    // Runs a model event through the bindings: the fields copied in before it and back after,
    // then the focus moved where the model asked; events the user caused meanwhile run after.
    void run(const Event& event);
    // A focus change is handled once it has settled, and dropped when the model has moved
    // the focus elsewhere meanwhile.
    void post(const Event& event);
    // The focus goes where the model asked only when that control can take it (shown and
    // enabled); the request is dropped otherwise.
    void moveFocusAsAsked();
    void showHeadings(); // what the fields' texts depend on: title, captions, decimals, lists
    void showRest();     // the count, states, list of products and picture, after the fields
    void showLists();
    void showStates(); // what is enabled, locked and shown
    void showPicture();
    void openPicture();
    void chooseImage();

    QLabel* caption(const QString& text);
    // Several controls in one cell of the form.
    QWidget* row(std::initializer_list<QWidget*> widgets, bool stretch = false);
    // The model hears entering and leaving `field` by its name.
    void watch(QWidget* field);
    // A text field bound to `member` (refreshed only when the text differs, so a selection
    // stays) whose entering and leaving the model hears.
    template <class Edit> Edit* bind(Edit* edit, QString Produtos::*member);
    QLineEdit* line(const char* name, QString Produtos::*member, int maxLength);
    widgets::NumberBox* number(const char* name, QString Produtos::*member);
    widgets::ComboList* list(const char* name, QString Produtos::*member);
    QCheckBox* check(const char* name, const QString& caption, bool Produtos::*member);
    QLabel* label(const char* name, QString Produtos::*member);
    QPushButton* button(const char* name, const QString& caption, void (Produtos::*event)(),
                        bool takesFocus = true);

    Produtos& model_;
    Bindings<Produtos> bindings_;
    QHash<QObject*, QString> watched_; // the fields whose entering and leaving the model hears
    QList<QStringList> shownLists_;

    QLineEdit* code_ = nullptr;
    QLineEdit *barcode_ = nullptr, *quantInicial_ = nullptr, *calcular_ = nullptr;
    QLineEdit* supplier_ = nullptr; // TxtFornecedor: F1 opens the supplier picker
    QList<QWidget*> priceBoxes_, quantityBoxes_;
    QLabel *lblPcCaption_ = nullptr, *lblPvCaption_ = nullptr, *imgImagem_ = nullptr;
    QLabel *lblTotalItens_ = nullptr, *lblImpostos_ = nullptr;
    QPushButton *btnIncluir_ = nullptr, *btnAlterar_ = nullptr, *btnExcluir_ = nullptr, *btnLock_ = nullptr;
    QGroupBox* fraImpostos_ = nullptr;
    ProdutosComposicaoPanel* composition_ = nullptr;
    QTableView* grdLst_ = nullptr;
    ListModel* rows_ = nullptr;
    int shownRevision_ = -1;
    QString shownPicture_;

    int generation_ = 0;  // grows whenever the model moves the focus
    bool busy_ = false;   // a model event is running (a message box may be open)
    bool moving_ = false; // the focus is being moved for the model
    bool closing_ = false;
    QList<std::pair<int, Event>> deferred_;
};

} // namespace catalogue
