// The report preview opens on the first page, moves with the arrows and page keys without
// passing the ends, and deletes the page images when it closes.
#include "reports/view/RelatoriosView.h"
#include "context/AppContext.h"
#include "reports/ImagePageSink.h"
#include "reports/Relatorios.h"
#include "shell/AllReports.h"
#include "support/ContextFixture.h"
#include "support/KeyboardWalk.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class RelatoriosViewTest : public testing_support::ContextFixture {
protected:
    // Zero-padded names keep name order equal to insertion order.
    void addContacts(int count) {
        for (int i = 1; i <= count; ++i)
            ctx.db().exec(QStringLiteral("INSERT INTO Agenda (Nome) VALUES (?)"),
                          {QStringLiteral("CONTATO %1").arg(i, 3, 10, QLatin1Char('0'))});
    }

    // Widgets are found by object name, so these helpers depend on the view's names LblPagina and
    // ImgSeta0 to ImgSeta3.
    static QString label(const QWidget& view) {
        return view.findChild<QLabel*>(QStringLiteral("LblPagina"))->text();
    }
    static void click(QWidget& view, int seta) {
        view.findChild<QToolButton*>(QStringLiteral("ImgSeta%1").arg(seta))->click();
    }
};

} // namespace

TEST_F(RelatoriosViewTest, OnePageStaysOnItsPageAndClosingDeletesTheImages) {
    addContacts(3);
    reports::Relatorios model(ctx, shell::allReports());
    model.request.codigo = QStringLiteral("RELAGENDA");
    ASSERT_TRUE(model.load());
    reports::RelatoriosView view(model);
    view.show();
    EXPECT_EQ(label(view), QStringLiteral("1 de 1"));
    // A non-null pixmap shows that the first page image is displayed when the view opens.
    EXPECT_FALSE(view.findChild<QLabel*>(QStringLiteral("ImgPagina"))->pixmap().isNull());
    EXPECT_EQ(view.findChild<QSpinBox*>(QStringLiteral("TxtPagFim"))->value(), 1);
    // With one page, none of the four arrows changes the label.
    for (int seta = 0; seta < 4; ++seta) {
        click(view, seta);
        EXPECT_EQ(label(view), QStringLiteral("1 de 1")) << "ImgSeta" << seta;
    }

    const QString folder = reports::ImagePageSink::workFolder(dir.path());
    ASSERT_TRUE(QFileInfo::exists(folder));
    // reject() hides the view and removes the work folder.
    view.reject();
    EXPECT_FALSE(view.isVisible());
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
}

TEST_F(RelatoriosViewTest, ArrowsAndPageKeysStopAtTheEnds) {
    addContacts(100);
    reports::Relatorios model(ctx, shell::allReports());
    model.request.codigo = QStringLiteral("RELAGENDA");
    ASSERT_TRUE(model.load());
    ASSERT_GE(model.total, 3);
    reports::RelatoriosView view(model);
    view.show();
    // The window must be active for key clicks to reach the focus widget.
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    const QString n = QString::number(model.total);
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // Keys go to the focused widget, or to the view when nothing has focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &view, k, m);
    };
    // PageDown and PageUp move one page, Ctrl+End and Ctrl+Home jump to the ends, and a move past
    // either end leaves the label unchanged. Each step starts from the previous step's page.
    const struct {
        std::function<void()> act;
        QString label;
    } steps[] = {
        {[&] { click(view, 1); }, QStringLiteral("1 de ") + n},
        {[&] { key(Qt::Key_PageDown); }, QStringLiteral("2 de ") + n},
        {[&] { key(Qt::Key_End, Qt::ControlModifier); }, n + QStringLiteral(" de ") + n},
        {[&] { key(Qt::Key_PageDown); }, n + QStringLiteral(" de ") + n},
        {[&] { click(view, 2); }, n + QStringLiteral(" de ") + n},
        {[&] { key(Qt::Key_PageUp); }, QString::number(model.total - 1) + QStringLiteral(" de ") + n},
        {[&] { key(Qt::Key_Home, Qt::ControlModifier); }, QStringLiteral("1 de ") + n},
        {[&] { click(view, 3); }, n + QStringLiteral(" de ") + n},
        {[&] { click(view, 0); }, QStringLiteral("1 de ") + n},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].act();
        EXPECT_EQ(label(view), steps[i].label) << "step " << i;
    }
    view.reject();
    EXPECT_FALSE(QFileInfo::exists(reports::ImagePageSink::workFolder(dir.path())));
}

TEST_F(RelatoriosViewTest, EnterWalksTheCommandsThenTheOptionsAndEscCloses) {
    addContacts(3);
    reports::Relatorios model(ctx, shell::allReports());
    model.request.codigo = QStringLiteral("RELAGENDA");
    ASSERT_TRUE(model.load());
    reports::RelatoriosView view(model);
    view.show();
    auto* first = view.findChild<QWidget*>(QStringLiteral("BtnImprimir"));
    ASSERT_TRUE(first);
    // The walk starts after BtnImprimir, so the expected list begins with BtnPDF and ends on the
    // page widget.
    const QStringList walk = testing_support::tabWalk(first);
    // The commands above the page, the options below them, then the page itself.
    EXPECT_EQ(walk, QString::fromLatin1("BtnPDF BtnPlanilha BtnJPG BtnFechar ChkTarja ChkRascunho OptRetrato OptPaisagem "
                                        "ChkCabecalho TxtPagInicial TxtPagIni TxtPagFim Pagina")
                        .split(QLatin1Char(' ')))
        << walk.join(QLatin1Char(' ')).toStdString();
    QApplication::setActiveWindow(&view);
    first->setFocus();
    // Escape on a focused command button closes the dialog.
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
}
