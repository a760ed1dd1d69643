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

// Focus given back by a closing message box is not the user entering the field.
bool userEntered(QEvent* event) {
    if (event->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

CadastroView::CadastroView(Cadastro& model, QWidget* parent) : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(model_.title);
    setModal(true);
    const Register& reg = model_.description();

    auto* form = new QFormLayout;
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
        connect(box, &QLineEdit::editingFinished, this, [this] { run([this] { model_.leaveTxtCodigo(); }); });
    }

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
            connect(edit, &QLineEdit::editingFinished, this,
                    [this, index] { run([this, index] { model_.leaveField(index); }); });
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
            auto* yes = new QRadioButton(f.optionText.value(0), box);
            yes->setObjectName(f.control);
            no = new QRadioButton(f.optionText.value(1), box);
            no->setObjectName(f.control == QLatin1String("OptEntrada") ? QStringLiteral("OptSaida")
                                                                       : f.control + QStringLiteral("Nao"));
            auto* group = new QButtonGroup(box);
            group->addButton(yes);
            group->addButton(no);
            row->addWidget(yes);
            row->addWidget(no);
            row->addStretch();
            widget = yes;
            form->addRow(f.caption, box);
            break;
        }
        }
        if (f.kind != Kind::Option) {
            widget->setObjectName(f.control);
            form->addRow(f.caption, widget);
        }
        widget->installEventFilter(this);
        fields_ << widget;
        noOptions_ << no;
        if (previous) setTabOrder(previous, widget);
        previous = no ? no : widget;
    }

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setColumns(reg.gridHeaders, reg.gridWidths);
    grdLst_->setMinimumWidth(300);
    connect(grdLst_, &widgets::Grid::rowChosen, this,
            [this](int row) { run([this, row] { model_.chooseGrdLst(row); }); });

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
    buttons->insertStretch(5);
    chainTabOrder({previous, btnNovo, btnIncluir_, btnAlterar_, btnExcluir_, btnListaCod, btnSair, grdLst_});

    connect(btnNovo, &QPushButton::clicked, this, [this] { run([this] { model_.btnNovo(); }); });
    connect(btnIncluir_, &QPushButton::clicked, this, [this] { run([this] { model_.btnIncluir(); }); });
    connect(btnAlterar_, &QPushButton::clicked, this, [this] { run([this] { model_.btnAlterar(); }); });
    connect(btnExcluir_, &QPushButton::clicked, this, [this] { run([this] { model_.btnExcluir(); }); });
    connect(btnListaCod, &QPushButton::clicked, this, [this] { run([this] { model_.btnListaCod(); }); });
    connect(btnSair, &QPushButton::clicked, this, &CadastroView::reject);

    auto* top = new QHBoxLayout;
    top->addLayout(form, 3);
    top->addWidget(grdLst_, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    widgets::FormKeys::install(this, true);
    resize(840, 460);

    fromModel();
    if (!model_.sequenceKey()) {
        // The screen opens on the code, which counts as entering it.
        code_->setFocus();
        run([this] { model_.enterTxtCodigo(); });
        static_cast<QLineEdit*>(code_)->selectAll();
    } else if (!fields_.isEmpty()) {
        fields_.first()->setFocus();
    }
}

template <typename Event> void CadastroView::run(Event event) {
    toModel();
    event();
    fromModel();
    focusAsAsked(model_.focus);
}

bool CadastroView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == code_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 && model_.hasListing()) {
        run([this] { model_.btnListaCod(); });
        return true;
    }
    if (watched == code_ && userEntered(event)) {
        // After the focus change has settled, so a message box does not open inside it.
        QTimer::singleShot(0, this, [this] {
            run([this] { model_.enterTxtCodigo(); });
            static_cast<QLineEdit*>(code_)->selectAll();
        });
    } else if (const int index = int(fields_.indexOf(static_cast<QWidget*>(watched))); index >= 0) {
        if (userEntered(event)) {
            QTimer::singleShot(0, this, [this, index] {
                if (index == 0)
                    run([this] { model_.enterData(); });
                else
                    run([this, index] { model_.enterField(index); });
            });
        } else if (event->type() == QEvent::FocusOut &&
                   model_.description().fields[index].kind == Kind::List) {
            run([this, index] { model_.leaveField(index); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CadastroView::toModel() {
    if (auto* box = qobject_cast<QLineEdit*>(code_)) model_.txtCodigo = box->text();
    for (qsizetype i = 0; i < fields_.size(); ++i) {
        QWidget* w = fields_[i];
        switch (model_.description().fields[i].kind) {
        case Kind::Text:
            model_.fields[i] = static_cast<QLineEdit*>(w)->text();
            break;
        case Kind::Memo:
            model_.fields[i] = static_cast<QPlainTextEdit*>(w)->toPlainText();
            break;
        case Kind::List:
            model_.fields[i] = static_cast<widgets::ComboList*>(w)->text();
            break;
        case Kind::Option:
            model_.fields[i] =
                static_cast<QRadioButton*>(w)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            break;
        }
    }
}

void CadastroView::fromModel() {
    setWindowTitle(model_.title);
    if (auto* box = qobject_cast<QLineEdit*>(code_))
        box->setText(model_.txtCodigo);
    else if (auto* label = qobject_cast<QLabel*>(code_))
        label->setText(model_.txtCodigo);
    if (shownLists_.size() != model_.lists.size()) shownLists_ = QList<QStringList>(model_.lists.size());
    for (qsizetype i = 0; i < fields_.size(); ++i) {
        QWidget* w = fields_[i];
        const QString& value = model_.fields[i];
        switch (model_.description().fields[i].kind) {
        case Kind::Text: {
            auto* edit = static_cast<QLineEdit*>(w);
            if (edit->text() != value) edit->setText(value);
            break;
        }
        case Kind::Memo: {
            auto* memo = static_cast<QPlainTextEdit*>(w);
            if (memo->toPlainText() != value) memo->setPlainText(value);
            break;
        }
        case Kind::List: {
            auto* list = static_cast<widgets::ComboList*>(w);
            if (shownLists_[i] != model_.lists[i]) {
                shownLists_[i] = model_.lists[i];
                list->setItems(model_.lists[i]);
            }
            list->setText(value);
            break;
        }
        case Kind::Option:
            static_cast<QRadioButton*>(w)->setChecked(value == QLatin1String("1"));
            noOptions_[i]->setChecked(value != QLatin1String("1"));
            break;
        }
    }
    btnIncluir_->setEnabled(model_.incluirEnabled);
    btnAlterar_->setEnabled(model_.alterarEnabled);
    btnExcluir_->setEnabled(model_.excluirEnabled);
    if (model_.grdLst != shownRows_) {
        shownRows_ = model_.grdLst;
        grdLst_->setRows(shownRows_);
    }
}

} // namespace catalogue
