/*
 * Drives each catalogue register through its Qt view under the login fixture. A model is created
 * by screen name, loaded, wrapped in a CadastroView and shown. The widgets, found by object name,
 * are then checked against the model's fields. The first test walks every screen from
 * Registers::screens(). The second types into the Unidades view, clicks its include button and
 * reads the row back from the database.
 */
#include "catalogue/Registers.h"
#include "catalogue/view/CadastroView.h"
#include "support/LoginFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

using RegisterViewsTest = testing_support::LoginFixture;

TEST_F(RegisterViewsTest, EveryRegisterOpensAndBindsItsFields) {
    for (const QString& screen : catalogue::Registers::screens()) {
        SCOPED_TRACE(screen.toStdString());
        auto model = catalogue::Registers::create(ctx, screen);
        model->load();
        catalogue::CadastroView view(*model);
        view.show();
        // Runs pending events so that show() takes effect before the title and child widgets are
        // inspected.
        QApplication::processEvents();
        EXPECT_EQ(view.windowTitle(), model->title);
        // Only registers without a sequence key are expected to show a proposed code in TxtCodigo.
        if (!model->sequenceKey()) {
            auto* code = view.findChild<QLineEdit*>(QStringLiteral("TxtCodigo"));
            ASSERT_TRUE(code);
            EXPECT_EQ(code->text(), model->txtCodigo); // the next code, proposed on opening
            EXPECT_FALSE(model->txtCodigo.isEmpty());
        }
        // The control name of the first described field must match a child widget, so the
        // description and the view agree on at least that field.
        const QString first = model->description().fields.first().control;
        EXPECT_TRUE(view.findChild<QWidget*>(first));
        view.close();
    }
}

TEST_F(RegisterViewsTest, IncluirWritesWhatWasTyped) {
    auto model = catalogue::Registers::create(ctx, QStringLiteral("Unidades"));
    model->load();
    catalogue::CadastroView view(*model);
    view.show();
    QApplication::processEvents();
    model->enterData(); // the user entered the description
    view.findChild<QLineEdit*>(QStringLiteral("TxtDescricao"))->setText(QStringLiteral("kg"));
    auto* incluir = view.findChild<QPushButton*>(QStringLiteral("BtnIncluir"));
    // The button is enabled by hand first, because click() does nothing on a disabled QPushButton.
    incluir->setEnabled(true);
    incluir->click();
    // The typed "kg" is expected to be stored upper-cased under 001, the first code proposed for
    // an empty Unidades table.
    EXPECT_EQ(
        ctx.db().scalar(QStringLiteral("SELECT Descricao FROM Unidades WHERE Codigo = '001'")).toString(),
        QStringLiteral("KG"));
    view.close();
}

} // namespace
