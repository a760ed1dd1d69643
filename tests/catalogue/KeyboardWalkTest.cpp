// The catalogue's screens from the keyboard alone: Enter (which walks as Tab does) visits the
// fields in the order the screen lays them out, then its buttons; F1 opens a listing only from
// a register's code, and Esc closes.
#include "support/KeyboardWalk.h"
#include "catalogue/ConfListaProd.h"
#include "catalogue/CriaSegDiv.h"
#include "catalogue/Esgotando.h"
#include "catalogue/InfoListagem.h"
#include "catalogue/Registers.h"
#include "catalogue/RelEstoqueMinimo.h"
#include "catalogue/view/CadastroView.h"
#include "catalogue/view/ConfListaProdView.h"
#include "catalogue/view/CriaSegDivView.h"
#include "catalogue/view/EsgotandoView.h"
#include "catalogue/view/InfoListagemView.h"
#include "catalogue/view/RelEstoqueMinimoView.h"
#include "support/LoginFixture.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class KeyboardWalkTest : public testing_support::LoginFixture {
protected:
    // The screen's view on a model it takes with it when it goes.
    template <class Model, class View> std::unique_ptr<QDialog> open() {
        auto* model = new Model(ctx);
        model->load();
        auto view = std::make_unique<View>(*model);
        QObject::connect(view.get(), &QObject::destroyed, [model] { delete model; });
        return view;
    }
    static void pressEsc(QDialog& view, QWidget* focused) {
        QApplication::setActiveWindow(&view);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Escape);
    }
};

using testing_support::names;

} // namespace

TEST_F(KeyboardWalkTest, RequestScreensWalkInTheirOrderAndEscCloses) {
    const QList<testing_support::WalkedScreen> screens = {
        {"InfoListagem", [this] { return open<catalogue::InfoListagem, catalogue::InfoListagemView>(); },
         "OptCodigo", names("OptAlfabetica OptPreco1 OptPreco2 OptPreco3 OptPreco4 BtnOK BtnCancelar")},
        {"RelEstoqueMinimo",
         [this] { return open<catalogue::RelEstoqueMinimo, catalogue::RelEstoqueMinimoView>(); },
         "TxtGrupoDe", names("TxtGrupoAte BtnOK BtnCancelar")},
        {"ConfListaProd", [this] { return open<catalogue::ConfListaProd, catalogue::ConfListaProdView>(); },
         "ChkCodigo",
         names("TxtCodigo ChkCodBarra TxtCodBarra ChkDescricao TxtDescricao ChkFornecedor TxtFornecedor "
               "ChkLocal "
               "TxtLocal ChkUN TxtUN ChkReferencia TxtReferencia ChkPrecoCompra TxtPrecoCompra ChkPrecoVenda "
               "TxtPrecoVenda ChkPreco1 TxtPreco1 ChkPreco2 TxtPreco2 ChkPreco3 TxtPreco3 ChkQuant TxtQuant "
               "BtnOK "
               "BtnCancelar")},
        {"CriaSegDiv",
         [this] {
             auto* model = new catalogue::CriaSegDiv(ctx, 7, QStringLiteral("MARIA"));
             model->load();
             auto view = std::make_unique<catalogue::CriaSegDivView>(*model);
             QObject::connect(view.get(), &QObject::destroyed, [model] { delete model; });
             return std::unique_ptr<QDialog>(std::move(view));
         },
         // The list of what was included comes last, as in the registers.
         "TxtSegmento", names("TxtDivisao BtnIncluir BtnExcluir BtnSair GrdLst")},
        {"Esgotando", [this] { return open<catalogue::Esgotando, catalogue::EsgotandoView>(); }, "GrdLst",
         names("BtnFechaPicEstMin")},
    };
    testing_support::expectWalks(screens);
}

TEST_F(KeyboardWalkTest, EveryRegisterWalksItsFieldsThenItsButtonsAndOpensItsListingOnlyFromTheCode) {
    for (const QString& name : catalogue::Registers::screens()) {
        SCOPED_TRACE(name.toStdString());
        auto model = catalogue::Registers::create(ctx, name);
        model->load();
        catalogue::CadastroView view(*model);
        view.show();
        QApplication::processEvents();

        // The fields as the register lists them (a yes/no pair is two stops), the code first.
        QStringList fields;
        if (!model->sequenceKey()) fields << QStringLiteral("TxtCodigo");
        for (const catalogue::RegisterField& field : model->description().fields) {
            fields << field.control;
            if (field.kind == catalogue::RegisterField::Kind::Option)
                fields << (field.control == QLatin1String("OptEntrada")
                               ? QStringLiteral("OptSaida")
                               : field.control + QStringLiteral("Nao"));
        }
        auto* first = view.findChild<QWidget*>(fields.first());
        ASSERT_TRUE(first);
        const QStringList walk = QStringList{fields.first()} + testing_support::tabWalk(first, 200);
        EXPECT_EQ(walk.mid(0, fields.size()), fields) << walk.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(walk.mid(fields.size(), 1), QStringList{QStringLiteral("BtnNovo")});
        EXPECT_EQ(walk.mid(walk.size() - 2), names("BtnSair GrdLst"));

        // F1 in a data field is no picker, but for the vehicles' customer, which opens the
        // customer picker; in the code it opens the register's listing, if it has one (or says
        // the register is still empty).
        const bool customerPicker = name == QLatin1String("Veiculos");
        if (customerPicker) navigator.answerScreen(QStringLiteral("ListaClientes"), QStringLiteral("000042"));
        const auto reached = [this] { return navigator.opened().size() + prompter.shown().size(); };
        qsizetype before = reached();
        QTest::keyClick(view.findChild<QWidget*>(model->description().fields.first().control), Qt::Key_F1);
        EXPECT_EQ(reached(), before + (customerPicker ? 1 : 0));
        if (customerPicker) {
            EXPECT_EQ(navigator.opened().last(), QStringLiteral("ListaClientes"));
            EXPECT_EQ(model->fields.first(), QStringLiteral("000042"));
            before = reached();
        }
        if (!model->sequenceKey()) {
            QTest::keyClick(first, Qt::Key_F1);
            EXPECT_EQ(reached(), before + (model->hasListing() ? 1 : 0));
        }
        pressEsc(view, first);
        EXPECT_FALSE(view.isVisible()) << "Esc closes the register";
    }
}
