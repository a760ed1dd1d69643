/*
 * Builds the dialog for settling a cheque over a BaixaCheque model. It has a sequence field with a
 * find button, a read-only panel for the cheque found, the destination and send date, and the Sim,
 * Não and Sair buttons. The bindings link fields and labels to model members. Each button runs its
 * model event through bindings_.run, after which the widgets and Sim's enabled state follow the
 * model. Sair calls the model directly and then closes with accept.
 */
#include "finance/view/BaixaChequeView.h"

#include "finance/BaixaCheque.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

BaixaChequeView::BaixaChequeView(BaixaCheque& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(BaixaCheque::caption);
    setModal(true);

    auto* txtSequencia = new QLineEdit(this);
    txtSequencia->setObjectName(QStringLiteral("TxtSequencia"));
    // At most nine characters. The width fits ten zeros plus 16 pixels.
    txtSequencia->setMaxLength(9);
    txtSequencia->setFixedWidth(txtSequencia->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) +
                                16);
    auto* btnLocalizar = pushButton(QStringLiteral("BtnLocalizar"), QStringLiteral(" Localizar"));
    auto* find = new QHBoxLayout;
    find->addWidget(txtSequencia);
    find->addWidget(btnLocalizar);
    find->addStretch();

    // The cheque found, shown only.
    auto* shown = new QFrame(this);
    shown->setFrameShape(QFrame::StyledPanel);
    auto* details = new QFormLayout(shown);
    // Each label gets its object name here because the binding loop below finds the labels again
    // with findChild by these names.
    const auto label = [shown](const char* name) {
        auto* l = new QLabel(shown);
        l->setObjectName(QLatin1String(name));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000000")));
        return l;
    };
    // LblCliFor is made before the rows because it is the caption of the customer row. Its text
    // comes from the model, like the other labels.
    auto* lblCliFor = label("LblCliFor");
    details->addRow(QStringLiteral("Número:"), label("LblNumero"));
    details->addRow(QStringLiteral("Banco:"), label("LblBanco"));
    details->addRow(QStringLiteral("Agência:"), label("LblAgencia"));
    details->addRow(lblCliFor, label("LblCliente"));
    details->addRow(QStringLiteral("Valor:"), label("LblValor"));
    details->addRow(QStringLiteral("Nome de referência:"), label("LblNome"));
    details->addRow(QStringLiteral("Data de vencimento:"), label("LblDataVenc"));
    details->addRow(QStringLiteral("Bom para:"), label("LblBomPara"));

    auto* txtDestino = new QLineEdit(this);
    txtDestino->setObjectName(QStringLiteral("TxtDestino"));
    txtDestino->setMaxLength(30);
    auto* txtDataEnvio = new widgets::DateBox(this);
    txtDataEnvio->setObjectName(QStringLiteral("TxtDataEnvio"));
    // The width fits "00/00/00000" plus 16 pixels.
    txtDataEnvio->setFixedWidth(txtDataEnvio->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) +
                                16);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Sequência:"), find);
    form->addRow(shown);
    form->addRow(QStringLiteral("Destino:"), txtDestino);
    form->addRow(QStringLiteral("Data de envio:"), txtDataEnvio);

    auto* question = new QLabel(QStringLiteral("Confirma a baixa deste cheque?"), this);
    auto* btnSim = pushButton(QStringLiteral("BtnSim"), QStringLiteral(" Sim"));
    auto* btnNao = pushButton(QStringLiteral("BtnNao"), QStringLiteral(" Não"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral(" Sair"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(question);
    buttons->addWidget(btnSim);
    buttons->addWidget(btnNao);
    buttons->addStretch();
    buttons->addWidget(btnSair);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The tab order covers only the editable fields and buttons, not the display labels.
    chainTabOrder({txtSequencia, btnLocalizar, txtDestino, txtDataEnvio, btnSim, btnNao, btnSair});

    bindings_.bind(txtSequencia, &BaixaCheque::txtSequencia);
    // Each name must match one given to label above, since findChild looks the label up by its
    // object name.
    for (auto [name, member] :
         {std::pair{"LblNumero", &BaixaCheque::lblNumero}, std::pair{"LblBanco", &BaixaCheque::lblBanco},
          std::pair{"LblAgencia", &BaixaCheque::lblAgencia}, std::pair{"LblCliFor", &BaixaCheque::lblCliFor},
          std::pair{"LblCliente", &BaixaCheque::lblCliente}, std::pair{"LblValor", &BaixaCheque::lblValor},
          std::pair{"LblNome", &BaixaCheque::lblNome}, std::pair{"LblDataVenc", &BaixaCheque::lblDataVenc},
          std::pair{"LblBomPara", &BaixaCheque::lblBomPara}})
        bindings_.show(findChild<QLabel*>(QLatin1String(name)), member);
    bindings_.bind(txtDestino, &BaixaCheque::txtDestino);
    bindings_.bind(txtDataEnvio, &BaixaCheque::txtDataEnvio);
    // This binding only refreshes: after each event Sim is enabled as the model's btnSimEnabled
    // says.
    bindings_.custom({}, [this, btnSim] { btnSim->setEnabled(model_.btnSimEnabled); });

    connect(btnLocalizar, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnLocalizar(); }); });
    connect(btnSim, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnSim(); }); });
    connect(btnNao, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnNao(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] {
        model_.btnSair();
        accept();
    });
    widgets::FormKeys::install(this, true);

    // The widgets are filled from the model first, then the focus goes where the model's focus
    // asks.
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

} // namespace finance
