/*
 * Builds the screen shared by the small registers from the model's Register description. At the
 * top is a code box, or a label when the model assigns a sequence number. Below it is one widget
 * per field, chosen by the field's kind, then the entries grid and the command buttons. fields_
 * and noOptions_ are filled in field order, so a widget's position in them is the model's field
 * index. eventFilter uses that position to turn focus and F1 events into the model's enter, leave
 * and pick calls. Custom bindings refresh the button states, grid rows and list entries, each only
 * when it changed. Construction ends by entering the code as if the user had.
 */
#include "catalogue/view/CadastroView.h"

#include "catalogue/Cadastro.h"
#include "widgets/CodeBox.h"
#include "widgets/ComboList.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace catalogue {

namespace {

using Kind = RegisterField::Kind;

} // namespace

CadastroView::CadastroView(Cadastro& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(model_.title);
    setModal(true);
    const Register& reg = model_.description();

    auto* form = new QFormLayout;
    // With a sequence key the model supplies the number, so only a label is shown. Otherwise the
    // code is an editable box, filtered for F1 and focus, whose editingFinished leaves the code.
    if (model_.sequenceKey()) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("LblSequencia"));
        code_ = label;
        form->addRow(QStringLiteral("Seq:"), label);
    } else {
        auto* box = new widgets::CodeBox(reg.keyWidth, this);
        box->setObjectName(QStringLiteral("TxtCodigo"));
        box->setMaximumWidth(90);
        code_ = box;
        form->addRow(QStringLiteral("Código:"), box);
        box->installEventFilter(this);
        connect(box, &QLineEdit::editingFinished, this,
                [this] { bindings_.run([this] { model_.leaveTxtCodigo(); }); });
    }

    // Tab order starts from the code box. With a sequence label there is nothing to chain from
    // until the first field.
    QWidget* previous = model_.sequenceKey() ? nullptr : code_;
    for (qsizetype i = 0; i < reg.fields.size(); ++i) {
        const RegisterField& f = reg.fields[i];
        const int index = int(i);
        QWidget* widget = nullptr;
        QRadioButton* no = nullptr;
        switch (f.kind) {
        case Kind::Text: {
            auto* edit = new QLineEdit(this);
            if (f.maxLength > 0) edit->setMaxLength(f.maxLength);
            if (!f.inputMask.isEmpty()) edit->setInputMask(f.inputMask);
            // Only Text fields report leaving through editingFinished. List fields do it on
            // FocusOut in eventFilter, and Memo and Option fields never report leaving.
            connect(edit, &QLineEdit::editingFinished, this,
                    [this, index] { bindings_.run([this, index] { model_.leaveField(index); }); });
            widget = edit;
            break;
        }
        case Kind::Memo: {
            auto* memo = new QPlainTextEdit(this);
            memo->setTabChangesFocus(true);
            memo->setMinimumHeight(120);
            widget = memo;
            break;
        }
        case Kind::List: {
            auto* list = new widgets::ComboList(this);
            list->setMinimumWidth(160);
            widget = list;
            break;
        }
        case Kind::Option: {
            auto* box = new QWidget(this);
            auto* row = new QHBoxLayout(box);
            row->setContentsMargins(0, 0, 0, 0);
            // QList::value gives an empty string when optionText has fewer than two entries, so a
            // missing caption leaves a button without text instead of reading past the list.
            auto* yes = new QRadioButton(f.optionText.value(0), box);
            yes->setObjectName(f.control);
            no = new QRadioButton(f.optionText.value(1), box);
            // OptEntrada pairs with OptSaida. Any other control gets "Nao" appended, so a control
            // named OptX has its no button named OptXNao.
            no->setObjectName(f.control == QLatin1String("OptEntrada") ? QStringLiteral("OptSaida")
                                                                       : f.control + QStringLiteral("Nao"));
            // The group makes the two buttons exclusive within this field, independent of other
            // Option fields on the form.
            auto* group = new QButtonGroup(box);
            group->addButton(yes);
            group->addButton(no);
            row->addWidget(yes);
            row->addWidget(no);
            row->addStretch();
            // The yes button stands for the field in fields_. The whole box row is added here,
            // because the form row is not the button alone.
            widget = yes;
            form->addRow(f.caption, box);
            break;
        }
        }
        // Option fields already added their row above and keep their own object names.
        if (f.kind != Kind::Option) {
            widget->setObjectName(f.control);
            form->addRow(f.caption, widget);
        }
        widget->installEventFilter(this);
        fields_ << widget;
        // A null entry is stored for non-Option fields, so noOptions_ stays index-aligned with
        // fields_.
        noOptions_ << no;
        if (previous) setTabOrder(previous, widget);
        // After an Option field, Tab continues from its no button, so both buttons stay in the
        // chain.
        previous = no ? no : widget;
    }

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setColumns(reg.gridHeaders, reg.gridWidths);
    grdLst_->setMinimumWidth(300);
    connect(grdLst_, &widgets::Grid::rowChosen, this,
            [this](int row) { bindings_.run([this, row] { model_.chooseGrdLst(row); }); });

    auto* btnNovo = pushButton(QStringLiteral("BtnNovo"), QStringLiteral("&Novo"));
    btnIncluir_ = pushButton(QStringLiteral("BtnIncluir"), QStringLiteral("&Incluir"));
    btnAlterar_ = pushButton(QStringLiteral("BtnAlterar"), QStringLiteral("&Alterar"));
    btnExcluir_ = pushButton(QStringLiteral("BtnExcluir"), QStringLiteral("&Excluir"));
    auto* btnListaCod = pushButton(QStringLiteral("BtnListaCod"), QStringLiteral("&Listagem"));
    btnListaCod->setEnabled(model_.hasListing());
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnNovo, btnIncluir_, btnAlterar_, btnExcluir_, btnListaCod, btnSair})
        buttons->addWidget(button);
    // Index 5 is just before Sair, so the stretch pushes Sair to the right edge.
    buttons->insertStretch(5);
    // previous is the last field's widget, or the code box when the register has no fields.
    chainTabOrder({previous, btnNovo, btnIncluir_, btnAlterar_, btnExcluir_, btnListaCod, btnSair, grdLst_});

    connect(btnNovo, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnNovo(); }); });
    connect(btnIncluir_, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnIncluir(); }); });
    connect(btnAlterar_, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnAlterar(); }); });
    connect(btnExcluir_, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnExcluir(); }); });
    connect(btnListaCod, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnListaCod(); }); });
    connect(btnSair, &QPushButton::clicked, this, &CadastroView::reject);

    auto* top = new QHBoxLayout;
    top->addLayout(form, 3);
    top->addWidget(grdLst_, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    widgets::FormKeys::install(this, true);
    resize(840, 460);

    // The title is reread from the model on each refresh, so the model can retitle the screen.
    bindings_.custom({}, [this] { setWindowTitle(model_.title); });
    // The code widget's real type decides the binding: the box is bound both ways, the label only
    // shows the code.
    if (auto* box = qobject_cast<QLineEdit*>(code_))
        bindings_.bind(box, &Cadastro::txtCodigo);
    else
        bindings_.show(static_cast<QLabel*>(code_), &Cadastro::txtCodigo);
    for (qsizetype i = 0; i < fields_.size(); ++i)
        bindField(int(i), fields_[i], noOptions_[i]);
    bindings_.custom({}, [this] {
        btnIncluir_->setEnabled(model_.incluirEnabled);
        btnAlterar_->setEnabled(model_.alterarEnabled);
        btnExcluir_->setEnabled(model_.excluirEnabled);
        // Rows are handed to the grid only when they differ from the last copy shown, so an
        // unchanged list is not reloaded.
        if (model_.grdLst != shownRows_) {
            shownRows_ = model_.grdLst;
            grdLst_->setRows(shownRows_);
        }
    });

    bindings_.fromModel();
    if (!model_.sequenceKey()) {
        // The screen opens on the code, which counts as entering it.
        code_->setFocus();
        bindings_.run([this] { model_.enterTxtCodigo(); });
        // Selecting the code lets the first keystroke replace it.
        static_cast<QLineEdit*>(code_)->selectAll();
    } else if (!fields_.isEmpty()) {
        fields_.first()->setFocus();
    }
}

bool CadastroView::eventFilter(QObject* watched, QEvent* event) {
    // F1 in the code box opens the listing only when the register has one. Otherwise the event
    // falls through, and since code_ is not in fields_ it reaches the default handling.
    if (watched == code_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 && model_.hasListing()) {
        bindings_.run([this] { model_.btnListaCod(); });
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        // pickField decides whether F1 means anything for this field. When it returns false the
        // key goes on to normal processing.
        if (const int index = int(fields_.indexOf(static_cast<QWidget*>(watched))); index >= 0) {
            bool picked = false;
            bindings_.run([this, index, &picked] { picked = model_.pickField(index); });
            if (picked) return true;
        }
    }
    if (watched == code_ && userEntered(event)) {
        // After the focus change has settled, so a message box does not open inside it.
        QTimer::singleShot(0, this, [this] {
            bindings_.run([this] { model_.enterTxtCodigo(); });
            static_cast<QLineEdit*>(code_)->selectAll();
        });
    } else if (const int index = int(fields_.indexOf(static_cast<QWidget*>(watched))); index >= 0) {
        if (userEntered(event)) {
            QTimer::singleShot(0, this, [this, index] {
                // Entering the first field calls enterData rather than enterField(0), so the model
                // can treat reaching the data as a step of its own.
                if (index == 0)
                    bindings_.run([this] { model_.enterData(); });
                else
                    bindings_.run([this, index] { model_.enterField(index); });
            });
        } else if (event->type() == QEvent::FocusOut &&
                   model_.description().fields[index].kind == Kind::List) {
            bindings_.run([this, index] { model_.leaveField(index); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CadastroView::bindField(int index, QWidget* widget, QRadioButton* no) {
    // The lambda returns a reference into model.fields by index, so fields needs an entry for
    // every field the description lists.
    const auto value = [index](Cadastro& m) -> QString& { return m.fields[index]; };
    switch (model_.description().fields[index].kind) {
    case Kind::Text:
        bindings_.bind(static_cast<QLineEdit*>(widget), value, Bindings<Cadastro>::WhenChanged);
        break;
    case Kind::Memo:
        bindings_.bind(static_cast<QPlainTextEdit*>(widget), value);
        break;
    case Kind::List: {
        auto* list = static_cast<widgets::ComboList*>(widget);
        // The entries first, so that the text finds its own.
        bindings_.custom({}, [this, index, list] {
            // When the count of lists changes, every cached entry is reset to empty, so every
            // combo is refilled on the next comparison.
            if (shownLists_.size() != model_.lists.size())
                shownLists_ = QList<QStringList>(model_.lists.size());
            if (shownLists_[index] != model_.lists[index]) {
                shownLists_[index] = model_.lists[index];
                list->setItems(model_.lists[index]);
            }
        });
        bindings_.bind(list, value);
        break;
    }
    case Kind::Option: {
        auto* yes = static_cast<QRadioButton*>(widget);
        bindings_.custom(
            [this, index, yes] {
                // Option values are stored as "1" or "0".
                model_.fields[index] = yes->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            },
            [this, index, yes, no] {
                // Any value other than "1" checks the no button, so an empty field shows as no.
                yes->setChecked(model_.fields[index] == QLatin1String("1"));
                no->setChecked(model_.fields[index] != QLatin1String("1"));
            });
        break;
    }
    }
}

} // namespace catalogue
