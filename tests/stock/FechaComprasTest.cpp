// The closing dialog of a purchase: its captions and defaults, the terms' arithmetic as the
// user types, what it answers, and its refusals; then the same on the shown dialog.
#include "stock/FechaCompras.h"
#include "stock/LabelSheet.h"
#include "stock/PurchaseClosing.h"
#include "stock/view/FechaComprasView.h"

#include "PurchaseFixture.h"
#include "support/ViewDriver.h"
#include "widgets/ComboList.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using stock::FechaCompras;
using stock::LabelSheet;
using stock::PurchasePayment;
using testing_support::ViewDriver;

namespace {

class FechaComprasTest : public testing_support::PurchaseFixture {
protected:
    // Builds the dialog and loads it. The tests read captions, defaults and enabled flags only
    // after load has filled them. When reopened is true, the dialog opens in the correction-only
    // mode checked in AReopenedDocumentIsOnlyCorrected.
    std::unique_ptr<FechaCompras> open(double total, bool reopened = false) {
        auto dialog = std::make_unique<FechaCompras>(ctx, total, reopened);
        dialog->load();
        return dialog;
    }
    // On terms with a down payment, as typed.
    static void onTerms(FechaCompras& d, const QString& entrada, const QString& juros,
                        const QString& parcelas) {
        // changeOption runs before the boxes are filled and recompute runs after them. recompute
        // is what derives lblValorParcelar, lblJuros and txtValorParcela from what was typed.
        d.opcAVista = false;
        d.opcEntrada = true;
        d.changeOption();
        d.txtEntrada = entrada;
        d.txtJuros = juros;
        d.txtParcelas = parcelas;
        d.recompute();
    }
};

} // namespace

TEST_F(FechaComprasTest, OpensInCashWithTheCompanysCurrency) {
    // The start date default and the currency caption are whatever load takes from the fixture. No
    // terms are enabled while the option is A VISTA.
    auto d = open(100);
    EXPECT_EQ(d->lblTotal, QStringLiteral("100,00"));
    EXPECT_EQ(d->lblEntradaCaption, QStringLiteral("Entrada R$"));
    EXPECT_EQ(d->lblValorParcelaCaption, QStringLiteral("Valor de cada parcela R$"));
    EXPECT_EQ(d->opcEntradaCaption, QStringLiteral("Entrada"));
    EXPECT_EQ(d->tiposPgto, (QStringList{"DINHEIRO", "CHEQUE", "CARTÃO CRÉDITO", "CARTÃO DÉBITO", "NOTA",
                                         "CRÉDITO EM CONTA", "VÁRIOS"}));
    EXPECT_EQ(d->txtTipoPgto, QStringLiteral("DINHEIRO"));
    EXPECT_TRUE(d->opcAVista);
    EXPECT_TRUE(d->chkCaixa);
    EXPECT_FALSE(d->termsEnabled());
    EXPECT_FALSE(d->btnEtiquetasEnabled);
    EXPECT_EQ(d->txtDataInicial, QStringLiteral("10/01/2025"));

    d->txtDadosPgto = QStringLiteral("nf 881 - pago");
    // changeTxtDadosPgto upper-cases the text in place, and the payment carries the upper-cased
    // form.
    d->changeTxtDadosPgto();
    EXPECT_EQ(d->txtDadosPgto, QStringLiteral("NF 881 - PAGO"));
    d->txtTipoPgto = QStringLiteral("CHEQUE");
    ASSERT_TRUE(d->btnOK());
    EXPECT_EQ(d->result, QStringLiteral("A VISTA"));
    EXPECT_EQ(d->payment.tipoVenda, QStringLiteral("A VISTA"));
    EXPECT_EQ(d->payment.tipoPgto, QStringLiteral("CHEQUE"));
    EXPECT_EQ(d->payment.dadosPgto, QStringLiteral("NF 881 - PAGO"));
    EXPECT_TRUE(d->payment.caixa);

    // Without a cash flow the cash book is not offered, whatever the box says.
    setFluxoCaixa(0);
    d = open(100);
    EXPECT_FALSE(d->chkCaixa);
    EXPECT_FALSE(d->chkCaixaEnabled);
    d->chkCaixa = true;
    ASSERT_TRUE(d->btnOK());
    EXPECT_FALSE(d->payment.caixa);

    d = open(100);
    // Cancelling stores CANCELAR as the result, and no payment is checked.
    d->btnCancelar();
    EXPECT_EQ(d->result, QStringLiteral("CANCELAR"));
}

// 100,00 with 10,00 down and 10 % interest in 3: 90,00 to finance, 99,00 with the interest,
// three instalments of 33,00.
TEST_F(FechaComprasTest, TermsWithDownPaymentAndInterest) {
    auto d = open(100);
    // Worked figures: 100 − 10 = 90 to finance, 90 × 1.10 = 99 with interest, and 99 / 3 = 33 per
    // instalment.
    onTerms(*d, QStringLiteral("10,00"), QStringLiteral("10"), QStringLiteral("3"));
    EXPECT_EQ(d->lblValorParcelar, QStringLiteral("90,00"));
    EXPECT_EQ(d->lblJuros, QStringLiteral("99,00"));
    EXPECT_EQ(d->txtValorParcela, QStringLiteral("33,00"));
    ASSERT_TRUE(d->btnOK());
    EXPECT_EQ(d->result, QStringLiteral("A PRAZO"));
    const PurchasePayment& p = d->payment;
    EXPECT_EQ(p.tipoVenda, QStringLiteral("A PRAZO"));
    EXPECT_EQ(p.entrada, 10);
    EXPECT_EQ(p.parcelas, 3);
    EXPECT_EQ(p.valorParcela, 33);
    EXPECT_EQ(p.dataInicial, QDate(2025, 1, 10));
    EXPECT_TRUE(p.mensal);
    EXPECT_TRUE(p.caixa);

    // The answer as the entry screen hands it on: 10,00 out of the register, three payables of 33,00.
    openRegister();
    // PurchaseClosing turns the answer into rows. The down payment of 10 becomes one exit row in
    // Caixa, and each instalment becomes a payable numbered in the pattern seen here, 001/003 to
    // 003/003.
    ASSERT_TRUE(stock::PurchaseClosing(ctx).close(numero, 100, p));
    EXPECT_EQ(rows(QStringLiteral("SELECT Valor FROM Caixa WHERE Tipo = 'S'")), QStringList{"10"});
    EXPECT_EQ(rows(QStringLiteral("SELECT NumeroDoc, Valor FROM ContasPagRec ORDER BY Sequencia")),
              (QStringList{"001/003-1|33", "002/003-1|33", "003/003-1|33"}));

    // Plain terms take no down payment, whatever was typed in it.
    d->opcEntrada = false;
    d->opcAPrazo = true;
    d->changeOption();
    EXPECT_EQ(d->lblValorParcelar, QStringLiteral("100,00"));
    EXPECT_EQ(d->txtValorParcela, QStringLiteral("36,67"));
    ASSERT_TRUE(d->btnOK());
    EXPECT_EQ(d->payment.entrada, 0);
}

TEST_F(FechaComprasTest, IncompleteTermsAreRefused) {
    // Each case starts from valid terms (no down payment, no interest, 3 instalments) and breaks
    // one field. The dialog must refuse with the same message, keep CANCELAR as the result and put
    // the focus on that field.
    struct Case {
        const char* name;
        std::function<void(FechaCompras&)> typed;
        QString focus;
    };
    const QList<Case> cases{
        {"no instalments", [](FechaCompras& d) { d.txtParcelas = QStringLiteral("0"); }, "TxtParcelas"},
        {"a hundred instalments", [](FechaCompras& d) { d.txtParcelas = QStringLiteral("100"); },
         "TxtParcelas"},
        {"no instalment value", [](FechaCompras& d) { d.txtValorParcela.clear(); }, "TxtValorParcela"},
        {"no start date", [](FechaCompras& d) { d.txtDataInicial.clear(); }, "TxtDataInicial"},
        {"days apart without days",
         [](FechaCompras& d) {
             // Unticking the monthly box means the instalments fall a number of days apart, so a
             // day count of 0 is refused.
             d.chkMensal = false;
             d.txtVencimento = QStringLiteral("0");
         },
         "TxtVencimento"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = open(100);
        onTerms(*d, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("3"));
        c.typed(*d);
        EXPECT_FALSE(d->btnOK());
        EXPECT_EQ(prompter.lastText(), QStringLiteral("Dados incompletos, verifique!"));
        EXPECT_EQ(d->result, QStringLiteral("CANCELAR"));
        EXPECT_EQ(d->focus, c.focus);
    }
    // 99 instalments are allowed.
    auto d = open(99);
    onTerms(*d, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("99"));
    EXPECT_TRUE(d->btnOK());
    EXPECT_EQ(d->payment.valorParcela, 1);
}

TEST_F(FechaComprasTest, AReopenedDocumentIsOnlyCorrected) {
    // When reopened, the third option is relabelled and preselected, and both the terms and the
    // cash book are off. Only the payment kind and its details are taken, still upper-cased, and
    // the result is somenteAlteracao.
    auto d = open(120, true);
    EXPECT_EQ(d->opcEntradaCaption, QStringLiteral("Somente alteração"));
    EXPECT_TRUE(d->opcEntrada);
    EXPECT_FALSE(d->opcAVista);
    EXPECT_FALSE(d->chkCaixa);
    EXPECT_FALSE(d->chkCaixaEnabled);
    EXPECT_FALSE(d->termsEnabled());
    d->txtTipoPgto = QStringLiteral("NOTA");
    d->txtDadosPgto = QStringLiteral("corrigido");
    ASSERT_TRUE(d->btnOK());
    EXPECT_EQ(d->result, FechaCompras::somenteAlteracao);
    EXPECT_EQ(d->payment.tipoPgto, QStringLiteral("NOTA"));
    EXPECT_EQ(d->payment.dadosPgto, QStringLiteral("CORRIGIDO"));
    EXPECT_FALSE(d->payment.caixa);
}

// The view looks its controls up by object name. Typing into the boxes must drive the same
// recompute that onTerms calls directly.
TEST_F(FechaComprasTest, TheShownDialog) {
    auto d = open(100);
    stock::FechaComprasView view(*d);
    view.show();
    for (const char* name : {"OpcAVista", "OpcAPrazo", "OpcEntrada"})
        EXPECT_TRUE(ViewDriver::child<QRadioButton>(view, name)) << name;
    for (const char* name : {"TxtDadosPgto", "TxtEntrada", "TxtJuros", "TxtParcelas", "TxtValorParcela",
                             "TxtDataInicial", "TxtVencimento"})
        EXPECT_TRUE(ViewDriver::child(view, name)) << name;
    EXPECT_EQ(ViewDriver::child<widgets::ComboList>(view, "TxtTipoPgto")->currentText(),
              QStringLiteral("DINHEIRO"));
    EXPECT_TRUE(ViewDriver::child<QCheckBox>(view, "ChkCaixa")->isChecked());
    EXPECT_TRUE(ViewDriver::child<QCheckBox>(view, "ChkMensal"));
    EXPECT_FALSE(ViewDriver::child<QPushButton>(view, "BtnEtiquetas")->isEnabled());
    // The instalment box stays disabled until a terms option is chosen.
    EXPECT_FALSE(ViewDriver::child(view, "TxtParcelas")->isEnabled());

    ViewDriver::click(view, "OpcEntrada");
    auto* entrada = ViewDriver::child(view, "TxtEntrada");
    ASSERT_TRUE(entrada->isEnabled());
    // Each box is selected first so that the typed keys replace the default text instead of being
    // appended to it.
    entrada->selectAll();
    QTest::keyClicks(entrada, QStringLiteral("10"));
    auto* juros = ViewDriver::child(view, "TxtJuros");
    juros->selectAll();
    QTest::keyClicks(juros, QStringLiteral("10"));
    auto* parcelas = ViewDriver::child(view, "TxtParcelas");
    parcelas->selectAll();
    QTest::keyClicks(parcelas, QStringLiteral("3"));
    EXPECT_EQ(ViewDriver::labelText(view, "LblValorParcelar"), QStringLiteral("90,00"));
    EXPECT_EQ(ViewDriver::labelText(view, "LblJuros"), QStringLiteral("99,00"));
    EXPECT_EQ(ViewDriver::child(view, "TxtValorParcela")->text(), QStringLiteral("33,00"));
    QTest::keyClicks(ViewDriver::child(view, "TxtDadosPgto"), QStringLiteral("boleto"));
    EXPECT_EQ(ViewDriver::child(view, "TxtDadosPgto")->text(), QStringLiteral("BOLETO"));
    // An accepted OK hides the view; the result and payment are then read from the model.
    ViewDriver::click(view, "BtnOK");
    EXPECT_EQ(d->result, QStringLiteral("A PRAZO"));
    EXPECT_EQ(d->payment.entrada, 10);
    EXPECT_EQ(d->payment.dadosPgto, QStringLiteral("BOLETO"));
    EXPECT_FALSE(view.isVisible());

    // Reopened: the correction only, the cash book off.
    auto r = open(100, true);
    stock::FechaComprasView reopened(*r);
    reopened.show();
    EXPECT_EQ(ViewDriver::child<QRadioButton>(reopened, "OpcEntrada")->text(),
              QStringLiteral("Somente alteração"));
    EXPECT_TRUE(ViewDriver::child<QRadioButton>(reopened, "OpcEntrada")->isChecked());
    EXPECT_FALSE(ViewDriver::child<QRadioButton>(reopened, "OpcAVista")->isEnabled());
    EXPECT_FALSE(ViewDriver::child<QCheckBox>(reopened, "ChkCaixa")->isChecked());
    // Escape pressed while a text box has the focus still closes the dialog as a cancel.
    ViewDriver::child(reopened, "TxtDadosPgto")->setFocus();
    QTest::keyClick(&reopened, Qt::Key_Escape);
    EXPECT_EQ(r->result, QStringLiteral("CANCELAR"));
}

TEST_F(FechaComprasTest, EtiquetasPrintsTheDocumentsLabelsOnTheWorkstationSheet) {
    LabelSheet sheet;
    // The sheet is written to the workstation's label file and ImpDescricao is saved before the
    // dialog loads. The report parameters are then taken from these two sources.
    sheet.qcol = 3;
    ASSERT_TRUE(sheet.write(ctx.workstation.file(LabelSheet::fileName)));
    ctx.settings.SaveSetting(QStringLiteral("ImpDescricao"), QStringLiteral("1"));
    FechaCompras d(ctx, 100, false);
    // A document number set before load enables the labels button; the first test, with no number,
    // leaves it disabled. The number reaches the report as the numero parameter.
    d.numero = 42;
    d.load();
    ASSERT_TRUE(d.btnEtiquetasEnabled);
    stock::FechaComprasView view(d);
    view.show();
    ViewDriver::click(view, "BtnEtiquetas");
    EXPECT_EQ(navigator.opened(), QStringList{"Relatorios:CODBARRA"});
    const QVariantMap& params = navigator.lastReportParams();
    EXPECT_EQ(params.value("origem"), QStringLiteral("DOCUMENTO"));
    EXPECT_EQ(params.value("numero"), QStringLiteral("42"));
    // folha carries the sheet read back from the workstation file as one comma-separated string.
    EXPECT_EQ(params.value("folha"), QStringLiteral("13,3,600,1400,120,150,1200,400,650,25"));
    EXPECT_EQ(params.value("descricao"), QStringLiteral("1"));
    EXPECT_EQ(params.value("preco"), QStringLiteral("0"));
    // Printing labels does not close the dialog, so the result keeps its initial value.
    EXPECT_EQ(d.result, FechaCompras::cancelar); // the dialog stays open
}
