/*
 * Shows the postal-code import screen over its model. The path stays in the line edit and is
 * copied into the model's txtArquivo only when Importar is pressed. The model then imports with a
 * callback that redraws the bar, and its txtResultado is shown below once the import returns. Both
 * fields start from the model's values.
 */
#include "maintenance/view/ImportaCEPView.h"

#include "maintenance/ImportaCEP.h"
#include "widgets/FormKeys.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace maintenance {

ImportaCEPView::ImportaCEPView(ImportaCEP& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(ImportaCEP::caption);
    setModal(true);

    txtArquivo_ = new QLineEdit(this);
    txtArquivo_->setObjectName(QStringLiteral("TxtArquivo"));
    txtArquivo_->setMinimumWidth(380);
    auto* btnProcurar = pushButton(QStringLiteral("BtnProcurar"), QStringLiteral("&Procurar..."));
    btnImportar_ = pushButton(QStringLiteral("BtnImportar"), QStringLiteral("&Importar"));
    auto* btnFechar = pushButton(QStringLiteral("BtnFechar"), QStringLiteral("&Fechar"));
    barProgresso_ = new QProgressBar(this);
    barProgresso_->setObjectName(QStringLiteral("BarProgresso"));
    barProgresso_->setRange(0, 1);
    barProgresso_->setValue(0);
    txtResultado_ = new QPlainTextEdit(this);
    txtResultado_->setObjectName(QStringLiteral("TxtResultado"));
    txtResultado_->setReadOnly(true);
    // Read, not typed into: a click selects in it, the keys walk past it.
    txtResultado_->setFocusPolicy(Qt::ClickFocus);
    txtResultado_->setMinimumHeight(180);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(txtArquivo_, 1);
    fileRow->addWidget(btnProcurar);
    auto* buttons = buttonRow({btnImportar_, btnFechar});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Arquivo de municípios (IBGE ou UF;Cidade;CEP;CodIBGE):"), this));
    layout->addLayout(fileRow);
    layout->addWidget(barProgresso_);
    layout->addWidget(txtResultado_, 1);
    layout->addLayout(buttons);
    chainTabOrder({txtArquivo_, btnProcurar, btnImportar_, btnFechar});

    connect(btnProcurar, &QPushButton::clicked, this, &ImportaCEPView::procurar);
    connect(btnImportar_, &QPushButton::clicked, this, &ImportaCEPView::importar);
    connect(btnFechar, &QPushButton::clicked, this, &ImportaCEPView::accept);
    widgets::FormKeys::install(this, true);

    txtArquivo_->setText(model_.txtArquivo);
    txtResultado_->setPlainText(model_.txtResultado);
    txtArquivo_->setFocus();
}

void ImportaCEPView::procurar() {
    // The dialog opens at the path already typed, and cancelling keeps that path; focus moves on
    // to Importar either way.
    const QString chosen = QFileDialog::getOpenFileName(
        this, QStringLiteral("Selecione o arquivo de municípios"), txtArquivo_->text(),
        QStringLiteral("Arquivos de texto (*.csv *.txt);;Todos (*)"));
    if (!chosen.isEmpty()) txtArquivo_->setText(chosen);
    btnImportar_->setFocus();
}

void ImportaCEPView::importar() {
    // The typed path is the one imported, even if Procurar was never used.
    model_.txtArquivo = txtArquivo_->text();
    btnImportar_->setEnabled(false);
    model_.btnImportar([this](int done, int total) {
        // max(total, 1) keeps a zero total from making the range 0 to 0, which QProgressBar draws
        // as a busy bar; 300 of 1200 lines fills a quarter.
        barProgresso_->setRange(0, std::max(total, 1));
        barProgresso_->setValue(done);
        // The import runs here: repaint the bar, hold back the keyboard and mouse.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    btnImportar_->setEnabled(true);
    // The result, counts and refused lines included, is read from the model only after the import
    // returns.
    txtResultado_->setPlainText(model_.txtResultado);
}

} // namespace maintenance
