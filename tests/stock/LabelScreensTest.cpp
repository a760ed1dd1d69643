// The label screens: the sheet settings with their file, presets and drawing, and the
// choice of labels that opens the report.
#include "stock/ConfigEtiquetas.h"
#include "stock/InfoCodBarra.h"
#include "stock/LabelSheet.h"
#include "stock/MovementWriter.h"
#include "stock/view/ConfigEtiquetasView.h"
#include "stock/view/InfoCodBarraView.h"
#include "stock/view/LabelSheetPreview.h"

#include "support/ContextFixture.h"
#include "support/ViewDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using stock::ConfigEtiquetas;
using stock::ConfigEtiquetasView;
using stock::InfoCodBarraView;
using stock::InfoCodBarra;
using stock::LabelSheet;
using testing_support::ViewDriver;

namespace {

// Adds only the sheet file's path to the shared fixture; the tests drive and inspect the fixture's
// ctx, prompter and navigator.
class LabelScreensTest : public testing_support::ContextFixture {
protected:
    // The sheet screen writes its record to this path in the workstation's directory, and the
    // tests read the record back from here.
    QString sheetFile() const { return ctx.workstation.file(LabelSheet::fileName); }
};

// With no sheet file, the fields start blank. Picking a preset, typing and confirming must write
// exactly the shown values. A later refused confirmation must leave that file untouched.
TEST_F(LabelScreensTest, ConfigEtiquetasStartsEmptyAndWritesTheRecord) {
    ConfigEtiquetas model(ctx);
    model.load();
    ConfigEtiquetasView view(model);
    view.show();
    EXPECT_EQ(ViewDriver::child(view, "TxtQlin")->text(), QString()); // no file yet
    EXPECT_TRUE(view.preview()->labels().isEmpty());
    EXPECT_EQ(ViewDriver::child<QComboBox>(view, "TxtConf")->count(), 4);

    // Setting the preset box's text applies that preset, fills the fields and redraws the preview.
    // The record check further down shows it is presets()[0].
    ViewDriver::child<QComboBox>(view, "TxtConf")->setCurrentText(QStringLiteral("PIMACO A4-251/A4-351"));
    EXPECT_EQ(ViewDriver::child(view, "TxtQcol")->text(), QStringLiteral("5"));
    EXPECT_EQ(ViewDriver::child(view, "TxtGrossura")->text(), QStringLiteral("25"));
    // The 65 labels are the preset's 5 columns times 13 rows.
    ASSERT_EQ(view.preview()->labels().size(), 65);
    // The sixth label of a 5-column sheet starts the second row.
    EXPECT_EQ(view.preview()->labels()[5], QRectF(609, 2009, 2131.5, 1015));

    // Typing 2 rows redraws at once: 2 rows times 5 columns give the 10 labels checked next.
    ViewDriver::type(view, "TxtQlin", QStringLiteral("2")); // the drawing follows the typing
    EXPECT_EQ(view.preview()->labels().size(), 10);
    ViewDriver::child<QCheckBox>(view, "ChkEAN13")->setChecked(true);
    ViewDriver::click(view, "BtnOK");
    // A valid sheet is accepted without any message, and the model's result becomes OK.
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(model.result, QStringLiteral("OK"));
    // The written record must be the preset's values with only the row count changed, so no other
    // field drifts on the way from screen to file.
    LabelSheet expected = LabelSheet::fromValues(LabelSheet::presets()[0].values);
    expected.qlin = 2;
    EXPECT_EQ(LabelSheet::read(sheetFile()), expected);
    // The EAN-13 choice is kept as the setting EtiquetaEAN13 with the value 1, not in the sheet
    // record.
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("EtiquetaEAN13")), QStringLiteral("1"));

    // A new model loads both the record and the setting; fields[0] holds the row count as text.
    ConfigEtiquetas again(ctx);
    again.load();
    EXPECT_EQ(again.fields[0], QStringLiteral("2"));
    EXPECT_TRUE(again.chkEAN13);
    // Restoring fills the model with a default LabelSheet without writing it, as the file check at
    // the end shows.
    again.btnRestaurar();
    EXPECT_EQ(again.sheet(), LabelSheet{});
    again.fields[1] = QStringLiteral("0"); // no columns: refused, the file kept
    // The refusal returns false and names the column field for focus.
    EXPECT_FALSE(again.btnOK());
    EXPECT_EQ(again.focus, QStringLiteral("TxtQcol"));
    EXPECT_EQ(LabelSheet::read(sheetFile()), expected);
}

// Numeric product codes are switched on so the typed start code gets padded. The test runs the
// document origin, refused while empty, then the fixed origin, each opening the report with its
// own parameters.
TEST_F(LabelScreensTest, InfoCodBarraChecksAndOpensTheReport) {
    // The company record is reloaded after the update so the screen sees the numeric code type.
    ctx.db().exec(QStringLiteral("UPDATE Empresa SET TipoCod = 'Numérico'"));
    ctx.company->load();
    InfoCodBarra model(ctx);
    model.load();
    InfoCodBarraView view(model);
    view.show();
    // The document origin is chosen first, which keeps the range fields disabled.
    EXPECT_TRUE(ViewDriver::child<QRadioButton>(view, "OptDocumento")->isChecked());
    EXPECT_FALSE(ViewDriver::child(view, "TxtCodIni")->isEnabled());
    ViewDriver::click(view, "BtnOK");
    // Confirming without a document shows a message and opens neither the list nor the report.
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Favor informe o número do documento!"));
    EXPECT_TRUE(navigator.opened().isEmpty());
    // The document picked from the list of entries (the latest first).
    stock::MovementWriter writer(ctx.db());
    // Two entries of type 01 on consecutive days and one exit of type 20. Only the two entries
    // reach the list, with NF 77, the later one, in row 0.
    writer.open({QStringLiteral("01"), QStringLiteral("NF 76"), {}, {}, QDate(2024, 3, 1)});
    writer.open({QStringLiteral("01"), QStringLiteral("NF 77"), {}, {}, QDate(2024, 3, 2)});
    writer.open({QStringLiteral("20"), QStringLiteral("CUPOM 5"), {}, {}, QDate(2024, 3, 3)}); // an exit
    // The navigator is told in advance which row to pick when the list button opens the list.
    navigator.chooseListRow(0);
    ViewDriver::click(view, "BtnListaDoc");
    EXPECT_EQ(navigator.lastListRows().size(), 2);
    EXPECT_EQ(ViewDriver::child(view, "TxtDocumento")->text(), QStringLiteral("NF 77"));
    ViewDriver::click(view, "BtnOK");
    EXPECT_EQ(navigator.lastReportParams().value("origem"), QStringLiteral("DOCUMENTO"));
    EXPECT_EQ(navigator.lastReportParams().value("documento"), QStringLiteral("NF 77"));
    EXPECT_EQ(model.result, QStringLiteral("DOCUMENTO"));
    // The result is reset so that the fixed run's own result is checked below.
    model.result = QStringLiteral("CANCELAR");

    // Choosing the fixed origin enables the start code and the quantity.
    ViewDriver::child<QRadioButton>(view, "OptFixa")->setChecked(true);
    EXPECT_TRUE(ViewDriver::child(view, "TxtCodIni")->isEnabled());
    EXPECT_TRUE(ViewDriver::child(view, "TxtQuant")->isEnabled());
    ViewDriver::type(view, "TxtCodIni", QStringLiteral("12"));
    // A scripted pick for the product list that the end-code button opens.
    navigator.chooseProduct(QStringLiteral("000090"));
    ViewDriver::click(view, "BtnListaProFim");
    EXPECT_EQ(ViewDriver::child(view, "TxtCodFim")->text(), QStringLiteral("000090"));
    ViewDriver::child(view, "TxtQuant")->setText(QStringLiteral("3"));
    ViewDriver::click(view, "BtnOK");
    // The navigator logs each opened screen in order: the document list, the first report, the
    // product list and the second report.
    EXPECT_EQ(navigator.opened(), (QStringList{"LstRel:Listagem de Documentos de Entrada", "Relatorios:CODBARRA",
                                               "ListaProd", "Relatorios:CODBARRA"}));
    const QVariantMap& params = navigator.lastReportParams();
    EXPECT_EQ(params.value("origem"), QStringLiteral("FIXA"));
    EXPECT_EQ(params.value("de"), QStringLiteral("000012")); // numeric codes take six digits
    EXPECT_EQ(params.value("ate"), QStringLiteral("000090"));
    EXPECT_EQ(params.value("quant"), QStringLiteral("3"));
    // folha carries the sheet as ten comma-separated values; the first two are the 13 rows and 4
    // columns of a default LabelSheet.
    EXPECT_EQ(params.value("folha"), QStringLiteral("13,4,600,1400,120,150,1200,400,650,25"));
    EXPECT_EQ(model.result, QStringLiteral("FIXA"));
}

} // namespace
