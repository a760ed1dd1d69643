#include "shell/CadEmp.h"
#include "context/AppContext.h"
#include "support/ContextFixture.h"

#include <gtest/gtest.h>

using context::Prompter;
using shell::CadEmp;

namespace {

const QString nameRequired = QStringLiteral("Favor informar o nome da empresa!");

class CadEmpTest : public testing_support::ContextFixture {
protected:
    // What another workstation reads from Empresa.
    QVariant stored(const QString& column) {
        context::CompanyRecord fresh(*ctx.database);
        fresh.load();
        return fresh.value(column);
    }
};

} // namespace

TEST_F(CadEmpTest, InitialDateAndNameAreRequired) {
    ctx.company->update({{QStringLiteral("DataInicial"), QString()}});
    CadEmp s(ctx);
    s.load();
    ASSERT_TRUE(s.txtNome.isEmpty());

    s.btnGravar();
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("O campo Data Inicial não pode ficar em branco !")});
    EXPECT_EQ(s.focus, QStringLiteral("TxtDataInicial"));

    prompter.clear();
    s.txtDataInicial = QStringLiteral("01/02/2024");
    s.btnGravar();
    EXPECT_EQ(prompter.texts(), QStringList{nameRequired});
    EXPECT_EQ(s.focus, QStringLiteral("TxtNome"));
    EXPECT_EQ(stored(QStringLiteral("DataInicial")).toString(), QString()) << "nothing is written";

    // Leaving is refused while there is no name.
    prompter.clear();
    s.focus.clear();
    s.txtNome = QStringLiteral("   ");
    EXPECT_FALSE(s.btnSair());
    EXPECT_EQ(prompter.shown(), testing_support::OneMessage(nameRequired, Prompter::Icon::Warning));
    EXPECT_EQ(s.focus, QStringLiteral("TxtNome"));
    s.txtNome = QStringLiteral("LOJA");
    EXPECT_TRUE(s.btnSair());
}

TEST_F(CadEmpTest, TaxNumberIsCheckedOnLeaving) {
    const struct {
        const char* typed;
        const char* message; // empty: accepted
        const char* after;
    } cases[] = {
        {"11222333000181", "", "11.222.333/0001-81"},
        {"529.982.247-25", "", "529.982.247-25"},
        {"52998224725", "", "529.982.247-25"},
        {"", "", ""},
        {"529.982.247-26", "CPF inválido!", "529.982.247-26"},
        {"11.222.333/0001-80", "CNPJ inválido!", "11.222.333/0001-80"},
        {"1234", "CNPJ inválido!", "1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompter.clear();
        CadEmp s(ctx);
        s.txtCNPJ = QString::fromUtf8(c.typed);
        const bool valid = *c.message == '\0';
        EXPECT_EQ(s.leaveTxtCNPJ(), valid);
        EXPECT_EQ(s.txtCNPJ, QString::fromUtf8(c.after));
        if (valid) {
            EXPECT_TRUE(prompter.shown().isEmpty());
            EXPECT_TRUE(s.focus.isEmpty());
        } else {
            EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(s.focus, QStringLiteral("TxtCNPJ"));
        }
    }

    // Saving checks it again, and writes nothing.
    prompter.clear();
    CadEmp s(ctx);
    s.load();
    s.txtNome = QStringLiteral("LOJA");
    s.txtDataInicial = QStringLiteral("01/01/2024");
    s.txtCNPJ = QStringLiteral("111.111.111-11");
    EXPECT_FALSE(s.btnGravar());
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("CPF inválido!")});
    EXPECT_EQ(stored(QStringLiteral("Nome")).toString(), QString());
}

TEST_F(CadEmpTest, EveryFieldIsWrittenAndReadBack) {
    ctx.company->update({{QStringLiteral("UltMes"), QStringLiteral("202506")}});
    CadEmp s(ctx);
    s.load();
    s.txtNome = QStringLiteral("MERCADINHO SÃO JOSÉ");
    s.txtNomeFantasia = QStringLiteral("SÃO JOSÉ");
    s.txtEndereco = QStringLiteral("RUA DAS FLORES, 10");
    s.txtCidade = QStringLiteral("CAMPINAS");
    s.txtUF = QStringLiteral("sp");
    s.txtCEP = QStringLiteral("13010-000");
    s.txtDDD = QStringLiteral("19");
    s.txtTelefone = QStringLiteral("3232-1000");
    s.txtEMail = QStringLiteral("loja@exemplo.com.br");
    s.txtCNPJ = QStringLiteral("11222333000181");
    s.leaveTxtCNPJ();
    s.txtCadEst = QStringLiteral("123.456.789.110");
    s.chkFluxo = true;
    s.chkComissao = true;
    s.txtComissao = QStringLiteral("2,5");
    s.txtDataInicial = QStringLiteral("5/3/24");
    s.leaveTxtDataInicial();
    EXPECT_EQ(s.txtDataInicial, QStringLiteral("05/03/2024"));
    s.txtTipoCod = CadEmp::codeKinds().at(1);
    s.txtCodPro = QStringLiteral("000123");
    s.cmbImpressora = CadEmp::printerKinds().at(2);
    s.txtSaidaImp = QStringLiteral("/dev/usb/lp0");
    s.optPadrao = false;
    s.modelo = QStringLiteral("BEMATECH");
    s.txtLogotipo = QStringLiteral("/home/loja/logo.png");
    s.txtImgLogo = QStringLiteral("/home/loja/fundo.jpg");
    s.txtObservacao = QStringLiteral("Validade sujeita a alteração.\nObrigado!");
    s.txtValOrc = QStringLiteral("15");
    s.chkShowCR = true;
    s.chkShowCP = true;
    s.txtCasas = QStringLiteral("3");
    s.txtCasas2 = QStringLiteral("2");
    s.chkCodBarra = true;
    s.txtTamCodBarra = QStringLiteral("13");
    s.chkRef = true;
    s.txtNomeRef1 = QStringLiteral("COR");
    s.txtNomeRef2 = QStringLiteral("TAMANHO");
    s.chkEsgotando = s.chkValidade = s.chkCliNum = s.chkForNum = s.chkInfoUsuario = true;
    s.chkLancarCaixa = s.chkObsCli = s.chkExcBalcao = s.chkAltDesc = s.chkImprimir = s.chkOS = true;
    s.txtQuantIni = QStringLiteral("1,5");
    s.txtMoeda = QStringLiteral("R$");
    s.txtNomeMoeda = QStringLiteral("Real");
    ASSERT_TRUE(s.btnGravar());
    ASSERT_EQ(prompter.shown(), testing_support::OneMessage(QStringLiteral("Registro gravado com sucesso!"),
                                                            Prompter::Icon::Information));

    const struct {
        const char* column;
        QVariant value;
    } expected[] = {
        {"Nome", QStringLiteral("MERCADINHO SÃO JOSÉ")},
        {"NomeFantasia", QStringLiteral("SÃO JOSÉ")},
        {"Endereco", QStringLiteral("RUA DAS FLORES, 10")},
        {"Cidade", QStringLiteral("CAMPINAS")},
        {"UF", QStringLiteral("SP")},
        {"CEP", QStringLiteral("13010-000")},
        {"DDD", QStringLiteral("19")},
        {"Telefone", QStringLiteral("3232-1000")},
        {"Email", QStringLiteral("loja@exemplo.com.br")},
        {"CGC", QStringLiteral("11.222.333/0001-81")},
        {"CadEst", QStringLiteral("123.456.789.110")},
        {"FluxoCaixa", 1},
        {"ComissaoVendedor", 1},
        {"Comissao", 2.5},
        {"DataInicial", QStringLiteral("20240305")},
        {"UltMes", QStringLiteral("202403")},
        {"TipoCod", QStringLiteral("Alfanumérico")},
        {"CodPro", QStringLiteral("000123")},
        {"TipoImpressora", QStringLiteral("03 - Impressora de cupom Térmica/Gráfica")},
        {"SaidaImpressora", QStringLiteral("/dev/usb/lp0")},
        {"ImpPadrao", 0},
        {"ECF", 1},
        {"Modelo", QStringLiteral("BEMATECH")},
        {"Logotipo", QStringLiteral("/home/loja/logo.png")},
        {"ImgLogo", QStringLiteral("/home/loja/fundo.jpg")},
        {"Observacao", QStringLiteral("Validade sujeita a alteração.\nObrigado!")},
        {"ValOrc", 15},
        {"ContaReceber", 1},
        {"ContaPagar", 1},
        {"Casas", 3},
        {"Casas2", 2},
        {"CodBarra", 1},
        {"TamCodBarra", 13},
        {"Ref", 1},
        {"NomeRef1", QStringLiteral("COR")},
        {"NomeRef2", QStringLiteral("TAMANHO")},
        {"Esgotando", 1},
        {"Validade", 1},
        {"CodCliNum", 1},
        {"CodForNum", 1},
        {"InfoUsuario", 1},
        {"LancarCaixa", 1},
        {"ObsCli", 1},
        {"ExcBalcao", 1},
        {"AltDesc", 1},
        {"QuantIni", 1.5},
        {"ChkImprimir", 1},
        {"Moeda", QStringLiteral("R$")},
        {"NomeMoeda", QStringLiteral("Real")},
        {"OrdemServico", 1},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.column);
        const QVariant value = stored(QString::fromLatin1(e.column));
        if (e.value.typeId() == QMetaType::QString)
            EXPECT_EQ(value.toString(), e.value.toString());
        else
            EXPECT_DOUBLE_EQ(value.toDouble(), e.value.toDouble());
    }

    // Read back, the screen shows what was typed.
    CadEmp again(ctx);
    again.load();
    EXPECT_EQ(again.txtDataInicial, QStringLiteral("05/03/2024"));
    EXPECT_EQ(again.txtCNPJ, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(again.modelo, QStringLiteral("BEMATECH"));
    EXPECT_FALSE(again.optPadrao);
    EXPECT_TRUE(again.chkOS);
    EXPECT_EQ(again.txtQuantIni, QStringLiteral("1,50"));

    // Saving again with the same initial date keeps the working month where the month
    // change left it; clearing the fiscal model turns ECF off.
    ctx.company->update({{QStringLiteral("UltMes"), QStringLiteral("202507")}});
    again.modelo.clear();
    ASSERT_TRUE(again.btnGravar());
    EXPECT_EQ(stored(QStringLiteral("UltMes")).toString(), QStringLiteral("202507"));
    EXPECT_EQ(stored(QStringLiteral("ECF")).toInt(), 0);
}

TEST_F(CadEmpTest, NumberThatDoesNotReadIsRefusedNotWrittenAsZero) {
    ctx.company->update({{QStringLiteral("DataInicial"), QStringLiteral("20240101")},
                         {QStringLiteral("Casas"), 3},
                         {QStringLiteral("Comissao"), 2.5}});
    const struct {
        QString CadEmp::*field;
        const char* control;
        const char* column;
    } fields[] = {
        {&CadEmp::txtTamCodBarra, "TxtTamCodBarra", "TamCodBarra"},
        {&CadEmp::txtCasas, "TxtCasas", "Casas"},
        {&CadEmp::txtCasas2, "TxtCasas2", "Casas2"},
        {&CadEmp::txtQuantIni, "TxtQuantIni", "QuantIni"},
        {&CadEmp::txtValOrc, "TxtValOrc", "ValOrc"},
        {&CadEmp::txtComissao, "TxtComissao", "Comissao"},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.control);
        CadEmp s(ctx);
        s.load();
        s.txtNome = QStringLiteral("LOJA");
        const QVariant before = stored(QString::fromLatin1(f.column));
        s.*f.field = QStringLiteral("1,2x");
        prompter.clear();
        EXPECT_FALSE(s.btnGravar());
        EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Valor inválido!")});
        EXPECT_EQ(s.focus, QString::fromLatin1(f.control));
        EXPECT_EQ(s.*f.field, QStringLiteral("1,2x")) << "kept as typed";
        EXPECT_EQ(stored(QString::fromLatin1(f.column)), before) << "nothing is written";
    }
    // An empty field is 0, as it always was.
    CadEmp s(ctx);
    s.load();
    s.txtNome = QStringLiteral("LOJA");
    s.txtCasas.clear();
    ASSERT_TRUE(s.btnGravar());
    EXPECT_EQ(stored(QStringLiteral("Casas")).toInt(), 0);
}
