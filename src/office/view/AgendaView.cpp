/*
 * Builds the telephone book dialog over an Agenda model. It has five entry fields with the Gravar,
 * Novo, Excluir and Sair buttons, then a search box and the grid of entries, with a notice laid
 * over the grid. bindings_ ties each field to its model member, and a custom step copies the grid
 * rows and lblVazio. User actions reach model methods through bindings_.run, and
 * bindings_.fromModel fills everything once before the dialog opens.
 */
#include "office/view/AgendaView.h"

#include "office/Agenda.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace office {

AgendaView::AgendaView(Agenda& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(Agenda::caption);
    setModal(true);

    // Each field gets its object name and a length limit, so no more characters than the limit can
    // be typed.
    const auto line = [this](const char* name, int maxLength) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(maxLength);
        return edit;
    };
    txtNome_ = line("TxtNome", 70);
    txtFone1_ = line("TxtFone1", 50);
    txtFone2_ = line("TxtFone2", 50);
    txtCelular_ = line("TxtCelular", 50);
    txtEmail_ = line("TxtEmail", 50);
    txtProcura_ = line("TxtProcura", 70);
    txtProcura_->setPlaceholderText(QStringLiteral("parte do nome"));
    txtProcura_->setClearButtonEnabled(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nome:"), txtNome_);
    form->addRow(QStringLiteral("Telefone 1:"), txtFone1_);
    form->addRow(QStringLiteral("Telefone 2:"), txtFone2_);
    form->addRow(QStringLiteral("Celular:"), txtCelular_);
    form->addRow(QStringLiteral("E-mail:"), txtEmail_);

    auto* btnNovo = pushButton(QStringLiteral("BtnNovo"), QStringLiteral("&Novo"));
    auto* btnGravar = pushButton(QStringLiteral("BtnGravar"), QStringLiteral("&Gravar"));
    auto* btnExcluir = pushButton(QStringLiteral("BtnExcluir"), QStringLiteral("&Excluir"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnGravar, btnNovo, btnExcluir})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnSair);

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Procurar nome:"), this));
    search->addWidget(txtProcura_, 1);

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setColumns({QStringLiteral("Nome"), QStringLiteral("Telefone 1"), QStringLiteral("Telefone 2"),
                         QStringLiteral("Celular"), QStringLiteral("E-mail")},
                        {0, 14, 14, 14, 22});
    // The notice is a child of the grid; its text comes from model_.lblVazio on every custom
    // refresh.
    lblVazio_ = new widgets::EmptyNotice(grdLst_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addLayout(search);
    layout->addWidget(grdLst_, 1);

    // Tab runs through the form and its buttons before the search box and the list.
    chainTabOrder({txtNome_, txtFone1_, txtFone2_, txtCelular_, txtEmail_, btnGravar, btnNovo, btnExcluir,
                   btnSair, txtProcura_, grdLst_});

    bindings_.bind(txtNome_, &Agenda::txtNome);
    bindings_.bind(txtFone1_, &Agenda::txtFone1);
    bindings_.bind(txtFone2_, &Agenda::txtFone2);
    bindings_.bind(txtCelular_, &Agenda::txtCelular);
    bindings_.bind(txtEmail_, &Agenda::txtEmail);
    // The search box is the only binding given Bindings<Agenda>::Quietly.
    bindings_.bind(txtProcura_, &Agenda::txtProcura, Bindings<Agenda>::Quietly);
    bindings_.custom({}, [this] {
        // setRows runs only when the rows differ from the copy last given to the grid.
        if (model_.grdLst != shownRows_) {
            shownRows_ = model_.grdLst;
            grdLst_->setRows(shownRows_);
        }
        lblVazio_->setNotice(model_.lblVazio);
    });

    // Leaving the name field, by Return or by focus loss, is passed to the model.
    connect(txtNome_, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtNome(); }); });
    // The search reaches the model on every keystroke, not when the field is left, so the list
    // follows the typing.
    connect(txtProcura_, &QLineEdit::textChanged, this,
            [this] { bindings_.run([this] { model_.changeTxtProcura(); }); });
    connect(grdLst_, &widgets::Grid::rowChosen, this,
            [this](int row) { bindings_.run([this, row] { model_.chooseGrdLst(row); }); });
    connect(btnNovo, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnNovo(); }); });
    connect(btnGravar, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnGravar(); }); });
    connect(btnExcluir, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnExcluir(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    widgets::FormKeys::install(this, true);

    resize(760, 520);
    bindings_.fromModel();
    // The name field gets the first focus.
    txtNome_->setFocus();
}

} // namespace office
