/*
 * Builds the modal cheque search dialog and ties it to a ConsultaCheques model through bindings_.
 * It has four check boxes for situation and kind, four exclusive search-key options, a search text
 * and a fourteen-column grid. Each user action calls one model method inside bindings_.run. Typing
 * restarts a single-shot timer, so buscar runs only once the typing pauses. A click on a box or
 * option stops that timer and calls the model at once. A custom binding pushes the model's chosen
 * option and rows back to the widgets.
 */
#include "finance/view/ConsultaChequesView.h"

#include "finance/ConsultaCheques.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace finance {

ConsultaChequesView::ConsultaChequesView(ConsultaCheques& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(model_.caption);
    setModal(true);

    // The helper gives each box its object name along with its caption, and reads the caption as
    // UTF-8.
    const auto check = [this](const char* name, const char* caption) {
        auto* box = new QCheckBox(QString::fromUtf8(caption), this);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    auto* chkAtivos = check("ChkAtivos", "Ativos");
    auto* chkBaixados = check("ChkBaixados", "Baixados");
    auto* chkReceber = check("ChkReceber", "A receber");
    auto* chkPagar = check("ChkPagar", "A pagar");

    auto* keys = new QGroupBox(QStringLiteral("Pesquisar por"), this);
    auto* group = new QButtonGroup(this);
    auto* keyRow = new QHBoxLayout(keys);
    QList<QRadioButton*> options;
    // The two arrays are parallel. Index i is also the id the group reports through idClicked and
    // the position model_.tipoListCheque picks from options, so both arrays must keep the same
    // order.
    const char* const names[] = {"OptNumero", "OptAgencia", "OptCliente", "OptNome"};
    const char* const captions[] = {"Número", "Agência", "Cliente/Fornecedor", "Nome de referência"};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(captions[i]), keys);
        option->setObjectName(QLatin1String(names[i]));
        group->addButton(option, i);
        keyRow->addWidget(option);
        options << option;
    }

    auto* txtDescricao = new QLineEdit(this);
    txtDescricao->setObjectName(QStringLiteral("TxtDescricao"));
    txtDescricao->setMaxLength(70);
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral(" Sair"));

    auto* boxes = new QHBoxLayout;
    for (QCheckBox* box : {chkAtivos, chkBaixados, chkReceber, chkPagar})
        boxes->addWidget(box);
    boxes->addSpacing(16);
    boxes->addWidget(keys);
    boxes->addStretch();
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Pesquisar:"), this));
    search->addWidget(txtDescricao, 1);
    search->addWidget(btnSair);

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    // The second list holds one width per header, fourteen in all, in header order.
    grdLst_->setColumns({QStringLiteral("Seq"), QStringLiteral("Número"), QStringLiteral("Banco"),
                         QStringLiteral("Agência"), QStringLiteral("Conta"),
                         QStringLiteral("Cliente/Fornecedor"), QStringLiteral("Nome de referência"),
                         QStringLiteral("Data inclusão"), QStringLiteral("Data venc."),
                         QStringLiteral("Bom para"), QStringLiteral("Valor"), QStringLiteral("Data baixa"),
                         QStringLiteral("Destino"), QStringLiteral("Data envio")},
                        {6, 8, 5, 7, 9, 0, 16, 10, 10, 10, 11, 10, 12, 10});
    // Counting Seq as column 0, column 10 is Valor.
    grdLst_->alignRight(10);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(search);
    layout->addWidget(grdLst_, 1);
    // The chain starts at the search text, then the grid, then the boxes and options in the order
    // they are laid out.
    chainTabOrder({txtDescricao, grdLst_, chkAtivos, chkBaixados, chkReceber, chkPagar, options[0],
                   options[1], options[2], options[3], btnSair});

    using Refresh = Bindings<ConsultaCheques>::Refresh;
    bindings_.bind(chkAtivos, &ConsultaCheques::chkAtivos, Refresh::Silently);
    bindings_.bind(chkBaixados, &ConsultaCheques::chkBaixados, Refresh::Silently);
    bindings_.bind(chkReceber, &ConsultaCheques::chkReceber, Refresh::Silently);
    bindings_.bind(chkPagar, &ConsultaCheques::chkPagar, Refresh::Silently);
    bindings_.bind(txtDescricao, &ConsultaCheques::txtDescricao, Refresh::Quietly);
    // With no first function, nothing is copied from the widgets to the model here; the second
    // function only shows the model.
    bindings_.custom({}, [this, options] {
        // The blocker keeps setChecked from emitting the button's signals. QList::value returns
        // nullptr for an index outside 0..3, for example a tipoListCheque of -1, and then no
        // option is checked.
        const QSignalBlocker quiet(options.value(model_.tipoListCheque));
        if (QRadioButton* chosen = options.value(model_.tipoListCheque)) chosen->setChecked(true);
        // The grid is reloaded only when the model's rows differ from the last ones shown, so a
        // refresh that leaves the rows alone keeps the grid as it is.
        if (model_.grdLst == shownRows_) return;
        shownRows_ = model_.grdLst;
        grdLst_->setRows(shownRows_);
    });

    // Typing waits for a pause before it searches.
    timer_.setSingleShot(true);
    // The pause length comes from the model's waitMs.
    timer_.setInterval(ConsultaCheques::waitMs);
    // textEdited fires only for user edits, not for text the bindings set. Each key restarts the
    // timer, so three keys typed in quick succession start a single search, waitMs after the
    // third.
    connect(txtDescricao, &QLineEdit::textEdited, this, [this] { timer_.start(); });
    connect(&timer_, &QTimer::timeout, this, [this] { bindings_.run([this] { model_.buscar(); }); });
    for (QCheckBox* box : {chkAtivos, chkBaixados, chkReceber, chkPagar})
        connect(box, &QCheckBox::clicked, this, [this] {
            // Stopping the timer keeps a pending text search from running again after this click's
            // own model call.
            timer_.stop();
            bindings_.run([this] { model_.clickChk(); });
        });
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        timer_.stop();
        bindings_.run([this, id] { model_.clickOpt(id); });
    });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::accept);
    widgets::FormKeys::install(this, true);

    resize(1280, 620);
    // The widgets first take the model's state, then focus goes where the bindings say.
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

} // namespace finance
